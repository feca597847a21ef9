#pragma once
// A list of 32-bit identifiers (0 is never stored), unsorted or sorted, optionally with a
// parallel list of 32-bit values: the value at index i belongs to the identifier at index i.
// A list holds values for all its entries or for none.
//
// Every object carries two lists, so a list is small: a few entries live inside the list itself
// and only longer lists take a block of their own, identifiers first and values after them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"
#include "repository/export.h"

// Sort modes.
constexpr char kIdListUnsorted = 0;         // insertion order, repeats allowed
constexpr char kIdListSortedUnique = 1;     // ascending, each identifier once
constexpr char kIdListSortedRepeated = 2;   // ascending, repeats allowed

class OXU_REP_API MyIdList {
 public:
  explicit MyIdList(char sortMode = kIdListUnsorted);
  MyIdList(const MyIdList& other);
  MyIdList(MyIdList&& other) noexcept;
  MyIdList& operator=(const MyIdList& other);
  MyIdList& operator=(MyIdList&& other) noexcept;
  ~MyIdList();

  // Empties both lists and drops the value list; the sort mode stays.
  void Clear();

  // Index of the identifier or -1; with repeats, whichever equal entry the bisection meets.
  // Kept in line: every value read starts here.
  int32_t IndexOf(int32_t identifier) const {
    const int32_t* ids = IdData();
    if (sortMode_ == kIdListUnsorted) {
      const int32_t* found = std::find(ids, ids + count_, identifier);
      return found == ids + count_ ? -1 : static_cast<int32_t>(found - ids);
    }
    if (count_ == 0 || identifier < ids[0] || identifier > ids[count_ - 1]) return -1;
    const int32_t lastIndex = count_ - 1;
    if (identifier == ids[0]) return 0;
    if (identifier == ids[lastIndex]) return lastIndex;
    for (int32_t lo = 0, hi = lastIndex; hi != lo + 1;) {
      const int32_t mid = (lo + hi) / 2;
      if (ids[mid] == identifier) return mid;
      (identifier < ids[mid] ? hi : lo) = mid;
    }
    return -1;
  }
  // How many entries the identifier has and whether one of them carries the value.
  struct Holding {
    int32_t entries = 0;
    bool holds = false;
  };
  // Holding for a short list with values, every entry read.
  Holding HoldingOf(int32_t identifier, int32_t value) const {
    const int32_t* ids = IdData();
    const int32_t* values = ValueData();
    Holding holding;
    for (int32_t i = 0; i < count_; ++i) {
      if (ids[i] != identifier) continue;
      ++holding.entries;
      holding.holds |= values[i] == value;
    }
    return holding;
  }
  // HoldingOf for a sorted list kept inside the list with its values, as an object's few links
  // mostly are; false, with nothing read, for any other list. Kept in line: each link test of a
  // walk reads two lists.
  bool HoldingInPlace(int32_t identifier, int32_t value, Holding& holding) const {
    if (onBlock_ || !hasValues_ || sortMode_ == kIdListUnsorted) return false;
    holding = HoldingOf(identifier, value);
    return true;
  }
  // 1 with the first and last index of the identifier's entries; -1 when the list is unsorted
  // or the identifier absent.
  int FindRange(int32_t identifier, int32_t* first, int32_t* last) const;
  // Where the identifier goes: an index, -1 for a refused duplicate, -2 for a refused zero.
  int32_t FindInsertPosition(int32_t identifier) const;

  // 1 added, 0 refused (shown).
  int Add0(int32_t identifier);
  int Add1(int32_t identifier, int32_t value);
  // Among the entries the identifier already has, `position` places the new one before the
  // position-th of them; a negative or too large position appends it after them.
  int AddInsert1(int32_t identifier, int32_t value, int32_t position);

  // 1 when something was removed (every entry of the identifier unless unique), else -1.
  int RemoveId(int32_t identifier);
  // Removes the last entry of the identifier carrying the value: its position among the
  // identifier's entries, or -1.
  int32_t RemoveIdValue(int32_t identifier, int32_t value);

  // The model heap's text at the offset held as value at the index; empty when there is none.
  WideString ValueText(int32_t index) const;

  char SortMode() const { return sortMode_; }
  int32_t Count() const { return count_; }
  bool HasValues() const { return hasValues_; }
  int32_t Id(int32_t index) const { return IdData()[index]; }
  // The entries as arrays, for scans that read many of them: valid until the list changes.
  const int32_t* IdData() const { return onBlock_ ? block_ + 1 : local_; }
  const int32_t* ValueData() const { return IdData() + Capacity(); }
  int32_t Value(int32_t index) const { return ValueData()[index]; }
  void SetValue(int32_t index, int32_t value);
  // The identifiers and the values (none when the list has no values) as vectors. They are
  // made on the first request and follow every later change of the list, so few lists ever
  // carry them.
  const std::vector<int32_t>& Ids() const;
  const std::vector<int32_t>* Values() const;

 private:
  struct Mirror;
  // Units of 32 bits held inside the list: identifiers only, or half identifiers, half values.
  static constexpr int32_t kLocalUnits = 8;

  int32_t InsertIndexAmong(int32_t identifier, int32_t position) const;
  int32_t ShortInsertIndex(int32_t identifier, int32_t position) const;
  bool AppendsAtEnd(int32_t identifier, int32_t position) const;
  // FindRange for a sorted list, reading the entries in order.
  int ScanRange(int32_t identifier, int32_t* first, int32_t* last) const;
  void InsertAt(int32_t index, int32_t identifier, const int32_t* value);
  void RemoveAt(int32_t index);

  static constexpr int32_t LocalCapacity(bool withValues) { return withValues ? kLocalUnits / 2 : kLocalUnits; }
  int32_t Capacity() const { return onBlock_ ? block_[0] : LocalCapacity(hasValues_); }
  int32_t* IdData() { return onBlock_ ? block_ + 1 : local_; }
  int32_t* ValueData() { return IdData() + Capacity(); }
  // Makes room for one more entry, with values when the list has them or `withValues` asks.
  void MakeRoom(bool withValues);
  // Moves the entries to storage for `capacity` entries; values the list lacks become 0.
  void Relocate(int32_t capacity, bool withValues);
  // The list's mirror, none when it has not been asked for.
  Mirror* MirrorOrNull() const;
  void MakeMirror() const;
  void DropMirror();
  void FillMirror() const;
  void CopyFrom(const MyIdList& other);
  void TakeFrom(MyIdList& other);
  void ReleaseBlock();

  // A block starts with its capacity, then room for capacity identifiers and, when the list has
  // values, as many values.
  union {
    int32_t local_[kLocalUnits];
    int32_t* block_;
  };
  int32_t count_ = 0;
  char sortMode_;
  bool hasValues_ = false;
  bool onBlock_ = false;
  // Whether the list has a mirror. Mirrors are few, so they are filed beside the lists rather
  // than taking room in every object's two lists.
  mutable bool mirrored_ = false;
};

// Stores the text in the model heap and adds (identifier, offset) with Add1: 1, or 0 when the
// heap or the list refused.
OXU_REP_API int StoreValueInList(MyIdList* list, int32_t identifier, std::u16string_view text);
// The text of the entry IndexOf finds; empty when the identifier is 0 or absent.
OXU_REP_API WideString ValueOfIdInList(int32_t identifier, const MyIdList* list);
