#pragma once
// Merging data returned from working offline (root RUV_Return_Data, identifiers of this
// project). A returned file holds the objects the copy had, not what it deleted: the merge
// adds and changes objects and never deletes one.
//
// Rules: an object of the file that this project lacks is added under its identifier; one whose
// values and links (those stored on its side) equal the local ones is left alone; one that
// differs is changed offline and taken over, or, when the file's time stamp is not later than
// 2000-01-01 11:00 or the object lies outside the identifier interval the file names, a
// conflict. An object whose type or whose values' and links' types this project does not give
// it is invalid and never merged.
#include <cstdint>
#include <string_view>

#include "exchange/import_reading.h"
#include "platform/wide_string.h"
#include "repository/export.h"

class MyModel;
class MyObject;

namespace exchange {

constexpr uint8_t kUnchanged = 0;
constexpr uint8_t kChangedOffline = 1;
constexpr uint8_t kConflict = 255;

// The conflict test of one object against its returned values and links.
uint8_t CheckImportConflicts(const MyObject& object, const ImportedValues& returned, std::u16string_view originTime,
                             int32_t intervalStart, int32_t intervalEnd);

struct MergeCheck {
  // Negative: minus the invalid objects; below -899999999: the file could not be read; else
  // the conflicts.
  int32_t count = 0;
  int32_t toAdd = 0, toModify = 0, toDelete = 0;
};
constexpr int32_t kUnreadableMergeFile = -900000000;

OXU_REP_API MergeCheck CheckMergeData(MyModel& model, std::u16string_view text);
// Adds and takes over every valid object that is new or differs (conflicts too: the user
// chose to merge them). False when the file fails; the project is then as it was.
OXU_REP_API bool MergeData(MyModel& model, std::u16string_view text);

}  // namespace exchange
