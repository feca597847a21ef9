/*
 * Keeps wide strings in order and reaches them by a zero-based index; reading or replacing at an
 * index out of range does nothing harmful to the list.
 */
#include "repository/my_wide_string_list.h"

#include <algorithm>

void MyWideStringList::Clear() { items_.clear(); }

std::unique_ptr<MyWideStringList> MyWideStringList::Copy() const {
  auto copy = std::make_unique<MyWideStringList>();
  copy->items_ = items_;
  return copy;
}

// The pointer leads into the list's own storage, so it must not be used after Clear.
const WideString* MyWideStringList::Items(int32_t index) const {
  return index >= 0 && index < Count() ? &items_[index] : nullptr;
}

WideString MyWideStringList::ItemsAsString() const {
  // The leading bar makes an empty list "|" and a list of a and b "|a|b|".
  WideString joined = u"|";
  for (const WideString& item : items_) joined.append(item).append(u"|");
  return joined;
}

void MyWideStringList::Add(std::u16string_view text) { items_.emplace_back(text); }

void MyWideStringList::Replace(int32_t index, std::u16string_view text) {
  if (index >= 0 && index < Count()) items_[index] = WideString(text);
}

// Gives the first of equal items, or -1 when none matches.
int32_t MyWideStringList::IndexOf(std::u16string_view text) const {
  const auto found = std::find(items_.begin(), items_.end(), text);
  return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
}
