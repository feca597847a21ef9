#pragma once
// Small adapters between the runtime's 8-bit texts and vectors and the repository interface's
// wide strings and id lists.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bstr.h"
#include "platform/wide_string.h"

class OxuIdList;

namespace t7::repository_calls {

// The repository's codes of base types and link-type role kinds.
inline constexpr uint8_t kStringBaseType = 0;
inline constexpr uint8_t kIntegerBaseType = 1;
inline constexpr uint8_t kFloatBaseType = 2;
inline constexpr uint8_t kBooleanBaseType = 3;
inline constexpr uint8_t kEnumerationBaseType = 7;
inline constexpr uint8_t kAssociationRole = 4;
inline constexpr uint8_t kWholeRole = 2;
inline constexpr uint8_t kPartRole = 12;

WideString wide(const std::string& text);
// The plain ASCII text's wide form into the buffer; false, leaving the buffer half filled, when
// the text is not plain ASCII.
bool widenAscii(const std::string& text, WideString& converted);
// The same conversion into a kept buffer, for the names a walk looks up on every step: valid
// until the next call.
const char16_t* wideName(const std::string& text);
std::string ansi(std::u16string_view text);
// The held text, read in place.
std::string ansi(const platform::BstrHolder& text);

// A result variable for questions asked on every step of a walk: the repository writes an
// answer of the length the variable holds into it in place, so asking again allocates nothing.
// Type names and values, whose lengths differ, each have one beside the code that asks them; a
// text is valid until the next question of its kind. The repository is used from one thread
// only.
class KeptResult {
 public:
  KeptResult() = default;
  KeptResult(const KeptResult&) = delete;
  KeptResult& operator=(const KeptResult&) = delete;
  ~KeptResult() { SysFreeString(text_); }

  BSTR* variable() { return &text_; }
  std::u16string_view text() const { return {text_ != nullptr ? text_ : u"", platform::bstrLength(text_)}; }
  bool hasText() const { return platform::bstrLength(text_) != 0; }

 private:
  BSTR text_ = nullptr;
};

bool isAscii(std::u16string_view text);

// The type's full name as 8-bit text, "" when the id names no type.
std::string typeName(int32_t typeID);
// The id names a type: its full name is not empty.
bool namesType(int32_t typeID);

// Takes the list over: its items, then it is destroyed. None gives an empty vector.
std::vector<int32_t> takeIds(OxuIdList* list);

bool contains(const std::vector<int32_t>& ids, int32_t id);
// Whether the list holds the id; the list is destroyed.
bool holds(OxuIdList* list, int32_t id);

}  // namespace t7::repository_calls
