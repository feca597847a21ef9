#pragma once
// The window's own cursor pictures by cursor number, and the cursors of borders and segments.
#include <cstdint>

struct CursorPixmap {
  int32_t code;
  const char* const* xpm;
  int32_t hotX;
  int32_t hotY;
};

// Null for a number without an own picture.
const CursorPixmap* FindCursorPixmap(int32_t code);

// The double arrow for the border flags of a rectangle (2 left, 4 right, 8 top, 16 bottom).
int32_t BorderCursor(int32_t flags);
// The double arrow across a segment of that direction.
int32_t SegmentCursor(int32_t dx, int32_t dy);
