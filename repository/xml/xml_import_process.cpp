// The reading run: its text and, when identifiers are renumbered, the old -> new table.
#include "repository/xml_reader.h"

MyImportProcess::MyImportProcess(std::u16string_view text, uint8_t mode)
    : mode_(mode), text_(text), length_(static_cast<int32_t>(text.size())) {}

MyImportProcess::~MyImportProcess() = default;

int32_t MyImportProcess::NewIdOf(int32_t oldId) const {
  if (oldId == 0) return 0;
  return oldId;
}

bool MyImportProcess::MapId(int32_t oldId, int32_t newId) { return true; }
