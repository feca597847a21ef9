#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/tree_fixture.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tree/vl_tree.h"

namespace vltree::testing {
namespace {

using platform::testing::testUi;

// The tool metamodel without some classes (and whatever names them) and without some roles.
class ReducedTable {
 public:
  ReducedTable(std::set<std::string_view> classes, std::set<std::string_view> roles) {
    const toolmm::Table& full = toolmm::toolMetamodel();
    for (const toolmm::ClassEntry& c : full.classes) {
      if (!classes.count(c.name) && !classes.count(c.superClass)) classes_.push_back(c);
    }
    for (const toolmm::AttributeEntry& a : full.attributes) {
      if (!classes.count(a.owner)) attributes_.push_back(a);
    }
    for (const toolmm::LinkPair& l : full.links) {
      const bool named = classes.count(l.first.owner) || classes.count(l.second.owner) || roles.count(l.first.role) ||
                         roles.count(l.second.role);
      if (!named) links_.push_back(l);
    }
    table_ = {full.packages, classes_, attributes_, links_};
  }
  const toolmm::Table& table() const { return table_; }

 private:
  std::vector<toolmm::ClassEntry> classes_;
  std::vector<toolmm::AttributeEntry> attributes_;
  std::vector<toolmm::LinkPair> links_;
  toolmm::Table table_;
};

// Each box as "<caption>: <text>".
std::vector<std::string> boxesShown() {
  std::vector<std::string> boxes;
  for (const platform::MessageRequest& box : testUi().messages()) {
    EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(box.buttons, platform::ButtonOk);
    boxes.push_back(platform::toUtf8(box.caption) + ": " + platform::toUtf8(box.text));
  }
  return boxes;
}

void answerBoxes(size_t count) {
  for (size_t i = 0; i < count; ++i) testUi().answerMessage(platform::ButtonOk);
}

// The tool metamodel without GraphDiagram, without any graphDiagramType role, and without the
// four classes that older tools lack.
class TreeBindingTest : public TreeProjectTest {
 protected:
  void buildMetamodel() override {
    const ReducedTable reduced(
        {"GraphDiagram", "KeyDownEvent", "DefaultStyleCmd", "StyleDialogCmd", "SaveStylesCmd"}, {"graphDiagramType"});
    toolmm::buildInRepository(reduced.table());
  }
};

TEST_F(TreeBindingTest, ReportsEveryMissingNameOnceAndCreatesTheFourLateClasses) {
  ASSERT_EQ(classId(u"GraphDiagram"), 0);
  // Boxes for the class, its role, the roles that lead to a diagram (the one of Element, and
  // the one of Command, which the tool looks up twice), and a role the class itself owned.
  // Its other role, collection, is found among all roles by its name.
  answerBoxes(5);

  EXPECT_TRUE(VL_Tree_OpenProject());

  const std::vector<std::string> expected{"Object type error: GraphDiagram", "Link type error: graphDiagramType",
                                          "Link type error: graphDiagram", "Link type error: graphDiagram",
                                          "Link type error: currentDgrPointer"};
  EXPECT_EQ(boxesShown(), expected);
  EXPECT_EQ(GetExtendsId(classId(u"KeyDownEvent")), classId(u"Event"));
  for (const char16_t* created : {u"DefaultStyleCmd", u"StyleDialogCmd", u"SaveStylesCmd"}) {
    EXPECT_EQ(GetExtendsId(classId(created)), classId(u"Command")) << platform::toUtf8(created);
  }
  EXPECT_EQ(nodeLines(), std::vector<std::string>{"PROJECT Demo"});
}

}  // namespace
}  // namespace vltree::testing
