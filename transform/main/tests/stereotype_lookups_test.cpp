// The lookups the stereotype and view procedures share: fields of a stereotype element, base
// types by name, stereotype compartment types and values, list boxes by id, the views-window
// state and the marking of a deleted table row.
#include "repository/oxu_rep.h"
#include "support/style_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// Wraps the procedures under test so that the tests can pass and compare plain object ids.
// cursorOn turns an id into the cursor a procedure expects, and getCurrentObjID turns the result
// back, with 0 meaning that nothing was found.
class StereotypeLookups : public main_testing::StyleToolTest {
 protected:
  // The search starts from a compartment but covers the whole element it belongs to, as the tests
  // on compartments without an element show.
  std::string fieldValue(int32_t compartment, const std::string& field) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("getFieldValue")(cursorOn("Compartment", compartment),
                                                                              field);
  }
  int32_t compartmentByTypeId(int32_t element, const std::string& typeId) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("getCompartmentByTypeId")(cursorOn("Element", element), typeId)
        .getCurrentObjID();
  }
  // Links the new compartment to its parent only, not to the element. Several tests depend on
  // that, because a procedure that asks such a compartment for its element finds none.
  static int32_t subCompartmentOf(int32_t parent, const std::string& typeId, const std::string& value) {
    const int32_t sub = createObject("Compartment");
    link("Compartment", "subCompartment", parent, sub);
    link("Compartment", "compartType", sub, compartType(typeId));
    setAttr(sub, "value", value);
    return sub;
  }
};

TEST_F(StereotypeLookups, FieldsAreSearchedTwoLevelsDeepInOrder) {
  const int32_t element = nodeOf("stereotypeBox");
  const int32_t first = compartmentOf(element, "Base type", "Class");
  const int32_t inFirst = subCompartmentOf(first, "Stereotype name", "nested");
  // Sits on the third level, below a sub-compartment, and so just outside the reach of both
  // searches.
  const int32_t deeper = subCompartmentOf(inFirst, "Example text", "too deep");
  // A second match on the top level, linked after the first compartment. The search descends into
  // "Base type" before it moves on, so "nested" wins over "later".
  compartmentOf(element, "Stereotype name", "later");
  EXPECT_EQ(fieldValue(first, "Stereotype name"), "nested");
  // The lookup by element must agree with the lookup by field, so both are checked against the
  // same tree.
  EXPECT_EQ(compartmentByTypeId(element, "Stereotype name"), inFirst);
  EXPECT_EQ(fieldValue(first, "Example text"), "");
  EXPECT_EQ(compartmentByTypeId(element, "Example text"), 0);
  EXPECT_EQ(fieldValue(first, "base type"), "") << "ids are compared case-sensitively";
  EXPECT_EQ(fieldValue(inFirst, "Base type"), "") << "a sub-compartment has no element";
  EXPECT_EQ(fieldValue(deeper, "Base type"), "");
}

TEST_F(StereotypeLookups, ACompartmentWithoutTypeHidesItsSubCompartments) {
  const int32_t element = nodeOf("stereotypeBox");
  const int32_t untyped = createObject("Compartment");
  link("Element", "compartment", element, untyped);
  // The type id would match if the search got this far. The result 0 below therefore shows that an
  // untyped parent ends the descent into its children.
  subCompartmentOf(untyped, "Base type", "hidden");
  EXPECT_EQ(compartmentByTypeId(element, "Base type"), 0);
}

TEST_F(StereotypeLookups, StereotypeCompartmentTypesLookOneLevelDown) {
  using ByType = T7_Var_2 (*)(T7_Var_2);
  const auto stereotypeOf = [this](const char* className, int32_t type) {
    return procedure<ByType>("getStereotypeCompartment")(cursorOn(className, type)).getCurrentObjID();
  };
  // One procedure serves two kinds of start: from an element type it looks through the compartment
  // types, from a compartment type through the sub-compartment types.
  EXPECT_EQ(stereotypeOf("ElemType", type("class")), compartType("Stereotype"));
  EXPECT_EQ(stereotypeOf("CompartType", compartType("Stereotype")), 0) << "never itself";
  const int32_t marked = createObject("CompartType");
  setAttr(marked, "isStereotype", "yes");
  // The link is made while the mark is still "yes", so the next check sees the right place with
  // the wrong mark. Changing only the mark to "1" then makes the same object count.
  link("CompartType", "subCompartType", compartType("Name"), marked);
  EXPECT_EQ(stereotypeOf("CompartType", compartType("Name")), 0) << "only \"true\" and \"1\" mark it";
  setAttr(marked, "isStereotype", "1");
  EXPECT_EQ(stereotypeOf("CompartType", compartType("Name")), marked);
  // A type without a marked compartment type gives 0.
  EXPECT_EQ(stereotypeOf("ElemType", type("box")), 0);
}

TEST_F(StereotypeLookups, ValuesAndBaseTypesByName) {
  using ItemByName = T7_Var_2 (*)(T7_Var_2, std::string);
  const auto item = [this](int32_t compartTypeId, const char* name) {
    return procedure<ItemByName>("getChoiceItemByName")(cursorOn("CompartType", compartTypeId), name).getCurrentObjID();
  };
  // The value is compared case-sensitively: "Control" is found, while "control" on the next line
  // is not.
  EXPECT_EQ(item(compartType("Stereotype"), "Control"), choiceItem("Stereotype", "Control"));
  EXPECT_EQ(item(compartType("Stereotype"), "control"), 0);
  EXPECT_EQ(item(0, "Control"), 0) << "a null compartment type has no values";
  using TypeByName = T7_Var_2 (*)(std::string);
  const auto base = procedure<TypeByName>("getElemTypeByNameForStBase");
  const int32_t found = base("Class").getCurrentObjID();
  // Both class and actor serve the base "Class", and the test accepts either, so it does not
  // settle which of them comes first.
  EXPECT_TRUE(found == type("class") || found == type("actor"));
  EXPECT_EQ(base("Nothing").getCurrentObjID(), 0);
}

TEST_F(StereotypeLookups, SubCompartmentsAreSearchedOneLevelDown) {
  using ById = T7_Var_2 (*)(T7_Var_2, std::string);
  const auto sub = [this](int32_t compartment, const char* typeId) {
    return procedure<ById>("getSubCompartmentByTypeId")(cursorOn("Compartment", compartment), typeId).getCurrentObjID();
  };
  const int32_t parent = compartmentOf(nodeOf("stereotypeBox"), "Base type", "Class");
  // Linked ahead of the matching ones, so the search has to get past a sub-compartment without a
  // type before it reaches a hit.
  link("Compartment", "subCompartment", parent, createObject("Compartment"));
  const int32_t first = subCompartmentOf(parent, "Stereotype name", "first");
  subCompartmentOf(parent, "Stereotype name", "second");
  // Two levels below parent, which is one too many. The lookup of "Example text" from parent must
  // therefore give 0.
  subCompartmentOf(first, "Example text", "deeper");
  EXPECT_EQ(sub(parent, "Stereotype name"), first) << "the untyped one is passed over, the first of equals wins";
  EXPECT_EQ(sub(parent, "Example text"), 0);
  EXPECT_EQ(sub(parent, "Base type"), 0) << "never the compartment itself";
  EXPECT_EQ(sub(0, "Stereotype name"), 0);
}

TEST_F(StereotypeLookups, CompartmentTypesByBaseNameAreDirectOnes) {
  using ByName = T7_Var_2 (*)(T7_Var_2, std::string);
  const auto base = [this](int32_t elemType, const char* name) {
    return procedure<ByName>("getCompartTypeByNameForStBase")(cursorOn("ElemType", elemType), name).getCurrentObjID();
  };
  // Hangs below "Name" and not on the class itself, so its base name must not be found from class.
  const int32_t nested = createObject("CompartType");
  setAttr(nested, "nameForStereotypeBase", "Nested");
  link("CompartType", "subCompartType", compartType("Name"), nested);
  // Shares the base name with "Name" but is linked later. The check that follows expects "Name",
  // so the first match in link order wins.
  const int32_t twin = createObject("CompartType");
  setAttr(twin, "nameForStereotypeBase", "ClassName");
  link("ElemType", "compartType", type("class"), twin);
  EXPECT_EQ(base(type("class"), "ClassName"), compartType("Name"));
  EXPECT_EQ(base(type("class"), "classname"), 0);
  EXPECT_EQ(base(type("class"), "Nested"), 0);
  EXPECT_EQ(base(0, "ClassName"), 0);
  EXPECT_EQ(base(type("actor"), ""), compartType("ActorStereotype")) << "an empty name matches an unset one";
}

TEST_F(StereotypeLookups, NothingHasNoStereotypeCompartmentType) {
  // Id 0 stands for an empty cursor. The procedure has to return an empty result for it without
  // showing a message box.
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2)>("getStereotypeCompartment")(cursorOn("ElemType", 0)).getCurrentObjID(), 0);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(StereotypeLookups, RoleTextsNameTheElementAtAnEdgesEnd) {
  using RoleText = std::string (*)(T7_Var_2&);
  const auto role = [this](const char* function, int32_t compartment) {
    const auto text = procedure<RoleText>(function);
    // The procedures take the cursor by non-const reference, which cannot bind to a temporary, so
    // it needs a named variable.
    T7_Var_2 cursor = cursorOn("Compartment", compartment);
    return text(cursor);
  };
  const int32_t named = nodeOf("class");
  setAttr(compartmentOf(named, "Name", "Order"), "input", "Order");
  const int32_t unnamed = nodeOf("box");
  // The line starts at the class named "Order" and ends at a box without a name. The two role
  // texts are therefore "Role for Order" and "Role for " with nothing after it.
  const int32_t edge = edgeOf("line", named, unnamed);
  const int32_t onEdge = compartmentOf(edge, "Example text");
  // Belongs to a compartment of the edge but has no element link of its own, so the role text is
  // empty although an edge lies above it.
  const int32_t below = subCompartmentOf(onEdge, "Base type", "");
  EXPECT_EQ(role("getRoleForStart", onEdge), "Role for Order");
  EXPECT_EQ(role("getRoleForEnd", onEdge), "Role for ");
  EXPECT_EQ(role("getRoleForStart", compartmentOf(named, "Example text")), "") << "a node has no ends";
  EXPECT_EQ(role("getRoleForStart", below), "");
  EXPECT_EQ(role("getRoleForEnd", 0), "");
  // These two calls are repeated for their traces. The first runs through all four steps on the
  // edge, while the second starts on a node and has to stop after the edge test in step 2.
  role("getRoleForStart", onEdge);
  role("getRoleForEnd", compartmentOf(named, "Example text"));
  expectTracedSteps({{"getRoleForStart",
                      {"1 : take the compartment's element", "2 : test that it is an edge",
                       "3 : take the element at its start", "4 : return \"Role for \" and its name"}},
                     {"getRoleForEnd", {"1 : take the compartment's element", "2 : test that it is an edge"}}});
}

TEST_F(StereotypeLookups, ListBoxesAreFoundByIdInAnyForm) {
  using ById = T7_Var_2 (*)(std::string);
  // Has no id, so a search for the empty id finds it. The list boxes created after it do have one.
  const int32_t unnamed = createObject("D#ListBox");
  const int32_t styles = listBoxSelecting("styles", "");
  // A second list box with the same id. The lookup must still return the earlier one.
  listBoxSelecting("styles", "");
  EXPECT_EQ(procedure<ById>("getListBoxById")("styles").getCurrentObjID(), styles);
  EXPECT_EQ(procedure<ById>("getListBoxById")("").getCurrentObjID(), unnamed);
  EXPECT_EQ(procedure<ById>("getListBoxById")("Styles").getCurrentObjID(), 0);
}

TEST_F(StereotypeLookups, TheViewsWindowStateLivesOnOneActiveView) {
  const auto setState = [this](int32_t state) { procedure<void (*)(int32_t)>("setViewsWindowActivity")(state); };
  setState(2);
  // The second call has to reuse the ActiveView of the first: one object remains, and it holds 4
  // in place of 2.
  setState(4);
  EXPECT_EQ(partnersOf(diagram, "activeView").size(), 1u);
  EXPECT_EQ(viewsWindowState(), 4);
  for (int32_t graphDiagram : main_test_kit::objectsOf("GraphDiagram")) DeleteObjectHard(graphDiagram);
  // Counted after the diagrams are deleted, so that only the call below can change the number.
  const int32_t activeViews = objectCount("ActiveView");
  setState(1);
  EXPECT_EQ(objectCount("ActiveView"), activeViews) << "without any diagram nothing is made";
}

TEST_F(StereotypeLookups, ADeleteClickWithoutSelectedRowMarksNothing) {
  const int32_t table = createObject("D#VTable");
  const int32_t row = createObject("D#VTableRow");
  link("D#VTable", "vTableRow", table, row);
  // The procedure gets no arguments. It works its way from the dialog event to the table that
  // raised it and on to that table's selected row, so these links are its whole input.
  const int32_t event = createObject("D#Event");
  link("D#Event", "source", event, table);
  const auto setRowDeleted = [this] { procedure<void (*)()>("set_row_deleted")(); };
  ui().answerMessage(platform::ButtonOk);
  setRowDeleted();
  EXPECT_EQ(boxTexts(), Texts{"Error in set_row_deleted"});
  EXPECT_EQ(attrOf(row, "deleted"), "");
  // The same event serves the second call. Only the selected row was missing before, and with it
  // the mark is set.
  link("D#VTable", "selectedRow", table, row);
  setRowDeleted();
  EXPECT_EQ(attrOf(row, "deleted"), "true");
  EXPECT_EQ(objectCount("D#Event"), 1) << "the event is the caller's";
  // Covers the second, successful call, which goes through all four steps and returns normally.
  EXPECT_EQ(lastTracedCall("set_row_deleted"),
            (Texts{"   0 : procedure set_row_deleted", "   1 : take the dialog event", "   2 : take the table that raised it",
                   "   3 : take the table's selected row", "   4 : mark the row deleted", "   0 : end",
                   "Return from  set_row_deleted "}));
}

}  // namespace
