// The overview window: the simplified diagram is drawn once into an image; the frame around the
// editor's view is an overlay drawn over it at every paint, so a drag repaints only the image
// and four bands.
#include "dialogs/overview_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "platform/muldiv.h"
#include "platform/qt_ui.h"
#include "plano/callbacks.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/paint_back_ends.h"
#include "plano/session.h"
#include "plano/warnings.h"

namespace {

// Width of the window's border, and also how far outside the frame a press still grips an edge.
constexpr int32_t kBorder = 3;
constexpr int32_t kBand = 4;
// The diagram units the editor lets the view pass the extent by.
constexpr int32_t kEditorScrollMargin = 100;
constexpr int32_t kSmallestZoomFrame = 10;
constexpr int32_t kClosedOverviewPreset = 17;

// Set by the constructor and cleared on closing, before the window is actually deleted.
TSchemeWindow* gOverview = nullptr;
QRect gLastBounds(10, 10, 240, 240);
// Until the user closed one, a window opens beside the diagram it shows.
bool gClosedOnce = false;
// Room above the window for the title bar the window manager adds, and a margin all round.
constexpr int32_t kTitleBarRoom = 32;
constexpr int32_t kScreenMargin = 8;

bool IsEmpty(const GERect& r) { return r.right <= r.left || r.bottom <= r.top; }

int32_t Width(const GERect& r) { return r.right - r.left; }
int32_t Height(const GERect& r) { return r.bottom - r.top; }

// a * b / c truncated, 0 when c is 0.
int32_t Scaled(int64_t a, int64_t b, int64_t c) { return c == 0 ? 0 : int32_t(a * b / c); }

QColor ColorOf(int32_t color, const QWidget& widget) {
  return ColorOrBase(color, widget.palette());
}

}  // namespace

const QEvent::Type TSchemeWindow::ViewportChanged = QEvent::Type(QEvent::User + 1079);

TSchemeWindow::TSchemeWindow() : QWidget(nullptr, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  gOverview = this;
  setGeometry(gLastBounds);
  // Without tracking, Qt delivers moves only while a button is down, and the cursor would not
  // change when hovering over the frame's edges.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Top-level widgets outlive nothing on their own: the window goes with the application.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

TSchemeWindow::~TSchemeWindow() {
  // A closed window is deleted later, and a new one may have registered by then. The comparison
  // keeps the old destructor from clearing the new pointer.
  if (gOverview == this) gOverview = nullptr;
}

TSchemeWindow* TSchemeWindow::Instance() { return gOverview; }

QRect TSchemeWindow::LastBounds() { return gLastBounds; }

// Inside the screen with its title bar, where it was or at the top right of the editor's view.
QRect TSchemeWindow::PlaceOnScreen(QRect bounds) const {
  const TGEWindow* editor = Editor();
  if (!gClosedOnce && editor) {
    const QPoint viewCorner = editor->mapToGlobal(QPoint(editor->width(), 0));
    // With the view's top right corner at (1000, 200), the window's top right corner goes to (992,
    // 232).
    bounds.moveTopRight(viewCorner + QPoint(-kScreenMargin, kTitleBarRoom));
  }
  const QScreen* screen = editor ? editor->screen() : QGuiApplication::primaryScreen();
  if (!screen) return bounds;
  const QRect room = screen->availableGeometry().adjusted(kScreenMargin, kTitleBarRoom, -kScreenMargin, -kScreenMargin);
  // The size is cut down first, because std::clamp needs a lower bound no greater than the upper
  // one, and a window larger than the room would break that.
  bounds.setSize(bounds.size().boundedTo(room.size()));
  // QRect's right() is the last column inside, hence the + 1: with room from 8 to 1911 and a width
  // of 240 the largest left is 1672, which puts the last column at 1911.
  bounds.moveLeft(std::clamp(bounds.left(), room.left(), room.right() - bounds.width() + 1));
  bounds.moveTop(std::clamp(bounds.top(), room.top(), room.bottom() - bounds.height() + 1));
  return bounds;
}

void TSchemeWindow::ShowOverview(GESession& session) {
  // The session is set before the placing, since PlaceOnScreen finds the editor window through it.
  session_ = &session;
  if (!isVisible()) setGeometry(PlaceOnScreen(geometry()));
  const GEDiagram* diagram = session.GetActiveDiagram();
  // A session without a diagram shows an empty overview.
  setWindowTitle(diagram ? QString::fromStdU16String(diagram->GetName()) : QString());
  pictureValid_ = false;
  show();
  update();
}

void TSchemeWindow::Repaint() {
  // A repaint asked for during a drag is dropped, not queued; mouseReleaseEvent asks for one when
  // the drag ends.
  if (drag_ != Drag::None) return;
  pictureValid_ = false;
  update();
}

void TSchemeWindow::UpdateViewport() {
  // During a drag the pointer decides where the frame is. The editor scrolls as a result of the
  // drag, and its view must not feed back into start_, from which each move is computed.
  if (!isVisible() || drag_ != Drag::None || !HasExtent()) return;
  start_ = drawn_ = ViewportRect();
  update();
}

void TSchemeWindow::Forget(const GESession& session) {
  // Another session's leaving does not concern the diagram shown here.
  if (session_ != &session) return;
  session_ = nullptr;
  // The drag must end first, or Repaint would return without doing anything and the old picture
  // would stay.
  drag_ = Drag::None;
  Repaint();
}

GERect TSchemeWindow::InnerArea() const { return {kBorder, kBorder, width() - kBorder, height() - kBorder}; }

TGEWindow* TSchemeWindow::Editor() const { return session_ ? session_->EditorWindow() : nullptr; }

// Also guards the mappings between diagram and window, which divide by the extent's width and
// height.
bool TSchemeWindow::HasExtent() const { return session_ && session_->GetActiveDiagram() && !IsEmpty(session_->GetExtent()); }

bool TSchemeWindow::event(QEvent* event) {
  if (event->type() != ViewportChanged) return QWidget::event(event);
  UpdateViewport();
  return true;
}

void TSchemeWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Repaint();
}

void TSchemeWindow::RenderDiagram() {
  picture_ = QImage(size(), QImage::Format_RGB32);
  QPainter qpainter(&picture_);
  const QPalette& colors = palette();
  const GERect inner = InnerArea();
  qpainter.fillRect(rect(), colors.color(QPalette::Button));
  // The bottom and right strips are lightened over the button colour, and the inner area is then
  // filled over the middle.
  qpainter.fillRect(QRect(QPoint(0, inner.bottom), QPoint(width() - 1, height() - 1)), colors.color(QPalette::Light));
  qpainter.fillRect(QRect(QPoint(inner.right, 0), QPoint(width() - 1, height() - 1)), colors.color(QPalette::Light));
  GEDiagram* diagram = session_ ? session_->GetActiveDiagram() : nullptr;
  // GERect's right and bottom lie just outside, while a QRect made from two points includes both,
  // hence the - 1.
  const QRect innerRect(QPoint(inner.left, inner.top), QPoint(inner.right - 1, inner.bottom - 1));
  qpainter.fillRect(innerRect, ColorOf(diagram ? diagram->GetBkgColor() : -1, *this));
  // Marked valid before the diagram is painted, so an empty diagram needs no further work, and a
  // painting that breaks off with an exception is not tried again at every paint but only after
  // the next Repaint.
  pictureValid_ = true;
  if (!HasExtent() || IsEmpty(inner)) return;
  const GERect& extent = session_->GetExtent();
  QPainterBackEnd backEnd(qpainter);
  GEPainter painter(backEnd, kPaintOverview, session_->Settings());
  // The extent is stretched over the inner area with a separate scale for each axis, so
  // proportions are not kept. ViewportRect and ScrollEditorToFrame rely on this mapping and must
  // change with it.
  painter.SetOrigin(extent.left, extent.top);
  painter.SetDeviceOffset(-inner.left, -inner.top);
  painter.SetScaleDivisors(Width(extent), Height(extent));
  painter.SetScaleMultipliers(Width(inner), Height(inner));
  painter.SetDeviceClipRect(inner.left, inner.top, inner.right, inner.bottom);
  painter.SetClipRect(extent.left, extent.top, extent.right, extent.bottom);
  qpainter.setClipRect(innerRect);
  diagram->PaintSimplified(painter, extent.bottom);
}

// The editor's client area in window pixels, by the mapping of the picture.
GERect TSchemeWindow::ViewportRect() const {
  TGEWindow* editor = Editor();
  if (!editor || !HasExtent()) return {};
  const GERect& extent = session_->GetExtent();
  const GERect inner = InnerArea();
  const GERect view = editor->ClientToDiagramRect({0, 0, editor->viewport()->width(), editor->viewport()->height()});
  // In a window 240 wide the inner area is 234; with an extent from 0 to 2340, diagram x 1170
  // becomes 1170 * 234 / 2340 + 3 = 120. A view reaching past the extent gives a frame reaching
  // past the inner area.
  auto x = [&](int32_t v) { return platform::MulDiv(v - extent.left, Width(inner), Width(extent)) + inner.left; };
  auto y = [&](int32_t v) { return platform::MulDiv(v - extent.top, Height(inner), Height(extent)) + inner.top; };
  return {x(view.left), y(view.top), x(view.right), y(view.bottom)};
}

void TSchemeWindow::paintEvent(QPaintEvent*) {
  // A drag keeps the picture it started with.
  if (!pictureValid_ && drag_ == Drag::None) plano::RunGuarded("overview: paint", [&] { RenderDiagram(); });
  QPainter qpainter(this);
  qpainter.drawImage(0, 0, picture_);
  // Outside a drag the frame is taken from the editor at each paint. During one, drawn_ belongs to
  // DragTo and start_ stays as it was at the press.
  if (drag_ == Drag::None) {
    frameShown_ = Editor() && HasExtent();
    if (frameShown_) start_ = drawn_ = ViewportRect();
  }
  if (!frameShown_) return;
  const GERect& r = drawn_;
  // This mode inverts the pixels already there and ignores the black, so the frame shows on any
  // colour. The four bands are laid like a pinwheel, each taking one corner: where two overlapped,
  // the second would invert the pixels back and leave a gap.
  qpainter.setCompositionMode(QPainter::RasterOp_NotDestination);
  qpainter.fillRect(r.left - kBand, r.top - kBand, Width(r) + kBand, kBand, Qt::black);
  qpainter.fillRect(r.right, r.top - kBand, kBand, Height(r) + kBand, Qt::black);
  qpainter.fillRect(r.left, r.bottom, Width(r) + kBand, kBand, Qt::black);
  qpainter.fillRect(r.left - kBand, r.top, kBand, Height(r) + kBand, Qt::black);
}

Qt::CursorShape TSchemeWindow::HitTest(int32_t x, int32_t y) const {
  // Edges can be gripped up to 3 pixels outside the frame: with a left edge at 50, x from 47 to 50
  // hits it. The sides are tested before top and bottom, so corners count as sides.
  const GERect& r = start_;
  if (!frameShown_ || x < r.left - kBorder || x > r.right + kBorder || y < r.top - kBorder || y > r.bottom + kBorder) {
    return Qt::ArrowCursor;
  }
  if (x <= r.left || x >= r.right) return Qt::SizeHorCursor;
  if (y <= r.top || y >= r.bottom) return Qt::SizeVerCursor;
  return Qt::SizeAllCursor;
}

void TSchemeWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!frameShown_ || drag_ != Drag::None) return;
  const QPoint p = event->position().toPoint();
  StartDrag(p.x(), p.y());
}

// A press away from the frame takes the frame's centre as the anchor; the pointer is not moved
// there (many platforms refuse), so the frame centres on the pointer at the first move.
void TSchemeWindow::StartDrag(int32_t x, int32_t y) {
  resizeMoves_ = 0;
  const GERect& r = start_;
  // The centre of a frame at least two pixels wide and high lies strictly inside it, so the tests
  // below then choose Move.
  if (HitTest(x, y) == Qt::ArrowCursor) {
    x = (r.left + r.right) / 2;
    y = (r.top + r.bottom) / 2;
  }
  anchorX_ = x;
  anchorY_ = y;
  drawn_ = start_;
  const GERect& extent = session_->GetExtent();
  if (x <= r.left) {
    drag_ = Drag::Left;
    // The limits are pointer positions, not edge positions. With the left edge at 50 and a press
    // at 48 the limit is 48 - 50 + 3 = 1, and a pointer at 1 puts the edge at 50 + 1 - 48 = 3, the
    // start of the inner area.
    limitX_ = x - r.left + kBorder;
  } else if (x >= r.right) {
    drag_ = Drag::Right;
    limitX_ = r.left + kBorder;
  } else if (y > r.top && y < r.bottom) {
    drag_ = Drag::Move;
    // Lets the frame's right edge pass the window by the editor's scroll margin: for a width of
    // 240 and an extent of 2400 that is 240 * 100 / 2400 = 10 pixels, so the edge stops at 250.
    limitX_ = width() + x + Scaled(width(), kEditorScrollMargin, Width(extent)) - r.right;
    limitY_ = height() + y + Scaled(height(), kEditorScrollMargin, Height(extent)) - r.bottom;
  } else if (y >= r.bottom) {
    drag_ = Drag::Bottom;
    limitY_ = r.top + kBorder;
  } else {
    drag_ = Drag::Top;
    limitY_ = y - r.top + kBorder;
  }
  const bool across = drag_ == Drag::Left || drag_ == Drag::Right;
  setCursor(drag_ == Drag::Move ? Qt::SizeAllCursor : across ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void TSchemeWindow::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint p = event->position().toPoint();
  if (drag_ == Drag::None) return setCursor(HitTest(p.x(), p.y()));
  plano::RunGuarded("overview: mouse move", [&] { DragTo(p.x(), p.y()); });
}

void TSchemeWindow::DragTo(int32_t x, int32_t y) {
  if (drag_ == Drag::Move) {
    x = std::min(x, limitX_);
    y = std::min(y, limitY_);
    // Each move is computed from start_ and the anchor, not from the previous move, so rounding
    // does not add up over a drag.
    drawn_ = {start_.left + x - anchorX_, start_.top + y - anchorY_, start_.right + x - anchorX_,
              start_.bottom + y - anchorY_};
  } else {
    ResizeTo(x, y);
  }
  update();
  ScrollEditorToFrame();
  if (drag_ == Drag::Move) return;
  // The editor is zoomed on every second resize move only: not at count 0, at count 1, not at 2. A
  // frame of 10 pixels or less in either direction does not zoom.
  if (resizeMoves_ % 2 == 1 && FrameLargeEnough()) Editor()->SetZoom(ZoomOfFrame());
  ++resizeMoves_;
}

// The opposite edge follows so that the frame keeps the proportions of the view.
void TSchemeWindow::ResizeTo(int32_t x, int32_t y) {
  const int32_t w = Width(start_), h = Height(start_);
  drawn_ = start_;
  switch (drag_) {
    case Drag::Left:
      x = std::max(x, limitX_);
      drawn_.left = start_.left + x - anchorX_;
      // The frame's height follows its new width: a frame of 100 by 60 dragged 50 pixels wider
      // becomes 150 wide and 60 * 150 / 100 = 90 high.
      drawn_.bottom = start_.top + Scaled(h, w + anchorX_ - x, w);
      break;
    case Drag::Right:
      x = std::max(x, limitX_);
      drawn_.right = start_.right + x - anchorX_;
      drawn_.bottom = start_.top + Scaled(h, w + x - anchorX_, w);
      break;
    case Drag::Top:
      y = std::max(y, limitY_);
      drawn_.top = start_.top + y - anchorY_;
      drawn_.right = start_.left + Scaled(w, h + anchorY_ - y, h);
      break;
    // This is the bottom edge; DragTo handles Move itself and does not come here for it.
    default:
      y = std::max(y, limitY_);
      drawn_.bottom = start_.bottom + y - anchorY_;
      drawn_.right = start_.left + Scaled(w, h + y - anchorY_, h);
      break;
  }
}

// The editor shows the diagram from the point under the frame's top left.
void TSchemeWindow::ScrollEditorToFrame() {
  TGEWindow* editor = Editor();
  if (!editor || !HasExtent()) return;
  const GERect& extent = session_->GetExtent();
  // The reverse of the mapping in ViewportRect: in a window 240 wide over an extent from 0 to
  // 2340, a left edge at 120 gives 2340 * 117 / 234 = 1170. A window with no inner width gives the
  // extent's left edge instead of dividing by zero.
  const int32_t x = Scaled(Width(extent), drawn_.left - kBorder, width() - 2 * kBorder) + extent.left;
  const int32_t y = Scaled(Height(extent), drawn_.top - kBorder, height() - 2 * kBorder) + extent.top;
  editor->ScrollToDiagramPoint(x, y);
}

bool TSchemeWindow::FrameLargeEnough() const {
  return Width(drawn_) > kSmallestZoomFrame && Height(drawn_) > kSmallestZoomFrame;
}

int32_t TSchemeWindow::ZoomOfFrame() const {
  const int64_t zoom = session_->GetActiveDiagram()->GetScreenZoom();
  // Zoom runs against the frame's size: at zoom 100, a frame dragged from 60 to 120 pixels gives
  // 100 * 60 / 120 = 50. The dragged axis is measured, since the other one is derived from it and
  // truncated.
  if (drag_ == Drag::Top || drag_ == Drag::Bottom) return Scaled(zoom, Height(start_), Height(drawn_));
  return Scaled(zoom, Width(start_), Width(drawn_));
}

void TSchemeWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (drag_ == Drag::None) return;
  unsetCursor();
  // The extent can become empty while the button is down; there is then nothing to scroll or zoom.
  if (!session_ || !HasExtent()) {
    drag_ = Drag::None;
    return Repaint();
  }
  ScrollEditorToFrame();
  const bool zooms = drag_ != Drag::Move && FrameLargeEnough();
  // The zoom is worked out while drag_ still names the edge and drawn_ still holds the dragged
  // frame. Only then is the drag cleared, which Repaint needs in order to take effect.
  const int32_t zoom = zooms ? ZoomOfFrame() : 0;
  drag_ = Drag::None;
  Repaint();
  if (zooms) {
    plano::RunGuarded("overview: mouse release",
                      [&] { session_->SetDiagramZoom(session_->GetActiveDiagram(), zoom, true); });
  }
}

// Keys typed here act in the editor.
void TSchemeWindow::keyPressEvent(QKeyEvent* event) {
  if (TGEWindow* editor = Editor()) {
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat());
    QApplication::sendEvent(editor, &copy);
    // The key counts as handled here whatever the editor made of its copy, so it does not travel
    // further.
    return event->accept();
  }
  QWidget::keyPressEvent(event);
}

void TSchemeWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The instance and the session are cleared before the callback runs, so code called from it
  // already finds the overview closed and may open a new one. deleteLater keeps this object alive
  // until control is back in the event loop.
  gOverview = nullptr;
  gLastBounds = geometry();
  gClosedOnce = true;
  GESession* session = session_;
  session_ = nullptr;
  deleteLater();
  if (!session) return;
  GECallbackRecord record{0, 0, 0, kClosedOverviewPreset};
  session->FireCallback(cbt_ClosedOverview, record);
  // The editor window is asked for after the callback, so the focus goes to the one the session
  // has by then.
  if (TGEWindow* editor = session->EditorWindow()) editor->setFocus();
}
