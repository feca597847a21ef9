#pragma once
// The code tables of the style dialogs: the items of the line-end shape lists and the texts and
// choices of the compartment grid, which differ by the kind of symbol.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct CodeText {
  const char* text;
  int32_t code;
};
using CodeTable = std::vector<CodeText>;

// The text of the code in the table; empty when it has none.
QString TextOfCode(const CodeTable& table, int32_t code);

// The items of the start, end and middle shape lists, in list order.
const QStringList& LineEndShapeItems();
int32_t LineEndShapeCodeOfItem(int32_t item);
// -1 for a code that no item stands for.
int32_t ItemOfLineEndShapeCode(int32_t code);

enum class StyledKind { Line, Box, Pin, FreeComment };

struct CompartmentTables {
  CodeTable adjustmentTexts;
  CodeTable adjustmentChoices;
  CodeTable adornmentTexts;
  CodeTable adornmentChoices;
  // The largest side of a compartment picture; 0 keeps its own size.
  int32_t pictureLimit;
};

const CompartmentTables& TablesFor(StyledKind kind);
// Shared by every kind.
const CodeTable& AlignmentTable();
const CodeTable& PictureAlignTable();
const CodeTable& VisibleChoices();
