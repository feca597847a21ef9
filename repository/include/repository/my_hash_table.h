#pragma once
// The repository's keyed table: a positive 32-bit identifier or a wide string maps to one entry
// carrying a 32-bit value and an untyped data pointer the table never frees. Built for millions
// of entries: a bucket area, synonym chains continued through an overflow area whose empty slots
// are reused, and a growth rule bounded by a limit.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"
#include "repository/export.h"

// Key kinds; integer keys order before string keys.
constexpr char kHashKeyInteger = 1;
constexpr char kHashKeyString = 2;

// A key as the table takes it. An empty text stands for a missing string key (an empty
// WideString carries no characters at all), which every operation refuses.
struct MyHashKey {
  char kind = kHashKeyInteger;
  int32_t integer = 0;
  std::u16string_view text;

  static MyHashKey Integer(int32_t identifier) { return {kHashKeyInteger, identifier, {}}; }
  static MyHashKey String(std::u16string_view text) { return {kHashKeyString, 0, text}; }
  bool IsMissing() const { return kind == kHashKeyString ? text.empty() : integer == 0; }
};

// One entry, held in place in its area's slot; a slot of all zero bytes is empty. Integer keys
// take no string: a string key is a copy the area holding the record owns. Tables hold millions
// of entries, so the key shares one word: a string key's address (even), or an integer key
// shifted up by one with the lowest bit set.
struct MyHashTableRec {
  void* data;
  uintptr_t key;
  int32_t next;  // overflow slot of the chain's next record, -1 at the end
  int32_t value;

  static uintptr_t IntegerWord(int32_t identifier) { return uintptr_t{static_cast<uint32_t>(identifier)} << 1 | 1; }
  char keyKind() const { return key == 0 ? 0 : (key & 1) != 0 ? kHashKeyInteger : kHashKeyString; }
  // 0 for a string key.
  int32_t integerKey() const { return (key & 1) != 0 ? static_cast<int32_t>(key >> 1) : 0; }
  // None for an integer key.
  const WideString* stringKey() const { return (key & 1) == 0 ? reinterpret_cast<const WideString*>(key) : nullptr; }
};

// One growable list of record slots. The slots are zeroed memory taken from the system as it
// is first touched, so room reserved for millions of slots costs nothing until it is used.
class OXU_REP_API MyHashTableArea {
 public:
  explicit MyHashTableArea(int32_t slots = 0, int32_t reserve = 0);
  ~MyHashTableArea();
  MyHashTableArea(const MyHashTableArea&) = delete;
  MyHashTableArea& operator=(const MyHashTableArea&) = delete;

  int32_t SlotCount() const { return slotCount_; }
  // The record in the slot, none when the slot is empty.
  MyHashTableRec* At(int32_t slot) const { return slots_[slot].key != 0 ? &slots_[slot] : nullptr; }
  // Puts the record (an empty one empties the slot) into the slot, destroying what it held; the
  // area takes over the record's string key.
  void Put(int32_t slot, const MyHashTableRec& record);
  // Takes the record out, its string key passing to the caller; the slot becomes empty and free
  // for reuse.
  MyHashTableRec Take(int32_t slot);
  // Destroys the record; the slot becomes empty and free for reuse.
  void Erase(int32_t slot);
  // The first empty slot, a new one appended when none is empty.
  int32_t FirstEmptySlot();
  // Asks for large pages under the room not yet touched: worth it only once the slots are
  // filled densely, since each large page is taken whole.
  void UseLargePages() {
    if (!largePages_) AdviseLargePages();
  }

 private:
  void Append();
  void AdviseLargePages();

  MyHashTableRec* slots_ = nullptr;
  int32_t slotCount_ = 0;
  int32_t capacity_ = 0;
  std::vector<int32_t> emptySlots_;  // min-heap of the empty slots below SlotCount()
  int32_t stringKeys_ = 0;           // the slots' string keys, which the area owns
  bool largePages_ = false;
};

// What Locate saw: on a hit the record's slot (-1 for the bucket slot) and the slot of the
// record before it; on a miss the slot of the chain's last record. Chain length counts the
// records passed, the bucket's own record as 1.
struct MyHashLocation {
  int found = 0;
  int32_t value = 0;
  void* data = nullptr;
  int32_t bucket = -1;
  int32_t slot = -1;
  int32_t previousSlot = -1;
  int32_t chainLength = 0;
};

// Iteration state owned by the caller: phase 1 walks the buckets, phase 2 the overflow area.
struct MyHashCursor {
  int phase = 1;
  int32_t position = -1;
  int32_t delivered = 0;
};

class OXU_REP_API MyHashTable {
 public:
  MyHashTable(const WideString& name, int32_t bucketCount, int32_t allowedChainLength, int32_t limit);
  ~MyHashTable();
  MyHashTable(const MyHashTable&) = delete;
  MyHashTable& operator=(const MyHashTable&) = delete;

  // 1 added, 0 refused (missing, negative or duplicate key, failed growth); refusals are shown.
  int Add(const MyHashKey& key, void* data, int32_t value);
  int AddInteger(int32_t identifier, int32_t value, void* data);
  int AddString(std::u16string_view text, int32_t value, void* data);
  // Shows the refusal of a key already present, as Add does; for owners that keep some of the
  // keys elsewhere.
  void ReportDuplicate(const MyHashKey& key) const;

  MyHashLocation Locate(const MyHashKey& key) const;
  // The data filed under a positive identifier, none when it has no entry. Every entity access
  // starts here, so it is kept in line and builds no location.
  void* FindIntegerData(int32_t identifier) const {
    if (identifier <= 0) return nullptr;
    const MyHashTableRec* record = buckets_->At(HashInteger(identifier));
    while (record != nullptr) {
      if (record->key == MyHashTableRec::IntegerWord(identifier)) return record->data;
      if (record->next < 0) return nullptr;
      record = overflow_->At(record->next);
    }
    return nullptr;
  }
  // 1 found (value and data given where asked for), 0 not found.
  int FindInteger(int32_t identifier, int32_t* value = nullptr, void** data = nullptr) const;
  int FindString(std::u16string_view text, int32_t* value = nullptr, void** data = nullptr) const;

  int Remove(const MyHashKey& key);
  int RemoveInteger(int32_t identifier);
  int RemoveString(std::u16string_view text);

  // Replaces data and value of an existing entry.
  int SetEntry(const MyHashKey& key, void* data, int32_t value);

  // 1 with the next entry, 0 when every entry has been delivered. String keys give integer 0
  // in the integer forms; integer keys give an empty text in the string forms.
  int First(MyHashCursor& cursor, char* keyKind, int32_t* key, int32_t* value, void** data) const;
  int Next(MyHashCursor& cursor, char* keyKind, int32_t* key, int32_t* value, void** data) const;
  int FirstString(MyHashCursor& cursor, char* keyKind, WideString* key, int32_t* value, void** data) const;
  int NextString(MyHashCursor& cursor, char* keyKind, WideString* key, int32_t* value, void** data) const;

  // For owners whose data are wide strings they allocated with new: deletes each of them.
  void FreeStringData();

  // The bucket a key falls into with the current bucket count. A division would cost more than
  // the rest of a lookup, so the remainder of a non-negative identifier is taken by multiplying
  // with the bucket count's reciprocal (exact for every 32-bit identifier and count).
  int32_t HashInteger(int32_t identifier) const {
    if (identifier < 0) return identifier % BucketCount();
    const uint64_t fraction = bucketReciprocal_ * static_cast<uint32_t>(identifier);
    const auto buckets = static_cast<uint32_t>(BucketCount());
    return static_cast<int32_t>((static_cast<unsigned __int128>(fraction) * buckets) >> 64);
  }
  int32_t HashString(std::u16string_view text) const;
  // The string hash before it is reduced to a bucket.
  static int32_t StringHashValue(std::u16string_view text);

  const WideString& Name() const { return name_; }
  int32_t Count() const { return count_; }
  int32_t BucketCount() const { return buckets_->SlotCount(); }
  int32_t AllowedChainLength() const { return allowedChainLength_; }
  int32_t Limit() const { return limit_; }

 private:
  int Grow();
  void KeepBucketReciprocal();
  // From a count that fills a large page of buckets on, the areas are filled densely.
  void UseLargePagesWhenDense();
  int Find(const MyHashKey& key, int32_t* value, void** data) const;
  // Locate for operations that need an existing entry; a missing or absent key is shown.
  MyHashLocation LocateExisting(const MyHashKey& key, std::u16string_view missingWarning,
                                std::u16string_view absentWarning) const;
  const MyHashTableRec* NextRecord(MyHashCursor& cursor) const;
  void Insert(const MyHashKey& key, const MyHashLocation& where, void* data, int32_t value);
  MyHashTableRec* RecordAt(const MyHashLocation& where) const;

  WideString name_;
  std::unique_ptr<MyHashTableArea> buckets_;
  std::unique_ptr<MyHashTableArea> overflow_;
  uint64_t bucketReciprocal_ = 0;  // 2^64 / bucket count, rounded up
  int32_t count_ = 0;
  int32_t limit_;
  int32_t allowedChainLength_;
};
