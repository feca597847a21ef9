// Compartments, their texts and class nodes found by the id of a type through sub-compartment
// trees, and the role and attribute fields filled from a class diagram.
#include "repository/oxu_rep.h"
#include "support/class_diagram_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// Builds compartment trees by hand and runs the tool's lookup procedures on them, fetched by name
// and given cursors on object ids. Each test starts with one "Object" node and two types: "T", the
// id the helpers search for, and "Other", for compartments the search has to go past. Results are
// compared as text or as object id, and the two can differ for the same tree.
class ClassCompartmentLookups : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    wanted = typeWithId("T");
    other = typeWithId("Other");
    box = node("Object", classDiagram());
  }
  static int32_t typeWithId(const std::string& id) {
    const int32_t type = createObject("CompartType");
    setAttr(type, "id", id);
    return type;
  }
  // An empty result is ambiguous here: a match without text and no match at all both read as "".
  std::string subText(int32_t compartment) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("get_subCompartment")(
        cursorOn("Compartment", compartment), "T");
  }
  // Gives the id of the compartment the cursor stands on, so a match with an empty text can still
  // be told from none.
  int32_t subFound(int32_t compartment) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_subCompart")(cursorOn("Compartment", compartment), "T")
        .getCurrentObjID();
  }
  std::string elementText(int32_t element) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("get_compartment_value_by_id")(
        cursorOn("Element", element), "T");
  }
  int32_t nodeFound(int32_t diagram, const std::string& text) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, std::string)>("get_node_by_compart_id")(
               cursorOn("GraphDiagram", diagram), "Class", "Name", text)
        .getCurrentObjID();
  }

  int32_t wanted = 0;
  int32_t other = 0;
  int32_t box = 0;
};

// The tree is root(first(deep), later). The match "later" is a direct child of root, yet "deep"
// wins, because everything below first is searched before the sibling that follows it.
TEST_F(ClassCompartmentLookups, TreesAreSearchedInPreOrder) {
  const int32_t root = plainCompartment(box, other, "");
  const int32_t first = plainSub(root, other, "");
  const int32_t deep = plainSub(first, wanted, "deep");
  plainSub(root, wanted, "later");
  EXPECT_EQ(subText(root), "deep");
  EXPECT_EQ(subFound(root), deep);
  EXPECT_EQ(elementText(box), "deep");
  EXPECT_TRUE(boxTexts().empty());
}

// The tree is root(a(a1 "", a2 "a2"), b "b"). Among the children of a, a1 matches first and its
// empty text ends that level, so a2 is not reached. One level up, that "" looks like no match and
// the search goes on to b.
TEST_F(ClassCompartmentLookups, AnEmptyMatchEndsTheSearchOnlyAmongItsSiblings) {
  const int32_t root = plainCompartment(box, other, "");
  const int32_t a = plainSub(root, other, "");
  const int32_t a1 = plainSub(a, wanted, "");
  plainSub(a, wanted, "a2");
  plainSub(root, wanted, "b");
  EXPECT_EQ(subText(root), "b");
  // The cursor lookup does not depend on the text, so it stops at a1 where the text lookup went on
  // to "b".
  EXPECT_EQ(subFound(root), a1);
  EXPECT_EQ(subText(a), "");
}

// On the element's own level a match is final: the first compartment is of type "T", so its "" is
// returned and "below", under the second one, is not used.
TEST_F(ClassCompartmentLookups, AnOwnCompartmentOfTheTypeGivesItsTextEvenEmpty) {
  plainCompartment(box, wanted, "");
  plainSub(plainCompartment(box, other, ""), wanted, "below");
  EXPECT_EQ(elementText(box), "");
}

// A compartment without type ends the search with a message, so "after" is not found although it
// matches. The text lookup then gives "", while the cursor lookup gives the untyped compartment
// itself; a caller cannot take a cursor that is not null as proof of a match.
TEST_F(ClassCompartmentLookups, ACompartmentWithoutTypeIsReported) {
  const int32_t root = plainCompartment(box, other, "");
  const int32_t untyped = plainSub(root, 0, "");
  plainSub(root, wanted, "after");
  // The answer has to be in place before the call, since the message box comes up during the
  // lookup.
  ui().answerMessage(platform::ButtonOk, u"Error in get_subCompartment");
  EXPECT_EQ(subText(root), "");
  ui().answerMessage(platform::ButtonOk, u"Error in get_subCompart");
  EXPECT_EQ(subFound(root), untyped);
  // A fresh node is needed because the first compartment of box has a type; the search would go
  // below it, and the message would come from the sub-compartment lookup instead.
  const int32_t bare = node("Object", classDiagram());
  const int32_t untypedRoot = createObject("Compartment");
  link("Element", "compartment", bare, untypedRoot);
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_value_by_id");
  EXPECT_EQ(elementText(bare), "");
}

// Cursors on id 0 are an ordinary case for these four lookups: they give "" or 0 and show no
// message, unlike a compartment without type.
TEST_F(ClassCompartmentLookups, NullArgumentsGiveEmptyResults) {
  EXPECT_EQ(subText(0), "");
  EXPECT_EQ(subFound(0), 0);
  EXPECT_EQ(elementText(0), "");
  EXPECT_EQ(nodeFound(0, "A"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

// The object also carries the name "Shared" and was made before the classes, so the result shows
// that the type is checked as well as the name. Of two classes with the same name the earlier one
// is returned.
TEST_F(ClassCompartmentLookups, TheClassNodeIsTheFirstClassOfThatName) {
  const int32_t diagram = classDiagram();
  const int32_t object = node("Object", diagram);
  plainCompartment(object, objectName, "Shared");
  line("Association", object, object);
  node("Reference", diagram);
  const int32_t first = classBox(diagram, "Shared");
  classBox(diagram, "Shared");
  EXPECT_EQ(nodeFound(diagram, "Shared"), first);
  EXPECT_EQ(nodeFound(diagram, "None"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassCompartmentLookups, EachLookupTracesTheStepsItTakes) {
  // A class box made looks its fields up itself, so it comes first.
  const int32_t diagram = classDiagram();
  classBox(diagram, "Shared");
  nodeFound(diagram, "Shared");
  // The match lies two levels under root, so the lookups have to pass a compartment of another
  // type before they reach it.
  const int32_t root = plainCompartment(box, other, "");
  plainSub(plainSub(root, other, ""), wanted, "deep");
  subText(root);
  subFound(root);
  elementText(box);
  expectTracedSteps({
      {"get_subCompartment",
       {"1 : take the sub-compartments", "2 : take a compartment's type", "3 : the type \"T\": its input"}},
      {"get_subCompart",
       {"1 : take the sub-compartments", "2 : take a compartment's type", "3 : the type \"T\": this one"}},
      {"get_compartment_value_by_id",
       {"1 : take the element's compartments", "2 : take a compartment's type", "4 : search below it"}},
      {"get_node_by_compart_id",
       {"1 : take the diagram's elements", "3 : take a node's type",
        "5 : compare its compartment \"Name\" with \"Shared\""}}});
  EXPECT_TRUE(boxTexts().empty());
}

// Changes fields through setValue, which sets off the tool's own reactions to an edit, and reads
// back what these wrote into other fields. Values written with setAttr go straight into the
// repository and set nothing off, which is how the tests prepare a state.
class RoleAndAttributeFilling : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    diagram = classDiagram();
  }
  // The procedure starts from the active element, so a null compartment will do as its argument,
  // but makeActive has to come first.
  void fillActiveObject() {
    procedure<void (*)(T7_Var_2)>("fill_object_attribute_field")(cursorOn("Compartment", 0));
  }
  static std::string roleFor(int32_t line, int32_t roleForType) { return valueOf(compartmentOf(line, roleForType)); }
  // Known texts at both ends let a test tell a field left alone from one that was emptied or
  // rewritten.
  void presetRoleFields(int32_t line) const {
    setAttr(compartmentOf(line, startRoleFor), "value", "kept start");
    setAttr(compartmentOf(line, endRoleFor), "value", "kept end");
  }

  int32_t diagram = 0;
};

// Naming k writes to the start field of a line that starts at it and to the end field of a line
// that ends at it; the loop does both, so both its fields change. The generalization has no role
// fields and must not be given any.
TEST_F(RoleAndAttributeFilling, TheClassNameGoesToTheRoleFieldsAtItsSide) {
  const int32_t k = classBox(diagram, "Old");
  const int32_t m = classBox(diagram, "M");
  const int32_t outgoing = association(k, m);
  const int32_t incoming = association(m, k);
  const int32_t loop = association(k, k);
  const int32_t superclass = generalization(k, m);
  for (int32_t line : {outgoing, incoming, loop}) presetRoleFields(line);
  setValue(compartmentOf(k, className), "K");
  EXPECT_EQ(roleFor(outgoing, startRoleFor), "Role for K");
  EXPECT_EQ(roleFor(outgoing, endRoleFor), "kept end");
  EXPECT_EQ(roleFor(incoming, startRoleFor), "kept start");
  EXPECT_EQ(roleFor(incoming, endRoleFor), "Role for K");
  EXPECT_EQ(roleFor(loop, startRoleFor), "Role for K");
  EXPECT_EQ(roleFor(loop, endRoleFor), "Role for K");
  EXPECT_TRUE(main_test_kit::partnersOf(superclass, "compartment").empty());
  setValue(compartmentOf(k, className), "");
  // An empty name is not a special case: the prefix is still written, with its trailing space.
  EXPECT_EQ(roleFor(loop, startRoleFor), "Role for ");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(RoleAndAttributeFilling, AFieldOfNoElementChangesNothing) {
  const int32_t loose = createObject("Compartment");
  setAttr(loose, "input", "K");
  procedure<void (*)(T7_Var_2)>("role_for")(cursorOn("Compartment", loose));
  EXPECT_TRUE(boxTexts().empty());
}

// Three lines start at k, in the order before, untyped, after. The untyped one ends that pass with
// a message, so after keeps its empty field, while the separate pass over the lines that end at k
// still fills incoming.
TEST_F(RoleAndAttributeFilling, ALineWithoutTypeStopsOneDirectionOnly) {
  const int32_t k = classBox(diagram, "Old");
  const int32_t m = classBox(diagram, "M");
  const int32_t before = association(k, m);
  const int32_t untyped = createObject("Edge");
  link("Edge", "start", untyped, k);
  const int32_t after = association(k, m);
  const int32_t incoming = association(m, k);
  ui().answerMessage(platform::ButtonOk, u"Error in redifines_for_each_edge");
  setValue(compartmentOf(k, className), "K");
  EXPECT_EQ(roleFor(before, startRoleFor), "Role for K");
  EXPECT_EQ(roleFor(after, startRoleFor), "");
  EXPECT_EQ(roleFor(incoming, endRoleFor), "Role for K");
}

TEST_F(RoleAndAttributeFilling, AnObjectListsTheAttributesOfItsClassAndItsSuperclasses) {
  const int32_t shape = classBox(diagram, "Shape", {"a", "", "b:Integer"});
  generalization(shape, classBox(diagram, "Base", {"c"}));
  const int32_t object = objectBox(diagram);
  // The filling works on the active element, so the object must be active before its class name
  // changes.
  makeActive(object);
  setValue(subOf(compartmentOf(object, objectName), objectClass), "Shape");
  // Own attributes come first, then inherited ones, each closed by a line break. The unnamed
  // attribute leaves a blank line, and "b:Integer" is cut down to "b".
  EXPECT_EQ(valueOf(compartmentOf(object, objectAttributes)), "a\r\n\r\nb\r\nc\r\n");
  EXPECT_TRUE(boxTexts().empty());
}

// The class is looked for only in the object's own diagram, so "Elsewhere" fails just as "Missing"
// does. Neither empties the field or shows a message.
TEST_F(RoleAndAttributeFilling, WithoutItsClassAnObjectKeepsItsAttributes) {
  classBox(classDiagram(), "Elsewhere", {"a"});
  const int32_t object = objectBox(diagram);
  const int32_t attributesField = compartmentOf(object, objectAttributes);
  setValue(attributesField, "typed");
  makeActive(object);
  const int32_t classNameField = subOf(compartmentOf(object, objectName), objectClass);
  setValue(classNameField, "Missing");
  setValue(classNameField, "Elsewhere");
  EXPECT_EQ(valueOf(attributesField), "typed");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(RoleAndAttributeFilling, AnObjectWithoutItsFieldsIsLeftAsItIs) {
  classBox(diagram, "Shape", {"a"});
  const int32_t nameless = node("Object", diagram);
  makeActive(nameless);
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_by_id!");
  fillActiveObject();
  const int32_t withoutAttributes = node("Object", diagram);
  plainSub(plainCompartment(withoutAttributes, objectName, ""), objectClass, "Shape");
  makeActive(withoutAttributes);
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_by_id!");
  fillActiveObject();
  // The name compartment is still there, so its lookup raises no message; only the class name
  // below it is gone. No class is found for it, "typed" stays, and the message count ends at two.
  const int32_t withoutClassName = objectBox(diagram);
  DeleteObjectHard(subOf(compartmentOf(withoutClassName, objectName), objectClass));
  setValue(compartmentOf(withoutClassName, objectAttributes), "typed");
  makeActive(withoutClassName);
  fillActiveObject();
  EXPECT_EQ(valueOf(compartmentOf(withoutClassName, objectAttributes)), "typed");
  EXPECT_EQ(boxTexts().size(), 2u);
}

TEST_F(RoleAndAttributeFilling, EachFillingTracesTheStepsItTakes) {
  const int32_t k = classBox(diagram, "Old");
  association(k, classBox(diagram, "M"));
  setValue(compartmentOf(k, className), "K");
  EXPECT_EQ(tracedSteps("role_for"),
            (std::vector<std::string>{"1 : take the class name \"K\"", "2 : take the compartment's element",
                                      "3 : fill the role fields of the lines that start and that end at it"}));
  // The association starts at k, so no line ends there; the steps are listed for that "eEnd" side
  // all the same.
  EXPECT_EQ(tracedSteps("role_for_each_edge"),
            (std::vector<std::string>{"1 : take the lines along \"eEnd\"",
                                      "4 : set each association's role field on the tab \"End\""}));
  classBox(diagram, "Shape", {"a"});
  const int32_t object = objectBox(diagram);
  makeActive(object);
  setValue(subOf(compartmentOf(object, objectName), objectClass), "Shape");
  EXPECT_EQ(tracedSteps("fill_object_attribute_field"),
            (std::vector<std::string>{"1 : take the active element", "2 : take its diagram",
                                      "5 : find its class node by the class name",
                                      "6 : take the class's own attribute names",
                                      "7 : take its inherited attribute names", "8 : join them",
                                      "9 : set them into the \"Attributes\" field"}));
  EXPECT_EQ(tracedSteps("get_class_attr_names"),
            (std::vector<std::string>{"1 : start with no names", "2 : take the class's compartments",
                                      "3 : the name of an attribute", "4 : return the names"}));
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
