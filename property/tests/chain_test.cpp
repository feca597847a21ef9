// The property dialog met by the head library's walk of the command chain: the real library
// in the runtime folder, the engines replaced by the test program's recorders.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "head/command_chain.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/dialog_script.h"
#include "support/project_fixture.h"
#include "support/property_project.h"
#include "support/tool_metamodel.h"

namespace {

using namespace property::testing;
using head::testing::recordedCalls;
using platform::testing::testUi;
using Calls = std::vector<std::string>;

// The order in SetUp matters: the runtime folder and the metamodel are in place before the project
// opens, and the recorded calls are cleared last so that a test sees only those made by its own
// walk.
class PropertyChainTest : public head::testing::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    main.runtime = VELTRA_RUNTIME_DIR;
    buildPropertyMetamodel();
    openProject("");
    head::testing::clearRecordedCalls();
  }

  // The dialog's command followed by an editor command, as a transformation queues them.
  int32_t queueDialogThenEditorCommand(int32_t diagram) {
    // The dialog's command is created and enqueued before the editor command, so the walk meets it
    // first. Passing 0 as the diagram gives a command with no diagram.
    const int32_t command = createPropertyCommand(diagram);
    VL_Mavo_EnqueueCmd();
    head::testing::queueCommand(u"OkCmd");
    return command;
  }

  static int32_t commandCount() { return GetObjectNum(head::testing::classId(u"Command")); }
};

TEST_F(PropertyChainTest, UserEditsAndPressesOkThenTheWalkGoesOn) {
  DiagramBuilder diagram(u"Class");
  const RowParts name = diagram.editRow(u"Name", u"Class1");
  const int32_t command = queueDialogThenEditorCommand(diagram.diagram());
  // The script is set before the walk starts, because the walk does not get past the modal dialog
  // until the script closes it.
  onNextDialog([](QDialog& dialog) {
    qobject_cast<QLineEdit*>(shownRows(dialog)[0].field)->setText(QStringLiteral("Order"));
    clickButton(dialog, "OK");
  });
  VL_Mavo_Continue();
  EXPECT_EQ(dialogsShown(), 1);
  EXPECT_EQ(textOf(name.inputField, u"InputField", u"value"), u"Order");
  EXPECT_EQ(partnerCount(diagram.diagram(), u"PropertyDiagram", u"okPropertyEvent"), 1);
  EXPECT_EQ(ObjectExists(command), 0);
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}));
  // The dialog's command is gone. The one left is OkCmd, which the recorders log without deleting.
  EXPECT_EQ(commandCount(), 1);
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(PropertyChainTest, AfterAnErrorTheWalkGoesOn) {
  const int32_t command = queueDialogThenEditorCommand(0);
  // Only part of the box's text is given here; the full text has a heading line in front of it.
  testUi().answerMessage(platform::ButtonOk, u"There is no PropertyDiagram to show.");
  VL_Mavo_Continue();
  EXPECT_EQ(dialogsShown(), 0);
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(ObjectExists(command), 0);
  // The same calls as after OK: a failed dialog does not hold up the commands behind it.
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}));
  EXPECT_EQ(commandCount(), 1);
}

}  // namespace
