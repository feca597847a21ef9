#pragma once
// The arithmetic of printing over pages: page geometry in paper units (hundredths of an inch),
// zoom fitting, the page grid and the position of a page in it. Products and quotients
// truncate, with 64-bit intermediates.
#include <cstdint>

#include "plano/page_printing.h"

// a * b / c, truncated; 0 when c is 0.
int32_t MulDivTruncated(int64_t a, int64_t b, int64_t c);

// The bands above and below a page's drawing.
constexpr int32_t kHeaderBand = 50;
constexpr int32_t kFooterBand = 70;
// A page never shows more than this many diagram units along its longer side.
constexpr int32_t kLongestPageSide = 30000;
// Grids beyond this many pages are refused.
constexpr int64_t kMostPages = 10000;

struct PageGeometry {
  int32_t dpiX = 100;
  int32_t dpiY = 100;
  // The printable area in paper units, at least 1.
  int32_t printableWidth = 1;
  int32_t printableHeight = 1;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  GERect outer;
  GERect inner;
  int32_t contentWidth = 0;
  int32_t contentHeight = 0;
};

// A length of device pixels in paper units.
int32_t PaperUnits(int32_t pixels, int32_t dpi);
// The content size of a page of that printable size; not positive when the margins leave none.
int32_t ContentWidth(int32_t pageWidth, const TPageSetupRecord& record);
int32_t ContentHeight(int32_t pageHeight, const TPageSetupRecord& record);
PageGeometry PageGeometryOf(const TPageSetupRecord& record, const PrinterMetrics& metrics);

// The zoom of the printing mode for a diagram W by H units (its rectangle less 10) on pages
// of the record's content size; the fitting modes only lower it. At least 1.
int32_t FittedZoom(const TPageSetupRecord& record, int32_t w, int32_t h);

struct PageGrid {
  int32_t columns = 1;
  int32_t rows = 1;
  int32_t pageWidth = 1;  // diagram units
  int32_t pageHeight = 1;
};
PageGrid PageGridOf(const TPageSetupRecord& record, int32_t w, int32_t h);

// The code 1 to 16 of page (column, row), both counted from 1.
int32_t PagePosition(int32_t column, int32_t row, int32_t columns, int32_t rows);

// Which neighbours a poster page has, by its position code.
enum JoinMark : uint32_t { kTopCut = 1, kLeftCut = 2, kBottomGlue = 4, kRightGlue = 8 };
uint32_t JoinMarksOf(int32_t position);
