// The Change View dialog shown offscreen by the dialog engine of the runtime folder: it opens on
// the view in force, OK puts the chosen view on the diagram, and every way out leaves no dialog
// object behind.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/dialog_buttons.h"
#include "support/runtime_dialogs.h"
#include "support/view_switching_tool.h"

using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_testing::press;

namespace {

using Texts = std::vector<std::string>;

// One way to leave the dialog and the view it must result in. The action is a plain function
// pointer, so only lambdas without captures fit.
struct ViewChoiceWayOut {
  const char* what;
  std::string chosen;  // in the combo box before leaving; unchanged when empty
  void (*leave)(QDialog& dialog);
  std::string inForce;  // the view in force afterwards
};

// GoogleTest finds this through the namespace of the struct and prints the short name for a
// failing case instead of the raw bytes.
void PrintTo(const ViewChoiceWayOut& wayOut, std::ostream* out) { *out << wayOut.what; }

class ChangeViewShown : public main_testing::RuntimeDialogsTest<main_testing::ViewSwitchingToolTest>, public ::testing::WithParamInterface<ViewChoiceWayOut> {
 protected:
  // Follows the diagram to its ActiveView and on to the View. A missing link at either step gives
  // an empty string, which stands for no view in force.
  std::string viewInForce() const {
    const auto activeViews = partnersOf(diagram, "activeView");
    if (activeViews.empty()) return "";
    const auto views = partnersOf(activeViews.front(), "view");
    return views.empty() ? "" : main_test_kit::attrOf(views.front(), "caption");
  }
};

TEST_P(ChangeViewShown, OpensOnTheViewInForceAndLeavesNoDialogObject) {
  const ViewChoiceWayOut& c = GetParam();
  newView("Print");
  // The view in force is created second, so a dialog that simply opened on the first view would
  // fail.
  const int32_t screen = newView("Screen");
  const int32_t activeView = main_test_kit::createObject("ActiveView");
  main_test_kit::link("GraphDiagram", "activeView", diagram, activeView);
  main_test_kit::link("View", "activeView", screen, activeView);
  std::string opened;
  // Set before changeView runs, because the dialog is modal and the test can only act on it from
  // inside this hook.
  platform::setModalHook([&](QDialog& dialog) {
    QComboBox* box = dialog.findChild<QComboBox*>();
    if (box == nullptr) {
      ADD_FAILURE() << "no combo box";
      // Closes the dialog even on failure, as the modal call would otherwise not return.
      dialog.reject();
      return;
    }
    opened = box->currentText().toStdString();
    // The text must match an item exactly, including the blanks around " - no view - ". For an
    // unknown text findText gives -1, which would clear the selection.
    if (!c.chosen.empty()) box->setCurrentIndex(box->findText(QString::fromStdString(c.chosen)));
    c.leave(dialog);
  });
  run("changeView");
  VL_Mavo_Continue();
  EXPECT_EQ(opened, "Screen");
  EXPECT_EQ(viewInForce(), c.inForce);
  for (const char* dialogClass : {"D#Form", "D#Component", "D#EventHandler", "D#Item", "D#Event"})
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  EXPECT_TRUE(boxTexts().empty());
}

// Cancel and the close box first choose "Print", so "Screen" still being in force shows that the
// choice was dropped.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, ChangeViewShown,
    ::testing::Values(ViewChoiceWayOut{"OK unchanged", "", [](QDialog& d) { press(d, "OK"); }, "Screen"},
                      ViewChoiceWayOut{"OK on another", "Print", [](QDialog& d) { press(d, "OK"); }, "Print"},
                      ViewChoiceWayOut{"OK on no view", " - no view - ", [](QDialog& d) { press(d, "OK"); }, ""},
                      ViewChoiceWayOut{"Cancel", "Print", [](QDialog& d) { press(d, "Cancel"); }, "Screen"},
                      ViewChoiceWayOut{"close box", "Print", [](QDialog& d) { d.close(); }, "Screen"}));

}  // namespace
