// The console as the user meets it: the backquote key opens its form through the dialog engine,
// the user types expressions and presses Evaluate, the results come as boxes, and Exit closes
// the form and leaves nothing of it in the repository.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "main_test_kit/chain_inspector.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "support/dialog_buttons.h"
#include "support/main_project.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::setAttr;
using main_testing::buttonOf;

namespace {

using Strings = std::vector<std::string>;

// The diagram's active element is a node at "here"; the dialog engine comes from the runtime
// folder.
class ShownConsole : public main_testing::OpenedProjectTest {
 protected:
  void SetUp() override {
    OpenedProjectTest::SetUp();
    const int32_t diagram = objectsOf("GraphDiagram").front();
    link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
    const int32_t collection = createObject("Collection");
    link("GraphDiagram", "collection", diagram, collection);
    const int32_t element = createObject("Node");
    setAttr(element, "location", "here");
    link("Collection", "element", collection, element);
    main.runtime = platform::runtimeFolder();
  }
  void TearDown() override {
    platform::setModalHook({});
    OpenedProjectTest::TearDown();
  }
};

TEST_F(ShownConsole, TheBackquoteOpensItAndEvaluateShowsEachLine) {
  bool shown = false;
  platform::setModalHook([&](QDialog& dialog) {
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), "Console");
    auto* input = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(input, nullptr);
    input->setPlainText("@location\nnosuch");
    ui().answerMessage(platform::ButtonOk, u"");
    ui().answerMessage(platform::ButtonOk, u"");
    ASSERT_NE(buttonOf(dialog, "Evaluate"), nullptr);
    buttonOf(dialog, "Evaluate")->click();
    EXPECT_EQ(boxTexts(), (Strings{":KPath#AttributeValue\n\tattributeName : String = location\n\tattributeType : "
                                   "String = String\n\tattributeValue : String = here",
                                   "null"}));
    EXPECT_TRUE(dialog.isVisible());
    buttonOf(dialog, "Exit")->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  const int32_t key = createObject("KeyDownEvent");
  setAttr(key, "info", "`");
  callMain();
  EXPECT_TRUE(shown);
  for (const char* dialogClass : {"D#Form", "D#TextArea", "D#HorizontalBox", "D#Button", "D#EventHandler",
                                  "D#Event", "D#Command"}) {
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 0);
}

}  // namespace
