#pragma once
// Names mapped to the ascending list of identifiers of the entities that bear them.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

class MyHashTable;
class MyIdList;

// Refers to the identifier list of one looked-up name (none when the name is not filed).
struct MyIndexCursor {
  const MyIdList* list = nullptr;
};

class OXU_REP_API MyIndex {
 public:
  MyIndex(const WideString& name, int32_t bucketCount, int32_t limit);
  ~MyIndex();
  MyIndex(const MyIndex&) = delete;
  MyIndex& operator=(const MyIndex&) = delete;

  // 1 filed / removed, 0 refused (shown).
  int Add(std::u16string_view name, int32_t identifier);
  int Remove(std::u16string_view name, int32_t identifier);
  // Number of identifiers filed under the name; the cursor then refers to them.
  int32_t Lookup(MyIndexCursor& cursor, std::u16string_view name) const;
  // The identifier at the index of the cursor's list, 0 outside it.
  int32_t IdAt(const MyIndexCursor& cursor, int32_t index) const;
  // Forgets every name; the table is rebuilt empty with the same name, bucket count and limit.
  void Clear();

  int32_t Count() const { return count_; }
  const MyHashTable* Table() const { return table_.get(); }

 private:
  void DestroyLists();
  WideString TableName() const;

  std::unique_ptr<MyHashTable> table_;
  int32_t count_ = 0;
  int32_t bucketCount_;
  int32_t limit_;
};
