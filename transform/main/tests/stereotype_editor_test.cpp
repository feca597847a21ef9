// "Stereotype Properties" on a box of a diagram-type diagram: the dialog filled from the
// stereotype a stereotype box stands for, or empty on any other box; OK creating a stereotype
// with its style, box and line, or renaming one; refusals that change nothing; Cancel.
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/style_editor_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// The position in this list gives each attribute its seed value in SetUp, from 1 for shapeCode to
// 14 for height. The creation test walks the same list to compare the new style with baseStyle, so
// an attribute added here is both seeded and checked.
constexpr const char* kLook[] = {"shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength",
                                 "bkgColor",  "lineColor",  "picture",   "picWidth",   "picHeight",
                                 "picPos",    "picStyle",   "width",     "height"};

// Adds a styled base box and short cuts into the dialog's component tree. A test runs open()
// first, then edits the name field and rows as a user would, then runs ok(). The helpers find the
// dialog through form(), so they need an open one.
class StereotypeEditor : public main_testing::StyleEditorTest {
 protected:
  void SetUp() override {
    StyleEditorTest::SetUp();
    baseStyle = createObject("NodeStyle");
    int value = 1;
    // Distinct numbers make a copy into the wrong attribute visible: lineWidth holds 3 and
    // dashLength 4, so a swap of the two fails the comparison.
    for (const char* attribute : kLook) setAttr(baseStyle, attribute, std::to_string(value++));
    // Replaces the 8 the loop has just stored, so this line has to stay after it.
    setAttr(baseStyle, "picture", "seed.bmp");
    // Lies outside kLook on purpose: the creation test expects the new style to have no alignment,
    // which proves something only if the base style has one.
    setAttr(baseStyle, "alignment", "2");
    link("Element", "elemStyle", box, baseStyle);
    // Gives the base type a value that the creation test then expects to find on the new
    // stereotype.
    setAttr(type("Seed"), "openPropertiesOnElementCreate", "true");
  }

  // The procedure reads the active element; a double click hands it the clicked one besides.
  void open() { runOn("stereotype_BoxProperties", box); }
  // Goes by position: the form's first component is the name row, and its second child is the
  // field, after the label. Another order of components in the dialog would make this return the
  // wrong object.
  static int32_t nameField() { return partnersOf(partnersOf(form(), "component").at(0), "component").at(1); }
  static int32_t table() { return component(form(), "VTable"); }
  // Relies on the button row being the last component of the form.
  static int32_t buttonBox() { return partnersOf(form(), "component").back(); }
  // A row as the insert button adds it, with the value typed into its cell.
  static int32_t addRow(const std::string& value, bool deleted = false) {
    const int32_t row = createObject("D#VTableRow");
    setAttr(row, "inserted", "true");
    // The flag is written either way, so a row that stays carries an explicit "false" and not an
    // unset attribute.
    setAttr(row, "deleted", deleted ? "true" : "false");
    link("D#VTable", "vTableRow", table(), row);
    const int32_t cell = createObject("D#VTableCell");
    setAttr(cell, "value", value);
    link("D#VTableRow", "vTableCell", row, cell);
    return row;
  }
  // Reads the first cell of each row in link order and does not look at the deleted flag, so rows
  // marked deleted are listed too. A row without a cell makes at(0) throw.
  static Texts rowValues() {
    Texts values;
    for (int32_t row : partnersOf(table(), "vTableRow")) {
      values.push_back(attrOf(partnersOf(row, "vTableCell").at(0), "value"));
    }
    return values;
  }
  // Calls the handler with the OK button as its source, by the name that the first test checks on
  // the button's Click event.
  void ok() { handle("new_StereoType", component(buttonBox(), "OK")); }
  // A stereotype of Seed drawn as its stereotype box, which is made active.
  int32_t stereotypeBoxOf(const std::string& name, const std::string& taggedValues) {
    const int32_t stereotype = createObject("NodeType");
    setAttr(stereotype, "id", name);
    setAttr(stereotype, "taged_values", taggedValues);
    link("ElemType", "stereoType", type("Seed"), stereotype);
    const int32_t style = createObject("NodeStyle");
    // The style carries the stereotype's name as its id, which lets the rename test see that both
    // are renamed together.
    setAttr(style, "id", name);
    const int32_t stereotypeBox = nodeOf("stereotypeBox");
    link("Element", "target_type", stereotypeBox, stereotype);
    link("Element", "elemStyle", stereotypeBox, style);
    // The dialog procedure reads the active element, so without this step open() would work on
    // whichever box was active before.
    makeActive(stereotypeBox);
    return stereotypeBox;
  }
  // The commands queued after the dialog's own.
  static Texts queuedByOk() {
    // Opening the dialog queues exactly two commands, ShowModal and Delete, and these are skipped.
    // Call this only after a successful open(): with fewer than two commands queued, the start
    // would lie beyond the end of the list.
    const Texts all = queued();
    return Texts(all.begin() + 2, all.end());
  }

  int32_t baseStyle = 0;
};

TEST_F(StereotypeEditor, OnAnOrdinaryBoxTheDialogStartsEmpty) {
  open();
  ASSERT_NE(form(), 0);
  EXPECT_EQ(attrOf(form(), "caption"), "Stereotype Properties");
  EXPECT_EQ(attrOf(nameField(), "text"), "");
  EXPECT_EQ(componentIds(partnersOf(form(), "component").at(0)), (Texts{"", ""})) << "the label, then the field";
  ASSERT_NE(table(), 0);
  EXPECT_TRUE(rowValues().empty());
  const int32_t tableType = partnersOf(table(), "type").at(0);
  EXPECT_EQ(attrOf(tableType, "insertButtonCaption"), "AddTaggedValue");
  EXPECT_EQ(attrOf(tableType, "deleteButtonCaption"), "DeleteTaggedValue");
  EXPECT_TRUE(partnersOf(table(), "eventHandler").empty()) << "the engine's own buttons do all";
  const int32_t okButton = component(buttonBox(), "OK");
  const int32_t cancel = component(buttonBox(), "Cancel");
  EXPECT_EQ(partnersOf(form(), "defaultButton"), Ids{okButton});
  EXPECT_EQ(handlerOf(okButton, "Click"), "new_StereoType");
  EXPECT_EQ(handlerOf(cancel, "Click"), "close_form");
  // Both commands are queued by the opening itself, with the Delete behind the ShowModal.
  // queuedByOk() depends on there being these two.
  EXPECT_EQ(queued(),
            (Texts{"D#Command ShowModal > Stereotype Properties", "D#Command Delete > Stereotype Properties"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(StereotypeEditor, OnAStereotypeBoxItShowsTheStereotype) {
  struct Case {
    const char* taggedValues;
    Texts rows;
  };
  // The cases fix how the stored text is split at commas. "a,,b" gives three rows with an empty
  // one in the middle, "a," gives a single row because nothing follows the last comma, and an
  // empty text gives no rows.
  for (const Case& shown : {Case{"a,,b", {"a", "", "b"}}, Case{"a,", {"a"}}, Case{"", {}}}) {
    SCOPED_TRACE(shown.taggedValues);
    stereotypeBoxOf("Urgent", shown.taggedValues);
    open();
    EXPECT_EQ(attrOf(nameField(), "text"), "Urgent");
    EXPECT_EQ(rowValues(), shown.rows);
    // Removes this round's dialog so that form() finds the new one in the next round.
    DeleteObjectHard(form());
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(StereotypeEditor, WithoutAnActiveElementThereIsNoDialog) {
  // Taking every element out of the collection leaves the procedure no active element to read,
  // though the box itself still exists.
  for (int32_t active : partnersOf(collection, "element")) {
    DeleteLink(main_test_kit::roleId("Collection", "element"), collection, active);
  }
  // The answer has to be registered before open(), because the message box comes up while the
  // procedure runs.
  ui().answerMessage(platform::ButtonOk, u"Error in stereotype_BoxProperties!");
  open();
  EXPECT_EQ(boxTexts(), Texts{"Error in stereotype_BoxProperties!"});
  // Not even a part of the form is left behind, and the empty queue below shows that nothing would
  // be shown later either.
  EXPECT_EQ(objectCount("D#Component"), 0);
  EXPECT_TRUE(queued().empty());
}

TEST_F(StereotypeEditor, OkOnABoxCreatesTheStereotypeWithItsStyleBoxAndLine) {
  const int32_t types = objectCount("NodeType");
  open();
  setAttr(nameField(), "text", "Urgent");
  // Four rows go in and three count: the deleted one is left out, and "x", an empty value and "y"
  // join to "x,,y". The empty value is kept because it holds a place between two commas.
  addRow("gone", true);
  addRow("x");
  addRow("");
  addRow("y");
  ok();
  ASSERT_EQ(objectCount("NodeType"), types + 1);
  const int32_t stereotype = partnersOf(type("Seed"), "stereoType").at(0);
  EXPECT_EQ(attrOf(stereotype, "id"), "Urgent");
  EXPECT_EQ(attrOf(stereotype, "caption"), "Urgent");
  EXPECT_EQ(attrOf(stereotype, "taged_values"), "x,,y") << "a deleted row is not stored";
  EXPECT_EQ(attrOf(stereotype, "isStereotypable"), "true");
  EXPECT_EQ(attrOf(stereotype, "openPropertiesOnElementCreate"), "true");
  EXPECT_EQ(partnersOf(stereotype, "graphDiagramType"), partnersOf(type("Seed"), "graphDiagramType"));

  const Ids styles = partnersOf(stereotype, "elemStyle");
  ASSERT_EQ(styles.size(), 1u);
  const int32_t style = styles[0];
  EXPECT_EQ(attrOf(style, "id"), "Urgent");
  EXPECT_EQ(attrOf(style, "caption"), "Urgent");
  for (const char* attribute : kLook) EXPECT_EQ(attrOf(style, attribute), attrOf(baseStyle, attribute)) << attribute;
  EXPECT_EQ(attrOf(style, "alignment"), "") << "no other attribute is copied";
  // The style must be listed by the stereotype box type as well as by the stereotype, and it is
  // expected as the last entry there.
  EXPECT_EQ(partnersOf(type("stereotypeBox"), "elemStyle").back(), style);

  const Ids stereotypeBoxes = elementsOf("stereotypeBox");
  ASSERT_EQ(stereotypeBoxes.size(), 1u);
  const int32_t made = stereotypeBoxes[0];
  EXPECT_EQ(partnerOf(made, "target_type"), stereotype);
  EXPECT_EQ(styleOf(made), style);
  EXPECT_TRUE(partnersOf(made, "compartment").empty());
  const Ids lines = elementsOf("stereotypeLine");
  ASSERT_EQ(lines.size(), 1u);
  // The line runs from the base box to the new stereotype box, so swapped ends fail here.
  EXPECT_EQ(partnerOf(lines[0], "start"), box);
  EXPECT_EQ(partnerOf(lines[0], "end"), made);
  // The comparison covers order as well as content. Eight commands follow the two from opening,
  // and the dialog's Close comes last, after the commands for the new box and line.
  EXPECT_EQ(queuedByOk(), (Texts{"AfterConfigCmd > GraphDiagram", "OkCmd > Node", "OkCmd > Edge",
                                 "ActiveElementCmd > Edge", "OkCmd > Edge", "ActiveElementCmd > Node",
                                 "StyleDialogCmd > Node", "D#Command Close > Stereotype Properties"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(StereotypeEditor, OkOnAStereotypeBoxRenamesIt) {
  const int32_t stereotypeBox = stereotypeBoxOf("Urgent", "a,b");
  const int32_t stereotype = partnerOf(stereotypeBox, "target_type");
  const int32_t types = objectCount("NodeType");
  const int32_t elements = objectCount("Element");
  open();
  setAttr(nameField(), "text", "Critical");
  // The stored "a,b" opened as two rows. Marking the first deleted and adding "c" leaves "b,c",
  // which shows that old rows come before added ones.
  setAttr(partnersOf(table(), "vTableRow").at(0), "deleted", "true");
  addRow("c");
  ok();
  EXPECT_EQ(attrOf(stereotype, "id"), "Critical");
  EXPECT_EQ(attrOf(stereotype, "caption"), "Critical");
  EXPECT_EQ(attrOf(stereotype, "taged_values"), "b,c");
  EXPECT_EQ(attrOf(styleOf(stereotypeBox), "id"), "Critical");
  EXPECT_EQ(attrOf(styleOf(stereotypeBox), "caption"), "Critical");
  // Unchanged counts prove that the existing stereotype was edited in place and that no second box
  // or line was drawn.
  EXPECT_EQ(objectCount("NodeType"), types);
  EXPECT_EQ(objectCount("Element"), elements);
  // Compared with creation, AfterConfigCmd and the Edge commands are absent, since a rename makes
  // no type and no line.
  EXPECT_EQ(queuedByOk(), (Texts{"OkCmd > Node", "ActiveElementCmd > Node", "StyleDialogCmd > Node",
                                 "D#Command Close > Stereotype Properties"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(StereotypeEditor, ALongNameAndValueAreStoredWhole) {
  // Both lengths exceed 256 characters, so a fixed buffer of that size anywhere between the dialog
  // and the repository would cut the text.
  const std::string name(300, 'n');
  const std::string value(500, 'v');
  open();
  setAttr(nameField(), "text", name);
  addRow(value);
  ok();
  const int32_t stereotype = partnersOf(type("Seed"), "stereoType").at(0);
  EXPECT_EQ(attrOf(stereotype, "id"), name);
  EXPECT_EQ(attrOf(stereotype, "taged_values"), value);
  EXPECT_TRUE(ui().messages().empty());
}

// One way for OK to be refused. The expected messages serve twice: as the boxes to be answered and
// as the texts to be compared, in the order they appear.
struct Refused {
  const char* what;
  const char* name;
  Texts rows;
  const char* missingType;  // renamed away, none when empty
  bool baseWithoutStyle;
  Texts messages;
};

// GoogleTest finds this overload by argument lookup and prints the label for a failing case in
// place of the raw bytes of the struct.
void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.what; }

class StereotypeRefusals : public StereotypeEditor, public testing::WithParamInterface<Refused> {};

// Each leaves the tool definition as it was and the dialog open.
TEST_P(StereotypeRefusals, NothingIsMadeAndTheDialogStaysOpen) {
  const Refused& refused = GetParam();
  // Renaming the type makes the lookup by name fail while the object stays in the repository. The
  // pointer is dereferenced unchecked, so a case without a missing type passes an empty string and
  // never null.
  if (*refused.missingType != '\0') setAttr(type(refused.missingType), "id", "gone");
  if (refused.baseWithoutStyle) DeleteLink(main_test_kit::roleId("Element", "elemStyle"), box, baseStyle);
  open();
  setAttr(nameField(), "text", refused.name);
  for (const std::string& value : refused.rows) addRow(value);
  // Counted after the dialog is open and filled, so that a difference can come only from OK.
  const int32_t types = objectCount("ElemType");
  const int32_t styles = objectCount("ElemStyle");
  const int32_t elements = objectCount("Element");
  // Each expected message needs its own answer, registered before OK runs. The cases with a
  // missing type show two boxes in a row.
  for (const std::string& text : refused.messages) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text));
  ok();
  EXPECT_EQ(boxTexts(), refused.messages);
  EXPECT_EQ(objectCount("ElemType"), types);
  EXPECT_EQ(objectCount("ElemStyle"), styles);
  EXPECT_EQ(objectCount("Element"), elements);
  EXPECT_TRUE(partnersOf(type("Seed"), "stereoType").empty());
  // With no Close command queued, the dialog stays open and the user can correct the input.
  EXPECT_TRUE(queuedByOk().empty());
}

// A comma is refused because it separates the stored values: "a,,b" typed into one row would come
// back as the three rows "a", "" and "b". The first case puts a valid "x" ahead of it, and the
// message names only the offending value.
INSTANTIATE_TEST_SUITE_P(
    Cases, StereotypeRefusals,
    testing::Values(
        Refused{"comma inside", "Urgent", {"x", "a,,b"}, "", false, {"A tagged value may not hold a comma: \"a,,b\"."}},
        Refused{"comma at the end", "Urgent", {"a,"}, "", false, {"A tagged value may not hold a comma: \"a,\"."}},
        Refused{"comma at the start", "Urgent", {",a"}, "", false, {"A tagged value may not hold a comma: \",a\"."}},
        Refused{"empty name", "", {"x"}, "", false, {"A stereotype needs a name."}},
        Refused{"no stereotype box type", "Urgent", {}, "stereotypeBox", false,
                {"getElemTypeByName Error.", "Error in new_StereoType"}},
        Refused{"no stereotype line type", "Urgent", {}, "stereotypeLine", false,
                {"getElemTypeByName Error.", "Error in new_StereoType"}},
        Refused{"a base box without style", "Urgent", {}, "", true, {"Error in new_StereoType"}}),
    [](const testing::TestParamInfo<Refused>& info) {
      std::string name = info.param.what;
      // GoogleTest allows only letters, digits and underscores in these names, so "comma inside"
      // becomes "comma_inside". The labels must also stay distinct, since duplicate names are
      // rejected.
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

// Cancel closes, whatever was typed, and leaves the active box even when it stands for no type.
TEST_F(StereotypeEditor, CancelOnlyCloses) {
  // The box has no target_type link, so this also shows that Cancel leaves such a box alone.
  const int32_t untyped = nodeOf("Seed");
  makeActive(untyped);
  open();
  setAttr(nameField(), "text", "Urgent");
  addRow("x");
  const int32_t types = objectCount("ElemType");
  handle("close_form", component(buttonBox(), "Cancel"));
  // Close is the only command beyond the two from opening, so Cancel queues no redraw.
  EXPECT_EQ(queuedByOk(), Texts{"D#Command Close > Stereotype Properties"});
  EXPECT_EQ(ObjectExists(untyped), 1);
  EXPECT_EQ(objectCount("ElemType"), types);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
