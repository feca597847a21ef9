#pragma once
// What a printed page shows besides the diagram: frame, title, date and time, page number,
// and on poster pages the frame pieces, the column-row label and the cut and glue marks.
// Everything in paper units.
#include <cstdint>
#include <string>
#include <vector>

#include "printing/page_layout.h"

struct PageMark {
  enum Kind { Line, DashedLine, Circle, TextTopLeft, TextTopRight, TextBottomRight };
  Kind kind = Line;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::u16string text;
  bool operator==(const PageMark&) const = default;
};

// The texts a job prints on its pages.
struct PageTexts {
  std::u16string title;
  std::u16string dateTime;
};

// Page (column, row) counted from 1.
std::vector<PageMark> PageDecorations(const TPageSetupRecord& record, const PageGeometry& page, const PageTexts& texts,
                                      int32_t column, int32_t row, int32_t columns, int32_t rows);
std::vector<PageMark> JoinMarks(const TPageSetupRecord& record, const PageGeometry& page, int32_t position);
