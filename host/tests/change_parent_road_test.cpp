// A box dragged into another box in the real control, on the type diagram of a new tool: a
// "Domain Class" moved from one "Domain" into another is one step, which one Undo takes back and
// one Redo brings again in the model and in the window together; the undone move is gone from
// the project, so deleting the domain it went to keeps the class, and a project saved before
// the move and the undo has nothing to save. Two classes moved together are one step too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"
#include "head/lifecycle.h"
#include "support/model_and_window.h"
#include "support/tasks_tool.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

// Two domains side by side on the type diagram of the tool "Tasks", and classes drawn in the
// first; the elements of the domains and the classes.
struct Domains {
  int32_t first = 0, second = 0;
  std::vector<int32_t> classes;
};

class ChangeParentRoadTest : public TasksToolRoadTest {
 protected:
  static constexpr QPoint kFirstDomainAt{250, 250};
  static constexpr QPoint kSecondDomainAt{700, 250};

  void SetUp() override { main.window.resize(900, 700); }

  TMyMDIForm* typeDiagramWithDomains(Domains& domains, std::vector<QPoint> classPlaces) {
    TMyMDIForm* typeDiagram = startTasksTool(toolFolder());
    if (typeDiagram == nullptr) return nullptr;
    domains.first = elementOf(typeDiagram, drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), kFirstDomainAt));
    domains.second = elementOf(typeDiagram, drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), kSecondDomainAt));
    for (const QPoint place : classPlaces) {
      domains.classes.push_back(elementOf(typeDiagram, drawBox(typeDiagram, paletteButton(typeDiagram, "Domain Class"), place)));
    }
    return typeDiagram;
  }

  static std::filesystem::path toolFolder() { return std::filesystem::current_path() / "Tools" / "Tasks"; }

  static int32_t elementOf(TMyMDIForm* window, int32_t symbol) {
    return symbol == 0 ? 0 : elementsOf(window, {symbol}).front();
  }
  // The classes lie in the domain in the model, and the window shows what the model holds.
  static void expectIn(TMyMDIForm* window, const std::vector<int32_t>& classes, int32_t domain) {
    for (const int32_t cls : classes) EXPECT_EQ(partnersOf(cls, "container"), std::vector<int32_t>{domain});
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
  }
};

TEST_F(ChangeParentRoadTest, OneUndoAndOneRedoTakeAChangeOfParentBackAndBringItAgain) {
  Domains domains;
  TMyMDIForm* typeDiagram = typeDiagramWithDomains(domains, {{200, 200}});
  ASSERT_NE(typeDiagram, nullptr);
  ASSERT_NE(domains.classes.front(), 0);
  expectIn(typeDiagram, domains.classes, domains.first);

  drag(typeDiagram, centreOfElement(typeDiagram, domains.classes.front()), kSecondDomainAt);
  expectIn(typeDiagram, domains.classes, domains.second);
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  expectIn(typeDiagram, domains.classes, domains.first);
  chooseFromDiagramMenu(typeDiagram, "Redo1");
  expectIn(typeDiagram, domains.classes, domains.second);
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  expectIn(typeDiagram, domains.classes, domains.first);

  click(typeDiagram, kSecondDomainAt + QPoint(0, 150), Qt::LeftButton);
  pressKey(typeDiagram, Qt::Key_Delete);
  EXPECT_EQ(ObjectExists(domains.second), 0);
  ASSERT_EQ(ObjectExists(domains.classes.front()), 1) << "the class the window shows in the first domain stays";
  expectIn(typeDiagram, domains.classes, domains.first);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// Undone before the project is saved, the move is not saved; undone after it is saved, the
// project has nothing to save.
TEST_F(ChangeParentRoadTest, AnUndoneChangeOfParentIsNotSaved) {
  Domains domains;
  TMyMDIForm* typeDiagram = typeDiagramWithDomains(domains, {{200, 200}});
  ASSERT_NE(typeDiagram, nullptr);
  drag(typeDiagram, centreOfElement(typeDiagram, domains.classes.front()), kSecondDomainAt);
  chooseFromDiagramMenu(typeDiagram, "Undo1");

  saveCloseAndReopen();
  typeDiagram = openPlanType(onlyWindow());
  ASSERT_NE(typeDiagram, nullptr);
  expectIn(typeDiagram, domains.classes, domains.first);
  VL_Mavo_SaveAllDiagrams();
  ASSERT_EQ(ProjectModified(), 0);
  drag(typeDiagram, centreOfElement(typeDiagram, domains.classes.front()), kSecondDomainAt);
  expectIn(typeDiagram, domains.classes, domains.second);
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  expectIn(typeDiagram, domains.classes, domains.first);
  VL_Mavo_SaveAllDiagrams();
  EXPECT_EQ(ProjectModified(), 0);
}

// Two classes selected and dragged together into the second domain are one step.
TEST_F(ChangeParentRoadTest, ClassesMovedTogetherAreOneStep) {
  Domains domains;
  TMyMDIForm* typeDiagram = typeDiagramWithDomains(domains, {{200, 120}, {200, 350}});
  ASSERT_NE(typeDiagram, nullptr);
  ASSERT_EQ(domains.classes.size(), 2u);
  const QPoint first = centreOfElement(typeDiagram, domains.classes[0]);
  const QPoint second = centreOfElement(typeDiagram, domains.classes[1]);
  click(typeDiagram, first, Qt::LeftButton);
  click(typeDiagram, second, Qt::LeftButton, Qt::ShiftModifier);
  drag(typeDiagram, first, first + (kSecondDomainAt - kFirstDomainAt));
  expectIn(typeDiagram, domains.classes, domains.second);
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  expectIn(typeDiagram, domains.classes, domains.first);
  chooseFromDiagramMenu(typeDiagram, "Redo1");
  expectIn(typeDiagram, domains.classes, domains.second);
}

}  // namespace
}  // namespace host_testing
