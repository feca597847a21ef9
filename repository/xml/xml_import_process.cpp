// The reading run: its text and, when identifiers are renumbered, the old -> new table.
#include <algorithm>

#include "repository/my_hash_table.h"
#include "repository/my_id_list.h"
#include "repository/xml_reader.h"

namespace {

// Room for the identifiers a text of that length can hold (an object takes a few dozen
// characters), up to the room of a large file; the table grows past it as it fills.
int32_t NewIdBuckets(size_t textLength) {
  constexpr size_t kFewest = 64, kMost = 65000, kCharactersPerObject = 32;
  return static_cast<int32_t>(std::clamp(textLength / kCharactersPerObject, kFewest, kMost));
}

}  // namespace

MyImportProcess::MyImportProcess(std::u16string_view text, uint8_t mode)
    : mode_(mode), text_(text), length_(static_cast<int32_t>(text.size())) {
  if (mode_ == NewIdsMode) {
    newIdTable_ = std::make_unique<MyHashTable>(u"ImportProcess.NewIdTable", NewIdBuckets(text.size()), 5, 100000000);
    newIdList_ = std::make_unique<MyIdList>(kIdListUnsorted);
  }
}

MyImportProcess::~MyImportProcess() = default;

int32_t MyImportProcess::NewIdOf(int32_t oldId) const {
  if (oldId == 0 || mode_ != NewIdsMode) return oldId;
  int32_t newId = 0;
  return newIdTable_->FindInteger(oldId, &newId) ? newId : 0;
}

bool MyImportProcess::MapId(int32_t oldId, int32_t newId) {
  if (mode_ != NewIdsMode) return true;
  if (oldId == 0 || newId == 0 || !newIdTable_->AddInteger(oldId, newId, nullptr)) return false;
  newIdList_->Add0(newId);
  return true;
}
