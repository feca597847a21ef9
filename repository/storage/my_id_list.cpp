#include "repository/my_id_list.h"

#include <algorithm>

#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/my_heap.h"

namespace {

constexpr size_t kInitialCapacity = 8;

}  // namespace

MyIdList::MyIdList(char sortMode) : sortMode_(sortMode) { ids_.reserve(kInitialCapacity); }

MyIdList::~MyIdList() = default;

void MyIdList::Clear() {
  ids_ = {};
  ids_.reserve(kInitialCapacity);
  values_.reset();
}

int32_t MyIdList::IndexOf(int32_t identifier) const {
  if (sortMode_ == kIdListUnsorted) {
    const auto found = std::find(ids_.begin(), ids_.end(), identifier);
    return found == ids_.end() ? -1 : static_cast<int32_t>(found - ids_.begin());
  }
  if (ids_.empty() || identifier < ids_.front() || identifier > ids_.back()) return -1;
  const int32_t lastIndex = Count() - 1;
  if (identifier == ids_.front()) return 0;
  if (identifier == ids_.back()) return lastIndex;
  for (int32_t lo = 0, hi = lastIndex; hi != lo + 1;) {
    const int32_t mid = (lo + hi) / 2;
    if (ids_[mid] == identifier) return mid;
    (identifier < ids_[mid] ? hi : lo) = mid;
  }
  return -1;
}

int MyIdList::FindRange(int32_t identifier, int32_t* first, int32_t* last) const {
  if (sortMode_ == kIdListUnsorted) return -1;
  const int32_t found = IndexOf(identifier);
  if (found < 0) return -1;
  int32_t from = found, to = found;
  if (sortMode_ == kIdListSortedRepeated) {
    const int32_t lastIndex = Count() - 1;
    if (found < lastIndex && ids_[found + 1] == identifier) {
      if (ids_[lastIndex] == identifier) {
        to = lastIndex;
      } else {
        int32_t lo = found, hi = lastIndex;  // ids_[lo] equal, ids_[hi] greater
        while (hi != lo + 1) {
          const int32_t mid = (lo + hi) / 2;
          (ids_[mid] == identifier ? lo : hi) = mid;
        }
        to = lo;
      }
    }
    if (found > 0 && ids_[found - 1] == identifier) {
      if (ids_[0] == identifier) {
        from = 0;
      } else {
        int32_t lo = 0, hi = found;  // ids_[lo] smaller, ids_[hi] equal
        while (hi != lo + 1) {
          const int32_t mid = (lo + hi) / 2;
          (ids_[mid] == identifier ? hi : lo) = mid;
        }
        from = hi;
      }
    }
  }
  if (first) *first = from;
  if (last) *last = to;
  return 1;
}

int32_t MyIdList::FindInsertPosition(int32_t identifier) const {
  if (identifier == 0) {
    MXXW(u"MyIdList::Add0 - cannot add zero identifier.");
    return -2;
  }
  if (sortMode_ == kIdListUnsorted || ids_.empty()) return Count();
  const bool repeats = sortMode_ == kIdListSortedRepeated;
  const int32_t lastIndex = Count() - 1;
  int32_t position = -1;
  if (identifier < ids_.front()) {
    position = 0;
  } else if (identifier == ids_.front()) {
    position = repeats ? 0 : -1;
  } else if (identifier > ids_.back()) {
    position = Count();
  } else if (identifier == ids_.back()) {
    position = repeats ? lastIndex : -1;
  } else {
    for (int32_t lo = 0, hi = lastIndex;;) {
      if (hi == lo + 1) {
        position = hi;
        break;
      }
      const int32_t mid = (lo + hi) / 2;
      if (ids_[mid] == identifier) {
        position = repeats ? mid : -1;
        break;
      }
      (identifier < ids_[mid] ? hi : lo) = mid;
    }
  }
  if (position < 0) {
    MXXW(u"MyIdList::Add0 - duplicate identifier: %s (Sorted=%s).", platform::IntToStr(identifier),
         platform::IntToStr(sortMode_));
  }
  return position;
}

void MyIdList::InsertAt(int32_t index, int32_t identifier, const int32_t* value) {
  ids_.insert(ids_.begin() + index, identifier);
  if (value) {
    if (!values_) {
      // A list that had no values yet gets 0 for the entries it holds, so both stay parallel.
      values_.emplace(ids_.size() - 1, 0);
      values_->reserve(std::max(kInitialCapacity, ids_.size()));
    }
    values_->insert(values_->begin() + index, *value);
  }
}

void MyIdList::RemoveAt(int32_t index) {
  ids_.erase(ids_.begin() + index);
  if (values_) values_->erase(values_->begin() + index);
}

int MyIdList::Add0(int32_t identifier) {
  const int32_t position = FindInsertPosition(identifier);
  if (position < 0) return 0;
  if (values_) {
    MXXW(u"MyIdList::Add0 - cannot add mixed value types.");
    return 0;
  }
  InsertAt(position, identifier, nullptr);
  return 1;
}

int MyIdList::Add1(int32_t identifier, int32_t value) {
  const int32_t position = FindInsertPosition(identifier);
  if (position < 0) return 0;
  InsertAt(position, identifier, &value);
  return 1;
}

int32_t MyIdList::InsertIndexAmong(int32_t identifier, int32_t position) const {
  int32_t first = 0, last = 0;
  // A unique list never takes a second entry: its position comes from the duplicate check.
  if (sortMode_ != kIdListSortedRepeated || FindRange(identifier, &first, &last) < 0) {
    return FindInsertPosition(identifier);
  }
  if (position == 0) return first;
  if (position > 0 && position <= last - first) return first + position;
  return last + 1;
}

int MyIdList::AddInsert1(int32_t identifier, int32_t value, int32_t position) {
  const int32_t index = InsertIndexAmong(identifier, position);
  if (index < 0) return 0;
  InsertAt(index, identifier, &value);
  return 1;
}

int MyIdList::RemoveId(int32_t identifier) {
  bool removed = false;
  for (int32_t index = IndexOf(identifier); index >= 0; index = IndexOf(identifier)) {
    RemoveAt(index);
    removed = true;
    if (sortMode_ == kIdListSortedUnique) break;
  }
  return removed ? 1 : -1;
}

int32_t MyIdList::RemoveIdValue(int32_t identifier, int32_t value) {
  int32_t first = 0, last = 0;
  if (!values_ || FindRange(identifier, &first, &last) < 0) return -1;
  for (int32_t index = last; index >= first; --index) {
    if ((*values_)[index] == value) {
      RemoveAt(index);
      return index - first;
    }
  }
  return -1;
}

WideString MyIdList::ValueText(int32_t index) const {
  const MyHeap* heap = GetModelHeap();
  if (!heap || !values_ || index < 0 || index >= Count()) return {};
  return heap->Text((*values_)[index]).value_or(WideString());
}

int StoreValueInList(MyIdList* list, int32_t identifier, std::u16string_view text) {
  MyHeap* heap = GetModelHeap();
  if (!list || !heap) return 0;
  const int32_t offset = heap->Store(text);
  return offset < 0 ? 0 : list->Add1(identifier, offset);
}

WideString ValueOfIdInList(int32_t identifier, const MyIdList* list) {
  if (identifier == 0 || !list) return {};
  const int32_t index = list->IndexOf(identifier);
  return index < 0 ? WideString() : list->ValueText(index);
}
