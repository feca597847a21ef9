/*
 * Translates between the words of the diagram text format and their tokens. One sorted table
 * serves both ways: reading searches it by halves with a comparison that ignores ASCII case, and
 * writing uses an index, built from the same table on first use, that holds one name per token. A
 * new name must therefore go in at its sorted place, and a new token must have at least one name
 * and lie within kLastToken.
 */
#include "persistence/keywords.h"

#include <array>
#include <string>

namespace textformat {
namespace {

// Sorted by name in ASCII case-insensitive order, which the binary search relies on.
constexpr Keyword kKeywords[] = {
    {"A", 18},
    {"Ad", 16},
    {"Adjustment", 17},
    {"Adornment", 16},
    {"Aj", 17},
    {"Alignment", 18},
    {"B", 7},
    {"BelongsTo", 7},
    {"Bkg", 23},
    {"BkgColor", 23},
    {"Bo", 9},
    {"Boxes", 35},
    {"Br", 42},
    {"BreakLength", 42},
    {"C", 1},
    {"Ch", 46},
    {"CharSet", 46},
    {"Co", 33},
    {"Color", 1},
    {"Com", 10},
    {"Compartments", 33},
    {"Cor", 22},
    {"Corners", 22},
    {"D", 41},
    {"DashLength", 41},
    {"DH", 63},
    {"Diagram", 11},
    {"DW", 64},
    {"E", 55},
    {"EB", 21},
    {"EndBox", 21},
    {"EndPicture", 50},
    {"EP", 50},
    {"EPin", 75},
    {"ExtInfo", 55},
    {"F", 25},
    {"Fo", 26},
    {"Font", 25},
    {"Fonts", 66},
    {"For", 34},
    {"Forks", 52},
    {"ForkType", 54},
    {"Fre", 27},
    {"FreeComments", 28},
    {"FT", 54},
    {"GEBox", 9},
    {"GECompartment", 10},
    {"GEDiagram", 11},
    {"GEFont", 26},
    {"GEFork", 34},
    {"GEFreeComment", 27},
    {"GELine", 19},
    {"H", 13},
    {"Height", 13},
    {"I", 2},
    {"Identifier", 2},
    {"IsVisible", 48},
    {"Layout", 37},
    {"LayoutType", 29},
    {"LC", 24},
    {"LD", 68},
    {"Li", 19},
    {"LineColor", 24},
    {"LineDirection", 68},
    {"Lines", 36},
    {"LineType", 49},
    {"LineWeight", 69},
    {"LineWidth", 40},
    {"LT", 49},
    {"LW", 40},
    {"LWght", 69},
    {"MiddlePicture", 67},
    {"MP", 67},
    {"Name", 3},
    {"PH", 60},
    {"Pi", 70},
    {"Pic", 56},
    {"PicHeight", 60},
    {"PicPosition", 58},
    {"PicPositX", 61},
    {"PicPositY", 62},
    {"PicStyle", 57},
    {"Picture", 56},
    {"PicWidth", 59},
    {"Pins", 71},
    {"Pitch", 47},
    {"PositX", 14},
    {"PositY", 15},
    {"PP", 58},
    {"PrintZoomCoeff", 31},
    {"PS", 57},
    {"Pt", 47},
    {"PW", 59},
    {"PX", 61},
    {"PY", 62},
    {"R", 53},
    {"RefObjectId", 53},
    {"RX", 72},
    {"RY", 73},
    {"S", 32},
    {"S3", 44},
    {"SB", 20},
    {"SC", 38},
    {"ScreenZoomCoeff", 30},
    {"Sh", 43},
    {"Shadow", 43},
    {"Shape", 32},
    {"ShapeCode", 38},
    {"ShapeStyle", 39},
    {"ShortName", 4},
    {"SM", 45},
    {"SP", 51},
    {"SPin", 74},
    {"SS", 39},
    {"St", 5},
    {"StartBox", 20},
    {"StartPicture", 51},
    {"Status", 65},
    {"Style", 5},
    {"Style3D", 44},
    {"StyleMultiple", 45},
    {"T", 8},
    {"Tem", 6},
    {"Template", 6},
    {"Text", 8},
    {"V", 48},
    {"W", 12},
    {"Width", 12},
    {"X", 14},
    {"Y", 15},
};

// Folds only A to Z and leaves other characters as they are, so the result does not depend on a
// locale. The table's order relies on this folding: "DashLength" stands before "DH" because 'a'
// sorts before 'h', whereas the unfolded 'H' would sort before 'a'.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// Negative, zero or positive as the name sorts before, with or after the keyword.
int Compare(std::u16string_view name, const char* keyword) {
  // The name is bounded by its length and the keyword by its closing zero, so the loop ends with
  // the shorter of the two.
  size_t i = 0;
  for (; i < name.size() && keyword[i]; ++i) {
    const char16_t a = Lower(name[i]);
    const auto b = Lower(char16_t(keyword[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  // One is a prefix of the other, and the shorter sorts first: "Color" against "Co" gives 1, "Ch"
  // against "CharSet" gives -1, and "FONT" against "Font" gives 0.
  if (i < name.size()) return 1;
  return keyword[i] ? -1 : 0;
}

// For each token the shortest of its names, the first in table order among equal lengths.
std::array<const char*, kLastToken + 1> BuildKeywordIndex() {
  std::array<const char*, kLastToken + 1> index{};
  for (const Keyword& k : kKeywords) {
    // A reference into the index, so the assignment below replaces the entry itself. For token 33
    // "Co" comes first and stays, as "Compartments" is longer; for token 23 "Bkg" stays against
    // "BkgColor".
    const char*& chosen = index[k.token];
    if (!chosen || std::char_traits<char>::length(k.name) < std::char_traits<char>::length(chosen)) chosen = k.name;
  }
  return index;
}

}  // namespace

std::span<const Keyword> KeywordTable() { return kKeywords; }

// The match must be whole: a mere beginning of a keyword is found only if the table lists it as a
// name of its own. An empty name sorts before every entry and gives kNoKeyword.
int IdentifyKeyword(std::u16string_view name) {
  size_t lo = 0, hi = std::size(kKeywords);
  while (lo < hi) {
    // The range still to search runs from lo up to but not including hi, so hi moves to mid and lo
    // to just past it. Each turn shrinks the range, and an empty one means the word is unknown.
    const size_t mid = (lo + hi) / 2;
    const int order = Compare(name, kKeywords[mid].name);
    if (order == 0) return kKeywords[mid].token;
    if (order < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return kNoKeyword;
}

const char* WrittenKeyword(int token) {
  static const auto index = BuildKeywordIndex();
  // Entry 0 belongs to kNoKeyword and holds a null pointer; the test turns it, like any token out
  // of range, into an empty string.
  return token > 0 && token <= kLastToken ? index[token] : "";
}

}  // namespace textformat
