#pragma once
// The keywords of the diagram text format: several names per meaning, any case on reading,
// the shortest name on writing.
#include <span>
#include <string_view>

namespace textformat {

enum Token : int {
  kNoKeyword = 0,
  kColor = 1, kIdentifier = 2, kName = 3, kShortName = 4, kStyle = 5, kTemplate = 6, kBelongsTo = 7, kText = 8,
  kBox = 9, kCompartment = 10, kDiagram = 11, kWidth = 12, kHeight = 13, kX = 14, kY = 15, kAdornment = 16,
  kAdjustment = 17, kAlignment = 18, kLine = 19, kStartBox = 20, kEndBox = 21, kCorners = 22, kBkg = 23,
  kLineColor = 24, kFont = 25, kFontRecord = 26, kFreeComment = 27, kFreeComments = 28, kLayoutType = 29,
  kScreenZoom = 30, kPrintZoom = 31, kShape = 32, kCompartments = 33, kFork = 34, kBoxes = 35, kLines = 36,
  kLayout = 37, kShapeCode = 38, kShapeStyle = 39, kLineWidth = 40, kDash = 41, kBreak = 42, kShadow = 43,
  kStyle3D = 44, kStyleMultiple = 45, kCharSet = 46, kPitch = 47, kVisible = 48, kLineType = 49,
  kEndPicture = 50, kStartPicture = 51, kForks = 52, kRefObjectId = 53, kForkType = 54, kExtInfo = 55,
  kPicture = 56, kPicStyle = 57, kPicPosition = 58, kPicWidth = 59, kPicHeight = 60, kPicPositX = 61,
  kPicPositY = 62, kDefaultHeight = 63, kDefaultWidth = 64, kStatus = 65, kFonts = 66, kMiddlePicture = 67,
  kLineDirection = 68, kLineWeight = 69, kPin = 70, kPins = 71, kRX = 72, kRY = 73, kStartPin = 74,
  kEndPin = 75,
};

constexpr int kLastToken = kEndPin;

// The token of a name in any mix of capital and small letters; kNoKeyword for any other word.
int IdentifyKeyword(std::u16string_view name);
// The name the writer uses for a token.
const char* WrittenKeyword(int token);
// The table as it is searched, for its tests.
struct Keyword {
  const char* name;
  int token;
};
std::span<const Keyword> KeywordTable();

}  // namespace textformat
