/*
 * Builds the editor tool bar and keeps its buttons and zoom slider in step with the diagram window
 * it is bound to. GoActive binds a window and reads its zoom, overview state and neighbours; the
 * click handlers then work on that window's control, its menu items or the window list. The bound
 * window is held by a QPointer, so after it is deleted the handlers find null instead of a
 * dangling pointer. Zoom runs both ways: moving the slider writes to the control, while a zoom
 * read from the control is shown with the slider's signals blocked.
 */
#include "toolbar/editor_tool_bar.h"

#include <QAction>
#include <QImage>
#include <QLayout>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "repository/oxu_rep.h"
#include "toolbar/control_bar.h"
#include "undo/undo_redo.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host {
namespace {

constexpr QSize kButtonSize(16, 16);
// In promille, so the slider covers 10% to 190%. A control at 2000 shows as 1900 on the slider and
// keeps its own zoom.
constexpr int kMinimumZoom = 100;
constexpr int kMaximumZoom = 1900;
constexpr int kZoomButtonStep = 100;
constexpr int kSeparatorWidth = 8;

// Options of the control: the overview window, open (59), close (60), show this control's
// diagram (57), and this control no longer shown (58).
constexpr int32_t kOverviewOpen = 59;
constexpr int32_t kOverviewClose = 60;
constexpr int32_t kOverviewFollow = 57;
constexpr int32_t kOverviewLeave = 58;

// The index is a position in the array inside SetButton, not the button's place on the bar.
struct ButtonSetting {
  int32_t index;
  int32_t bitmapId;
  const char* hint;
};

constexpr ButtonSetting kButtons[] = {{5, 9267, "Redo"},          {6, 9266, "Undo"},
                                      {3, 9281, "Previous diagram"}, {4, 9280, "Next diagram"},
                                      {0, 9274, "Diagram overview"}, {1, 9272, "Zoom out"},
                                      {2, 9273, "Zoom in"}};

// A QPointer, so that EditorToolBar() gives null once the control bar has deleted its child.
QPointer<TGEToolBar>& theToolBar() {
  static QPointer<TGEToolBar> bar;
  return bar;
}

// For example, 9267 gives ":/bitmaps/9267.bmp".
QString bitmapResource(int32_t id) { return QStringLiteral(":/bitmaps/%1.bmp").arg(id); }

}  // namespace

TThinTrackBar::TThinTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(kMinimumZoom, kMaximumZoom);
  setTickPosition(QSlider::TicksBelow);
  setSingleStep(10);
  setPageStep(300);
  // Ticks start at the minimum, and (1900 - 100) / 300 is exactly 6, so the last one falls on the
  // maximum.
  setTickInterval(300);
  setFixedWidth(100);
}

// Each control is put in front of the ones made before it, so the bar reads from left to
// right: undo, redo, previous, next, overview, separator, zoom out, track bar, zoom in.
TGEToolBar::TGEToolBar(QWidget* controlBar) : QToolBar(controlBar), images_(kButtonSize) {
  // Stays hidden until GoActive binds a window.
  hide();
  setObjectName(QStringLiteral("EditorToolBar"));
  setMovable(false);
  setIconSize(kButtonSize);
  setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
  UndoButton = newButton();
  RedoButton = newButton();
  PreviousButton = newButton();
  NextButton = newButton();
  OverviewButton = newButton();
  // Being checkable, the button flips its own state on a click before ShowSchemaClick runs.
  OverviewButton->setCheckable(true);
  auto* separator = new QWidget(this);
  separator->setFixedWidth(kSeparatorWidth);
  addWidget(separator);
  ZoomOutButton = newButton();
  ZoomTrackBar = new TThinTrackBar(this);
  addWidget(ZoomTrackBar);
  ZoomInButton = newButton();
  connect(UndoButton, &QToolButton::clicked, this, [this] { UndoClick(); });
  connect(RedoButton, &QToolButton::clicked, this, [this] { RedoClick(); });
  connect(PreviousButton, &QToolButton::clicked, this, [this] { BackClick(); });
  connect(NextButton, &QToolButton::clicked, this, [this] { ForwardClick(); });
  connect(OverviewButton, &QToolButton::clicked, this, [this] { ShowSchemaClick(); });
  connect(ZoomOutButton, &QToolButton::clicked, this, [this] { ZoomOutClick(); });
  connect(ZoomInButton, &QToolButton::clicked, this, [this] { ZoomInClick(); });
  connect(ZoomTrackBar, &QSlider::valueChanged, this, [this] { TrackBarChange(); });
}

// Adds the button to the bar at once, so the order of the calls fixes the layout.
QToolButton* TGEToolBar::newButton() {
  auto* button = new QToolButton(this);
  button->setAutoRaise(true);
  button->setIconSize(kButtonSize);
  addWidget(button);
  return button;
}

void TGEToolBar::SetButton(int32_t index, int32_t bitmapId, const QString& hint) {
  // This order defines the index numbers used in kButtons; changing one means changing the other.
  QToolButton* const buttons[] = {OverviewButton, ZoomOutButton, ZoomInButton, PreviousButton,
                                  NextButton,     RedoButton,    UndoButton};
  if (index < 0 || index >= static_cast<int32_t>(std::size(buttons))) return;
  QToolButton* button = buttons[index];
  // Set before the picture is loaded, so a button whose bitmap fails still has its hint.
  button->setToolTip(hint);
  QImage bitmap;
  if (!bitmap.load(bitmapResource(bitmapId)) || bitmap.isNull()) return;
  const QPixmap picture = maskedPicture(bitmap, kButtonSize);
  images_.add(picture);
  button->setIcon(QIcon(picture));
}

TMyMDIForm* TGEToolBar::BoundWindow() const { return boundWindow_.data(); }

EditorControl* TGEToolBar::boundControl() const { return boundWindow_ ? &boundWindow_->Control() : nullptr; }

// Searches the list anew on each call, since positions shift when windows open or close.
int32_t TGEToolBar::windowIndex() const {
  const auto& windows = EditorWindows();
  const auto found = std::find(windows.begin(), windows.end(), boundWindow_.data());
  return boundWindow_ && found != windows.end() ? static_cast<int32_t>(found - windows.begin()) : -1;
}

void TGEToolBar::GoActive(TMyMDIForm& window) {
  // Bound before the rest, because WindowsChanged looks this window up and EnableButtons asks
  // about its diagram.
  boundWindow_ = &window;
  boundDiagram_ = window.DiagramId;
  EditorControl& control = window.Control();
  showZoom(control.GEDiagramGetZoom(0));
  OverviewButton->setChecked(control.GEGetOption(kOverviewOpen) != 0);
  control.GESetOption(kOverviewFollow, 0);
  WindowsChanged();
  EnableButtons();
  show();
  // Lays the row out now instead of waiting for the event loop, so the bar appears at its final
  // place.
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
}

// The binding is kept; the control is just told that the overview no longer shows it.
void TGEToolBar::GoInActive() {
  hide();
  if (EditorControl* control = boundControl()) control->GESetOption(kOverviewLeave, 0);
}

void TGEToolBar::EnableButtons() {
  UndoButton->setEnabled(CanUndo(boundDiagram_) != 0);
  RedoButton->setEnabled(CanRedo(boundDiagram_) != 0);
}

void TGEToolBar::WindowsChanged() {
  const int32_t index = windowIndex();
  const auto count = static_cast<int32_t>(EditorWindows().size());
  // With three windows and the last one bound, index 2 is not below 2, so next is off and previous
  // is on. An index of -1 switches both off.
  NextButton->setEnabled(index >= 0 && index < count - 1);
  PreviousButton->setEnabled(index > 0);
}

void TGEToolBar::showZoom(int32_t zoom) {
  // Without the blocker valueChanged would reach TrackBarChange, and a zoom of 2000, cut to 1900
  // by the slider, would be written back to the control.
  const QSignalBlocker quiet(ZoomTrackBar);
  ZoomTrackBar->setValue(zoom);
}

void TGEToolBar::TrackBarChange() {
  EditorControl* control = boundControl();
  // Compared first so that a zoom the control already has is not set again.
  if (control && control->GEDiagramGetZoom(0) != ZoomTrackBar->value()) {
    control->GEDiagramSetZoom(0, ZoomTrackBar->value());
  }
}

// Moving the slider is enough: its valueChanged signal passes the zoom to the control. The slider
// keeps to its range, so 1850 goes to 1900 and not to 1950.
void TGEToolBar::ZoomInClick() { ZoomTrackBar->setValue(ZoomTrackBar->value() + kZoomButtonStep); }

void TGEToolBar::ZoomOutClick() { ZoomTrackBar->setValue(ZoomTrackBar->value() - kZoomButtonStep); }

void TGEToolBar::ZoomChanged() {
  EditorControl* control = boundControl();
  if (!control) return;
  const int32_t zoom = control->GEDiagramGetZoom(0);
  if (zoom != ZoomTrackBar->value()) showZoom(zoom);
}

void TGEToolBar::ShowSchemaClick() {
  EditorControl* control = boundControl();
  if (!control) return;
  // The same option number answers whether the overview is open and, when set, opens it.
  if (control->GEGetOption(kOverviewOpen) != 0) {
    control->GESetOption(kOverviewClose, 0);
  } else {
    control->GESetOption(kOverviewOpen, 0);
  }
}

// The variant for a call that is not a click on the button: nothing has flipped the check mark
// then, so it is set here from the state read before the switch.
void TGEToolBar::ShowSchemaClick1() {
  EditorControl* control = boundControl();
  if (!control) return;
  const bool wasClosed = control->GEGetOption(kOverviewOpen) == 0;
  ShowSchemaClick();
  OverviewButton->setChecked(wasClosed);
}

void TGEToolBar::SchemaClosed() { OverviewButton->setChecked(false); }

void TGEToolBar::activateWindowAt(int32_t index) {
  const auto& windows = EditorWindows();
  if (index < 0 || index >= static_cast<int32_t>(windows.size())) return;
  TMyMDIForm* window = windows[static_cast<size_t>(index)];
  // Shown first, so that a hidden window is visible when it becomes the active one.
  window->show();
  if (window->mdiArea()) window->mdiArea()->setActiveSubWindow(window);
}

// The position is taken at the click: windows may have closed since the bar was bound.
void TGEToolBar::BackClick() {
  const int32_t index = windowIndex();
  if (index > 0) activateWindowAt(index - 1);
}

void TGEToolBar::ForwardClick() {
  const int32_t index = windowIndex();
  // At the last window index + 1 lies past the end, and activateWindowAt ignores it.
  if (index >= 0) activateWindowAt(index + 1);
}

// The items are brought in line with the history first, so that the click does what the menu
// would do now.
void TGEToolBar::UndoClick() {
  // trigger() does nothing on a disabled item, so an item left disabled from an earlier state
  // would swallow the click.
  ShowUndoAndRedoOffered();
  if (boundWindow_) boundWindow_->MenuItem("Undo1")->trigger();
}

void TGEToolBar::RedoClick() {
  ShowUndoAndRedoOffered();
  if (boundWindow_) boundWindow_->MenuItem("Redo1")->trigger();
}

TGEToolBar* EditorToolBar() { return theToolBar().data(); }

void CreateEditorToolBar(QWidget* controlBar) {
  // The control bar is the parent and so deletes the bar; the pointer kept here does not own it.
  auto* bar = new TGEToolBar(controlBar);
  theToolBar() = bar;
  for (const ButtonSetting& button : kButtons) {
    bar->SetButton(button.index, button.bitmapId, QString::fromLatin1(button.hint));
  }
  placeOnControlBar(controlBar, bar);
}

}  // namespace host
