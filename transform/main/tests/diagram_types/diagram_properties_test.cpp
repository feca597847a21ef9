// The "Diagram Properties" dialog of a "Diagram Type" box of the default tool, run by its
// procedures as the dialog engine runs them: the form's tree, the refusal to build half a form,
// the write-back of a field, the commands of "Close", and a scripted user on the form shown
// offscreen from a pop-up item; the closing of the element-type dialog
// over a box that stands for no type yet; an integer attribute read by name.
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "diagram_types/default_tool_project.h"
#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/dialog_buttons.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::roleId;
using main_test_kit::setAttr;
using main_testing::press;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// A "Diagram Type" box on the specification diagram, active there, with its diagram type and
// the seed type that the project palette offers for it.
class DiagramProperties : public main_testing::DefaultToolTest {
 protected:
  // The chain is walked before the partners are read, since drawing the box leaves queued work
  // behind it. Afterwards the specification is made current and the box selected, because the
  // procedures that run() starts get no argument that names the box. A derived fixture that
  // selects another box only has to call select() again.
  void SetUp() override {
    DefaultToolTest::SetUp();
    box = drawDiagramTypeBox();
    walkChain();
    diagramType = firstPartner(box, "source");
    seedType = firstPartner(box, "target_type");
    makeCurrent(specification);
    select(specification, {box});
  }

  // The procedure is looked up by name and cast to a function without parameters, so this is only
  // for procedures that really take none. One with a parameter needs its own cast, as in
  // generate().
  void run(const char* name) { procedure<void (*)()>(name)(); }
  // As a pop-up item runs it, with the active element, which it does not use.
  void generate() {
    // The procedure takes the cursor by non-const reference, so it has to be a named local: a
    // temporary would not bind.
    T7_Var_2 element = cursorOn("Element", box);
    procedure<void (*)(T7_Var_2&)>("generate_graphDiagram_property_diagram")(element);
  }

  // Gives 0 when there is no form and the first one otherwise. It does not tell one form from
  // several, so a test that needs exactly one checks the count itself.
  static int32_t form() {
    const Ids forms = objectsOf("D#Form");
    return forms.empty() ? 0 : forms.front();
  }

  // Looks only at the direct parts of the container, not at parts of parts, and takes the first
  // with that id. The result is 0 when none has it.
  static int32_t componentWithId(int32_t container, const std::string& id) {
    for (int32_t part : partnersOf(container, "component")) {
      if (attrOf(part, "id") == id) return part;
    }
    return 0;
  }

  // One text per handler, its three names joined by blanks, such as "FocusLost main
  // update_graphDiagramType". Comparing the result with a list of one text therefore also proves
  // that the control has no second handler.
  static Texts handlerOf(int32_t control) {
    Texts shown;
    for (int32_t handler : partnersOf(control, "eventHandler")) {
      shown.push_back(attrOf(handler, "eventName") + " " + attrOf(handler, "transformationName") + " " +
                      attrOf(handler, "procedureName"));
    }
    return shown;
  }

  // A focus-lost event of the field as the engine makes it, then its handler.
  void leaveField(int32_t field) {
    // Events left by an earlier step go first, so that the one made here is the only one the
    // handler can find. It names the field as its source, which is how the handler learns what was
    // edited.
    removeEvents();
    eventOf("D#Event", {{"source", field}});
    run("update_graphDiagramType");
  }

  // Searches the input fields of the whole repository, not those of one form, so it suits tests
  // with a single form open. The two palette fields both have an empty id and cannot be told apart
  // here.
  static int32_t fieldWithId(const std::string& id) {
    for (int32_t field : objectsOf("D#InputField")) {
      if (attrOf(field, "id") == id) return field;
    }
    return 0;
  }

  // Object ids, 0 until SetUp has run. They stay usable after a test cuts a link of the box, which
  // is how the tests can still check the diagram type then.
  int32_t box = 0;
  int32_t diagramType = 0;
  int32_t seedType = 0;
};

// What one row of the "Diagram" tab should show: the label's caption, then the id, text and single
// handler of its input field.
struct RowShape {
  std::string caption;
  std::string fieldId;
  std::string text;
  std::string handler;
};

TEST_F(DiagramProperties, TheFormsTreeInOrder) {
  // These two values are set before the form is built, so the "Orders" and "255" expected below
  // prove that the rows are read from this diagram type and are not fixed texts.
  setAttr(diagramType, "caption", "Orders");
  setAttr(diagramType, "bkgColor", "255");
  generate();
  // The form is only queued for showing. The chain must not be walked in this test, because the
  // "Delete" queued behind "ShowModal" would take away the tree that is examined below.
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  ASSERT_EQ(objectsOf("D#Form").size(), 1u);
  EXPECT_EQ(attrOf(form(), "caption"), "Diagram Properties");
  EXPECT_EQ(attrOf(form(), "id"), "");
  const Ids parts = partnersOf(form(), "component");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(attrOf(parts[0], "id"), "TabContainer");
  const Ids tabs = partnersOf(parts[0], "component");
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(attrOf(tabs[0], "caption"), "Diagram");
  EXPECT_EQ(attrOf(tabs[0], "id"), "tab1");
  EXPECT_EQ(attrOf(tabs[1], "caption"), "EventHandler");
  EXPECT_EQ(attrOf(tabs[1], "id"), "tab2");

  // The first six rows use the attribute's name as the field's id, and the field tests below rely
  // on that to find both the field and the stored value. The two palette rows have no id and
  // handlers of their own.
  const std::vector<RowShape> expected = {
      {"Name", "caption", "Orders", "FocusLost main update_graphDiagramType"},
      {"Layout Mode", "layoutMode", "0", "FocusLost main update_graphDiagramType"},
      {"Layout Algorithm", "layoutAlgorithm", "3", "FocusLost main update_graphDiagramType"},
      {"Background Color", "bkgColor", "255", "FocusLost main update_graphDiagramType"},
      {"Screen Zoom", "screenZoom", "1000", "FocusLost main update_graphDiagramType"},
      {"Print Zoom", "printZoom", "1000", "FocusLost main update_graphDiagramType"},
      {"Palette Element Nr", "", "0", "FocusLost main update_paletteBox_nr"},
      {"Palette Element Name", "", "my new diagram", "FocusLost main update_paletteBox_name"},
  };
  const Ids rows = partnersOf(tabs[0], "component");
  // Eight rows with an input field and one more for the icon, nine in all. The last has another
  // shape and is checked after the loop.
  ASSERT_EQ(rows.size(), expected.size() + 1);
  for (size_t index = 0; index < expected.size(); ++index) {
    SCOPED_TRACE(expected[index].caption);
    // A row has two parts: a container that holds just the label, and the input field itself.
    const Ids rowParts = partnersOf(rows[index], "component");
    ASSERT_EQ(rowParts.size(), 2u);
    const Ids labels = partnersOf(rowParts[0], "component");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(attrOf(labels[0], "caption"), expected[index].caption);
    EXPECT_EQ(classNameOf(rowParts[1]), "D#InputField");
    EXPECT_EQ(attrOf(rowParts[1], "id"), expected[index].fieldId);
    EXPECT_EQ(attrOf(rowParts[1], "text"), expected[index].text);
    EXPECT_EQ(handlerOf(rowParts[1]), Texts{expected[index].handler});
  }
  // The label sits where it does in the other rows, but the second part is a container around an
  // image instead of an input field.
  const Ids iconRow = partnersOf(rows.back(), "component");
  ASSERT_EQ(iconRow.size(), 2u);
  EXPECT_EQ(attrOf(partnersOf(iconRow[0], "component").at(0), "caption"), "Icon Path");
  EXPECT_EQ(attrOf(iconRow[1], "id"), "image_container");
  const Ids images = partnersOf(iconRow[1], "component");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(classNameOf(images[0]), "D#Image");
  EXPECT_EQ(attrOf(images[0], "id"), "image");
  // With minimum and maximum alike, the image keeps a size of 50 by 50 whatever room the form has.
  for (const char* size : {"minimumWidth", "minimumHeight", "maximumWidth", "maximumHeight"}) {
    EXPECT_EQ(attrOf(images[0], size), "50") << size;
  }
  EXPECT_EQ(handlerOf(images[0]), Texts{"Change main update_paletteBox_icon"});

  // Only the table's presence is checked here; its buttons are pressed in the test that shows the
  // form.
  EXPECT_NE(componentWithId(tabs[1], "VTable"), 0) << "the handler table";
  EXPECT_EQ(attrOf(parts[1], "id"), "HorizontalBox");
  const Ids buttons = partnersOf(parts[1], "component");
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(attrOf(buttons[0], "caption"), "Close");
  EXPECT_EQ(attrOf(buttons[0], "id"), "Close");
  EXPECT_EQ(handlerOf(buttons[0]), Texts{"Click main ok_specification_properties"});
  EXPECT_TRUE(ui().messages().empty());
}

// A half-built form would stay in the repository, where the next dialog's "Close" reaches it.
TEST_F(DiagramProperties, WithoutTheDiagramTypeOrTheSeedTypeNoObjectIsMade) {
  // Each pass cuts one link of the box and restores it at the end, so the second pass misses only
  // "source". Without the restoring, it could not show that a missing diagram type alone is enough
  // to refuse the form.
  for (const char* role : {"target_type", "source"}) {
    SCOPED_TRACE(role);
    const int32_t partner = firstPartner(box, role);
    DeleteLink(roleId("Element", role), box, partner);
    ui().answerMessage(platform::ButtonOk, u"Error in generate_graphDiagram_property_diagram");
    generate();
    EXPECT_EQ(objectCount("D#EventSource"), 0);
    EXPECT_TRUE(queuedCommandNames().empty());
    link("Element", role, box, partner);
  }
}

// The first two of the seven commands come from generate(), so those of "Close" have the indexes 2
// to 6. Index 2 refreshes for the specification diagram, index 3 carries the box, and index 6 has
// the form as its receiver.
TEST_F(DiagramProperties, CloseRefreshesTheEditorsAndTheBoxThenClosesTheForm) {
  generate();
  run("ok_specification_properties");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete", "AfterConfigCmd", "OkCmd",
                                         "DefaultStyleCmd", "StyleDialogCmd", "D#Command Close"}));
  const auto commands = main_test_kit::queuedCommands();
  EXPECT_EQ(commands.at(2).graphDiagram, specification);
  EXPECT_EQ(commands.at(3).elements, Ids{box});
  EXPECT_EQ(partnersOf(commands.at(6).id, "receiver"), Ids{form()});
}

// Both commands listed are generate()'s own. The procedure adds none, not even the "Close" of the
// form, once the box has lost its link to the diagram.
TEST_F(DiagramProperties, CloseForAnElementOffAnyDiagramQueuesNothing) {
  generate();
  DeleteLink(roleId("Element", "graphDiagram"), box, specification);
  run("ok_specification_properties");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
}

// One edit: the text typed into the field and the value the diagram type should hold afterwards.
// With a message the text is refused, and the stored value is the one from before the edit.
struct FieldCase {
  const char* fieldId;
  const char* typed;
  const char* stored;
  const char* message;  // none when null
};

// The cases share one form and one diagram type and build on each other, so their order counts.
// The print zoom is still 1000 after the refused "-5" and becomes 750 only in the next case.
TEST_F(DiagramProperties, AFieldWritesItsTextIntoTheDiagramTypeOrKeepsTheOldValue) {
  generate();
  // The text "2000000000" would fit into 32 bits, so it is the range 10 to 9998 that turns it
  // away, while "many" fails as a number. An empty layout algorithm is taken and stored as an
  // empty text.
  const FieldCase cases[] = {
      {"layoutMode", "2", "2", nullptr},
      {"caption", "Orders", "Orders", nullptr},
      {"screenZoom", "many", "1000", "Screen Zoom takes whole numbers from 10 to 9998: \"many\" is not taken."},
      {"screenZoom", "2000000000", "1000",
       "Screen Zoom takes whole numbers from 10 to 9998: \"2000000000\" is not taken."},
      {"printZoom", "-5", "1000", "Print Zoom takes whole numbers from 50 to 9998: \"-5\" is not taken."},
      {"printZoom", "750", "750", nullptr},
      {"layoutAlgorithm", "", "", nullptr},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.fieldId);
    const int32_t field = fieldWithId(c.fieldId);
    ASSERT_NE(field, 0);
    setAttr(field, "text", c.typed);
    // The answer has to be in place before the field is left, because the handler raises its
    // message during that call. An accepted text gets no answer, as no message is expected for it.
    if (c.message) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(c.message));
    leaveField(field);
    EXPECT_EQ(attrOf(diagramType, c.fieldId), c.stored);
    if (c.message) EXPECT_EQ(attrOf(field, "text"), c.stored) << "the field shows the kept value again";
    EXPECT_EQ(objectCount("D#Event"), 0) << "the handled event goes";
  }
}

// A project may hold a number attribute with a text that is no number: the form still opens and
// shows it as stored, so that the user can mend it there; a text the field does not take keeps it.
TEST_F(DiagramProperties, AStoredTextThatIsNoNumberIsShownAndTheFormOpens) {
  // The two texts go straight into the repository, past the check that a field makes when it is
  // left.
  setAttr(diagramType, "layoutMode", "fast");
  setAttr(diagramType, "printZoom", "1..2");
  generate();
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
  const int32_t layoutMode = fieldWithId("layoutMode");
  ASSERT_NE(layoutMode, 0);
  EXPECT_EQ(attrOf(layoutMode, "text"), "fast");
  EXPECT_EQ(attrOf(fieldWithId("printZoom"), "text"), "1..2");
  // The refused "faster" gives way to the stored "fast", although that is no number either: the
  // field goes back to whatever the type holds, without checking it. Only a valid text, the "2"
  // below, replaces it.
  setAttr(layoutMode, "text", "faster");
  ui().answerMessage(platform::ButtonOk, u"Layout Mode takes whole numbers only: \"faster\" is not taken.");
  leaveField(layoutMode);
  EXPECT_EQ(attrOf(diagramType, "layoutMode"), "fast");
  EXPECT_EQ(attrOf(layoutMode, "text"), "fast") << "the field shows the kept value again";
  setAttr(layoutMode, "text", "2");
  leaveField(layoutMode);
  EXPECT_EQ(attrOf(diagramType, "layoutMode"), "2");
  // The one message is that for "faster". Opening the form with two odd texts and taking the "2"
  // both passed silently.
  EXPECT_EQ(ui().messages().size(), 1u);
}

// Two failures with the same message: first there is no event to tell the field, then there is one
// but the box no longer leads to a diagram type. The second needs leaveField(), which makes the
// event anew after removeEvents().
TEST_F(DiagramProperties, AFieldWithoutEventOrDiagramTypeChangesNothing) {
  generate();
  removeEvents();
  ui().answerMessage(platform::ButtonOk, u"Error in update_graphDiagramType");
  run("update_graphDiagramType");
  const int32_t field = fieldWithId("layoutMode");
  setAttr(field, "text", "5");
  DeleteLink(roleId("Element", "source"), box, diagramType);
  ui().answerMessage(platform::ButtonOk, u"Error in update_graphDiagramType");
  leaveField(field);
  EXPECT_EQ(attrOf(diagramType, "layoutMode"), "0");
}

// One read by name. A stored text is first written into the caption, which can hold any text, and
// the attribute named is then read as an integer.
struct IntCase {
  const char* what;
  bool nullObject;
  const char* attribute;
  const char* stored;  // the caption's text, none when null
  int32_t expected;
};

TEST_F(DiagramProperties, AnIntegerAttributeReadByName) {
  // The cast has to repeat the procedure's real signature, with the cursor and the name both
  // passed by value; the compiler cannot check it against a procedure found by name.
  const auto read = procedure<int32_t (*)(T7_Var_2, std::string)>("get_elemType_int_attr_value");
  // Whatever gives no number here, be it an empty value, an empty name or a cursor on no object,
  // reads as 0 without a message. A caller therefore cannot tell these from a stored "0".
  const IntCase cases[] = {
      {"a number", false, "screenZoom", nullptr, 1000},
      {"a negative text", false, "caption", "-7", -7},
      {"an empty value", false, "caption", "", 0},
      {"no name", false, "", nullptr, 0},
      {"no object", true, "screenZoom", nullptr, 0},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) setAttr(diagramType, "caption", c.stored);
    const T7_Var_2 object = c.nullObject ? cursorOn("GraphDiagramType", 0) : cursorOn("GraphDiagramType", diagramType);
    EXPECT_EQ(read(object, c.attribute), c.expected);
  }
  EXPECT_TRUE(ui().messages().empty());
}

// The element-type dialog closed over a box that stands for no type yet.
class BoxPropertiesClose : public DiagramProperties {
 protected:
  // The box gets an element type and a diagram but none of the links to a diagram type or seed
  // type that SetUp reads from the drawn box. That lack is what close_BoxProperties has to
  // recognize.
  int32_t bareBox() const {
    const int32_t bare = createObject("Node");
    link("Element", "elemType", bare, typeById("ElemType", "diagramType"));
    link("Element", "graphDiagram", bare, specification);
    return bare;
  }

  // Start and end may be the same box, which gives a line that hangs on it with both ends.
  int32_t lineBetween(int32_t start, int32_t end) const {
    const int32_t line = createObject("Edge");
    link("Element", "elemType", line, typeById("ElemType", "diagramLine"));
    link("Element", "graphDiagram", line, specification);
    link("Edge", "start", line, start);
    link("Edge", "end", line, end);
    return line;
  }
};

// The three lines touch the bare box with their start, with their end and with both, so the last
// one can be reached from the box in two ways. The line from the drawn box to itself shows that
// lines elsewhere in the diagram stay.
TEST_F(BoxPropertiesClose, ABareBoxGoesWithItsLines) {
  const int32_t bare = bareBox();
  const Ids lines = {lineBetween(bare, box), lineBetween(box, bare), lineBetween(bare, bare)};
  const int32_t kept = lineBetween(box, box);
  // An empty form is enough: the procedure needs one to close and does nothing when there is none.
  createObject("D#Form");
  select(specification, {bare});
  run("close_BoxProperties");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command Close", "OkCmd"}));
  expectGone({bare});
  expectGone(lines);
  expectKept({box, kept});
  EXPECT_EQ(elementsIn(specification), (Ids{box, kept}));
}

// The drawn box is still selected from SetUp. The commands are the same as for a bare box, so only
// the kept objects show the difference.
TEST_F(BoxPropertiesClose, ABoxThatStandsForATypeStays) {
  const int32_t line = lineBetween(box, box);
  createObject("D#Form");
  run("close_BoxProperties");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command Close", "OkCmd"}));
  expectKept({box, line});
}

// The selected box is bare and would be deleted if a form were there, so the missing form alone
// accounts for its staying.
TEST_F(BoxPropertiesClose, WithoutAFormNothingHappens) {
  const int32_t bare = bareBox();
  select(specification, {bare});
  run("close_BoxProperties");
  EXPECT_TRUE(queuedCommandNames().empty());
  expectKept({bare});
}

// No tool names the procedure: the test binds it to a pop-up item of the specification diagram.
class DiagramPropertiesShown : public DiagramProperties {
 protected:
  // The hook captures locals of the test body by reference, and these are gone by now. It is
  // removed first, so that no dialog can call it during the rest of the teardown or in a later
  // test.
  void TearDown() override {
    platform::setModalHook({});
    DiagramProperties::TearDown();
  }

  // Binds the procedure to a new item by name and sends the event of picking it. The dialog comes
  // up only when the test then continues the chain.
  void pickItem() {
    const int32_t item = createObject("PopUpElement");
    setAttr(item, "procedure_name", "generate_graphDiagram_property_diagram");
    dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", item}});
  }

  // The event is delivered directly and handled before the call returns, so no event loop and no
  // real window focus are needed. That also allows the event to live on the stack.
  static void focus(QWidget* control, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
  }
};

TEST_F(DiagramPropertiesShown, LayoutModeEditedAHandlerAddedAndDeletedThenClosed) {
  Texts titles;
  std::vector<size_t> handlerCounts;
  // The hook plays the user while the dialog is open, so it has to be set before the item is
  // picked. A failed ASSERT inside it leaves only the lambda: the remaining steps, with the press
  // on "Close", are then skipped, and the test body goes on.
  platform::setModalHook([&](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    // The field is found by its text, as the first that shows "0". "Palette Element Nr" shows "0"
    // too but comes later in the form, so a new default or another order of rows could make this
    // pick the wrong field.
    QLineEdit* layoutMode = nullptr;
    for (QLineEdit* edit : edits) {
      if (edit->text() == "0" && layoutMode == nullptr) layoutMode = edit;
    }
    ASSERT_NE(layoutMode, nullptr);
    // Setting the text alone writes nothing: it is the loss of focus that runs the handler and
    // brings the "1" into the diagram type.
    focus(layoutMode, QEvent::FocusIn);
    layoutMode->setText("1");
    focus(layoutMode, QEvent::FocusOut);

    auto* table = dialog.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    focus(table, QEvent::FocusIn);
    press(dialog, "AddEventHandler");
    focus(table, QEvent::FocusOut);
    // The count is taken between the two presses, because at the end the added handler is gone
    // again and its having existed could not be seen.
    handlerCounts.push_back(partnersOf(diagramType, "eventHandler").size());
    press(dialog, "DeleteEventHandler");
    handlerCounts.push_back(partnersOf(diagramType, "eventHandler").size());
    press(dialog, "Close");
  });
  pickItem();
  VL_Mavo_Continue();
  EXPECT_EQ(titles, Texts{"Diagram Properties"});
  EXPECT_EQ(attrOf(diagramType, "layoutMode"), "1");
  EXPECT_EQ(handlerCounts, (std::vector<size_t>{1, 0}));
  // The "Delete" queued behind "ShowModal" has run by now, so neither the form with its parts nor
  // an event of the session may be left.
  for (const char* dialogClass : {"D#Form", "D#Component", "D#Event"}) {
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
