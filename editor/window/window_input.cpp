// Keys, the wheel, size and scroll messages, and the mouse as the window receives them.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <string>

#include "plano/editor_window.h"
#include "plano/session.h"
#include "plano/warnings.h"
#include "window/virtual_keys.h"

namespace {

constexpr int32_t kWheelUnitsPerPixel = 4;  // 30 pixels per notch of 120

bool IsModifierKey(int32_t virtualKey) { return virtualKey >= 16 && virtualKey <= 18; }

int32_t ModifierBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::AltModifier ? 2 : 0) |
         (modifiers & Qt::ControlModifier ? 4 : 0);
}

// Repeat count in the low word, scan code in bits 16 to 23, as the key message carries them.
int32_t KeyData(const QKeyEvent& event) {
  return (event.count() & 0xFFFF) | int32_t((event.nativeScanCode() & 0xFF) << 16);
}

}  // namespace

// A user event that failed leaves the window idle, without the action it was in: no exception
// goes on to the message loop, which would end the program.
void TGEWindow::Guarded(const char* event, const std::function<void()>& body) {
  QPointer<TGEWindow> self(this);
  if (plano::RunGuarded(std::string("editor window: ") + event, body) || !self) return;
  drag_.clickPending = false;
  rubber_.kind = RubberFigure::None;
  SetState(ws_Idle);
  RepaintAll();
}

void TGEWindow::keyPressEvent(QKeyEvent* event) {
  const int32_t key = VirtualKeyOf(*event);
  if (key == 0) return QAbstractScrollArea::keyPressEvent(event);
  event->accept();
  if (IsModifierKey(key)) return;
  Guarded("key", [&] {
    QPointer<TGEWindow> self(this);
    GECallbackRecord record{0, key, KeyData(*event), kPresetYes};
    if (!session_->FireCallback(cbt_KeyDownMessage, record) || !self) return;
    session_->KeyDown(key, ModifierBits(event->modifiers()));
  });
}

void TGEWindow::wheelEvent(QWheelEvent* event) {
  event->accept();
  Guarded("wheel", [&] {
    // Touchpads send small deltas: they add up to whole pixels.
    wheelRemainder_ += event->angleDelta().y();
    const int32_t pixels = wheelRemainder_ / kWheelUnitsPerPixel;
    wheelRemainder_ -= pixels * kWheelUnitsPerPixel;
    SetVpos(Vpos() - pixels);
    session_->RepaintOverview();
    // The mouse stayed on its pixel, so it now points at another place of the diagram.
    const int32_t oldX = mouseX_, oldY = mouseY_;
    StoreMousePixel(mousePixelX_, mousePixelY_);
    MouseMove(mouseX_ - oldX, mouseY_ - oldY);
  });
}

void TGEWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Guarded("resize", [&] {
    UpdateScrollBars();
    session_->RepaintOverview();
  });
}

void TGEWindow::scrollContentsBy(int, int) {
  Guarded("scroll", [&] {
    RepaintAll();
    session_->PostViewportChanged();
  });
}

void TGEWindow::StoreMousePixel(int32_t x, int32_t y) {
  mousePixelX_ = x;
  mousePixelY_ = y;
  mouseX_ = ClientToDiagramX(x);
  mouseY_ = ClientToDiagramY(y);
}

void TGEWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  StoreMousePixel(p.x(), p.y());
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    Guarded("mouse press", [&] { MousePress(event->button() == Qt::LeftButton, event->modifiers()); });
  }
}

void TGEWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int32_t oldX = mouseX_, oldY = mouseY_;
  StoreMousePixel(p.x(), p.y());
  Guarded("mouse move", [&] { MouseMove(mouseX_ - oldX, mouseY_ - oldY); });
}

void TGEWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  StoreMousePixel(p.x(), p.y());
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    Guarded("mouse release", [&] { MouseRelease(event->button() == Qt::LeftButton); });
  }
}
