// Undo and Redo in a project of the first tool a user builds: everything undone closes the
// window of a plan whose seed the undo removed, and everything redone gives the plan back as it
// was drawn, in the window opened again and in the project saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plano/host_records.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/tasks_tool.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;

// More than the user's actions take, so that a history that does not end fails the test.
constexpr int kMostSteps = 50;

// What the window shows of its diagram: each symbol's look and place with its compartments'
// look, and the texts of each symbol's compartments.
struct ShownDiagram {
  hostblock::BlockRecord block;
  std::vector<std::vector<WideString>> texts;
  bool operator==(const ShownDiagram&) const = default;
};

void PrintTo(const ShownDiagram& shown, std::ostream* out) {
  for (const auto& box : shown.block.boxes) {
    *out << "\n box " << box.symbol.extId1 << " at " << box.symbol.x << "," << box.symbol.y << " shape "
         << int(box.symbol.shape.shapeCode) << " fill " << box.symbol.shape.bkgColor << " compartments "
         << box.symbol.compartments.size();
  }
  for (const auto& line : shown.block.lines) {
    *out << "\n line " << line.symbol.extId1 << " end shape " << int(line.endShape.shapeCode);
  }
  for (const auto& texts : shown.texts) {
    *out << "\n texts:";
    for (const WideString& text : texts) *out << " \"" << platform::toUtf8(text) << "\"";
  }
}

class RedoRoadTest : public TasksToolRoadTest {
 protected:
  // What the window shows of its diagram.
  static ShownDiagram shownIn(TMyMDIForm* window) {
    ShownDiagram shown{savedBlock(window), {}};
    host::EditorControl& control = window->Control();
    std::vector<int32_t> symbols;
    for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
      symbols.push_back(control.GEDiagramGetBox(window->EditorDiagram, index));
    }
    for (int32_t index = 0; index < control.GEDiagramGetLineCount(window->EditorDiagram); ++index) {
      symbols.push_back(control.GEDiagramGetLine(window->EditorDiagram, index));
    }
    for (const int32_t symbol : symbols) {
      std::vector<WideString>& texts = shown.texts.emplace_back();
      for (int32_t index = 0; index < control.GESymbolGetCompartmentCount(symbol); ++index) {
        texts.push_back(control.GECompartmentGetText(control.GESymbolGetCompartment(symbol, index)));
      }
    }
    return shown;
  }
};

TEST_F(RedoRoadTest, EverythingRedoneGivesAPlanWhoseWindowTheUndoClosedItsLookBack) {
  TMyMDIForm* plan = drawnMonday();
  ASSERT_NE(plan, nullptr);
  TMyMDIForm* project = host::EditorWindows().front();
  const int32_t diagram = plan->DiagramId;
  const ShownDiagram drawn = shownIn(plan);
  ASSERT_EQ(drawn.block.boxes.size(), 2u);
  ASSERT_EQ(drawn.block.lines.size(), 1u);

  for (int step = 0; step < kMostSteps && CanUndo(host::EditorWindows().back()->DiagramId) != 0; ++step) {
    chooseFromDiagramMenu(host::EditorWindows().back(), "Undo1");
  }
  ASSERT_EQ(host::EditorWindows(), std::vector<TMyMDIForm*>{project});
  ASSERT_TRUE(boxes(project).empty());
  for (int step = 0; step < kMostSteps && CanRedo(project->DiagramId) != 0; ++step) {
    chooseFromDiagramMenu(project, "Redo1");
  }
  ASSERT_NE(ObjectExists(diagram), 0);

  TMyMDIForm* reopened = openMonday(project);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(shownIn(reopened), drawn);

  saveCloseAndReopen();
  project = onlyWindow();
  ASSERT_NE(project, nullptr);
  reopened = openMonday(project);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(shownIn(reopened), drawn);
}

}  // namespace
}  // namespace host_testing
