/*
 * Drives the tree through its exported entries and compares the result with the nodes the widget
 * holds. The fixture supplies the project data, the main window and helpers that list the nodes as
 * text lines or as diagram identifiers. Several tests change the project after opening it, so a
 * new line in the tree proves that the entry under test rebuilt it. Two parameterized suites cover
 * the project shapes and the command classes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/tree_fixture.h"
#include "tree/vl_tree.h"

namespace vltree::testing {
namespace {

using platform::testing::testUi;
using Lines = std::vector<std::string>;

// Uses no fixture, so Init gets no panel and creates no view; the later calls must still give
// their fixed answers, and Close deletes a null pointer, which does nothing.
TEST(ProjectTreeWithoutWindowTest, EveryEntryDoesNothingWithoutTheLeftPanel) {
  VL_Tree_Init();
  EXPECT_TRUE(VL_Tree_OpenProjectDiagram());
  EXPECT_EQ(VL_Tree_Continue(0), 0);
  EXPECT_EQ(VL_Tree_CloseProject(), 1);
  VL_Tree_Close();
}

using ProjectTreeTest = TreeProjectTest;

// The view is a child of the left panel, so after Close the panel must no longer find a tree
// widget among its children.
TEST_F(ProjectTreeTest, StartsReadOnlyWithNoProjectOpenAndGoesWithClose) {
  EXPECT_EQ(nodeLines(), Lines{"No project open"});
  EXPECT_EQ(tree().editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(tree().parentWidget(), &main.firstLeftPanel);
  VL_Tree_Close();
  EXPECT_EQ(main.firstLeftPanel.findChild<QTreeWidget*>(), nullptr);
}

// One diagram type to create, with the captions of its diagrams in the order they are added.
struct FixtureType {
  std::u16string caption;
  std::vector<std::u16string> diagrams;
};

// A project to build and the node lines it must give. Each level in expected is indented by two
// more blanks: the project has none, a type two, a diagram four.
struct FixtureProject {
  const char* name;
  std::string projectName;  // 8-bit, in the system code page
  std::vector<FixtureType> types;
  int untypedDiagrams;
  Lines expected;
};

// Lets a failure message show the case's name instead of the raw bytes of the struct.
void PrintTo(const FixtureProject& project, std::ostream* out) { *out << project.name; }

class ProjectTreeFillTest : public TreeProjectTest, public ::testing::WithParamInterface<FixtureProject> {};

TEST_P(ProjectTreeFillTest, ShowsTheTypesAndDiagramsInTheRepositorysOrder) {
  const FixtureProject& project = GetParam();
  main.name = project.projectName;
  // Identifiers in the order of creation, which the diagram nodes must repeat from top to bottom.
  std::vector<int32_t> diagrams;
  for (const FixtureType& type : project.types) {
    const int32_t typeId = addDiagramType(type.caption);
    for (const std::u16string& caption : type.diagrams) diagrams.push_back(addDiagram(typeId, caption));
  }
  // Type 0 leaves these without a type. They are not added to diagrams, so showing one would fail
  // the identifier check as well as the line check.
  for (int i = 0; i < project.untypedDiagrams; ++i) addDiagram(0, u"untyped");

  openProject();

  EXPECT_EQ(nodeLines(), project.expected);
  std::vector<int32_t> shown;
  for (const int32_t diagram : nodeDiagrams()) {
    // Project and type nodes must answer 0 and are dropped here; one that carried another
    // identifier would appear as an extra entry in shown.
    if (diagram != 0) shown.push_back(diagram);
  }
  EXPECT_EQ(shown, diagrams) << "only diagram nodes carry an identifier";
  // An expanded project node is asked for only if it has children, as the NoTypes case gives it
  // none.
  EXPECT_TRUE(tree().topLevelItem(0)->isExpanded() || tree().topLevelItem(0)->childCount() == 0);
  // Binding opens a warning box for a missing name, so an empty message list shows that the
  // fixture's metamodel satisfied each reported lookup.
  EXPECT_TRUE(testUi().messages().empty()) << "the tool metamodel has every name";
}

// Long enough to show that a caption reaches the node whole, neither cut nor shortened.
const std::u16string kLongCaption(2000, u'x');

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectTreeFillTest,
    ::testing::Values(
        FixtureProject{"NoTypes", "Demo", {}, 0, {"PROJECT Demo"}},
        FixtureProject{"EmptyCaptions",
                       "Demo",
                       {{u"", {u""}}},
                       0,
                       {"PROJECT Demo", "  DIAGRAM TYPE with_no_name", "    DIAGRAM with_no_name"}},
        FixtureProject{"TypeWithoutDiagrams", "Demo", {{u"Class", {}}}, 0, {"PROJECT Demo", "  DIAGRAM TYPE Class"}},
        FixtureProject{"SeveralTypesAndDiagrams",
                       "Demo",
                       {{u"Class", {u"Orders", u"Stock"}}, {u"Activity", {u"Billing"}}, {u"State", {}}},
                       0,
                       {"PROJECT Demo", "  DIAGRAM TYPE Class", "    DIAGRAM Orders", "    DIAGRAM Stock",
                        "  DIAGRAM TYPE Activity", "    DIAGRAM Billing", "  DIAGRAM TYPE State"}},
        FixtureProject{"DiagramsWithoutTypeStayOut",
                       "Demo",
                       {{u"Class", {u"Orders"}}},
                       2,
                       {"PROJECT Demo", "  DIAGRAM TYPE Class", "    DIAGRAM Orders"}},
        // The project name comes in the system code page: "\xC0" is A with ogonek there.
        FixtureProject{"CaptionsOnOneLineInAnyScript",
                       "Projektas \xC0",
                       {{u"Two\nlines", {u"\u017Dem\u0117lapis \u2603 \u6F22\u5B57\r\nnext", u"a\u2028b\rc"}},
                        {kLongCaption, {}}},
                       0,
                       {"PROJECT Projektas \u0104", "  DIAGRAM TYPE Two lines",
                        "    DIAGRAM \u017Dem\u0117lapis \u2603 \u6F22\u5B57 next", "    DIAGRAM a b c",
                        "  DIAGRAM TYPE " + std::string(2000, 'x')}}),
    [](const ::testing::TestParamInfo<FixtureProject>& info) { return std::string(info.param.name); });

// A new project's diagrams are made after the tree was shown; an undo takes them away again.
TEST_F(ProjectTreeTest, RefreshShowsTheDiagramsAsTheyAreNow) {
  const int32_t type = addDiagramType(u"Class");
  openProject();
  // Added after the opening, so only the refresh below can bring it into the tree.
  const int32_t added = addDiagram(type, u"Added");
  EXPECT_EQ(VL_Tree_Refresh(), 0);
  EXPECT_EQ(nodeLines(), (Lines{"PROJECT Demo", "  DIAGRAM TYPE Class", "    DIAGRAM Added"}));
  // Asserted, because the lines expected next make sense only once the diagram is really gone.
  ASSERT_EQ(DeleteObjectHard(added), 1);
  VL_Tree_Refresh();
  EXPECT_EQ(nodeLines(), (Lines{"PROJECT Demo", "  DIAGRAM TYPE Class"}));
  // The tool tip of a type node repeats its full text.
  EXPECT_EQ(tree().topLevelItem(0)->child(0)->toolTip(0).toStdString(), "DIAGRAM TYPE Class");
}

// One command class given to VL_Tree_Continue and whether the tree must be rebuilt for it.
struct ContinueCase {
  const char* name;
  const char16_t* commandClass;  // null: the identifier 0
  bool rebuilds;
};

void PrintTo(const ContinueCase& command, std::ostream* out) { *out << command.name; }

class ProjectTreeContinueTest : public TreeProjectTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ProjectTreeContinueTest, RebuildsAfterTheCommandsThatChangeDiagrams) {
  const int32_t type = addDiagramType(u"Class");
  openProject();
  // The tree was filled before this diagram existed, so its line appears only if the command
  // caused a rebuild.
  addDiagram(type, u"Added");
  // Created in every case, before the class is looked up by name, so that SubclassOfOkCmd finds
  // it. Its identifier differs from OkCmd's, and the tree compares identifiers exactly.
  const int32_t specialOk = CreateObjectType(classId(u"OkCmd"), u"SpecialOkCmd", u"");
  ASSERT_NE(specialOk, 0);
  const int32_t commandClass = GetParam().commandClass ? classId(GetParam().commandClass) : 0;

  // The answer is 0 whether or not the tree is rebuilt, so only the node lines tell the cases
  // apart.
  EXPECT_EQ(VL_Tree_Continue(commandClass), 0);

  const Lines before{"PROJECT Demo", "  DIAGRAM TYPE Class"};
  const Lines after{"PROJECT Demo", "  DIAGRAM TYPE Class", "    DIAGRAM Added"};
  EXPECT_EQ(nodeLines(), GetParam().rebuilds ? after : before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ProjectTreeContinueTest,
                         ::testing::Values(ContinueCase{"OkCmd", u"OkCmd", true},
                                           ContinueCase{"PasteCmd", u"PasteCmd", true},
                                           ContinueCase{"UpdateDgrCmd", u"UpdateDgrCmd", true},
                                           ContinueCase{"ActiveDgrCmd", u"ActiveDgrCmd", false},
                                           ContinueCase{"SubclassOfOkCmd", u"SpecialOkCmd", false},
                                           ContinueCase{"NoClass", nullptr, false}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

// The second close meets a tree that is already cleared and must replace the single node, not add
// another. That node carries the identifier 0, as it stands for no diagram.
TEST_F(ProjectTreeTest, ClosingTheProjectTwiceLeavesOneNoProjectNode) {
  addDiagram(addDiagramType(u"Class"), u"Orders");
  openProject();
  EXPECT_EQ(VL_Tree_CloseProject(), 1);
  EXPECT_EQ(VL_Tree_CloseProject(), 1);
  EXPECT_EQ(nodeLines(), Lines{"No project open"});
  EXPECT_EQ(nodeDiagrams(), std::vector<int32_t>{0});
}

// Both entries bind the names and fill the tree the same way, so creating needs no refresh to show
// diagrams that already exist.
TEST_F(ProjectTreeTest, CreatingAProjectShowsItAsOpeningDoes) {
  addDiagram(addDiagramType(u"Class"), u"Orders");
  EXPECT_TRUE(VL_Tree_CreateProject());
  EXPECT_EQ(nodeLines(), (Lines{"PROJECT Demo", "  DIAGRAM TYPE Class", "    DIAGRAM Orders"}));
}

}  // namespace
}  // namespace vltree::testing
