// The compartment tree of a new element: its shape after the type, the order of the creation
// steps, reordering into type order and deletion depth first.
#include "support/call_log.h"
#include "support/compartment_tool.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;
using main_testing::Attributes;
using main_testing::Ids;

// Name holds the fields First, Lines (multiple), Last; Plain has no sub-types.
class CompartmentTree : public main_testing::CompartmentToolTest {
 protected:
  // Name takes its start value from a procedure and Plain from a literal, so both ways are
  // covered. Creation and deletion name different hooks, which lets the recorded calls tell the
  // two apart.
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Name",
             {{"procStartValue", "record_text_hook"},
              {"procCompose", "default_compose"},
              {"concatStyle", ","},
              {"procCreateCompartmentDomain", "record_hook"},
              {"procDeleteCompartmentDomain", "other_hook"},
              {"toBeInvisible", "true"}}},
            {"", "Plain", {{"startValue", "plain"}, {"procCompose", "default_compose"}}}};
  }

  // The base set-up has to run first, because type("Name") looks up the root types it makes. The
  // order of the addSubType calls is the type order that the tests expect: First, Lines, Last.
  void SetUp() override {
    CompartmentToolTest::SetUp();
    const Attributes field = {{"procCompose", "default_compose"},
                              {"procCreateCompartmentDomain", "record_hook"},
                              {"procDeleteCompartmentDomain", "other_hook"}};
    Attributes first = field;
    first["startValue"] = "a";
    Attributes last = field;
    last["startValue"] = "c";
    addSubType(type("Name"), "First", first);
    // This property row is what makes Lines a multiple type: creating a Name then gives it no
    // Lines compartment, and the tests add those by hand.
    addPropertyRow(addSubType(type("Name"), "Lines", field), "MultiLineTextBoxRow+Button");
    addSubType(type("Name"), "Last", last);
    // Added before OtherStyle on purpose: a new Name is expected to take the first style, and the
    // second one shows that the choice depends on the order.
    nameStyle = addStyle(type("Name"), "NameStyle");
    addStyle(type("Name"), "OtherStyle");
  }

  Ids typesOf(const Ids& compartments) const {
    Ids types;
    for (int32_t compartment : compartments) types.push_back(partnerOf(compartment, "compartType"));
    return types;
  }

  // Takes either a compartment or an element, since the cursor is opened on the class the instance
  // really has; the reorder test passes both a Name and a box.
  void reorder(int32_t instance) {
    procedure<void (*)(T7_Var_2)>("reorder_presentation_instance_children")(
        cursorOn(main_test_kit::classNameOf(instance), instance));
  }

  int32_t nameStyle = 0;
};

TEST_F(CompartmentTree, CreationBuildsTheSubtreeInTypeOrderAndRunsTheHookLast) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  ASSERT_EQ(rootsOf(box), Ids{name});
  const Ids fields = subsOf(name);
  // Fatal on a mismatch, because fields[0] and fields[1] are read below and would be out of range
  // for a shorter list.
  ASSERT_EQ(typesOf(fields), (Ids{type("First"), type("Last")})) << "the multiple type gets no compartment";
  EXPECT_EQ(recordedCalls(), (Calls{called("record_text_hook", name), called("record_hook", fields[0]),
                                    called("record_hook", fields[1]), called("record_hook", name)}))
      << "start value first, the creation hook of the compartment after those of its sub-tree";
  // First starts as "a" and Last as "c"; joined with the concatStyle "," they give "a,c", and the
  // absent Lines adds neither text nor a second comma.
  EXPECT_EQ(valueOf(name), "a,c") << "composed from the new sub-compartments, replacing the start value";
  EXPECT_EQ(inputOf(name), "a,c");
  EXPECT_EQ(attrOf(name, "isInvisible"), "true");
  // toBeInvisible is set on Name alone, and its sub-compartments do not take it over.
  EXPECT_EQ(attrOf(fields[0], "isInvisible"), "false");
  EXPECT_EQ(attrOf(name, "is_update_in_progress"), "false");
  EXPECT_EQ(partnerOf(name, "compartStyle"), nameStyle) << "the type's first style";
  EXPECT_EQ(partnerOf(fields[0], "compartStyle"), 0) << "a type without styles";
  EXPECT_EQ(partnerOf(fields[0], "parentCompartment"), name);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CompartmentTree, StartValueWithoutSubtypesStays) {
  const int32_t box = newBox();
  const int32_t plain = createCompartment(box, type("Plain"));
  EXPECT_EQ(valueOf(plain), "plain");
  EXPECT_EQ(inputOf(plain), "plain");
  EXPECT_TRUE(subsOf(plain).empty());
}

// With Lines already multiple from the set-up, the two added rows leave Name no single sub-type.
// They must be in place before the creation, which reads them.
TEST_F(CompartmentTree, AllSubtypesMultipleGiveNoSubcompartments) {
  addPropertyRow(type("First"), "MultiLineTextBoxRow+Button");
  addPropertyRow(type("Last"), "MultiLineTextBoxRow+Button");
  const int32_t name = createCompartment(newBox(), type("Name"));
  EXPECT_TRUE(subsOf(name).empty());
}

// The children of Name start in creation order: First, Last, line1, stranger, line2. Reordering
// moves both lines between First and Last, keeps line1 before line2, and puts the stranger at the
// end.
TEST_F(CompartmentTree, ReorderPutsChildrenIntoTypeOrderThroughAClone) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  const int32_t plain = createCompartment(box, type("Plain"));
  const int32_t line1 = createCompartment(name, type("Lines"));
  // Plain is a root type and not a sub-type of Name, so it has no place in Name's type order.
  const int32_t stranger = createCompartment(name, type("Plain"));
  const int32_t line2 = createCompartment(name, type("Lines"));
  const Ids fields = subsOf(name);
  const int32_t first = fields[0];
  const int32_t last = fields[1];
  // Counted after the box exists and before the first reorder, so that a clone left behind by
  // either reorder would show as a higher number.
  const int32_t nodesBefore = main_test_kit::objectCount("Node");
  reorder(name);
  EXPECT_EQ(subsOf(name), (Ids{first, line1, line2, last, stranger}))
      << "the multiple type's compartments together at its place, unlisted types last";
  // Seven are the two roots, First, Last, the two lines and the stranger; a higher count would
  // mean that a cloned compartment survived.
  EXPECT_EQ(main_test_kit::objectCount("Compartment"), 7);
  reorder(box);
  EXPECT_EQ(rootsOf(box), (Ids{name, plain}));
  EXPECT_EQ(main_test_kit::objectCount("Node"), nodesBefore) << "the clones are gone";
  const int32_t empty = newBox();
  reorder(empty);
  EXPECT_TRUE(rootsOf(empty).empty());
}

// Reconnecting the first of two siblings swaps them: name, plain becomes plain, name. The same
// holds one level down, where the parent is a compartment instead of an element.
TEST_F(CompartmentTree, ReconnectMovesACompartmentToTheEnd) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  const int32_t plain = createCompartment(box, type("Plain"));
  const Ids fields = subsOf(name);
  const auto reconnect = procedure<void (*)(T7_Var_2)>("reconnect_compartment_to_parent");
  reconnect(cursorOn("Compartment", name));
  reconnect(cursorOn("Compartment", fields[0]));
  EXPECT_EQ(rootsOf(box), (Ids{plain, name}));
  EXPECT_EQ(subsOf(name), (Ids{fields[1], fields[0]}));
}

TEST_F(CompartmentTree, DeletionGoesDepthFirstWithItsHooks) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  const Ids fields = subsOf(name);
  // Creation has already recorded its own hooks; without this they would stand before the deletion
  // calls and break the comparison.
  clearRecordedCalls();
  deleteCompartment(name);
  EXPECT_EQ(recordedCalls(), (Calls{called("other_hook", fields[0]), called("other_hook", fields[1]),
                                    called("other_hook", name)}));
  EXPECT_EQ(main_test_kit::objectCount("Compartment"), 0);
  EXPECT_TRUE(rootsOf(box).empty());
}

// The chain is box, name, line, inner. From inner, the root searches climb two levels to name and
// the element search goes one further to box; a start that is already the top returns itself.
TEST_F(CompartmentTree, RootsAndElementsAreFoundFromAnyDepth) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  const int32_t line = createCompartment(name, type("Lines"));
  const int32_t inner = createCompartment(line, type("Plain"));
  // The parameter hides the fixture's member of the same name, hence the explicit this-> in the
  // body.
  const auto root = [this](const char* procedure, int32_t compartment) {
    return this->procedure<T7_Var_2 (*)(T7_Var_2)>(procedure)(cursorOn("Compartment", compartment)).getCurrentObjID();
  };
  EXPECT_EQ(root("get_compartment_root_compartment", inner), name);
  EXPECT_EQ(root("get_compartment_root_compartment", name), name);
  EXPECT_EQ(root("get_top_compartment", inner), name);
  EXPECT_EQ(root("get_compartment_parent_element", inner), box);
  EXPECT_EQ(root("get_root", name), box);
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2)>("get_root")(cursorOn("Node", box)).getCurrentObjID(), box);
  // A compartment tree that hangs on no element: the climb from the sub-compartment runs out of
  // parents, and the result is 0.
  const int32_t loose = main_test_kit::createObject("Compartment");
  link("Compartment", "subCompartment", loose, main_test_kit::createObject("Compartment"));
  EXPECT_EQ(root("get_compartment_parent_element", subsOf(loose)[0]), 0);
}

}  // namespace
