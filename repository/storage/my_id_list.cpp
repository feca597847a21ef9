#include "repository/my_id_list.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/my_heap.h"

namespace {

// The first block a list takes once its entries no longer fit inside it.
constexpr int32_t kFirstBlockCapacity = 8;

}  // namespace

// The vectors Ids and Values hand out, kept in step with the list once made.
struct MyIdList::Mirror {
  std::vector<int32_t> ids;
  std::optional<std::vector<int32_t>> values;
};

namespace {

// The mirrors of all lists that have one, by the list's address. Never destroyed: lists living
// in static objects may still drop their mirrors at exit. A template, so that the list's members
// can name their private mirror type here.
template <typename Mirror>
std::unordered_map<const MyIdList*, std::unique_ptr<Mirror>>& Mirrors() {
  static auto* mirrors = new std::unordered_map<const MyIdList*, std::unique_ptr<Mirror>>();
  return *mirrors;
}

}  // namespace

MyIdList::Mirror* MyIdList::MirrorOrNull() const {
  return mirrored_ ? Mirrors<Mirror>().at(this).get() : nullptr;
}

void MyIdList::DropMirror() {
  if (!mirrored_) return;
  Mirrors<Mirror>().erase(this);
  mirrored_ = false;
}

MyIdList::MyIdList(char sortMode) : local_{}, sortMode_(sortMode) {}

MyIdList::MyIdList(const MyIdList& other) : local_{}, sortMode_(other.sortMode_) { CopyFrom(other); }

MyIdList::MyIdList(MyIdList&& other) noexcept : local_{}, sortMode_(other.sortMode_) { TakeFrom(other); }

MyIdList& MyIdList::operator=(const MyIdList& other) {
  if (this != &other) {
    Clear();
    sortMode_ = other.sortMode_;
    CopyFrom(other);
  }
  return *this;
}

MyIdList& MyIdList::operator=(MyIdList&& other) noexcept {
  if (this != &other) {
    Clear();
    sortMode_ = other.sortMode_;
    TakeFrom(other);
  }
  return *this;
}

MyIdList::~MyIdList() {
  ReleaseBlock();
  DropMirror();
}

void MyIdList::ReleaseBlock() {
  if (onBlock_) delete[] block_;
  onBlock_ = false;
}

// Expects an empty list in local storage.
void MyIdList::CopyFrom(const MyIdList& other) {
  if (other.count_ > Capacity() || other.hasValues_) Relocate(std::max(other.count_, 1), other.hasValues_);
  std::copy_n(other.IdData(), other.count_, IdData());
  if (other.hasValues_) std::copy_n(other.ValueData(), other.count_, ValueData());
  count_ = other.count_;
  if (mirrored_) FillMirror();
}

// Expects an empty list in local storage; the other list is left empty.
void MyIdList::TakeFrom(MyIdList& other) {
  std::copy_n(other.local_, kLocalUnits, local_);  // the block pointer, when there is one
  count_ = other.count_;
  hasValues_ = other.hasValues_;
  onBlock_ = other.onBlock_;
  other.onBlock_ = false;
  other.Clear();
  if (mirrored_) FillMirror();
}

void MyIdList::Clear() {
  ReleaseBlock();
  count_ = 0;
  hasValues_ = false;
  if (Mirror* mirror = MirrorOrNull()) {
    mirror->ids.clear();
    mirror->values.reset();
  }
}

void MyIdList::Relocate(int32_t capacity, bool withValues) {
  const int32_t localCapacity = LocalCapacity(withValues);
  const bool toBlock = onBlock_ || capacity > localCapacity;
  int32_t* block = nullptr;
  int32_t staged[kLocalUnits] = {};
  if (toBlock) {
    block = new int32_t[1 + static_cast<size_t>(capacity) * (withValues ? 2 : 1)];
    block[0] = capacity;
  } else {
    capacity = localCapacity;
  }
  int32_t* ids = toBlock ? block + 1 : staged;
  std::copy_n(IdData(), count_, ids);
  if (withValues) {
    int32_t* values = ids + capacity;
    if (hasValues_) {
      std::copy_n(ValueData(), count_, values);
    } else {
      std::fill_n(values, count_, 0);
    }
  }
  ReleaseBlock();
  if (toBlock) {
    block_ = block;
  } else {
    std::copy_n(staged, kLocalUnits, local_);
  }
  onBlock_ = toBlock;
  hasValues_ = withValues;
}

void MyIdList::MakeRoom(bool withValues) {
  if (withValues && !hasValues_ && count_ == 0 && !onBlock_) {
    hasValues_ = true;  // an empty list takes values without moving anything
    return;
  }
  withValues = withValues || hasValues_;
  const int64_t need = int64_t{count_} + 1;
  if (withValues == hasValues_ && need <= Capacity()) return;
  int64_t capacity = need;  // stays inside the list when it fits there
  if (onBlock_) {
    capacity = need <= Capacity() ? Capacity() : 2 * int64_t{Capacity()};
  } else if (need > LocalCapacity(withValues)) {
    capacity = std::max<int64_t>(need, kFirstBlockCapacity);
  }
  Relocate(static_cast<int32_t>(std::min<int64_t>(capacity, std::numeric_limits<int32_t>::max())), withValues);
}

int MyIdList::FindRange(int32_t identifier, int32_t* first, int32_t* last) const {
  if (sortMode_ == kIdListUnsorted) return -1;
  // An object's lists mostly hold a handful of entries: read in order, they give the range
  // directly.
  if (count_ <= kLocalUnits) return ScanRange(identifier, first, last);
  const int32_t found = IndexOf(identifier);
  if (found < 0) return -1;
  const int32_t* ids = IdData();
  int32_t from = found, to = found;
  if (sortMode_ == kIdListSortedRepeated) {
    const int32_t lastIndex = count_ - 1;
    if (found < lastIndex && ids[found + 1] == identifier) {
      if (ids[lastIndex] == identifier) {
        to = lastIndex;
      } else {
        int32_t lo = found, hi = lastIndex;  // ids[lo] equal, ids[hi] greater
        while (hi != lo + 1) {
          const int32_t mid = (lo + hi) / 2;
          (ids[mid] == identifier ? lo : hi) = mid;
        }
        to = lo;
      }
    }
    if (found > 0 && ids[found - 1] == identifier) {
      if (ids[0] == identifier) {
        from = 0;
      } else {
        int32_t lo = 0, hi = found;  // ids[lo] smaller, ids[hi] equal
        while (hi != lo + 1) {
          const int32_t mid = (lo + hi) / 2;
          (ids[mid] == identifier ? hi : lo) = mid;
        }
        from = hi;
      }
    }
  }
  if (first) *first = from;
  if (last) *last = to;
  return 1;
}

int MyIdList::ScanRange(int32_t identifier, int32_t* first, int32_t* last) const {
  const int32_t* ids = IdData();
  int32_t from = 0;
  while (from < count_ && ids[from] < identifier) ++from;
  if (from == count_ || ids[from] != identifier) return -1;
  int32_t to = from;
  while (to + 1 < count_ && ids[to + 1] == identifier) ++to;
  if (first) *first = from;
  if (last) *last = to;
  return 1;
}

int32_t MyIdList::FindInsertPosition(int32_t identifier) const {
  if (identifier == 0) {
    MXXW(u"MyIdList::Add0 - cannot add zero identifier.");
    return -2;
  }
  if (sortMode_ == kIdListUnsorted || count_ == 0) return count_;
  const int32_t* ids = IdData();
  const bool repeats = sortMode_ == kIdListSortedRepeated;
  const int32_t lastIndex = count_ - 1;
  int32_t position = -1;
  if (identifier < ids[0]) {
    position = 0;
  } else if (identifier == ids[0]) {
    position = repeats ? 0 : -1;
  } else if (identifier > ids[lastIndex]) {
    position = count_;
  } else if (identifier == ids[lastIndex]) {
    position = repeats ? lastIndex : -1;
  } else {
    for (int32_t lo = 0, hi = lastIndex;;) {
      if (hi == lo + 1) {
        position = hi;
        break;
      }
      const int32_t mid = (lo + hi) / 2;
      if (ids[mid] == identifier) {
        position = repeats ? mid : -1;
        break;
      }
      (identifier < ids[mid] ? hi : lo) = mid;
    }
  }
  if (position < 0) {
    MXXW(u"MyIdList::Add0 - duplicate identifier: %s (Sorted=%s).", platform::IntToStr(identifier),
         platform::IntToStr(sortMode_));
  }
  return position;
}

namespace {

// Opens a gap at the index of entries [0, count); lists are short, so a call to a library copy
// costs more than the few moves.
void OpenGap(int32_t* entries, int32_t index, int32_t count) {
  for (int32_t i = count; i > index; --i) entries[i] = entries[i - 1];
}

}  // namespace

void MyIdList::InsertAt(int32_t index, int32_t identifier, const int32_t* value) {
  MakeRoom(value != nullptr);
  int32_t* ids = IdData();
  OpenGap(ids, index, count_);
  ids[index] = identifier;
  if (hasValues_) {
    int32_t* values = ValueData();
    OpenGap(values, index, count_);
    values[index] = value ? *value : 0;
  }
  ++count_;
  Mirror* mirror = MirrorOrNull();
  if (mirror == nullptr) return;
  mirror->ids.insert(mirror->ids.begin() + index, identifier);
  if (!hasValues_) return;
  // A list that had no values yet gets 0 for the entries it holds, so both stay parallel.
  if (!mirror->values) mirror->values.emplace(static_cast<size_t>(count_ - 1), 0);
  mirror->values->insert(mirror->values->begin() + index, ValueData()[index]);
}

void MyIdList::RemoveAt(int32_t index) {
  int32_t* ids = IdData();
  std::copy(ids + index + 1, ids + count_, ids + index);
  if (hasValues_) {
    int32_t* values = ValueData();
    std::copy(values + index + 1, values + count_, values + index);
  }
  --count_;
  Mirror* mirror = MirrorOrNull();
  if (mirror == nullptr) return;
  mirror->ids.erase(mirror->ids.begin() + index);
  if (mirror->values) mirror->values->erase(mirror->values->begin() + index);
}

void MyIdList::SetValue(int32_t index, int32_t value) {
  ValueData()[index] = value;
  if (Mirror* mirror = MirrorOrNull()) (*mirror->values)[index] = value;
}

const std::vector<int32_t>& MyIdList::Ids() const {
  MakeMirror();
  return MirrorOrNull()->ids;
}

const std::vector<int32_t>* MyIdList::Values() const {
  MakeMirror();
  const Mirror* mirror = MirrorOrNull();
  return mirror->values ? &*mirror->values : nullptr;
}

void MyIdList::MakeMirror() const {
  if (mirrored_) return;
  Mirrors<Mirror>()[this] = std::make_unique<Mirror>();
  mirrored_ = true;
  FillMirror();
}

// Refills the mirror's vectors in place, so that references handed out before stay valid.
void MyIdList::FillMirror() const {
  Mirror* mirror = MirrorOrNull();
  mirror->ids.assign(IdData(), IdData() + count_);
  if (!hasValues_) {
    mirror->values.reset();
    return;
  }
  if (!mirror->values) mirror->values.emplace();
  mirror->values->assign(ValueData(), ValueData() + count_);
}

int MyIdList::Add0(int32_t identifier) {
  const int32_t position = FindInsertPosition(identifier);
  if (position < 0) return 0;
  if (hasValues_) {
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
  if (AppendsAtEnd(identifier, position)) return count_;
  if (sortMode_ == kIdListSortedRepeated && identifier != 0 && count_ <= kLocalUnits) {
    return ShortInsertIndex(identifier, position);
  }
  int32_t first = 0, last = 0;
  // A unique list never takes a second entry: its position comes from the duplicate check.
  if (sortMode_ != kIdListSortedRepeated || FindRange(identifier, &first, &last) < 0) {
    return FindInsertPosition(identifier);
  }
  if (position == 0) return first;
  if (position > 0 && position <= last - first) return first + position;
  return last + 1;
}

// Entries often come in increasing order (a file's links, ids handed out in sequence): an
// identifier past the last one, or the last one again with no position asked for, goes at the end
// without a search.
bool MyIdList::AppendsAtEnd(int32_t identifier, int32_t position) const {
  if (sortMode_ == kIdListUnsorted || count_ == 0 || identifier == 0) return false;
  const int32_t last = IdData()[count_ - 1];
  return identifier > last || (identifier == last && position < 0 && sortMode_ == kIdListSortedRepeated);
}

// InsertIndexAmong for a short sorted list with repeats, in one pass over its entries; an absent
// identifier goes where the bisection of FindInsertPosition puts it, before the first greater.
int32_t MyIdList::ShortInsertIndex(int32_t identifier, int32_t position) const {
  const int32_t* ids = IdData();
  int32_t first = 0;
  while (first < count_ && ids[first] < identifier) ++first;
  int32_t end = first;
  while (end < count_ && ids[end] == identifier) ++end;
  if (end == first || position == 0) return first;
  if (position > 0 && position < end - first) return first + position;
  return end;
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
  if (!hasValues_ || FindRange(identifier, &first, &last) < 0) return -1;
  const int32_t* values = ValueData();
  for (int32_t index = last; index >= first; --index) {
    if (values[index] == value) {
      RemoveAt(index);
      return index - first;
    }
  }
  return -1;
}

WideString MyIdList::ValueText(int32_t index) const {
  const MyHeap* heap = GetModelHeap();
  if (!heap || !hasValues_ || index < 0 || index >= count_) return {};
  return heap->TextOrEmpty(ValueData()[index]);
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
