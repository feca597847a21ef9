#pragma once
// An ordered list of wide strings that it owns.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"
#include "repository/export.h"

class OXU_REP_API MyWideStringList {
 public:
  void Clear();
  std::unique_ptr<MyWideStringList> Copy() const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The stored string at the index; none outside 0..Count()-1.
  const WideString* Items(int32_t index) const;
  // "|a|b|" for the items a and b; "|" for an empty list.
  WideString ItemsAsString() const;
  void Add(std::u16string_view text);
  // Nothing happens outside the range.
  void Replace(int32_t index, std::u16string_view text);
  // Index of the first item equal to the text, or -1.
  int32_t IndexOf(std::u16string_view text) const;

 private:
  std::vector<WideString> items_;
};
