/*
 * Builds, runs and tears down the MDI child around one editor control. The constructor creates the
 * form, the menus and the editor diagrams in a fixed order and enters the window in the shared
 * list. From then on the control reports through the callback set in createForm, while changes of
 * the window state lead to activated and deactivated, which switch the tool bars and the
 * repository's link to the current diagram. An ordinary close saves in PrepareClose before the
 * destructor unlinks the diagram and leaves the list. The metamodel and profile windows take no
 * part in the saving, linking and check points done here.
 */
#include "window/diagram_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "head/command_chain.h"
#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "palette/user_tool_bar.h"
#include "platform/bstr.h"
#include "platform/com/class_factory.h"
#include "repository/oxu_rep.h"
#include "toolbar/editor_tool_bar.h"
#include "window/callback_bridge.h"
#include "window/command_execution.h"
#include "window/default_place.h"
#include "window/diagram_storage.h"
#include "window/editor_windows.h"
#include "window/events.h"
#include "window/shown_text.h"
#include "window/special_diagrams.h"

namespace host {
namespace {

constexpr int32_t kFormWidth = 847;
constexpr int32_t kFormHeight = 536;
constexpr int32_t kTemplateLayout = 2;
constexpr int32_t kSpecialLayout = 3;
constexpr int32_t kDiagramFontHeight = 10;
constexpr int32_t kActiveSymbolColour = 0xEE0000;
constexpr int32_t kSelectedSymbolsColour = 0xB97D53;

WideString bstrValue(BSTR text) {
  platform::BstrHolder holder(text);
  return WideString(holder.text());
}

}  // namespace

DeferredMessage::DeferredMessage(int32_t wParam) : QEvent(type()), WParam(wParam) {}

// QEvent::User is 1000, so the type is 2079, inside the range Qt leaves to applications; event()
// recognises the message by it.
QEvent::Type DeferredMessage::type() { return static_cast<QEvent::Type>(QEvent::User + kWindowMessage); }

TMyMDIForm::TMyMDIForm(QMdiArea& area, std::unique_ptr<EditorControl> control, int32_t context, int32_t diagram)
    : DiagramWindow(std::move(control)) {
  DiagramId = diagram;
  // Read before any editor diagram is made, since NewEditorDiagram and the load both use the font.
  FontName = bstrValue(VL_Mavo_GetProjectFontNameW());
  FontCharset = VL_Mavo_GetProjectFontCharset();
  createForm();
  // From here on FindEditorWindow can return this window, although its diagram is not loaded yet.
  EditorWindows().push_back(this);
  createMenus();
  DiagramWindow->GESetPicturePath(bstrValue(VL_Mavo_GetRepositoryPathW()) + u"/Pictures/");
  // A diagram apart from the one shown: only EditorDiagram is made the active one below.
  TemplateDiagram = NewEditorDiagram(kTemplateLayout);
  CompartmentHolder = DiagramWindow->GEDiagramCreateBox(TemplateDiagram, 0);
  presetControl();
  loadDiagram(context);
  UpdateCaption();
  // The owner of the control's own windows and the icon they show.
  const QIcon icon = QApplication::windowIcon();
  DiagramWindow->GESetOption(55, reinterpret_cast<intptr_t>(VL_Mavo_GetMainHandle()));
  DiagramWindow->GESetOption(56, reinterpret_cast<intptr_t>(&icon));
  PendingAction = 0;
  Rebuilding = 0;
  DiagramWindow->GESetOption(14, 1);
  DiagramWindow->GESetOption(7, kActiveSymbolColour);
  DiagramWindow->GESetOption(8, kSelectedSymbolsColour);
  DiagramWindow->GESetOption(10, 0xFF0000);
  DiagramWindow->GESetOption(11, 0x804000);
  DiagramWindow->GESetOption(13, 0x800000);
  // A refused load leaves 0 here; the window still opens, but without an active editor diagram.
  if (EditorDiagram != 0) {
    DiagramWindow->GESetActiveDiagram(EditorDiagram);
    DiagramWindow->GEDiagramGetModified(EditorDiagram, 1);
  }
  // Set before PlaceInArea, whose fitting reads this minimum and never goes below it.
  setMinimumSize(200, 100);
  area.addSubWindow(this);
  // The area's own placement puts a window wider than the area partly left of it, where the
  // palette bar is docked.
  PlaceInArea(*this, area, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
  show();
  // Deferred, so that the message is handled in event() by the event loop and not in the middle of
  // construction.
  if (IsOrdinary()) PostWindowMessage(*this, 2);
}

TMyMDIForm::~TMyMDIForm() {
  // Comes first, so that the control cannot report to a window that is being torn down.
  DiagramWindow->SetCallbackHandler(nullptr);
  // The window leaves as an active window is deactivated; a discarded one touches nothing.
  if (!discarded_ && windowState().testFlag(Qt::WindowActive)) deactivated();
  // The window state may still change while the base class is destroyed, and the handler uses
  // members that are gone by then.
  disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
  freePalette();
  if (IsOrdinary() && !discarded_) {
    CreateCheckPoint();
    DiagramChanged(DiagramId, -1);
  }
  auto& windows = EditorWindows();
  // CloseWhenIdle may have taken the window out already; the range to erase is then empty.
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  if (TGEToolBar* bar = EditorToolBar()) bar->WindowsChanged();
  CoUninitialize();
}

void TMyMDIForm::createForm() {
  // A closed window is deleted by Qt, so closeEvent is the last point at which its diagram can be
  // saved.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kFormWidth, kFormHeight);
  Form = new QMainWindow(nullptr, Qt::Widget);
  auto* panel = new QFrame(Form);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(DiagramWindow->widget());
  Form->setCentralWidget(panel);
  setWidget(Form);
  createIconBar();
  DiagramWindow->SetCallbackHandler([this](int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) {
    DiagramWindowCallback(*this, eventType, mouseX, mouseY, symbolId);
  });
  watchRightPresses(DiagramWindow->widget());
  // Only a change of the active flag counts: maximising a window that stays active emits the
  // signal too, but calls neither handler.
  connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
    if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) activated();
    if (!now.testFlag(Qt::WindowActive) && before.testFlag(Qt::WindowActive)) deactivated();
  });
}

// A mouse press goes to the innermost child under the pointer, so a filter on the outer widget
// alone could miss it. findChildren reaches all levels, but only the children that exist at the
// time of the call.
void TMyMDIForm::watchRightPresses(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

void TMyMDIForm::presetControl() {
  DiagramWindow->GESetOption(64, 6);
  DiagramWindow->GESetOption(65, 2);
  // loadDiagram sets this and the next field for an ordinary diagram, so the presets have to run
  // before it.
  ContextElement = 0;
  IncompleteLoad = false;
  DiagramWindow->GESetOption(4, 0);
}

// The two special windows get an empty editor diagram, which must be in EditorDiagram before their
// builders run, as these receive only the window. They return before the type, the load and the
// selection collection, which need a diagram object in the repository.
void TMyMDIForm::loadDiagram(int32_t context) {
  if (!IsOrdinary()) {
    PaletteBar->hide();
    EditorDiagram = NewEditorDiagram(kSpecialLayout);
    if (DiagramId == kMetamodelDiagram) {
      BuildMetamodelDiagram(*this);
    } else {
      BuildProfileDiagram(*this, context);
    }
    CreateSpecialMenu(*this);
    DiagramWindow->GEDiagramRefresh(EditorDiagram);
    return;
  }
  DiagramType = GetLinkedObjectId(DiagramId, editorIds().graphDiagram.graphDiagramType);
  IncompleteLoad = LoadDiagramFromRepository(*this);
  PrepareSelectionCollection();
  ContextElement = context;
}

int32_t TMyMDIForm::NewEditorDiagram(int32_t algorithm) {
  const int32_t diagram = DiagramWindow->GECreateDiagram(0);
  if (!FontName.empty()) DiagramWindow->GEDiagramSetFont(diagram, kDiagramFontHeight, 0, FontCharset, 0, FontName);
  DiagramWindow->GEDiagramReposition(diagram, algorithm);
  return diagram;
}

// Reuses the collection linked to the diagram and clears its links, or creates and links one when
// the id found is not above 0. Undo is off around both branches, so that merely opening a window
// adds no step; a return added between the two calls would leave it off.
void TMyMDIForm::PrepareSelectionCollection() {
  const EditorMetamodel& ids = editorIds();
  DisableUndo();
  Collection = GetLinkedObjectId(DiagramId, ids.graphDiagram.collection);
  if (Collection > 0) {
    DeleteLink(ids.collection.first, Collection, 0);
  } else {
    Collection = CreateObject(ids.collection.cls);
    CreateLink(ids.graphDiagram.collection, DiagramId, Collection);
  }
  EnableUndo();
  BuildPaletteAndToolbar();
}

void TMyMDIForm::UpdateCaption() {
  const EditorMetamodel& ids = editorIds();
  WideString typeText;
  if (IsOrdinary()) {
    DiagramCaption = propertyText(DiagramId, ids.graphDiagram.caption);
    typeText = propertyText(DiagramType, ids.graphDiagramType.caption);
  } else {
    DiagramCaption = bstrValue(VL_Mavo_GetProjectNameW());
    typeText = DiagramId == kMetamodelDiagram ? u"Metamodel" : u"Profile";
  }
  DiagramWindow->GESymbolSetName(EditorDiagram, DiagramCaption);
  const WideString title = typeText + u" " + DiagramCaption;
  // Only the window title goes through ShownAs8Bit; DiagramCaption and the name given to the
  // control keep the text as read.
  setWindowTitle(ShownAs8Bit(title));
}

// The loop starts at 1, so the first compartment keeps its state: of three compartments, only 1
// and 2 are set. The symbol is rearranged only when the control reported a change for at least one
// of them, and the result tells the caller the same.
bool TMyMDIForm::SetCompartmentsVisible(int32_t symbol, bool visible) {
  bool changed = false;
  for (int32_t index = 1, count = DiagramWindow->GESymbolGetCompartmentCount(symbol); index < count; ++index) {
    const int32_t compartment = DiagramWindow->GESymbolGetCompartment(symbol, index);
    if (DiagramWindow->GESymbolSetVisible(compartment, visible)) changed = true;
  }
  if (changed) DiagramWindow->GESymbolRearrangeCompartments(symbol);
  return changed;
}

void TMyMDIForm::cancelPendingNew() {
  if (Creating) {
    DiagramWindow->GECancelUserNew();
    Creating = false;
  }
  // The button is disarmed even when no creation was running.
  ArmedButton = nullptr;
}

bool TMyMDIForm::PrepareClose() {
  cancelPendingNew();
  if (IsOrdinary()) {
    // Stored before the event is created and the transformations run, so that they find the
    // diagram's texts as the window last showed them.
    SaveDiagramToRepository(*this);
    CreateEventObject(editorIds().closeActiveDiagramEvent);
    VL_Mavo_CallTransformationMain();
  }
  return true;
}

QMenu& TMyMDIForm::UserMenu() {
  // Made on first use; as a child of the window it is freed with it.
  if (!PopUpMenu) PopUpMenu = new QMenu(this);
  return *PopUpMenu;
}

// Deleting the window under a running handler would let that handler return into freed memory, so
// BusyDepth decides between now and later. Neither way passes through closeEvent, so nothing is
// saved here, and a caller must not use the window afterwards.
void TMyMDIForm::CloseWhenIdle() {
  if (BusyDepth == 0) {
    delete this;
    return;
  }
  // Out of the list at once, so that nothing finds it any more; freed by the event loop.
  auto& windows = EditorWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  hide();
  deleteLater();
}

void TMyMDIForm::Discard() {
  // Set before the deletion, because the destructor reads it to skip the unlinking, the check
  // point and the change notice.
  discarded_ = true;
  delete this;
}

void TMyMDIForm::closeEvent(QCloseEvent* event) {
  PrepareClose();
  event->accept();
}

void TMyMDIForm::activated() {
  if (TGEToolBar* bar = EditorToolBar()) bar->GoActive(*this);
  if (ToolBarOfTools) ToolBarOfTools->GoActive();
  ActiveDiagramId() = DiagramId;
  if (IsOrdinary()) linkToCurrentPointer(true);
}

void TMyMDIForm::deactivated() {
  if (TGEToolBar* bar = EditorToolBar()) bar->GoInActive();
  if (ToolBarOfTools) ToolBarOfTools->GoInActive();
  // An undo may have removed the diagram, and its link with it.
  if (IsOrdinary() && ObjectExists(DiagramId) != 0) linkToCurrentPointer(false);
}

// The window's diagram is the current one while it is active; no undo step records it.
void TMyMDIForm::linkToCurrentPointer(bool link) {
  const int32_t role = editorIds().graphDiagram.currentDgrPointer;
  DisableUndo();
  if (link) {
    CreateLink(role, DiagramId, currentDgrPointerObject());
  } else {
    DeleteLink(role, DiagramId, currentDgrPointerObject());
  }
  EnableUndo();
}

bool TMyMDIForm::event(QEvent* event) {
  if (event->type() == DeferredMessage::type()) {
    HandleWindowMessage(*this, static_cast<DeferredMessage*>(event)->WParam);
    return true;
  }
  return QMdiSubWindow::event(event);
}

// The palette bar is fitted whenever the window's size changes. A right click on an inactive
// window activates it first, so that the click's callback finds the window active.
bool TMyMDIForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Form && event->type() == QEvent::Resize) fitIconBar();
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
      ActiveDiagramId() != DiagramId) {
    show();
    // The activation runs activated(), which sets ActiveDiagramId, before the press travels on to
    // the control.
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

}  // namespace host
