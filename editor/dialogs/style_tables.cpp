/*
 * Translates between the codes stored in a symbol's style and the texts and list items the style
 * dialogs show. The texts tables name a code already stored, while the choices tables hold what
 * the user may pick, so the two can differ in order and content. The per-kind sets are built on
 * first use and handed out by reference, valid until the program ends. Line-end shapes work by
 * position instead: an item and its code share an index.
 */
#include "dialogs/style_tables.h"

#include <algorithm>
#include <array>

namespace {

// Parallel to LineEndShapeItems: the code at index i belongs to item i, so both lists must change
// together. The order is not numeric: item 8, "Square", has code 15 and item 11,
// "Arrow+DoableSquare", has code 12.
constexpr std::array<int32_t, 18> kLineEndCodes{1, 2, 3, 4, 5, 6, 10, 11, 15, 14, 13, 12, 16, 17, 18, 19, 20, 21};

const CodeTable kLineAdjustmentTexts{{"start,left", 5},   {"end,left", 6},      {"start,right", 9}, {"end,right", 10},
                                     {"middle,left", 20}, {"middle,right", 24}, {"anywhere", 255}};
const CodeTable kLineAdjustmentChoices{{"start,left", 5},   {"start,right", 9},    {"end,left", 6},  {"end,right", 10},
                                       {"middle,left", 20}, {"middle,right", 24}, {"anywhere", 255}};
const CodeTable kLineAdornmentTexts{{"underline", 1},
                                    {"black triangle", 2},
                                    {"overline", 3},
                                    {"direction arrow", 4},
                                    {"reverse black triangle", 5},
                                    {"reverse direction arrow", 6}};
// The blank entry lets the user store 0. The texts table has no entry for 0, so a cell with that
// code shows nothing.
const CodeTable kLineAdornmentChoices{{"", 0},
                                      {"black triangle", 2},
                                      {"direction arrow", 4},
                                      {"reverse black triangle", 5},
                                      {"reverse direction arrow", 6},
                                      {"underline", 1},
                                      {"overline", 3}};
const CodeTable kBoxAdjustmentTexts{{"left", 1},      {"top", 2},       {"right", 4},
                                    {"bottom", 8},    {"topleft", 16},  {"topright", 32},
                                    {"bottomleft", 64}, {"bottomright", 128}, {"anywhere", 255}};
const CodeTable kBoxAdornmentTexts{{"underline", 1}, {"overline", 3}};
const CodeTable kBoxAdornmentChoices{{"", 0}, {"underline", 1}, {"overline", 3}};
constexpr int32_t kBoxPictureLimit = 128;

}  // namespace

QString TextOfCode(const CodeTable& table, int32_t code) {
  const auto found = std::find_if(table.begin(), table.end(), [code](const CodeText& c) { return c.code == code; });
  return found == table.end() ? QString() : QString(found->text);
}

const QStringList& LineEndShapeItems() {
  static const QStringList items{"None",         "Arrow",         "Pure arrow",         "Circle",       "Big circle",
                                 "Half arrow",   "Diamond",       "Triangle",           "Square",       "Arrow+Square",
                                 "DoableSquare", "Arrow+DoableSquare", "Card 0 to n", "Card 1 to n", "Card 1",
                                 "Card 0 to 1",  "Opaque",        "Diamond+Opaque"};
  return items;
}

int32_t LineEndShapeCodeOfItem(int32_t item) {
  // An item outside 0 to 17, such as the -1 of a list without a selection, gives 1, the code of
  // "None".
  return item >= 0 && item < int32_t(kLineEndCodes.size()) ? kLineEndCodes[size_t(item)] : 1;
}

int32_t ItemOfLineEndShapeCode(int32_t code) {
  const auto found = std::find(kLineEndCodes.begin(), kLineEndCodes.end(), code);
  // Codes 7 to 9 fall in a gap of the list, so they give -1.
  return found == kLineEndCodes.end() ? -1 : int32_t(found - kLineEndCodes.begin());
}

// The sets copy the namespace-level tables at the first call, so that call must not come from the
// initialisation of another file's globals, when those tables may not be built yet.
const CompartmentTables& TablesFor(StyledKind kind) {
  static const CompartmentTables line{kLineAdjustmentTexts, kLineAdjustmentChoices, kLineAdornmentTexts,
                                      kLineAdornmentChoices, 0};
  static const CompartmentTables box{kBoxAdjustmentTexts,
                                     {{"", 0},
                                      {"top", 2},
                                      {"topleft", 16},
                                      {"topright", 32},
                                      {"bottom", 8},
                                      {"bottomleft", 64},
                                      {"bottomright", 128},
                                      {"left", 1},
                                      {"right", 4},
                                      {"anywhere", 255}},
                                     kBoxAdornmentTexts,
                                     kBoxAdornmentChoices,
                                     kBoxPictureLimit};
  // Pins offer fewer adjustments than they can display: a stored 2 still shows as "top", though
  // the list has no such item to select.
  static const CompartmentTables pin{kBoxAdjustmentTexts,
                                     {{"", 0}, {"left", 1}, {"right", 4}, {"anywhere", 255}},
                                     kBoxAdornmentTexts,
                                     kBoxAdornmentChoices,
                                     kBoxPictureLimit};
  // No adjustment choices here: a stored adjustment is shown, but its list opens empty.
  static const CompartmentTables comment{kBoxAdjustmentTexts, {}, kBoxAdornmentTexts, kBoxAdornmentChoices,
                                         kBoxPictureLimit};
  switch (kind) {
    case StyledKind::Line: return line;
    case StyledKind::Box: return box;
    case StyledKind::Pin: return pin;
    default: return comment;
  }
}

const CodeTable& AlignmentTable() {
  static const CodeTable table{{"left", 0}, {"center", 1}, {"right", 2}};
  return table;
}

const CodeTable& PictureAlignTable() {
  static const CodeTable table{{"left", 1}, {"center", 5}, {"right", 2}};
  return table;
}

const CodeTable& VisibleChoices() {
  // "Yes" must stay first: the dialog reads the choice from the list index, where 0 means visible,
  // and not from the code.
  static const CodeTable table{{"Yes", 1}, {"No", 0}};
  return table;
}
