// "ElemStyle Properties" of a style element: the style's name shown, stored into its caption
// and id when the field is left and again on "Close", which opens the editor's style dialog
// for the element and has the diagram's styles saved.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "head/command_chain.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/style_editor_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// A style box with a linked style named "Plain" is made the active element before each test. The
// form is not built here; every test does that itself, and the helpers below search the repository
// anew on each call, so they are of use only after that.
class ElemStyleProperties : public main_testing::StyleEditorTest {
 protected:
  void SetUp() override {
    StyleEditorTest::SetUp();
    styleBox = nodeOf("elemStyle_type");
    style = createObject("NodeStyle");
    setAttr(style, "caption", "Plain");
    setAttr(style, "id", "Plain");
    link("Element", "elemStyle", styleBox, style);
    makeActive(styleBox);
  }
  void TearDown() override {
    // The hook installed by the dialog test refers to a local variable of that test, so it must be
    // gone before anything else could show a dialog.
    platform::setModalHook({});
    StyleEditorTest::TearDown();
  }

  static int32_t row() { return component(form(), "HorizontalRow"); }
  static int32_t field() { return component(row(), "caption"); }
  // The form has two parts with the id "HorizontalBox", so the id cannot single out the button's
  // box. It is taken as the last component, which requires a form that has at least one.
  static int32_t closeButton() { return component(partnersOf(form(), "component").back(), "Close"); }

  int32_t styleBox = 0;
  int32_t style = 0;
};

TEST_F(ElemStyleProperties, TheFormShowsTheStylesName) {
  runOn("make_elemStyle_properties", styleBox);
  ASSERT_NE(form(), 0);
  EXPECT_EQ(attrOf(form(), "caption"), "ElemStyle Properties");
  EXPECT_EQ(componentIds(form()), (Texts{"HorizontalBox", "HorizontalRow", "HorizontalBox"}));
  EXPECT_EQ(componentIds(row()), (Texts{"HorizontalBox", "caption"}));
  EXPECT_EQ(attrOf(field(), "text"), "Plain");
  EXPECT_EQ(handlerOf(field(), "FocusLost"), "update_elemStyle");
  ASSERT_NE(closeButton(), 0);
  EXPECT_EQ(handlerOf(closeButton(), "Click"), "ok_make_elemStyle_properties");
  // The button works through its Click handler alone; no procedure name is set on it for the
  // dispatcher to run.
  EXPECT_EQ(attrOf(closeButton(), "transf_name"), "");
  // Building the form shows nothing yet. It leaves two commands in the queue, the deletion behind
  // the modal showing, so the form lives until the user has closed it.
  EXPECT_EQ(queued(), (Texts{"D#Command ShowModal > ElemStyle Properties", "D#Command Delete > ElemStyle Properties"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ElemStyleProperties, LeavingTheFieldStoresTheNameAsCaptionAndId) {
  runOn("make_elemStyle_properties", styleBox);
  // The empty name comes second, so it has to overwrite "Warm": an emptied field is stored like
  // any other text.
  for (const char* name : {"Warm", ""}) {
    setAttr(field(), "text", name);
    handle("update_elemStyle", field());
    EXPECT_EQ(attrOf(style, "caption"), name);
    EXPECT_EQ(attrOf(style, "id"), name);
    EXPECT_EQ(objectCount("D#Event"), 0);
  }
  EXPECT_EQ(queued().size(), 2u) << "nothing more queued";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ElemStyleProperties, CloseStoresTheNameAndOpensTheStyleDialog) {
  runOn("make_elemStyle_properties", styleBox);
  // Only the field's text is changed and update_elemStyle is not run, so the new name can reach
  // the style only through the Close handler.
  setAttr(field(), "text", "Cold");
  handle("ok_make_elemStyle_properties", closeButton());
  EXPECT_EQ(attrOf(style, "caption"), "Cold");
  EXPECT_EQ(attrOf(style, "id"), "Cold");
  // The first two commands date from building the form. Closing adds three behind them in a fixed
  // order: the form closes, then the style dialog opens, then the styles are saved.
  EXPECT_EQ(queued(), (Texts{"D#Command ShowModal > ElemStyle Properties", "D#Command Delete > ElemStyle Properties",
                             "D#Command Close > ElemStyle Properties", "StyleDialogCmd > Node",
                             "SaveStylesCmd > GraphDiagram"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Close on an element outside any diagram: both messages, and the form still closes.
TEST_F(ElemStyleProperties, CloseOutsideADiagramClosesWithTwoMessages) {
  runOn("make_elemStyle_properties", styleBox);
  // The link is cut after the form was built, so only the Close handler meets the missing diagram.
  DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), styleBox, diagram);
  ui().answerMessage(platform::ButtonOk, u"Error in style_box");
  ui().answerMessage(platform::ButtonOk, u"Error in ok_make_elemStyle_properties");
  handle("ok_make_elemStyle_properties", closeButton());
  EXPECT_EQ(boxTexts(), (Texts{"Error in style_box", "Error in ok_make_elemStyle_properties"}));
  // With Close as the last command, neither the style dialog nor the saving of styles was queued
  // after it.
  EXPECT_EQ(queued().back(), "D#Command Close > ElemStyle Properties");
}

TEST_F(ElemStyleProperties, AnElementWithoutStyleGetsAnEmptyForm) {
  const int32_t bare = nodeOf("elemStyle_type");
  ui().answerMessage(platform::ButtonOk, u"Error in make_elemStyle_properties");
  runOn("make_elemStyle_properties", bare);
  EXPECT_EQ(boxTexts(), Texts{"Error in make_elemStyle_properties"});
  // Compared with the full form, the name row and the button's box are missing; a single empty box
  // is left.
  EXPECT_EQ(componentIds(form()), Texts{"HorizontalBox"});
  EXPECT_EQ(queued().size(), 2u) << "shown and deleted when closed";
}

// Shown by the dialog engine: the user types a name and presses "Close"; the editor's style
// dialog is asked for and cancelled (the host of this program answers nothing), and the name
// stays.
TEST_F(ElemStyleProperties, ACancelledStyleDialogKeepsTheTypedName) {
  main.runtime = platform::runtimeFolder();
  Texts titles;
  // The hook acts as the user inside the Qt dialog while it is shown. A failed assertion in it
  // leaves only the hook, not the test.
  platform::setModalHook([&titles](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // The field opens with "Plain"; without clearing it the typed letters would be added to that
    // name.
    edit->clear();
    for (const QChar key : QString("Bright")) edit->insert(key);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Close") button->click();
    }
  });
  runOn("make_elemStyle_properties", styleBox);
  // Cleared once the form is built, so the calls found below come from working through the queue.
  head::testing::clearRecordedCalls();
  VL_Mavo_Continue();
  // A single title means that the style dialog did not appear as a second Qt dialog; it was only
  // asked of the editor host.
  EXPECT_EQ(titles, Texts{"ElemStyle Properties"});
  EXPECT_EQ(attrOf(style, "caption"), "Bright");
  EXPECT_EQ(attrOf(style, "id"), "Bright");
  const Texts calls = head::testing::recordedCalls();
  // The two requests are searched for one by one, so other calls may be recorded around them.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "VL_Trovi_Continue StyleDialogCmd"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "VL_Trovi_Continue SaveStylesCmd"), calls.end());
  // The deletion queued when the form was built has run by now.
  EXPECT_EQ(objectCount("D#Form"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
