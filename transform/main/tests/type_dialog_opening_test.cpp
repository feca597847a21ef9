// The element-type dialog opened on a box or line of a tool definition's diagram: the form as
// the dialog's handlers find it, queued to be shown and deleted; the box's name compartment held
// apart while the form is open; every failing lookup before anything is taken off the box.
#include <map>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Opens the dialog on prepared elements and checks the form, the command queue and the state of
// the name compartment. The public methods each break one link the opening relies on and must run
// before openDialog(); parameterized tests call them through member pointers. formLines() flattens
// the form into text for one comparison. held() and onItsBox() describe the two states of a name
// compartment: taken off its element with its style parked, or attached as before.
// holdingAssociation() is checked beside them, because it can be there although nothing was taken
// off.
class TypeDialogOpening : public main_testing::TypeDialogTest {
 public:
  // Tool data that the opening cannot go on with, or that gives no name to hold.
  void withoutEditedType() { DeleteLink(main_test_kit::roleId("Element", "target_type"), box, type("Seed")); }
  // An element has two types here: elemType is its own, "diagramType" for the box, and target_type
  // is the one the dialog edits, "Seed". This breaks the first, withoutEditedType() the second.
  void withoutOwnType() { DeleteLink(main_test_kit::roleId("Element", "elemType"), box, type("diagramType")); }
  void outsideDiagrams() { DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), box, diagram); }
  // The new node has no diagram type as its source, which is what makes the lookup fail; a node
  // that has one opens the form, as a later test shows.
  void detailedByAPlainElement() { link("GraphDiagram", "source", diagram, createObject("Node")); }
  void withoutNameCompartType() {
    DeleteLink(main_test_kit::roleId("ElemType", "compartType"), type("diagramType"), nameType);
  }
  void withoutNameStyle() { DeleteLink(main_test_kit::roleId("CompartType", "compartStyle"), nameType, nameStyle); }
  void withoutNameCompartment() {
    // The compartment stays on the box but changes to a new type, so looking for one of the name
    // type finds none.
    DeleteLink(main_test_kit::roleId("Compartment", "compartType"), nameCompartment, nameType);
    link("Compartment", "compartType", nameCompartment, createObject("CompartType"));
  }

 protected:
  // One line per component down from the container, tabs not entered: depth, class, id, caption
  // of the classes that have one, then each handler as "event>procedure".
  static void describe(int32_t component, int depth, Texts& lines) {
    const std::string className = classNameOf(component);
    std::string line = std::to_string(depth) + " " + className + " " + attrOf(component, "id");
    // Only these classes have their caption read; for the rest the line goes straight from the id
    // to the handlers.
    if (className == "D#Form" || className == "D#Tab" || className == "D#Button") {
      line += " \"" + attrOf(component, "caption") + "\"";
    }
    for (int32_t handler : partnersOf(component, "eventHandler")) {
      line += " " + attrOf(handler, "eventName") + ">" + attrOf(handler, "procedureName");
    }
    lines.push_back(line);
    // The tab's own line is already written, so its presence and order are compared while its
    // contents are left out.
    if (className == "D#Tab") return;
    // A component comes before its parts, one level deeper, so the expected list reads from the
    // top of the form down.
    for (int32_t part : partnersOf(component, "component")) describe(part, depth + 1, lines);
  }
  static Texts formLines() {
    Texts lines;
    // No form gives an empty list instead of a walk from object 0.
    if (form() != 0) describe(form(), 0, lines);
    return lines;
  }

  // All three must hold: no element, no ordinary style, and the style kept under
  // specialCompartStyle, from where closing can bring it back.
  bool held(int32_t compartment) const {
    return partnersOf(compartment, "element").empty() && partnersOf(compartment, "compartStyle").empty() &&
           partnersOf(compartment, "specialCompartStyle") == Ids{nameStyle};
  }
  // Compares whole lists, so a second element or a doubled style link counts as not in place.
  bool onItsBox(int32_t compartment, int32_t element) const {
    return partnersOf(compartment, "element") == Ids{element} &&
           partnersOf(compartment, "compartStyle") == Ids{nameStyle};
  }
};

TEST_F(TypeDialogOpening, TheFormIsBuiltAsItsHandlersFindIt) {
  openDialog(box);
  EXPECT_EQ(formLines(), (Texts{
                             "0 D#Form Box Properties \"Box Properties\"",
                             "1 D#HorizontalBox HorizontalBox",
                             "2 D#VerticalBox VerticalBox",
                             "3 D#Tree Tree TreeNodeSelect>selected_treeNode_change TreeNodeMove>tree_node_change",
                             "3 D#HorizontalBox HorizontalBox",
                             "4 D#Button AddChild \"AddChild\" Click>add_Node_Dinamic",
                             "4 D#Button DeleteChild \"DeleteChild\" Click>delete_treeNode",
                             "2 D#TabContainer TabContainer TabChange>refresh_tab",
                             "3 D#Tab tab1 \"BoxProperties\"",
                             "3 D#Tab tab2 \"Mapping\"",
                             "3 D#Tab tab3 \"Transformations\"",
                             "3 D#Tab tab4 \"UniversalTransformations\"",
                             "1 D#HorizontalBox HorizontalBox",
                             "2 D#Button Style \"Style\" Click>open_style_box",
                             "2 D#Button Close \"Close\" Click>close_property",
                         }));
  const int32_t shown = form();
  for (const auto& [attribute, value] : std::map<std::string, std::string>{
           {"minimumWidth", "400"}, {"minimumHeight", "450"}, {"horizontalAlignment", "-1"}, {"verticalAlignment", "0"}}) {
    EXPECT_EQ(attrOf(shown, attribute), value) << attribute;
  }
  EXPECT_EQ(attrOf(tree(), "draggableNodes"), "true");
  // Both rows of the form have the id "HorizontalBox", so the lower one is taken by position, as
  // the last component.
  const int32_t lowerRow = partnersOf(shown, "component").back();
  const Ids footButtons = partnersOf(lowerRow, "component");
  EXPECT_EQ(partnersOf(shown, "defaultButton"), footButtons) << "Style, then Close";
  EXPECT_EQ(partnersOf(shown, "cancelButton"), Ids{footButtons.back()}) << "every way out runs Close";
  // Here the id leads to the upper row, the one that contains the "VerticalBox"; the tree's
  // buttons are the last part of that.
  const int32_t treeButtons = partnersOf(component(component(shown, "HorizontalBox"), "VerticalBox"), "component").back();
  for (int32_t button : partnersOf(treeButtons, "component")) EXPECT_EQ(attrOf(button, "transf_name"), "");
  // Deleting starts switched off, since the form opens with no node chosen by the user.
  EXPECT_EQ(attrOf(component(treeButtons, "DeleteChild"), "enabled"), "false");
  const Ids roots = partnersOf(tree(), "treeNode");
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(attrOf(roots[0], "text"), "Seed");
  // The single root carries the edited type itself, not the box that was opened.
  EXPECT_EQ(partnersOf(roots[0], "typeWithMapping"), Ids{type("Seed")});
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogOpening, ALineOfTheSpecificationDiagramOpensAsByItsDoubleClick) {
  const auto open = procedure<void (*)(t7::T7_Var_2&)>("newBox_Box_diagramType");
  // The procedure takes its cursor by reference, so a named variable is needed; a temporary would
  // not bind.
  t7::T7_Var_2 cursor = cursorOn("Edge", line);
  open(cursor);
  EXPECT_EQ(attrOf(form(), "caption"), "Line Properties");
  EXPECT_EQ(attrOf(tab("tab1"), "caption"), "EdgeProperties");
  // Opening a line must not touch the name compartment of the box on the same diagram.
  EXPECT_TRUE(onItsBox(nameCompartment, box));
  EXPECT_FALSE(holdingAssociation());
}

// The classes of element and edited type vary independently, so the table can show which of the
// two decides what.
struct KindCase {
  const char* elementClass;
  const char* editedType;
  const char* formName;
  bool holdsName;
};

class TypeDialogKinds : public TypeDialogOpening, public ::testing::WithParamInterface<KindCase> {};

// The form's name follows the element's class, the holding of the name its type's class.
TEST_P(TypeDialogKinds, FormNameAndNameCompartment) {
  const KindCase& c = GetParam();
  const int32_t element = createObject(c.elementClass);
  // These three links are what the opening looks up: the element's own type, its diagram and the
  // type it edits.
  link("Element", "elemType", element, type("diagramType"));
  link("Element", "graphDiagram", element, diagram);
  link("Element", "target_type", element, type(c.editedType));
  const int32_t compartment = createObject("Compartment");
  link("Element", "compartment", element, compartment);
  link("Compartment", "compartType", compartment, nameType);
  // With its type and style linked, the compartment matches the box's name compartment, so a case
  // that holds nothing does so because of the edited type alone.
  link("Compartment", "compartStyle", compartment, nameStyle);
  openDialog(element);
  EXPECT_EQ(attrOf(form(), "caption"), c.formName);
  EXPECT_EQ(attrOf(form(), "id"), c.formName);
  EXPECT_EQ(held(compartment), c.holdsName);
  // Checked as well as held(), so that a half-detached compartment, being neither, is caught. For
  // "Node" with "Flow" the form is "Box Properties" and the compartment stays on its element.
  EXPECT_EQ(onItsBox(compartment, element), !c.holdsName);
  EXPECT_EQ(holdingAssociation(), c.holdsName);
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(ElementAndTypeClasses, TypeDialogKinds,
                         ::testing::Values(KindCase{"Node", "Seed", "Box Properties", true},
                                           KindCase{"Edge", "Flow", "Line Properties", false},
                                           KindCase{"Node", "Flow", "Box Properties", false},
                                           KindCase{"Edge", "Seed", "Line Properties", true}));

struct SpoiltCase {
  const char* what;
  // Called on the running test object itself, so the broken link belongs to the same repository
  // the dialog then opens on.
  void (TypeDialogOpening::*spoil)();
  // Null means that no message is expected where this field is read; the failed-lookup tests do
  // not read it, as their message is the same for all cases.
  const char16_t* message;
};

// Found by GoogleTest when it prints a parameter; without it the struct would appear as raw bytes
// in test output.
void PrintTo(const SpoiltCase& c, std::ostream* out) { *out << c.what; }

class TypeDialogFailedLookups : public TypeDialogOpening, public ::testing::WithParamInterface<SpoiltCase> {};

// A failed lookup ends the opening with its message before the box loses its name: no form, no
// command.
TEST_P(TypeDialogFailedLookups, OpenNothingAndKeepTheName) {
  (this->*GetParam().spoil)();
  ui().answerMessage(platform::ButtonOk, u"Error in l2Click_BoxProperties!");
  openDialog(box);
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(form(), 0);
  // Not even the form's deletion may be queued, as there is no form for it to act on.
  EXPECT_TRUE(queuedCommandNames().empty());
  EXPECT_TRUE(onItsBox(nameCompartment, box));
  EXPECT_FALSE(holdingAssociation());
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, TypeDialogFailedLookups,
    ::testing::Values(SpoiltCase{"no edited type", &TypeDialogOpening::withoutEditedType, nullptr},
                      SpoiltCase{"no own type", &TypeDialogOpening::withoutOwnType, nullptr},
                      SpoiltCase{"no diagram", &TypeDialogOpening::outsideDiagrams, nullptr},
                      SpoiltCase{"a detailing element without diagram type",
                                 &TypeDialogOpening::detailedByAPlainElement, nullptr}));

TEST_F(TypeDialogOpening, ADetailingElementOfADiagramTypeOpensTheForm) {
  const int32_t detailing = createObject("Node");
  // The detailing node needs a diagram type as its own source; this link is the only difference
  // from detailedByAPlainElement().
  link("Element", "source", detailing, createObject("GraphDiagramType"));
  link("GraphDiagram", "source", diagram, detailing);
  openDialog(box);
  EXPECT_EQ(attrOf(form(), "caption"), "Box Properties");
  EXPECT_TRUE(held(nameCompartment));
}

class TypeDialogMissingNamePieces : public TypeDialogOpening, public ::testing::WithParamInterface<SpoiltCase> {};

// Without its name compartment type, that type's style or the compartment itself, the box keeps
// its name compartment where it is; the association is there all the same, for closing.
TEST_P(TypeDialogMissingNamePieces, DetachNothing) {
  (this->*GetParam().spoil)();
  // Only the failing lookup of the name compartment type is reported. A missing style or
  // compartment is passed over in silence, so the expected count is 0 for those two.
  if (GetParam().message) ui().answerMessage(platform::ButtonOk, GetParam().message);
  openDialog(box);
  EXPECT_EQ(ui().messages().size(), GetParam().message ? 1u : 0u);
  EXPECT_EQ(attrOf(form(), "caption"), "Box Properties");
  EXPECT_EQ(partnersOf(nameCompartment, "element"), Ids{box});
  // The association depends on the edited type being a box type, not on a compartment having been
  // taken off, so it exists here with nothing held.
  EXPECT_TRUE(holdingAssociation());
  // Shows that the style was not parked either: the opening leaves the compartment whole instead
  // of stopping halfway.
  EXPECT_TRUE(partnersOf(nameCompartment, "specialCompartStyle").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, TypeDialogMissingNamePieces,
    ::testing::Values(SpoiltCase{"no name compartment type", &TypeDialogOpening::withoutNameCompartType,
                                 u"Error in get_compartment_compartType_from_elemType_by_id"},
                      SpoiltCase{"no style", &TypeDialogOpening::withoutNameStyle, nullptr},
                      SpoiltCase{"no name compartment", &TypeDialogOpening::withoutNameCompartment, nullptr}));

}  // namespace
