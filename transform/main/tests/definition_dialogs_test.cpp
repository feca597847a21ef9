// The rename and deep-delete dialogs as the user meets them: picked from the pop-up menu, shown
// offscreen by the dialog engine, answered by clicks, and gone from the repository afterwards.
#include <functional>

#include <QDialog>
#include <QLineEdit>

#include "platform/path.h"
#include "platform/qt_ui.h"
#include "support/dialog_buttons.h"
#include "support/occurrence_tool.h"

using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_testing::press;

namespace {

using Ids = std::vector<int32_t>;

// Order has occurrences in both diagrams; the dialog engine comes from the runtime folder.
class DefinitionDialogs : public main_testing::OccurrenceToolTest {
 protected:
  // Both elements are named Order and so share one definition. The note is typed into the first
  // only, and the active element is set last, after both have been drawn, since the pop-up items
  // act on it.
  void SetUp() override {
    OccurrenceToolTest::SetUp();
    order = drawNamed("Order", diagram);
    elsewhere = drawNamed("Order", second);
    typeInto(compartmentOf(order, "Note"), "of Order");
    walkChain();
    makeActive(order);
    main.runtime = platform::runtimeFolder();
  }
  void TearDown() override {
    // The hook installed by pickShown() refers to local variables of a call that has already
    // returned. It must be removed before any other dialog can open.
    platform::setModalHook({});
    OccurrenceToolTest::TearDown();
  }

  // The pop-up item picked, its form shown to the script, and the whole chain walked.
  void pickShown(const std::string& caption, const std::function<void(QDialog&)>& script) {
    // The script holds expectations of its own, which would be skipped silently if no dialog
    // opened. This flag turns that case into a failure.
    bool shown = false;
    // The captures are by reference, which is valid only while pickShown() runs. The hook is
    // called from inside callMain() below, and the next pickShown() replaces it.
    platform::setModalHook([&](QDialog& dialog) {
      shown = true;
      script(dialog);
    });
    makeCurrent(diagram);
    eventOf("PopUpElemSelectEvent", {{"popUpElement", popUpItem(caption)}});
    callMain();
    EXPECT_TRUE(shown) << caption;
  }

  // Every class is counted over the whole repository, so this fits only tests that create no
  // dialog objects of their own.
  static void expectNoDialogObjects() {
    for (const char* dialogClass : {"D#Form", "D#Label", "D#TextBox", "D#HorizontalBox", "D#Button",
                                    "D#EventHandler", "D#Event", "D#Command"}) {
      EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
    }
  }

  // The order of drawing matters: the definition lists its occurrences as {order, elsewhere}, and
  // the tests compare that list exactly.
  int32_t order = 0;
  int32_t elsewhere = 0;
};

// The two forms as built, before the engine shows them.
TEST_F(DefinitionDialogs, EachFormHasCancelAndItsDefaultButton) {
  using main_test_kit::attrOf;
  // One row for each form. The shared layout is a first component of the given class, followed by
  // a box with Cancel and then the form's own button.
  struct Form {
    const char* builder;
    const char* caption;
    const char* firstClass;
    const char* button;
    const char* procedure;
  };
  for (const Form& expected :
       {Form{"generate_deep_delete_confirm_form", "Confirm Delete", "D#Label", "Delete All",
             "proceed_delete_all_occurrences"},
        Form{"generate_occurrence_rename_form", "Rename Definition", "D#TextBox", "Rename", "rename_occurrences"}}) {
    const std::string name = expected.builder;
    const bool rename = name == "generate_occurrence_rename_form";
    // The rename form is built from the present name and the delete form takes no argument, so the
    // two builders need different pointer types. Calling one through the other's type would be
    // undefined behavior.
    const int32_t form = rename ? procedure<t7::T7_Var_2 (*)(std::string)>(name)("Order").getCurrentObjID()
                                : procedure<t7::T7_Var_2 (*)()>(name)().getCurrentObjID();
    EXPECT_EQ(attrOf(form, "caption"), expected.caption);
    EXPECT_EQ(attrOf(form, "buttonClickOnClose"), "true");
    const Ids components = partnersOf(form, "component");
    ASSERT_EQ(components.size(), 2u) << name;
    EXPECT_EQ(main_test_kit::classNameOf(components[0]), expected.firstClass);
    if (rename) {
      EXPECT_EQ(attrOf(components[0], "text"), "Order");
    }
    const Ids buttons = partnersOf(components[1], "component");
    ASSERT_EQ(buttons.size(), 2u) << name;
    EXPECT_EQ(attrOf(buttons[0], "caption"), "Cancel");
    EXPECT_EQ(attrOf(buttons[1], "caption"), expected.button);
    // Cancel is linked as the cancel button and the acting button as the default one, in both
    // forms, even though the delete form's default is destructive.
    EXPECT_EQ(partnerOf(form, "cancelButton"), buttons[0]);
    EXPECT_EQ(partnerOf(form, "defaultButton"), buttons[1]);
    EXPECT_EQ(attrOf(partnerOf(buttons[0], "eventHandler"), "procedureName"), "close_active_form");
    EXPECT_EQ(attrOf(partnerOf(buttons[1], "eventHandler"), "procedureName"), expected.procedure);
  }
}

// Both dialogs run in turn on the same repository, so the second pass also shows that the first
// one, once cancelled, left nothing behind that hinders another dialog.
TEST_F(DefinitionDialogs, CancelChangesNothing) {
  for (const char* caption : {"Delete All", "Rename"}) {
    pickShown(caption, [](QDialog& dialog) {
      press(dialog, "Cancel");
      EXPECT_FALSE(dialog.isVisible());
    });
    expectNoDialogObjects();
    EXPECT_EQ(partnersOf(definitionOf(order), "occurrence"), (Ids{order, elsewhere})) << caption;
    EXPECT_EQ(valueOf(compartmentOf(order, "Name")), "Order");
  }
}

// The active element lies in only one diagram, yet both have to end up empty. The definition goes
// as well, since no occurrence is left to refer to it.
TEST_F(DefinitionDialogs, DeleteAllReachesEveryDiagram) {
  pickShown("Delete All", [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Confirm Delete");
    press(dialog, "Delete All");
    EXPECT_FALSE(dialog.isVisible());
  });
  expectNoDialogObjects();
  EXPECT_TRUE(partnersOf(diagram, "element").empty());
  EXPECT_TRUE(partnersOf(second, "element").empty());
  EXPECT_TRUE(definitionsOf("Class").empty());
}

TEST_F(DefinitionDialogs, RenamingIntoAnExistingDefinitionJoinsIt) {
  const int32_t invoice = drawNamed("Invoice", second);
  typeInto(compartmentOf(invoice, "Note"), "of Invoice");
  // The rename has to start from Order, not from Invoice, which was drawn after it.
  makeActive(order);
  pickShown("Rename", [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Rename Definition");
    auto* name = dialog.findChild<QLineEdit*>();
    // A fatal assertion inside the lambda leaves only the lambda, not the test. It keeps the null
    // pointer from being used below, while the checks after pickShown() still run.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Order");
    name->setText("Invoice");
    press(dialog, "Rename");
    EXPECT_FALSE(dialog.isVisible());
  });
  expectNoDialogObjects();
  // The joining occurrences are appended behind the one already there, and both of Order's move
  // although only one was active.
  EXPECT_EQ(partnersOf(definitionOf(invoice), "occurrence"), (Ids{invoice, order, elsewhere}));
  // The existing definition's values win: the note was "of Order" and becomes "of Invoice", also
  // in the other diagram.
  EXPECT_EQ(valueOf(compartmentOf(elsewhere, "Note")), "of Invoice");
  // Order's old definition is left without occurrences and has to disappear, so a single one
  // remains.
  EXPECT_EQ(definitionsOf("Class"), Ids{definitionOf(invoice)});
}

// Another form made earlier, with a text box first, is not where the new name is read.
TEST_F(DefinitionDialogs, TheNameIsReadFromThePressedButtonsForm) {
  // Reading the first text box in the repository would give "Elsewhere" as the new name. The older
  // form is never shown; it exists only to be found by mistake.
  const int32_t older = main_test_kit::createObject("D#Form");
  const int32_t otherText = main_test_kit::createObject("D#TextBox");
  main_test_kit::setAttr(otherText, "text", "Elsewhere");
  main_test_kit::link("D#Container", "component", older, otherText);
  pickShown("Rename", [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->setText("Invoice");
    press(dialog, "Rename");
  });
  EXPECT_EQ(valueOf(compartmentOf(order, "Name")), "Invoice");
  EXPECT_EQ(valueOf(compartmentOf(elsewhere, "Name")), "Invoice");
  // The one form left is the older one made by this test, so the dialog's own form has been
  // deleted. For the same reason expectNoDialogObjects() cannot be used here.
  EXPECT_EQ(objectCount("D#Form"), 1);
}

TEST_F(DefinitionDialogs, AnEmptyNameIsRefusedAndTheFormStaysOpen) {
  pickShown("Rename", [this](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->setText("");
    // The answer has to be queued before the press, because the message box opens while the click
    // is being handled.
    ui().answerMessage(platform::ButtonOk, u"");
    press(dialog, "Rename");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The name of a definition cannot be empty."});
    EXPECT_TRUE(dialog.isVisible());
    // The refusal leaves the form open, so the script has to close it with Cancel for the dialog
    // to end and its objects to be removed.
    press(dialog, "Cancel");
  });
  expectNoDialogObjects();
  EXPECT_EQ(valueOf(compartmentOf(order, "Name")), "Order");
  EXPECT_EQ(partnersOf(definitionOf(order), "occurrence"), (Ids{order, elsewhere}));
}

TEST_F(DefinitionDialogs, AnUnchangedNameChangesNothing) {
  // The id is kept from before the dialog, so that deleting the definition and making an equal one
  // would be noticed. The name Order already has a definition, namely this one, and it must not be
  // joined to itself.
  const int32_t definition = definitionOf(order);
  pickShown("Rename", [](QDialog& dialog) { press(dialog, "Rename"); });
  expectNoDialogObjects();
  EXPECT_EQ(definitionOf(order), definition);
  EXPECT_EQ(partnersOf(definition, "occurrence"), (Ids{order, elsewhere}));
}

}  // namespace
