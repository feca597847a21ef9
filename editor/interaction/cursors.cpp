// The window's cursor by number: the own pictures, the hand and the hourglass.
#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include "interaction/cursor_pixmaps.h"
#include "plano/editor_window.h"

namespace {

QCursor CursorOf(int32_t code) {
  if (code == cr_HandPoint) return Qt::PointingHandCursor;
  if (code == cr_HourGlass) return Qt::WaitCursor;
  const CursorPixmap* pixmap = FindCursorPixmap(code);
  if (!pixmap) return Qt::ArrowCursor;
  return QCursor(QPixmap(pixmap->xpm), pixmap->hotX, pixmap->hotY);
}

}  // namespace

void TGEWindow::SetCursorCode(int32_t code) {
  // An unchanged number leaves the widget alone, so no picture is built again on each mouse move.
  if (code == cursor_) return;
  cursor_ = code;
  viewport()->setCursor(CursorOf(code));
}

int32_t BorderCursor(int32_t flags) {
  // The flags add up at a corner: 2 + 8 = 10 is left and top, 4 + 16 = 20 right and bottom. Other
  // sums, such as 2 + 4, get the default cursor.
  switch (flags) {
    case 2:
    case 4:
      return cr_SizeWE;
    case 8:
    case 16:
      return cr_SizeNS;
    case 10:
    case 20:
      return cr_SizeNWSE;
    case 12:
    case 18:
      return cr_SizeNESW;
    default:
      return cr_Default;
  }
}

int32_t SegmentCursor(int32_t dx, int32_t dy) {
  if (dx == 0) return cr_SizeWE;
  if (dy == 0) return cr_SizeNS;
  // With y growing downwards, dx = 5 and dy = 5 run down to the right, so the arrow across is
  // NESW.
  return (dx > 0) == (dy > 0) ? cr_SizeNESW : cr_SizeNWSE;
}
