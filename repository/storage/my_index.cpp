/*
 * Keeps, for each non-empty text, a heap-allocated list of identifiers whose pointer is stored
 * untyped in a hash table. Add makes a name's list on first use and Remove deletes it with its
 * last identifier, so a filed name has at least one. The running count follows identifiers, not
 * names. Lookup leaves the list's address in a cursor that IdAt then reads, so a cursor must not
 * be used after Remove, Clear or the destructor has deleted that list.
 */
#include "repository/my_index.h"

#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/my_hash_table.h"
#include "repository/my_id_list.h"

namespace {

constexpr int32_t kChainLength = 3;

// The cast holds because Add files nothing but MyIdList pointers in the table. Null means that the
// name is not filed.
MyIdList* ListOf(const MyHashTable& table, std::u16string_view name) {
  void* data = nullptr;
  return table.FindString(name, nullptr, &data) ? static_cast<MyIdList*>(data) : nullptr;
}

}  // namespace

MyIndex::MyIndex(const WideString& name, int32_t bucketCount, int32_t limit)
    : table_(std::make_unique<MyHashTable>(name, bucketCount, kChainLength, limit)),
      bucketCount_(bucketCount),
      limit_(limit) {}

MyIndex::~MyIndex() { DestroyLists(); }

WideString MyIndex::TableName() const { return table_ ? table_->Name() : WideString(u"Unknown"); }

int MyIndex::Add(std::u16string_view name, int32_t identifier) {
  if (name.empty()) {
    MXXW(u"Index table2 %s - cannot add empty value (id=%s).", TableName(), platform::IntToStr(identifier));
    return 0;
  }
  MyIdList* list = ListOf(*table_, name);
  const bool newName = !list;
  if (newName) {
    list = new MyIdList(kIdListSortedUnique);
    if (!table_->AddString(name, 0, list)) {
      delete list;
      return 0;
    }
  }
  // The list is sorted and unique, so Add0 answers 0 for a zero identifier or one already filed
  // under this name, and count_ stays as it is.
  const int added = list->Add0(identifier);
  if (added) {
    ++count_;
  } else if (newName) {
    // A name is filed only while it has identifiers.
    table_->RemoveString(name);
    delete list;
  }
  return added;
}

int MyIndex::Remove(std::u16string_view name, int32_t identifier) {
  if (name.empty()) {
    MXXW(u"Index table2 %s - cannot delete empty value (id=%s).", TableName(), platform::IntToStr(identifier));
    return 0;
  }
  MyIdList* list = ListOf(*table_, name);
  if (!list) {
    MXXW(u"Index table %s - delete: value not found: %s.", TableName(), name);
    return 0;
  }
  if (list->IndexOf(identifier) < 0) {
    MXXW(u"Index table %s - delete: value: %s.", TableName(), name);
    MXXW(u"Index table %s - delete: id not found: %s.", TableName(), platform::IntToStr(identifier));
    return 0;
  }
  list->RemoveId(identifier);
  --count_;
  if (list->Count() == 0) {
    table_->RemoveString(name);
    delete list;
  }
  return 1;
}

int32_t MyIndex::Lookup(MyIndexCursor& cursor, std::u16string_view name) const {
  cursor.list = nullptr;
  if (name.empty()) {
    PXXW(u"Index table %s - empty value requested.", TableName());
    return 0;
  }
  cursor.list = ListOf(*table_, name);
  return cursor.list ? cursor.list->Count() : 0;
}

int32_t MyIndex::IdAt(const MyIndexCursor& cursor, int32_t index) const {
  if (!cursor.list || index < 0 || index >= cursor.list->Count()) return 0;
  return cursor.list->Id(index);
}

void MyIndex::DestroyLists() {
  if (!table_) return;
  MyHashCursor cursor;
  void* data = nullptr;
  for (int more = table_->First(cursor, nullptr, nullptr, nullptr, &data); more;
       more = table_->Next(cursor, nullptr, nullptr, nullptr, &data)) {
    delete static_cast<MyIdList*>(data);
  }
}

void MyIndex::Clear() {
  DestroyLists();
  // The old table still holds the addresses of the lists just deleted, so it is replaced whole.
  // Its name is read first, since TableName answers "Unknown" without a table.
  const WideString name = TableName();
  table_.reset();
  table_ = std::make_unique<MyHashTable>(name, bucketCount_, kChainLength, limit_);
  count_ = 0;
}
