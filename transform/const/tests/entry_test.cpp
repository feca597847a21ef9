// The library's entry runs the root procedure in a save transaction. What goes wrong inside
// is shown in a box, which is what makes the default tool build step fail.
#include <gtest/gtest.h>

#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"
#include "t7_entry/lib_main.h"

namespace const_test {
namespace {

using platform::testing::testUi;

using EntryTest = toolmm::testing::EmptyToolTest;

TEST_F(EntryTest, FailureInsideTheRootProcedureIsShown) {
  for (int box = 0; box < 4; ++box) testUi().answerMessage(platform::ButtonOk);

  T7_LibMain();

  // Without the tool metamodel the first diagram type cannot be made; writing its first
  // attribute shows the failed use and throws, which ends the run: nothing after it is tried.
  std::vector<std::u16string> texts;
  for (const platform::MessageRequest& box : testUi().messages()) texts.push_back(box.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Class \"GraphDiagramType\" does not exist.",
                                                u"Class \"GraphDiagramType\" does not exist.",
                                                u"Bad Attribute ID 0.", u"Attempt to use unexisting object\nProgramm will now exit !"}));
}

TEST_F(DefinitionTest, EntryBuildsTheDefinitionWithoutABox) {
  T7_LibMain();

  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_EQ(objectsWithId("GraphDiagramType", "diagramTypeDiagram").size(), 1u);
  EXPECT_EQ(countOf("FirstCmdPtr"), 1);
}

}  // namespace
}  // namespace const_test
