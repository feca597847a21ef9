// Keys, the wheel, size and scroll messages, and the mouse as the window receives them.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

#include "plano/editor_window.h"
#include "plano/session.h"

namespace {

constexpr int32_t kWheelUnitsPerPixel = 4;  // 30 pixels per notch of 120

struct KeyCode {
  int qtKey;
  int32_t virtualKey;
};

// The virtual-key codes the host knows keys by. A shifted character comes as its own Qt key and
// is the key it is typed on (US layout), as the key message names the key, not the character.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},        {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},        {Qt::Key_Left, 37},          {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},       {Qt::Key_Down, 40},        {Qt::Key_Print, 44},         {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},   {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},
};

// The keys of the numeric keypad that have codes of their own; with Num Lock off its digits come
// as the cursor keys and keep those keys' codes.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

constexpr int32_t kFirstKeypadDigit = 96;
constexpr int32_t kFirstFunctionKey = 112;

int32_t CodeIn(const KeyCode* begin, const KeyCode* end, int qtKey) {
  const KeyCode* found = std::find_if(begin, end, [qtKey](const KeyCode& code) { return code.qtKey == qtKey; });
  return found == end ? 0 : found->virtualKey;
}

int32_t KeypadKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kFirstKeypadDigit + (qtKey - Qt::Key_0);
  return CodeIn(std::begin(kKeypadCodes), std::end(kKeypadCodes), qtKey);
}

int32_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int32_t key = KeypadKeyOf(qtKey)) return key;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kFirstFunctionKey + (qtKey - Qt::Key_F1);
  return CodeIn(std::begin(kKeyCodes), std::end(kKeyCodes), qtKey);
}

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

void TGEWindow::keyPressEvent(QKeyEvent* event) {
  const int32_t key = VirtualKeyOf(event->key(), event->modifiers());
  if (key == 0) return QAbstractScrollArea::keyPressEvent(event);
  event->accept();
  if (IsModifierKey(key)) return;
  QPointer<TGEWindow> self(this);
  GECallbackRecord record{0, key, KeyData(*event), kPresetYes};
  if (!session_->FireCallback(cbt_KeyDownMessage, record) || !self) return;
  session_->KeyDown(key, ModifierBits(event->modifiers()));
}

void TGEWindow::wheelEvent(QWheelEvent* event) {
  event->accept();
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
}

void TGEWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
  session_->RepaintOverview();
}

void TGEWindow::scrollContentsBy(int, int) {
  RepaintAll();
  session_->PostViewportChanged();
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
    MousePress(event->button() == Qt::LeftButton, event->modifiers());
  }
}

void TGEWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int32_t oldX = mouseX_, oldY = mouseY_;
  StoreMousePixel(p.x(), p.y());
  MouseMove(mouseX_ - oldX, mouseY_ - oldY);
}

void TGEWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  StoreMousePixel(p.x(), p.y());
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    MouseRelease(event->button() == Qt::LeftButton);
  }
}
