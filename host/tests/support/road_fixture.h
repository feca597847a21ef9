#pragma once
// The whole product offscreen, with the registered editor control and the main transformation
// library of the runtime folder: a project made from a tool folder, or a new tool, opens its
// project diagram, and the test works its windows and forms as a user does.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "main_test_kit/tool_fixture.h"
#include "plano/host_records.h"
#include "support/host_project.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;

namespace host {
class TMyMDIForm;
}

namespace host_testing {

struct BoxPlace {
  int32_t x, y, width, height;
  bool operator==(const BoxPlace&) const = default;
};

class RoadTest : public ::testing::Test {
 protected:
  // The tool's folder and the project made from it; the runtime folder's transformations run.
  void createProjectFrom(const std::filesystem::path& toolFolder);
  // The same from a tool written from its table into the test's folder.
  void createProjectFrom(const main_test_kit::ToolTable& tool);
  // A new tool project in the folder, as "New tool..." makes it with the runtime folder as its
  // tool folder: the folder starts with the empty metamodel and a pictures folder, and the
  // runtime folder's libraries write the default tool definition before the project starts.
  void createToolInto(const std::filesystem::path& folder);
  void TearDown() override;
  // The project saved to its folder, closed and opened again, as the user does it.
  void saveCloseAndReopen();
  // The project saved and closed, as the user does it; another one may be made after.
  void saveAndClose();
  // The project in the folder, made from the tool folder, opened as the user opens it after
  // another project was closed.
  void openProject(const std::filesystem::path& folder, const std::filesystem::path& toolFolder);
  // How the user ends the project before opening it again: "Save project" and then "Close
  // project", or "Close project" alone; the question whether to save is answered Yes.
  enum class ProjectClosing { AfterSave, Alone };
  // The project closed as the program closes it and opened again from its folder, its project
  // diagram shown; whether closing asked to save.
  bool closeAndOpenAgain(ProjectClosing closing);

  static host::TMyMDIForm* onlyWindow();

  // The press and release of a mouse button at a place of the diagram, as the user makes them;
  // the left button is dragged when the places differ. Posted events are handled after.
  static void drag(host::TMyMDIForm* window, QPoint from, QPoint to);
  static void click(host::TMyMDIForm* window, QPoint at, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void doubleClick(host::TMyMDIForm* window, QPoint at);
  // The press and release of a key in the window's editor, as the user types it, with the number
  // X gives the key (0: none). Posted events are handled after.
  static void pressKey(host::TMyMDIForm* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       quint32 scanCode = 0);

  // The captions of the pop-up menu that a right click made the window show, in order, a
  // separator as ""; empty when no menu shows.
  static std::vector<std::string> shownPopUpMenu(host::TMyMDIForm* window);
  // The user clicks the item of the shown pop-up menu that has the caption; the menu closes and
  // posted events are handled after.
  static void choosePopUpItem(host::TMyMDIForm* window, const std::string& caption);

  // A box drawn with the palette button at the place; it appears centred there.
  static int32_t drawBox(host::TMyMDIForm* window, QToolButton* button, QPoint at);

  // The window's palette button whose tool tip is the caption; a failure when there is none.
  static QToolButton* paletteButton(host::TMyMDIForm* window, const QString& caption);

  static std::vector<int32_t> boxes(host::TMyMDIForm* window);
  static BoxPlace placeOf(host::TMyMDIForm* window, int32_t box);
  static QPoint centreOf(host::TMyMDIForm* window, int32_t box);
  // The element of the innermost box at the place; 0 when no box is there.
  static int32_t elementAt(host::TMyMDIForm* window, QPoint place);
  // The centre of the box showing the element; a failure when none shows it.
  static QPoint centreOfElement(host::TMyMDIForm* window, int32_t element);
  static std::vector<int32_t> elementsOf(host::TMyMDIForm* window, const std::vector<int32_t>& symbols);
  // The window's diagram as the editor control saves it for the host.
  static hostblock::BlockRecord savedBlock(host::TMyMDIForm* window);
  // The line showing the element; 0 when none does.
  static int32_t lineOf(host::TMyMDIForm* window, int32_t element);
  // The points of the line showing the element, from its start to its end; none when no line
  // shows it.
  static std::vector<GPoint> pointsOf(host::TMyMDIForm* window, int32_t element);
  static QPoint middleOf(const std::vector<GPoint>& points);
  // The line showing the element is selected, and its end (or start) dragged to the place.
  static void dragEnd(host::TMyMDIForm* window, int32_t element, bool start, QPoint to);
  // The item of the window's Diagram menu chosen as the user does; windows it closed are gone
  // after.
  static void chooseFromDiagramMenu(host::TMyMDIForm* window, const char* item);

  HostMainWindow main;

 private:
  void startProject(const std::filesystem::path& folder, const std::filesystem::path& toolFolder);
  void closeProject();
  bool projectOpen = false;
};

// What the user does in a shown form.
// A refresh of a form's tree builds it anew; the one built last is the one shown.
QTreeWidget* shownTree(QDialog& form);
// The user clicks the visible, enabled button with the caption; a failure when there is none.
void clickButton(QDialog& form, const QString& caption);
// The user enters the field, types the text over what it shows and leaves it.
void typeInto(QLineEdit* field, const QString& text);
// The same in the edit line of a combo box that takes typed text: the combo box has the focus.
void typeInto(QComboBox* box, const QString& text);
// The same in the field beside the label, or in the combo box there when it takes typed text
// and stands nearer; a failure when there is neither.
void typeBeside(QDialog& form, const QString& caption, const QString& text);

// The user adds the first row to the form's shown table with its "AddElement" button, types its
// first cells and leaves the table.
void addFirstRow(QDialog& form, const QStringList& texts);
// The user clicks the visible tab with the caption; a failure when there is none.
void chooseTab(QDialog& form, const QString& caption);

// The user drops the "Row Type" list down and picks the kind.
void chooseRowType(QDialog& form, const char* kind);

// The visible label with the caption, the last of them; null when none has it.
const QLabel* shownLabel(QDialog& form, const QString& caption);
// How far the middle of the control is from the row of the label.
int distanceFromRow(QDialog& form, const QLabel& label, const QWidget& control);

// The visible control nearest to the row of the visible label with the caption (the edit line
// of a combo box is the combo box's); null when no label has the caption.
template <typename Control>
Control* besideLabel(QDialog& form, const QString& caption) {
  const QLabel* label = shownLabel(form, caption);
  if (label == nullptr) return nullptr;
  Control* nearest = nullptr;
  int distance = std::numeric_limits<int>::max();
  for (Control* control : form.findChildren<Control*>()) {
    if (!control->isVisible() || qobject_cast<QComboBox*>(control->parentWidget())) continue;
    const int apart = distanceFromRow(form, *label, *control);
    if (apart < distance) {
      distance = apart;
      nearest = control;
    }
  }
  return nearest;
}

// Adds to the diagram type's palette a box type and a line type joining two of its boxes, each
// with a style named after it with "Style" appended.
void addBoxAndLineTypes(main_test_kit::ToolTable& table, const std::string& diagramType,
                        const std::string& box, const std::string& line);
// A tool whose project diagram type offers a box type "Process" and a line type "Flow" joining
// two of its boxes.
main_test_kit::ToolTable roadTool();
// The road tool with "Note" lines from a "Process" box onto a "Flow".
main_test_kit::ToolTable noteRoadTool();
// The note road tool whose "Process" boxes may stand inside each other and show a "Name" their
// form edits.
main_test_kit::ToolTable nestingNoteRoadTool();
// The road tool with "Seed" boxes on the project diagram, named "Sub" when drawn, whose double
// click opens, or builds with a seed of its own, the "Process" diagram of their name.
main_test_kit::ToolTable seededRoadTool();

}  // namespace host_testing
