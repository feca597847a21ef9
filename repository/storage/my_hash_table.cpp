/*
 * Maps integer or string keys to a value and a data pointer. A bucket holds the first record of
 * its chain, and later ones sit in an overflow area, linked by slot number. Adding, finding,
 * changing and removing go through Locate, which tells where a key sits or, if it is absent, where
 * its chain ends; that result holds only until the table changes. When a chain is longer than
 * allowed, Add enlarges the table through Grow or accepts the longer chain. The areas own copies
 * of the string keys, while data pointers stay the caller's concern.
 */
#include "repository/my_hash_table.h"

#include <algorithm>
#include <new>

#include "platform/vcl.h"
#include "repository/messages.h"
#include "storage/large_pages.h"

namespace {

// Entries enough to fill a large page of buckets: a table holding that many has touched most
// of its bucket pages whether its keys come in sequence or scattered.
constexpr int32_t kDenseCount = static_cast<int32_t>(storage_detail::kLargePage / sizeof(MyHashTableRec));
// A table this many times larger than its keys (one more counted) does not grow for a long
// chain: its keys share one hash, which no table size separates, and growing for each of them
// made the table more than twice as large for each.
constexpr int64_t kSparseBuckets = 16;

// An integer is compared as a whole key word, without a look at the record's kind first. The
// string branch must check the kind before it follows the pointer, because an integer record has
// no text.
bool Matches(const MyHashTableRec& record, const MyHashKey& key) {
  if (key.kind == kHashKeyInteger) return record.key == MyHashTableRec::IntegerWord(key.integer);
  return record.keyKind() == kHashKeyString && *record.stringKey() == key.text;
}

WideString KeyText(const MyHashKey& key) {
  return key.kind == kHashKeyInteger ? platform::IntToStr(key.integer) : WideString(key.text);
}

MyHashKey KeyOf(const MyHashTableRec& record) {
  return record.keyKind() == kHashKeyInteger ? MyHashKey::Integer(record.integerKey())
                                             : MyHashKey::String(*record.stringKey());
}

}  // namespace

// At least one bucket is made, so the remainder and the reciprocal never divide by zero. The
// overflow area starts with no slots in use but with room for as many records as there are
// buckets.
MyHashTable::MyHashTable(const WideString& name, int32_t bucketCount, int32_t allowedChainLength, int32_t limit)
    : name_(name),
      buckets_(std::make_unique<MyHashTableArea>(std::max(bucketCount, 1))),
      overflow_(std::make_unique<MyHashTableArea>(0, std::max(bucketCount, 1))),
      limit_(limit),
      allowedChainLength_(allowedChainLength) {
  KeepBucketReciprocal();
}

// Derived from the bucket count, so it must be renewed whenever buckets_ is replaced, before a key
// is located again: here after construction, in Grow, and when Grow puts the old areas back.
void MyHashTable::KeepBucketReciprocal() {
  bucketReciprocal_ = UINT64_MAX / static_cast<uint32_t>(BucketCount()) + 1;
}

// The areas delete their string keys but do not follow data pointers; a table that owns strings as
// data needs FreeStringData first.
MyHashTable::~MyHashTable() = default;

int32_t MyHashTable::StringHashValue(std::u16string_view text) {
  // Names that end in digits spread by their number; the rest of the name adds a little.
  // The arithmetic is 32-bit with wrap-around.
  const int32_t n = static_cast<int32_t>(text.size());
  // The last five units are read as decimal digits whether they are or not, so Wall00012 starts
  // with 12. The unit just before them is skipped, and up to five ahead of that add their code
  // less 128: W, a and l give -41, -31 and -20, which makes the hash -80.
  const int32_t t = n > 5 ? n - 5 : 0;
  uint32_t h = 0;
  for (int32_t p = t; p < n; ++p) h = 10 * h + static_cast<uint32_t>(int32_t{text[p]} - 48);
  if (t > 0) {
    const int32_t u = t - 1;
    const int32_t v = u > 5 ? u - 5 : 0;
    for (int32_t p = v; p < u; ++p) h += static_cast<uint32_t>(int32_t{text[p]} - 128);
    int32_t step = 2;
    // The front of a longer name is only sampled, at positions 0, 2, 5, 9 and so on. With 20 units
    // v is 9, so positions 0, 2 and 5 count.
    for (int32_t p = 0; v > 0 && p < v - 1; p += step++) h += static_cast<uint32_t>(int32_t{text[p]} - 128);
  }
  return static_cast<int32_t>(h);
}

int32_t MyHashTable::HashString(std::u16string_view text) const {
  const int32_t h = StringHashValue(text);
  // The magnitude in unsigned terms, so that the most negative hash still gives a bucket.
  const uint32_t magnitude = h < 0 ? 0u - static_cast<uint32_t>(h) : static_cast<uint32_t>(h);
  return static_cast<int32_t>(magnitude % static_cast<uint32_t>(BucketCount()));
}

// A chain length of 0 means the bucket is empty. For an absent key with a longer chain, the result
// names the last record, to which Insert links the new one.
MyHashLocation MyHashTable::Locate(const MyHashKey& key) const {
  MyHashLocation where;
  // Add refuses missing keys and negative integers, so neither can be in the table and no bucket
  // is worked out for them.
  if (key.IsMissing() || (key.kind == kHashKeyInteger && key.integer < 0)) return where;
  where.bucket = key.kind == kHashKeyInteger ? HashInteger(key.integer) : HashString(key.text);
  const MyHashTableRec* record = buckets_->At(where.bucket);
  if (!record) return where;
  where.chainLength = 1;
  while (!Matches(*record, key)) {
    if (record->next < 0) return where;
    where.previousSlot = where.slot;
    where.slot = record->next;
    record = overflow_->At(where.slot);
    ++where.chainLength;
  }
  where.found = 1;
  where.value = record->value;
  where.data = record->data;
  return where;
}

MyHashTableRec* MyHashTable::RecordAt(const MyHashLocation& where) const {
  return where.slot < 0 ? buckets_->At(where.bucket) : overflow_->At(where.slot);
}

// The key must be absent and the location fresh from Locate. The overflow slot is obtained before
// the key text is allocated, so running out of memory there leaks no text.
void MyHashTable::Insert(const MyHashKey& key, const MyHashLocation& where, void* data, int32_t value) {
  const int32_t slot = where.chainLength == 0 ? where.bucket : overflow_->FirstEmptySlot();
  MyHashTableRec record{};
  record.next = -1;
  record.value = value;
  record.data = data;
  record.key = key.kind == kHashKeyInteger ? MyHashTableRec::IntegerWord(key.integer)
                                           : reinterpret_cast<uintptr_t>(new WideString(key.text));
  if (where.chainLength == 0) {
    buckets_->Put(slot, record);
  } else {
    overflow_->Put(slot, record);
    // The predecessor is looked up only now, because FirstEmptySlot may have moved the overflow
    // slots with realloc; a pointer taken earlier could dangle.
    RecordAt(where)->next = slot;
  }
  // Repeated for insertions past the threshold: when Append enlarges an area, its new block is no
  // longer marked as advised.
  if (++count_ >= kDenseCount) UseLargePagesWhenDense();
}

void MyHashTable::UseLargePagesWhenDense() {
  buckets_->UseLargePages();
  overflow_->UseLargePages();
}

void MyHashTable::ReportDuplicate(const MyHashKey& key) const {
  MXXW(u"Hash table %s - duplicate identifier: %s", name_, KeyText(key));
}

int MyHashTable::Add(const MyHashKey& key, void* data, int32_t value) {
  if (key.IsMissing()) {
    MXXW(u"Hash table %s - cannot add NULL as identifier.", name_);
    return 0;
  }
  if (key.kind == kHashKeyInteger && key.integer < 0) {
    MXXW(u"Hash table %s - cannot add %s as identifier.", name_, KeyText(key));
    return 0;
  }
  for (int growths = 0;;) {
    const MyHashLocation where = Locate(key);
    if (where.found) {
      ReportDuplicate(key);
      return 0;
    }
    const bool atLimit = BucketCount() >= limit_;
    // The chain length counts records already there: with 3 allowed, a key may still join a chain
    // of 3 as its fourth. At the limit a longer chain is accepted without raising the allowance.
    if (where.chainLength <= allowedChainLength_ || (growths < 3 && atLimit)) {
      Insert(key, where, data, value);
      return 1;
    }
    // One key causes at most three growths. With 9 records the table may grow only while it has
    // fewer than 160 buckets. After growing, the key is located again, as its bucket may have
    // changed.
    if (growths < 3 && BucketCount() < kSparseBuckets * (int64_t{count_} + 1)) {
      if (!Grow()) return 0;
      ++growths;
      continue;
    }
    // Raising the allowance to this chain's length lets the next pass insert, which ends the loop.
    // It stays raised for later keys.
    allowedChainLength_ = where.chainLength;
    if (allowedChainLength_ >= 10) {
      PXXW(u"Hash table %s - allowed synonym chain length increased to %s.", name_,
           platform::IntToStr(allowedChainLength_));
    }
  }
}

int MyHashTable::AddInteger(int32_t identifier, int32_t value, void* data) {
  return Add(MyHashKey::Integer(identifier), data, value);
}

int MyHashTable::AddString(std::u16string_view text, int32_t value, void* data) {
  return Add(MyHashKey::String(text), data, value);
}

int MyHashTable::Grow() {
  if (BucketCount() >= limit_) return 1;
  const int64_t current = BucketCount();
  // Grows by a third but by at least 8 buckets, capped at the limit: 12 becomes 20 and 30 becomes
  // 40. The 64-bit arithmetic keeps the multiplication from overflowing.
  const int32_t grown = static_cast<int32_t>(std::min<int64_t>(std::max(current * 4 / 3, current + 8), limit_));
  // The old areas live on in these locals, to be read during the move and put back on failure.
  // Insert copies string keys, so whichever pair is dropped frees its own texts.
  auto oldBuckets = std::move(buckets_);
  auto oldOverflow = std::move(overflow_);
  const int32_t oldCount = count_;
  try {
    buckets_ = std::make_unique<MyHashTableArea>(grown);
    overflow_ = std::make_unique<MyHashTableArea>(0, grown);
    KeepBucketReciprocal();
    // Advised before the records are moved, so that the fresh pages can already be faulted in as
    // large ones.
    if (oldCount >= kDenseCount) UseLargePagesWhenDense();
    count_ = 0;
    for (const MyHashTableArea* area : {oldBuckets.get(), oldOverflow.get()}) {
      for (int32_t slot = 0; slot < area->SlotCount(); ++slot) {
        if (const MyHashTableRec* record = area->At(slot)) {
          const MyHashKey key = KeyOf(*record);
          Insert(key, Locate(key), record->data, record->value);
        }
      }
    }
  } catch (const std::bad_alloc&) {
    // The number reported is that of the records moved so far, or the old count if the new areas
    // could not be made.
    MXXW(u"Hash table %s - table overflow: ObjectNum=%s", name_, platform::IntToStr(count_));
    buckets_ = std::move(oldBuckets);
    overflow_ = std::move(oldOverflow);
    KeepBucketReciprocal();
    count_ = oldCount;
    return 0;
  }
  return 1;
}

// For an absent key the outputs keep what they held; either pointer may be null.
int MyHashTable::Find(const MyHashKey& key, int32_t* value, void** data) const {
  const MyHashLocation where = Locate(key);
  if (where.found) {
    if (value) *value = where.value;
    if (data) *data = where.data;
  }
  return where.found;
}

int MyHashTable::FindInteger(int32_t identifier, int32_t* value, void** data) const {
  return Find(MyHashKey::Integer(identifier), value, data);
}

int MyHashTable::FindString(std::u16string_view text, int32_t* value, void** data) const {
  return Find(MyHashKey::String(text), value, data);
}

MyHashLocation MyHashTable::LocateExisting(const MyHashKey& key, std::u16string_view missingWarning,
                                           std::u16string_view absentWarning) const {
  if (key.IsMissing()) {
    MXXW(missingWarning, name_);
    return {};
  }
  const MyHashLocation where = Locate(key);
  if (!where.found) MXXW(absentWarning, name_, KeyText(key));
  return where;
}

int MyHashTable::Remove(const MyHashKey& key) {
  const MyHashLocation where =
      LocateExisting(key, u"Hash table %s - cannot delete NULL", u"Hash table %s - delete: identifier not found: %s");
  if (!where.found) return 0;
  MyHashTableArea& area = where.slot < 0 ? *buckets_ : *overflow_;
  const int32_t slot = where.slot < 0 ? where.bucket : where.slot;
  const int32_t successor = area.At(slot)->next;
  // In a chain of bucket, slot 5, slot 8, removing slot 5 copies the record of 8 into 5 and
  // empties 8. Put deletes the removed key's text, and Take hands over the successor's text
  // without deleting it.
  if (successor >= 0) {
    // The successor takes the removed record's slot, so the predecessor's link stays valid.
    area.Put(slot, overflow_->Take(successor));
  } else if (where.slot < 0) {
    buckets_->Put(where.bucket, MyHashTableRec{});
  } else {
    overflow_->Erase(where.slot);
    MyHashLocation previous = where;
    // A negative previous slot makes RecordAt choose the bucket itself, which is the predecessor
    // of the first overflow record.
    previous.slot = where.previousSlot;
    RecordAt(previous)->next = -1;
  }
  --count_;
  return 1;
}

int MyHashTable::RemoveInteger(int32_t identifier) { return Remove(MyHashKey::Integer(identifier)); }

int MyHashTable::RemoveString(std::u16string_view text) { return Remove(MyHashKey::String(text)); }

// Key and chain link stay as they are. The former data pointer is overwritten without being freed.
int MyHashTable::SetEntry(const MyHashKey& key, void* data, int32_t value) {
  const MyHashLocation where = LocateExisting(key, u"Hash table %s - cannot process NULL as identifier.",
                                              u"Hash table %s - identifier not found: %s");
  if (!where.found) return 0;
  MyHashTableRec* record = RecordAt(where);
  record->data = data;
  record->value = value;
  return 1;
}

// The table must not change during a walk: Remove can pull an undelivered overflow record into a
// slot already passed. Counting deliveries ends the walk without scanning the empty slots after
// the last record.
const MyHashTableRec* MyHashTable::NextRecord(MyHashCursor& cursor) const {
  if (cursor.delivered >= count_) return nullptr;
  for (;;) {
    const MyHashTableArea& area = cursor.phase == 1 ? *buckets_ : *overflow_;
    for (int32_t slot = cursor.position + 1; slot < area.SlotCount(); ++slot) {
      if (const MyHashTableRec* record = area.At(slot)) {
        cursor.position = slot;
        ++cursor.delivered;
        return record;
      }
    }
    if (cursor.phase != 1) return nullptr;
    cursor.phase = 2;
    cursor.position = -1;
  }
}

namespace {

// At the end of a walk the outputs are left untouched. An integer record read through a string key
// gives an empty string, so the key kind is needed to tell the two apart.
template <typename Key>
int Deliver(const MyHashTableRec* record, char* keyKind, Key* key, int32_t* value, void** data) {
  if (!record) return 0;
  if (keyKind) *keyKind = record->keyKind();
  if (key) {
    if constexpr (std::is_same_v<Key, int32_t>) *key = record->integerKey();
    else *key = record->stringKey() ? *record->stringKey() : WideString();
  }
  if (value) *value = record->value;
  if (data) *data = record->data;
  return 1;
}

}  // namespace

int MyHashTable::First(MyHashCursor& cursor, char* keyKind, int32_t* key, int32_t* value, void** data) const {
  cursor = MyHashCursor{};
  return Next(cursor, keyKind, key, value, data);
}

int MyHashTable::Next(MyHashCursor& cursor, char* keyKind, int32_t* key, int32_t* value, void** data) const {
  return Deliver(NextRecord(cursor), keyKind, key, value, data);
}

int MyHashTable::FirstString(MyHashCursor& cursor, char* keyKind, WideString* key, int32_t* value,
                             void** data) const {
  cursor = MyHashCursor{};
  return NextString(cursor, keyKind, key, value, data);
}

int MyHashTable::NextString(MyHashCursor& cursor, char* keyKind, WideString* key, int32_t* value,
                            void** data) const {
  return Deliver(NextRecord(cursor), keyKind, key, value, data);
}

// Only for tables whose data pointers are null or WideString objects made with new and held by one
// record each. Clearing the pointers makes a second call harmless; the records themselves remain.
void MyHashTable::FreeStringData() {
  for (MyHashTableArea* area : {buckets_.get(), overflow_.get()}) {
    for (int32_t slot = 0; slot < area->SlotCount(); ++slot) {
      if (MyHashTableRec* record = area->At(slot)) {
        delete static_cast<WideString*>(record->data);
        record->data = nullptr;
      }
    }
  }
}
