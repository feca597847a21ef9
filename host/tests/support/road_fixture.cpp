/*
 * Runs projects through their whole life for the tests: it prepares folders, connects the
 * repository, opens the windows, plays the user with mouse, key and focus events, and closes
 * everything again. startProject() has to come before the window helpers, and closeProject()
 * undoes it, with projectOpen telling TearDown() whether that is still to be done. The helpers
 * work with two kinds of number: symbols, which are the editor's own ids, and elements, which are
 * the external ids those symbols carry. The free functions find dialog parts by the captions that
 * show, and build tool tables that grow step by step from roadTool().
 */
#include "support/road_fixture.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "empty_metamodel.h"
#include "head/lifecycle.h"
#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "plano/mem_stream.h"
#include "platform/path.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"
#include "repository/testing_hooks.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {

namespace fs = std::filesystem;
using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

namespace {

// closeProject(), saveAndClose() and saveCloseAndReopen() pass the same modes as plain 11 and 12,
// so a change here has to be made there as well.
constexpr int32_t kSaveProjectMode = 11;
constexpr int32_t kDiscardMode = 12;

// The control's widget may be the scroll area itself or only contain one, so the cast is tried
// before the search among the children. Null when there is neither.
QAbstractScrollArea* editorOf(TMyMDIForm* window) {
  QWidget* control = window->Control().widget();
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  return area ? area : control->findChild<QAbstractScrollArea*>();
}

// A scroll area gets its mouse events through its viewport, so clicks go there, while pressKey()
// sends keys to the area itself.
QWidget* viewportOf(TMyMDIForm* window) {
  QAbstractScrollArea* area = editorOf(window);
  return area ? area->viewport() : nullptr;
}

// Positions are in the viewport's own coordinates. buttons is the state after the event: a press
// includes its button, a release no longer does. sendEvent() returns only when the event has been
// handled, so the event can live on the stack.
void sendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, buttons, modifiers);
  QApplication::sendEvent(viewport, &event);
}

// The focus comes to the control, the text replaces what the edit line shows, the focus leaves.
void typeWithFocusOn(QWidget* focused, QLineEdit* edit, const QString& text) {
  // The focus events are sent by hand, so the handlers run even when the test's window does not
  // have the real keyboard focus.
  QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(focused, &gained);
  // With everything selected, insert() replaces the old text instead of adding to it at the
  // cursor.
  edit->selectAll();
  edit->insert(text);
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(focused, &lost);
}

}  // namespace

// Folders are made under the current path, so two projects created in the same working folder
// would share "Tool" and "Project".
void RoadTest::createProjectFrom(const main_test_kit::ToolTable& tool) {
  const fs::path folder = fs::current_path() / "Tool";
  main_test_kit::writeToolFolder(folder, tool);
  createProjectFrom(folder);
}

// The project folder must be filled before startProject() connects to it. An ASSERT that fails in
// startProject() ends only that function, so the steps after the call still run unless the caller
// asks HasFatalFailure().
void RoadTest::createProjectFrom(const fs::path& toolFolder) {
  const fs::path project = fs::current_path() / "Project";
  copyToolIntoProject(toolFolder, project);
  startProject(project, toolFolder);
  ASSERT_TRUE(VL_Mavo_CreateProject());
  QApplication::sendPostedEvents();
}

void RoadTest::createToolInto(const fs::path& folder) {
  fs::create_directories(folder / "Pictures");
  // Binary mode keeps the text byte for byte. The temporary stream closes at the end of the
  // statement, so the file is complete before startProject() connects to the folder.
  std::ofstream(folder / "metamodel.xml", std::ios::binary) << toolmm::kEmptyMetamodel;
  startProject(folder, platform::runtimeFolder());
  ASSERT_TRUE(VL_Mavo_CreateTool());
  QApplication::sendPostedEvents();
}

// Sets up in dependency order: the software root, the repository, the main window data, and
// VL_Trovi_Init() last. The head library is handed the address of main, so main must be filled by
// then and must stay alive until closeProject() hands over null.
void RoadTest::startProject(const fs::path& folder, const fs::path& toolFolder) {
  SetSoftwareRootForTesting(platform::fromUtf8(fs::current_path().string()));
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(folder.string()).c_str()), 1);
  // Set as soon as the connection stands, so TearDown() disconnects even when a later step fails.
  projectOpen = true;
  main.runtime = platform::runtimeFolder();
  main.repository = folder.string();
  main.tool = toolFolder.string();
  main.name = "Road";
  head::setMainWindow(&main, qApp, QGuiApplication::primaryScreen());
  // Replaces any control factory a test set earlier, so that one is no longer used for the windows
  // of this project.
  host::setEditorControlFactory(nullptr);
  VL_Trovi_Init();
}

// A test that closed its project itself has projectOpen false, which keeps the closing from
// running twice.
void RoadTest::TearDown() {
  if (projectOpen) closeProject();
}

void RoadTest::closeProject() {
  // Closed as the program closes it, so the head library forgets this project's command chain.
  VL_Mavo_CloseProject();
  VL_Trovi_Close();
  // Objects handed to deleteLater() wait for an event loop that the test does not run. Naming the
  // event type destroys them now, while the main window and the repository are still there for
  // their destructors.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  head::setMainWindow(nullptr, nullptr, nullptr);
  // Comes after the windows are gone and before the disconnect, since it still needs the connected
  // repository.
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
  projectOpen = false;
}

// The windows hand over their diagrams before the save request, otherwise the request could not
// include them. If it fails, closeProject() is not reached here, but projectOpen is still true and
// TearDown() closes the project.
void RoadTest::saveAndClose() {
  VL_Mavo_SaveAllDiagrams();
  ASSERT_EQ(SaveRequest(11), 1);
  closeProject();
}

void RoadTest::openProject(const fs::path& folder, const fs::path& toolFolder) {
  startProject(folder, toolFolder);
  EXPECT_EQ(DataFileUnusable(), 0);
  ASSERT_TRUE(VL_Mavo_OpenProject());
  // Comes after the opening, so the data as opened is the starting point for a later
  // ProjectModified().
  TakeDataAsSaved();
  QApplication::sendPostedEvents();
}

// Changes only the project and its connection: the main window data, the software root and the
// control factory stay as startProject() set them. projectOpen stays true throughout, so
// TearDown() still runs closeProject() if the second connection fails.
void RoadTest::saveCloseAndReopen() {
  VL_Trovi_CloseProject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SaveRequest(11);
  DisconnectRepository4();
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(main.repository).c_str()), 1);
  ASSERT_TRUE(VL_Mavo_OpenProject());
  QApplication::sendPostedEvents();
}

// Returns whether the program would have asked to save. If so, the answer Yes is played: one save
// before the windows close and one after. If not, the request after closing uses the discard mode.
// With AfterSave an extra save comes first, so a true result then means the data counted as
// modified again straight after saving.
bool RoadTest::closeAndOpenAgain(ProjectClosing closing) {
  if (closing == ProjectClosing::AfterSave) {
    VL_Mavo_SaveAllDiagrams();
    EXPECT_EQ(SaveRequest(kSaveProjectMode), 1);
  }
  // The program stores the open diagrams before it asks, and saves again after the windows
  // closed when the user said Yes.
  VL_Mavo_SaveAllDiagrams();
  const bool asked = ProjectModified() != 0;
  if (asked) {
    EXPECT_EQ(SaveRequest(kSaveProjectMode), 1);
  }
  VL_Mavo_CloseProject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SaveRequest(asked ? kSaveProjectMode : kDiscardMode);
  DisconnectRepository4();
  // ASSERT needs a function without a result, so the checks here are EXPECTs and the reopening
  // goes on after a failure.
  EXPECT_EQ(ConnectRepository4(platform::fromUtf8(main.repository).c_str()), 1);
  EXPECT_EQ(DataFileUnusable(), 0);
  VL_Mavo_OpenProject();
  TakeDataAsSaved();
  QApplication::sendPostedEvents();
  return asked;
}

// With several windows the check fails but the first is still returned; null comes back only when
// none is open, so a caller should test for it.
TMyMDIForm* RoadTest::onlyWindow() {
  const std::vector<TMyMDIForm*>& windows = host::EditorWindows();
  EXPECT_EQ(windows.size(), 1u);
  return windows.empty() ? nullptr : windows.front();
}

// With from equal to to no move is sent, which makes it a plain click; drawBox() relies on this.
// During the move the left button is listed as held, but no button is named as the cause.
void RoadTest::drag(TMyMDIForm* window, QPoint from, QPoint to) {
  QWidget* viewport = viewportOf(window);
  ASSERT_NE(viewport, nullptr);
  sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  if (from != to) sendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  QApplication::sendPostedEvents();
}

void RoadTest::click(TMyMDIForm* window, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWidget* viewport = viewportOf(window);
  ASSERT_NE(viewport, nullptr);
  sendMouse(viewport, QEvent::MouseButtonPress, at, button, button, modifiers);
  sendMouse(viewport, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
  QApplication::sendPostedEvents();
}

// Follows the order in which Qt reports a double click: the second press arrives as
// MouseButtonDblClick, not as another MouseButtonPress.
void RoadTest::doubleClick(TMyMDIForm* window, QPoint at) {
  QWidget* viewport = viewportOf(window);
  ASSERT_NE(viewport, nullptr);
  sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  sendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  QApplication::sendPostedEvents();
}

// Sends a press and a release that both carry the modifiers. The scan code is passed on for
// handlers that look at the physical key; the native virtual key and native modifiers are 0.
void RoadTest::pressKey(TMyMDIForm* window, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
  QAbstractScrollArea* editor = editorOf(window);
  ASSERT_NE(editor, nullptr);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
    QApplication::sendEvent(editor, &event);
  }
  // The user lets go of the modifier keys too; the application would otherwise hold them down
  // for every key and click after, in this test and in the next.
  if (modifiers != Qt::NoModifier)
    QTest::keyRelease(editor, Qt::Key_Control);
  QApplication::sendPostedEvents();
}

// Asks the control for the diagram as it would be saved and decodes that. When decoding fails the
// check reports the reason, and the caller gets the block as far as it was filled.
hostblock::BlockRecord RoadTest::savedBlock(TMyMDIForm* window) {
  TSingleMemStream stream;
  stream.Attach(window->Control().GEDiagramSaveForVL(window->EditorDiagram));
  hostblock::BlockRecord block;
  std::string reason;
  EXPECT_EQ(hostblock::ReadBlock(stream, block, hostblock::BlockLayout::Save, false, reason),
            hostblock::ReadResult::Read)
      << reason;
  return block;
}

// Turns an element into the symbol of the first line that carries it, or 0 when no line does.
int32_t RoadTest::lineOf(TMyMDIForm* window, int32_t element) {
  EditorControl& control = window->Control();
  for (int32_t index = 0; index < control.GEDiagramGetLineCount(window->EditorDiagram); ++index) {
    const int32_t line = control.GEDiagramGetLine(window->EditorDiagram, index);
    if (control.GESymbolGetExtId(line) == element) return line;
  }
  return 0;
}

// The path is read from a freshly saved block, so it shows the line as it is at this moment;
// points kept from an earlier call go stale after a drag. Empty when no line carries the element.
std::vector<GPoint> RoadTest::pointsOf(TMyMDIForm* window, int32_t element) {
  for (const hostblock::LineRecord& line : savedBlock(window).lines) {
    if (line.symbol.extId1 == element) return line.points;
  }
  return {};
}

// Halfway between the two ends, not along the path: (10, 20) and (30, 60) give (20, 40). On a bent
// line this place may lie beside the line. The list must not be empty.
QPoint RoadTest::middleOf(const std::vector<GPoint>& points) {
  return (QPoint(points.front().x, points.front().y) + QPoint(points.back().x, points.back().y)) / 2;
}

// Clicks the line in its middle first, then drags from the end point. The points are read once,
// before the click, so this suits a line whose middle lies on its path.
void RoadTest::dragEnd(TMyMDIForm* window, int32_t element, bool start, QPoint to) {
  const std::vector<GPoint> points = pointsOf(window, element);
  ASSERT_GE(points.size(), 2u);
  click(window, middleOf(points), Qt::LeftButton);
  const GPoint& end = start ? points.front() : points.back();
  drag(window, {end.x, end.y}, to);
}

void RoadTest::chooseFromDiagramMenu(TMyMDIForm* window, const char* item) {
  QAction* action = window->MenuItem(item);
  ASSERT_NE(action, nullptr) << item;
  action->trigger();
  QApplication::sendPostedEvents();
  // An action may leave objects waiting for deletion; they are destroyed here so the test sees the
  // state after the command is finished.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty list can also mean that the menu is not open. Separators are listed with their own
// text, so they count as entries when a test compares the whole menu.
std::vector<std::string> RoadTest::shownPopUpMenu(TMyMDIForm* window) {
  std::vector<std::string> captions;
  const QMenu& menu = window->UserMenu();
  if (!menu.isVisible()) return captions;
  for (const QAction* item : menu.actions()) captions.push_back(item->text().toStdString());
  return captions;
}

// Clicks the item with the mouse instead of triggering its action, so the menu goes through its
// own handling, which includes closing itself; that is checked afterwards.
void RoadTest::choosePopUpItem(TMyMDIForm* window, const std::string& caption) {
  QMenu& menu = window->UserMenu();
  ASSERT_TRUE(menu.isVisible()) << "no pop-up menu shows";
  const QList<QAction*> items = menu.actions();
  const auto item = std::find_if(items.begin(), items.end(), [&](const QAction* action) {
    return !action->isSeparator() && action->text().toStdString() == caption;
  });
  ASSERT_NE(item, items.end()) << "the pop-up menu has no item \"" << caption << "\"";
  // Already in the menu's own coordinates, which is what sendMouse() expects for its target.
  const QPoint at = menu.actionGeometry(*item).center();
  sendMouse(&menu, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  sendMouse(&menu, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(menu.isVisible());
  QApplication::sendPostedEvents();
}

// Presses the palette button, clicks the place, and takes the last box in the control's order as
// the new one. Gives 0 unless exactly one box was added. The centre check compares a box position
// with a viewport point, so it holds only while the two coordinate systems agree.
int32_t RoadTest::drawBox(TMyMDIForm* window, QToolButton* button, QPoint at) {
  const std::vector<int32_t> before = boxes(window);
  button->click();
  drag(window, at, at);
  const std::vector<int32_t> after = boxes(window);
  EXPECT_EQ(after.size(), before.size() + 1);
  if (after.size() != before.size() + 1) return 0;
  EXPECT_EQ(centreOf(window, after.back()), at);
  return after.back();
}

// Buttons are matched by tool tip, in full and with case; a miss fails the test and gives null,
// which drawBox() must not be given.
QToolButton* RoadTest::paletteButton(TMyMDIForm* window, const QString& caption) {
  for (QToolButton* button : window->PaletteButtons()) {
    if (button->toolTip() == caption) return button;
  }
  ADD_FAILURE() << "no palette button " << caption.toStdString();
  return nullptr;
}

std::vector<int32_t> RoadTest::boxes(TMyMDIForm* window) {
  std::vector<int32_t> found;
  EditorControl& control = window->Control();
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
    found.push_back(control.GEDiagramGetBox(window->EditorDiagram, index));
  }
  return found;
}

BoxPlace RoadTest::placeOf(TMyMDIForm* window, int32_t box) {
  EditorControl& control = window->Control();
  return {control.GESymbolGetPositionX(box), control.GESymbolGetPositionY(box), control.GEBoxGetSizeX(box),
          control.GEBoxGetSizeY(box)};
}

// Whole-number halves: x 100 with width 61 gives 130.
QPoint RoadTest::centreOf(TMyMDIForm* window, int32_t box) {
  const BoxPlace place = placeOf(window, box);
  return {place.x + place.width / 2, place.y + place.height / 2};
}

// Where boxes lie inside each other, the smallest one around the place wins: a 40 by 20 box (800)
// beats the 200 by 100 container (20000) around it. Of two equal areas the earlier box stays.
// Gives 0 when no box is hit. Areas are 64-bit so that large sizes do not overflow.
int32_t RoadTest::elementAt(TMyMDIForm* window, QPoint place) {
  int32_t found = 0;
  int64_t foundArea = 0;
  for (const int32_t box : boxes(window)) {
    const BoxPlace at = placeOf(window, box);
    const int64_t area = int64_t{at.width} * at.height;
    if (!QRect(at.x, at.y, at.width, at.height).contains(place) || (found != 0 && area >= foundArea)) continue;
    found = elementsOf(window, {box}).front();
    foundArea = area;
  }
  return found;
}

// elementsOf() keeps the order and length of its input, so one index serves both lists. After a
// miss the test has failed and the point returned is (0, 0).
QPoint RoadTest::centreOfElement(TMyMDIForm* window, int32_t element) {
  const std::vector<int32_t> shown = boxes(window);
  const std::vector<int32_t> elements = elementsOf(window, shown);
  for (size_t index = 0; index < shown.size(); ++index) {
    if (elements[index] == element) return centreOf(window, shown[index]);
  }
  ADD_FAILURE() << "no box shows " << element;
  return {};
}

std::vector<int32_t> RoadTest::elementsOf(TMyMDIForm* window, const std::vector<int32_t>& symbols) {
  std::vector<int32_t> elements;
  for (const int32_t symbol : symbols) elements.push_back(window->Control().GESymbolGetExtId(symbol));
  return elements;
}

// Takes the last tree among the form's children without asking whether it is visible; null when
// the form has none.
QTreeWidget* shownTree(QDialog& form) {
  const QList<QTreeWidget*> trees = form.findChildren<QTreeWidget*>();
  return trees.isEmpty() ? nullptr : trees.last();
}

// Hidden and disabled buttons are passed over, since pages that are not showing may hold the same
// caption and click() on a disabled button does nothing. If several fit, the last one is clicked.
void clickButton(QDialog& form, const QString& caption) {
  QPushButton* clicked = nullptr;
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    if (button->text() == caption && button->isVisible() && button->isEnabled()) clicked = button;
  }
  ASSERT_NE(clicked, nullptr) << "no button " << caption.toStdString();
  clicked->click();
}

void typeInto(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  typeWithFocusOn(field, field, text);
}

// The focus events go to the combo box and the text to its inner line edit. The box must be
// editable, because lineEdit() is null otherwise.
void typeInto(QComboBox* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEditable());
  typeWithFocusOn(box, box->lineEdit(), text);
}

// A caption may have both a line edit and a combo box near it, so the one nearer to the label's
// row is used. With the label's middle at 100, a combo box at 102 beats a line edit at 130; on a
// tie the line edit is taken. Combo boxes that cannot be edited are left out.
void typeBeside(QDialog& form, const QString& caption, const QString& text) {
  const QLabel* label = shownLabel(form, caption);
  ASSERT_NE(label, nullptr) << "no field " << caption.toStdString();
  QLineEdit* field = besideLabel<QLineEdit>(form, caption);
  QComboBox* box = besideLabel<QComboBox>(form, caption);
  if (box != nullptr && box->isEditable() &&
      (field == nullptr || distanceFromRow(form, *label, *box) < distanceFromRow(form, *label, *field))) {
    typeInto(box, text);
    return;
  }
  ASSERT_NE(field, nullptr) << "no field " << caption.toStdString();
  typeInto(field, text);
}

// Works on the first visible table, which must be empty beforehand since exactly one row is
// expected after "AddElement". The texts go to the usable line edits in the order they are found,
// and there must be at least one text because the last cell filled is the one left at the end.
void addFirstRow(QDialog& form, const QStringList& texts) {
  QTableWidget* table = nullptr;
  for (QTableWidget* candidate : form.findChildren<QTableWidget*>()) {
    if (candidate->isVisible()) table = table ? table : candidate;
  }
  ASSERT_NE(table, nullptr);
  clickButton(form, "AddElement");
  ASSERT_EQ(table->rowCount(), 1);
  QList<QLineEdit*> cells;
  for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>()) {
    if (editor->isVisible() && editor->isEnabled()) cells.append(editor);
  }
  ASSERT_GE(cells.size(), texts.size());
  for (qsizetype at = 0; at < texts.size(); ++at) {
    // Inserted one character at a time, so change signals come for each character as they do with
    // typing.
    for (const QChar key : texts[at]) cells[at]->insert(key);
  }
  QLineEdit* cell = cells[texts.size() - 1];
  // The user leaves the cell, and with it the table.
  for (QWidget* left : std::initializer_list<QWidget*>{cell, table}) {
    QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(left, &gained);
    QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(left, &lost);
  }
}

// Goes through the visible tab widgets only, so a nested one counts once its page is showing;
// choose the outer tab first. The posted events are handled before returning so the page is ready
// for the next search.
void chooseTab(QDialog& form, const QString& caption) {
  for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    for (int index = 0; index < tabs->count(); ++index) {
      if (tabs->tabText(index) != caption) continue;
      tabs->setCurrentIndex(index);
      QApplication::sendPostedEvents();
      return;
    }
  }
  ADD_FAILURE() << "no tab " << caption.toStdString();
}

void chooseRowType(QDialog& form, const char* kind) {
  auto* rowType = besideLabel<QComboBox>(form, QStringLiteral("Row Type"));
  ASSERT_NE(rowType, nullptr);
  // Opening and closing the list first lets anything that fills it on opening run before the
  // search for the entry.
  rowType->showPopup();
  rowType->hidePopup();
  const int index = rowType->findText(QLatin1String(kind));
  ASSERT_GE(index, 0) << "the row type list offers no " << kind;
  rowType->setCurrentIndex(index);
}

// Needs the exact text. A caption that appears more than once gives the last visible label, and a
// missing one gives null.
const QLabel* shownLabel(QDialog& form, const QString& caption) {
  const QLabel* label = nullptr;
  for (const QLabel* candidate : form.findChildren<QLabel*>()) {
    if (candidate->isVisible() && candidate->text() == caption) label = candidate;
  }
  return label;
}

// Both middles are mapped into the form, so widgets with different parents can be compared: a
// label at height 50 and a control at 62 give 12. The form must be an ancestor of both.
int distanceFromRow(QDialog& form, const QLabel& label, const QWidget& control) {
  const int labelMiddle = label.mapTo(&form, label.rect().center()).y();
  return std::abs(control.mapTo(&form, control.rect().center()).y() - labelMiddle);
}

// Registers a box type and a line type everywhere the table needs them: type, permitted ends,
// palette and style. The pair lets the line run from one box to another of the same type. For
// "Process" and "Flow" the styles are "ProcessStyle" and "FlowStyle".
void addBoxAndLineTypes(ToolTable& table, const std::string& diagramType, const std::string& box,
                        const std::string& line) {
  table.elemTypes.push_back({"NodeType", box, diagramType, {}, {}});
  table.elemTypes.push_back({"EdgeType", line, diagramType, {}, {}});
  table.pairs.push_back({line, box, box});
  table.palette.push_back({diagramType, box, box});
  table.palette.push_back({diagramType, line, line});
  table.styles.push_back({box, box + "Style"});
  table.styles.push_back({line, line + "Style"});
}

ToolTable roadTool() {
  ToolTable table = projectDiagramTool("");
  addBoxAndLineTypes(table, "projectDiagram", "Process", "Flow");
  return table;
}

// Note is a line type whose second end is a Flow, so this tool has a line that ends on another
// line.
ToolTable noteRoadTool() {
  ToolTable table = roadTool();
  table.elemTypes.push_back({"EdgeType", "Note", "projectDiagram", {}, {}});
  table.pairs.push_back({"Note", "Process", "Flow"});
  table.palette.push_back({"projectDiagram", "Note", "Note"});
  table.styles.push_back({"Note", "NoteStyle"});
  return table;
}

ToolTable nestingNoteRoadTool() {
  ToolTable table = noteRoadTool();
  // Relies on Process being the first element type, which holds as long as projectDiagramTool("")
  // adds none before addBoxAndLineTypes() runs.
  table.elemTypes.front().attributes["l2ClickEvent"] = "properties_test";
  // Lets a Process box lie inside another Process box, the case elementAt() settles by area.
  table.containers.push_back({"Process", "Process"});
  table.compartTypes.push_back({"Process", "Name", {{"caption", "Name"}, {"procCompose", "default_compose"}}});
  table.compartStyles.push_back({"Name", "NameStyle"});
  table.propertyForms.push_back({"Process", "Name", "InputRow"});
  return table;
}

ToolTable seededRoadTool() {
  ToolTable table = roadTool();
  // A diagram type that shares its name with the Process box type; the navigation below leads from
  // Seed to this name.
  table.diagramTypes.push_back({"Process", ""});
  table.elemTypes.push_back({"NodeType", "Seed", "projectDiagram", {}, {{"l2ClickEvent", "navigate_with_constructing"}}});
  table.palette.push_back({"projectDiagram", "Seed", "Seed"});
  table.styles.push_back({"Seed", "SeedStyle"});
  table.compartTypes.push_back({"Seed", "Name", {{"startValue", "Sub"}, {"procCompose", "default_compose"}}});
  table.compartStyles.push_back({"Name", "NameStyle"});
  table.navigations.push_back({"Seed", "Process"});
  return table;
}

}  // namespace host_testing
