// The first tab of the element-type dialog built for a box, line or port type, and the lookup of
// a compartment type by its id.
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// Builds the first tab by calling its procedure directly on a bare tab, without opening the
// dialog, and turns the result into text that can be compared row by row. builtTab() returns the
// tab, rowsOf() walks its components, and collect() with control() writes captions, values and
// handlers of a row into one line. A wrong value, a missing handler or a changed order therefore
// shows as a difference in one line. The type's attributes must be set before builtTab(), as the
// controls are filled while the tab is built.
class TypeDialogFirstTab : public main_testing::TypeDialogTest {
 protected:
  // The tab built for the type on a new tab of its own.
  int32_t builtTab(int32_t elemType) {
    const int32_t tab = createObject("D#Tab");
    // A caption no type produces, so that a tab whose caption was never set can be told from one
    // that was.
    setAttr(tab, "caption", "before");
    // The cursor is opened on the object's actual class, which lets one helper serve box, line and
    // port types.
    procedure<void (*)(T7_Var_2, T7_Var_2)>("make_elemType_property")(
        cursorOn(classNameOf(elemType), elemType), cursorOn("D#Tab", tab));
    return tab;
  }

  // What the user sees of a control and what its handlers run.
  static std::string control(int32_t component) {
    const std::string className = classNameOf(component);
    std::string text = className + " " + attrOf(component, "id");
    // The value is read from a different attribute for each kind of control: text, checked or
    // fileName. Other classes, such as the table, show no value.
    if (className == "D#InputField" || className == "D#ComboBox") text += " =" + attrOf(component, "text");
    // Written as stored: "editable:false" when set, a bare "editable:" when the attribute is
    // empty.
    if (className == "D#ComboBox") text += " editable:" + attrOf(component, "editable");
    if (className == "D#CheckBox") text += " =" + attrOf(component, "checked");
    if (className == "D#Image") text += " =" + attrOf(component, "fileName");
    for (int32_t handler : partnersOf(component, "eventHandler")) {
      text += " " + attrOf(handler, "eventName") + ">" + attrOf(handler, "procedureName");
    }
    return text;
  }
  // Rows and horizontal boxes add nothing of their own and are walked through in order, so nesting
  // does not show. A row with the label "Name" and one field gives "Name | D#InputField caption
  // ...".
  static void collect(int32_t component, std::string& line) {
    const std::string className = classNameOf(component);
    if (className == "D#Label") {
      line += attrOf(component, "caption") + " |";
    } else if (className == "D#Row" || className == "D#HorizontalBox") {
      for (int32_t part : partnersOf(component, "component")) collect(part, line);
    } else {
      // The leading blank stays even without a label before it, which is why the table's expected
      // line starts with a blank.
      line += " " + control(component);
    }
  }
  // One line per component of the tab: its caption, then its controls.
  static Texts rowsOf(int32_t tab) {
    Texts rows;
    // One line per direct component keeps the line's index equal to the component's, which the box
    // test uses to reach the image.
    for (int32_t component : partnersOf(tab, "component")) {
      std::string line;
      collect(component, line);
      rows.push_back(line);
    }
    return rows;
  }
};

TEST_F(TypeDialogFirstTab, ABoxTypeShowsItsBoxRowsAndPopUpTable) {
  setAttr(type("Seed"), "has_occurrences", "true");
  // "1..*" is no whole number, yet the tab shows it as stored: building the row does not check the
  // value.
  setAttr(type("Seed"), "multiplicityConstraint", "1..*");
  const int32_t tab = builtTab(type("Seed"));
  EXPECT_EQ(attrOf(tab, "caption"), "BoxProperties");
  EXPECT_EQ(rowsOf(tab), (Texts{
                             "Name | D#InputField caption =Seed Change>update_treeNode",
                             "Has Occurrences | D#CheckBox has_occurrences =true Change>update_from_checkBox",
                             "Identifying Compartment | D#ComboBox  = editable:false FocusLost>add_delete_identity_link",
                             "Open Properties On Element Create | D#CheckBox openPropertiesOnElementCreate =false "
                             "Change>update_from_checkBox",
                             "Is Stereotypable | D#CheckBox isStereotypable =false Change>update_from_checkBox",
                             "Name For Stereotype Base | D#InputField nameForStereotypeBase = "
                             "FocusLost>update_from_inputField",
                             "Multiplicity | D#InputField multiplicityConstraint =1..* FocusLost>update_from_inputField",
                             "Is Container Mandatory | D#CheckBox isContainerMandatory =false "
                             "Change>update_from_checkBox",
                             "Palette Element Nr | D#InputField  = FocusLost>update_paletteBox_nr",
                             "Palette Element Name | D#InputField  =Seed FocusLost>update_paletteBox_name",
                             "Icon Path | D#Image image = Change>update_paletteBox_icon",
                             "Navigate To Diagram | D#ComboBox  = editable: FocusLost>add_delete_navigate_link",
                             "PopUp |",
                             " D#VTable VTable FocusLost>update_popUpDiagram DeleteButtonClick>delete_table",
                         }));
  // Component 10 is the "Icon Path" row, counted from 0. Its part 1, after the label, is a
  // container whose first component is the image.
  const int32_t image = partnersOf(partnersOf(partnersOf(tab, "component").at(10), "component").at(1), "component").at(0);
  for (const char* size : {"minimumWidth", "minimumHeight", "maximumWidth", "maximumHeight"}) {
    EXPECT_EQ(attrOf(image, size), "50") << size;
  }
  EXPECT_EQ(attrOf(image, "editable"), "true");
  // The table is the tab's last component; its button captions and columns hang on the linked type
  // object, not on the table itself.
  const int32_t tableType = partnersOf(partnersOf(tab, "component").back(), "type").at(0);
  EXPECT_EQ(attrOf(tableType, "insertButtonCaption"), "AddPopUpElement");
  EXPECT_EQ(attrOf(tableType, "deleteButtonCaption"), "DeletePopUpElement");
  Texts columns;
  for (int32_t column : partnersOf(tableType, "column")) columns.push_back(attrOf(column, "caption"));
  EXPECT_EQ(columns, (Texts{"ItemName", "TransformationName", "Nr"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogFirstTab, ALineTypeShowsItsMultiplicitiesAndPaletteLine) {
  // Emptied so that the name field has no caption to show and must fall back to "NewElement".
  setAttr(type("Flow"), "caption", "");
  setAttr(type("Flow"), "endMultiplicityConstraint", "0..1");
  const int32_t tab = builtTab(type("Flow"));
  EXPECT_EQ(attrOf(tab, "caption"), "EdgeProperties");
  const Texts rows = rowsOf(tab);
  // Asserted before the rows are indexed, as the iterator range below would be invalid on a
  // shorter list.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0], "Name | D#InputField caption =NewElement Change>update_treeNode") << "only shown";
  EXPECT_EQ(attrOf(type("Flow"), "caption"), "");
  // Leaves out the first seven rows and the last two, so five of the 14 are compared. The line's
  // palette name is a combo box, where the box type has a text field.
  EXPECT_EQ(Texts(rows.begin() + 7, rows.end() - 2),
            (Texts{
                "Start Multiplicity Constraint | D#InputField startMultiplicityConstraint = "
                "FocusLost>update_from_inputField",
                "End Multiplicity Constraint | D#InputField endMultiplicityConstraint =0..1 "
                "FocusLost>update_from_inputField",
                "Palette Element Nr | D#InputField  = FocusLost>update_paletteLine_nr",
                "Palette Element Name | D#ComboBox  = editable: FocusLost>update_paletteLine_name",
                "Icon Path | D#Image image = Change>update_paletteLine_icon",
            }));
}

// Any class but exactly a box or line type: the common rows, the message, and nothing more.
TEST_F(TypeDialogFirstTab, APortTypeGetsTheCommonRowsOnly) {
  const int32_t port = createObject("PortType");
  setAttr(port, "caption", "Pin");
  ui().answerMessage(platform::ButtonOk, u"Error in make_elemType_property");
  const int32_t tab = builtTab(port);
  EXPECT_EQ(rowsOf(tab).size(), 7u);
  // The caption from builtTab() survives: the refusal comes before the tab is named, but after the
  // seven common rows are added.
  EXPECT_EQ(attrOf(tab, "caption"), "before");
  EXPECT_EQ(ui().messages().size(), 1u);
}

class CompartTypeLookup : public main_testing::TypeDialogTest {
 protected:
  // The role defaults to the one by which an element type owns its compartment types; a nested one
  // needs "subCompartType" passed.
  int32_t addCompartType(int32_t owner, const std::string& id, const char* ownerRole = "compartType") {
    const int32_t compartType = createObject("CompartType");
    setAttr(compartType, "id", id);
    // An owner that is itself a compartment type is linked by its own class's role, anything else
    // by the role of "ElemType".
    link(classNameOf(owner) == "CompartType" ? "CompartType" : "ElemType", ownerRole, owner, compartType);
    return compartType;
  }
  // Gives the id of the object the returned cursor stands on, which is 0 when nothing was found.
  int32_t lookUp(int32_t elemType, const std::string& id) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_compartment_compartType_from_elemType_by_id")(
               cursorOn("ElemType", elemType), id)
        .getCurrentObjID();
  }
};

TEST_F(CompartTypeLookup, FindsTheFirstOwnCompartmentTypeOfTheIdExactly) {
  const int32_t first = addCompartType(type("Seed"), "Label");
  // The same id a second time under the same owner: the lookup must settle on the one linked
  // first.
  addCompartType(type("Seed"), "Label");
  addCompartType(first, "Inner", "subCompartType");
  EXPECT_EQ(lookUp(type("Seed"), "Label"), first);
  const struct {
    int32_t elemType;
    // Four ways to miss: another letter case, an id found only one level down, an id that belongs
    // to another element type, and no element type at all.
    const char* id;
  } misses[] = {{type("Seed"), "label"}, {type("Seed"), "Inner"}, {type("Flow"), "Label"}, {0, "Label"}};
  for (const auto& miss : misses) {
    SCOPED_TRACE(miss.id);
    ui().clear();
    ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_compartType_from_elemType_by_id");
    EXPECT_EQ(lookUp(miss.elemType, miss.id), 0);
    EXPECT_EQ(ui().messages().size(), 1u);
  }
}

}  // namespace
