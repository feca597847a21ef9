// The multiplicity fields of the first tool a user builds, in the real program: "Box Properties"
// and "Line Properties" take nothing or a whole number of 0 or more, and a tool that holds
// another text there (written before the forms refused it) names it when a box or line of the
// type is drawn in a project of the tool, which draws nothing then.
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "support/tasks_tool.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using host::TMyMDIForm;
using main_test_kit::attrOf;
using Texts = std::vector<std::string>;

int32_t taskType() { return main_test_kit::objectsById("NodeType").at("Task"); }
int32_t leadsToType() { return main_test_kit::objectsById("EdgeType").at("Leads to"); }

std::u16string storedLimitMessage(const std::string& type, const std::string& field, const std::string& text) {
  return platform::fromUtf8("The element type \"" + type + "\" has the " + field + " \"" + text +
                            "\", which is not a whole number of 0 or more");
}

class MultiplicityRoadTest : public TasksToolRoadTest {
 protected:
  void TearDown() override {
    platform::setModalHook({});
    TasksToolRoadTest::TearDown();
  }

  static fs::path tool() { return fs::current_path() / "Tools" / "Tasks"; }

  // The box drawn with the palette button at the place, where the tool refuses it: true when no
  // box was added.
  static bool boxRefused(TMyMDIForm* window, const QString& button, QPoint at) {
    const size_t before = boxes(window).size();
    QToolButton* palette = paletteButton(window, button);
    if (palette == nullptr) return false;
    palette->click();
    drag(window, at, at);
    return boxes(window).size() == before;
  }
};

struct MultiplicityField {
  QPoint typeAt;
  const char* caption;
  const char* attribute;
};

struct TypedCase {
  const char* typed;
  const char* kept;  // what the type holds and the field shows after
  bool refused;
};

TEST_F(MultiplicityRoadTest, TheMultiplicityFieldsTakeNothingOrAWholeNumberOfZeroOrMore) {
  TMyMDIForm* plan = startTasksTool(tool());
  ASSERT_NE(plan, nullptr);
  defineTaskGoalAndLeadsTo(plan);
  ASSERT_TRUE(platform::testing::testUi().messages().empty());
  const MultiplicityField fields[] = {{kTaskAt, "Multiplicity", "multiplicityConstraint"},
                                     {kLeadsToAt, "Start Multiplicity Constraint", "startMultiplicityConstraint"},
                                     {kLeadsToAt, "End Multiplicity Constraint", "endMultiplicityConstraint"}};
  const TypedCase cases[] = {{"3", "3", false},   {"0..5", "3", true}, {"-1", "3", true},
                             {"abc", "3", true},  {"", "", false},     {"0", "0", false}};
  for (const MultiplicityField& f : fields) {
    SCOPED_TRACE(f.caption);
    const int32_t type = f.typeAt == kTaskAt ? taskType() : leadsToType();
    Texts shown;
    Texts kept;
    platform::setModalHook([&](QDialog& form) {
      shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0));
      for (const TypedCase& c : cases) {
        if (c.refused) {
          platform::testing::testUi().answerMessage(
              platform::ButtonOk, platform::fromUtf8(std::string(f.caption) +
                                                     " takes whole numbers from 0 to 2147483647: \"" + c.typed + "\""));
        }
        typeBeside(form, f.caption, QString::fromUtf8(c.typed));
        const auto* field = besideLabel<QLineEdit>(form, QString::fromUtf8(f.caption));
        shown.push_back(field == nullptr ? "no field" : field->text().toStdString());
        kept.push_back(attrOf(type, f.attribute));
      }
      clickButton(form, "Close");
    });
    platform::testing::testUi().clear();
    doubleClick(plan, f.typeAt);
    platform::setModalHook({});
    Texts expected;
    for (const TypedCase& c : cases) expected.push_back(c.kept);
    EXPECT_EQ(shown, expected) << "the field shows what the type keeps";
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(platform::testing::testUi().messages().size(), 3u);
  }
}

// The tool holds "0..5" as the Task's multiplicity: in a project of it, a Task drawn is named
// and not drawn. With that mended in the project, a "Leads to" whose end limit is "x" is named
// the same way when it is drawn.
TEST_F(MultiplicityRoadTest, ABoxOrLineOfATypeHoldingAnotherTextIsNamedOnceAndNotDrawn) {
  TMyMDIForm* typeDiagram = startTasksTool(tool());
  ASSERT_NE(typeDiagram, nullptr);
  defineTaskGoalAndLeadsTo(typeDiagram);
  main_test_kit::setAttr(taskType(), "multiplicityConstraint", "0..5");
  saveAndClose();
  createProjectFrom(tool());
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  TMyMDIForm* monday = drawMonday(project, kMondayAt);
  ASSERT_NE(monday, nullptr);
  platform::testing::testUi().clear();

  platform::testing::testUi().answerMessage(platform::ButtonOk, storedLimitMessage("Task", "Multiplicity", "0..5"));
  EXPECT_TRUE(boxRefused(monday, "Task", kTaskAt));
  EXPECT_EQ(platform::testing::testUi().messages().size(), 1u);

  main_test_kit::setAttr(taskType(), "multiplicityConstraint", "");
  main_test_kit::setAttr(leadsToType(), "endMultiplicityConstraint", "x");
  ASSERT_NE(drawBox(monday, paletteButton(monday, "Task"), kTaskAt), 0);
  ASSERT_NE(drawBox(monday, paletteButton(monday, "Goal"), kGoalAt), 0);
  platform::testing::testUi().clear();
  platform::testing::testUi().answerMessage(platform::ButtonOk,
                                            storedLimitMessage("Leads to", "End Multiplicity Constraint", "x"));
  const int32_t lines = monday->Control().GEDiagramGetLineCount(monday->EditorDiagram);
  paletteButton(monday, "Leads to")->click();
  drag(monday, kTaskAt, kGoalAt);
  EXPECT_EQ(monday->Control().GEDiagramGetLineCount(monday->EditorDiagram), lines);
  EXPECT_EQ(platform::testing::testUi().messages().size(), 1u);
}

}  // namespace
}  // namespace host_testing
