// Universal mappings bound by name in element and compartment types and carried out as element
// creation calls them, over a small domain metamodel added for the test.
#include "support/main_project.h"
#include "t7/metamodel_editing.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;

// Elements of "Mapped" and compartments of "Field" build their domain through mappings; an
// element or a compartment reaches a Dom#Thing by "thing" and a Dom#Part by "part", and a
// thing its parts by "part" as well.
class Mappings : public main_testing::MainProjectTest {
 protected:
  // The types name their domain procedures as text, and the test calls reach those procedures only
  // through the type. The compartment type "Field" belongs to the element type "Mapped".
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
    table.elemTypes = {{"NodeType", "Mapped", "", {}, {{"procCreateElementDomain", "element_domain_init_using_mappings"}}}};
    table.compartTypes = {{"Mapped", "Field", {{"procCreateCompartmentDomain", "compartment_domain_init_using_mappings"}}}};
    return table;
  }

  // The project is opened before the metamodel is extended, and classes are added before the
  // associations that refer to them.
  void SetUp() override {
    MainProjectTest::SetUp();
    openProject("Demo");
    for (const char* domainClass : {"Dom#Thing", "Dom#Part"}) {
      t7::MM_addClass(domainClass);
      t7::MM_addAttr(domainClass, "name", 0);
    }
    for (const char* owner : {"Element", "Compartment"}) {
      // The inverse role includes the owner's name, giving thingOfElement and thingOfCompartment,
      // so the two associations do not clash on the side of the domain class.
      t7::MM_addAssoc(owner, "thing", 2, "Dom#Thing", std::string("thingOf") + owner, 2, true, false);
      t7::MM_addAssoc(owner, "part", 2, "Dom#Part", std::string("partOf") + owner, 2, true, false);
    }
    t7::MM_addAssoc("Dom#Thing", "part", 2, "Dom#Part", "whole", 2, true, false);
    // A subclass of the object item class, needed only by the test that gives a mapping an item of
    // a derived class.
    t7::MM_addClass("Dom#SpecialToObject");
    t7::MM_addRel("Mapping#MappingToObject", "Dom#SpecialToObject");
    elemType = main_test_kit::objectsById("ElemType").at("Mapped");
    compartType = main_test_kit::objectsById("CompartType").at("Field");
  }

  // A new mapping of the type, written as the tool's property dialog writes it.
  int32_t addMapping(int32_t type, const char* typeClass) {
    procedure<void (*)(T7_Var_2)>("add_mapping")(cursorOn(typeClass, type));
    return partnersOf(type, "mapping").back();
  }
  // Adds an item that creates an object of the given class and links it to the element or
  // compartment by the given role.
  void toObject(int32_t mapping, const std::string& objectType, const std::string& role) {
    procedure<void (*)(T7_Var_2, std::string, std::string)>("add_mapping_to_object")(
        cursorOn("Mapping#Mapping", mapping), objectType, role);
  }
  // Start and end are roles leading from the element or compartment to the two objects; the last
  // role is the one that joins them.
  void toLink(int32_t mapping, const std::string& start, const std::string& end, const std::string& role) {
    procedure<void (*)(T7_Var_2, std::string, std::string, std::string)>("add_mapping_to_link")(
        cursorOn("Mapping#Mapping", mapping), start, end, role);
  }
  // The path is the role leading from the compartment to the object that holds the attribute.
  void toAttribute(int32_t mapping, const std::string& path, const std::string& attribute) {
    procedure<void (*)(T7_Var_2, std::string, std::string)>("add_mapping_to_attribute")(
        cursorOn("Mapping#Mapping", mapping), path, attribute);
  }

  // A new element of Mapped, whose domain is built as element creation builds it.
  int32_t createElement() {
    // The link to the type must exist before the call, because the domain procedure is looked up
    // through it.
    const int32_t element = createObject("Node");
    link("Element", "elemType", element, elemType);
    procedure<void (*)(T7_Var_2, std::string)>("call_element_proc_thru_type")(cursorOn("Element", element),
                                                                                "procCreateElementDomain");
    return element;
  }

  int32_t createCompartment(const std::string& input) {
    const int32_t compartment = createObject("Compartment");
    // The input is set before the domain is built, since the attribute items copy it during that
    // call.
    setAttr(compartment, "input", input);
    link("Compartment", "compartType", compartment, compartType);
    procedure<void (*)(T7_Var_2, std::string)>("call_compartment_proc_thru_type")(
        cursorOn("Compartment", compartment), "procCreateCompartmentDomain");
    return compartment;
  }

  int32_t elemType = 0, compartType = 0;
};

// The link item comes last, when both of its ends exist. The element first gets a Dom#Thing, then
// a Dom#Part, and the third item joins these two.
TEST_F(Mappings, ItemsBuildObjectsAndLinksInOrder) {
  const int32_t mapping = addMapping(elemType, "ElemType");
  toObject(mapping, "Dom#Thing", "thing");
  toObject(mapping, "Dom#Part", "part");
  toLink(mapping, "thing", "part", "part");
  const int32_t element = createElement();
  const Ids things = partnersOf(element, "thing");
  const Ids parts = partnersOf(element, "part");
  ASSERT_EQ(things.size(), 1u);
  ASSERT_EQ(parts.size(), 1u);
  // Equal id lists mean that the link item joined the existing part and did not create another.
  EXPECT_EQ(partnersOf(things[0], "part"), parts) << "the link of the end role, from start to end";
  EXPECT_TRUE(ui().messages().empty());
}

// The second mapping would create a Dom#Part. A count of 0 over the whole repository shows that it
// was not run at all, not merely that its object was left unlinked.
TEST_F(Mappings, OnlyTheFirstMappingIsCarriedOut) {
  toObject(addMapping(elemType, "ElemType"), "Dom#Thing", "thing");
  toObject(addMapping(elemType, "ElemType"), "Dom#Part", "part");
  const int32_t element = createElement();
  EXPECT_EQ(partnersOf(element, "thing").size(), 1u);
  EXPECT_EQ(objectCount("Dom#Part"), 0);
}

// Items run once, in the order they were added. When the link item runs, "thing" leads to an
// object but "part" to none; the part made by the third item is linked to the element, and the
// skipped link is not made up for later.
TEST_F(Mappings, ALinkBeforeTheObjectItNeedsFindsNoEnd) {
  const int32_t mapping = addMapping(elemType, "ElemType");
  toObject(mapping, "Dom#Thing", "thing");
  toLink(mapping, "thing", "part", "part");
  toObject(mapping, "Dom#Part", "part");
  const int32_t element = createElement();
  EXPECT_EQ(partnersOf(element, "part").size(), 1u);
  EXPECT_TRUE(partnersOf(partnersOf(element, "thing").at(0), "part").empty());
  EXPECT_TRUE(ui().messages().empty()) << "no part existed yet: silently nothing";
}

// The same attribute item is tried on both kinds of owner. On the element the object is created
// but its name stays empty; on the compartment the input "typed" is written to the thing's name
// and to the compartment's own value.
TEST_F(Mappings, AttributeItemsWriteCompartmentInputOnly) {
  const int32_t elementMapping = addMapping(elemType, "ElemType");
  toObject(elementMapping, "Dom#Thing", "thing");
  toAttribute(elementMapping, "thing", "name");
  const int32_t element = createElement();
  EXPECT_EQ(attrOf(partnersOf(element, "thing").at(0), "name"), "") << "an element is not a compartment";

  const int32_t mapping = addMapping(compartType, "CompartType");
  toObject(mapping, "Dom#Thing", "thing");
  toAttribute(mapping, "thing", "name");
  toAttribute(mapping, "", "value");
  const int32_t compartment = createCompartment("typed");
  EXPECT_EQ(attrOf(partnersOf(compartment, "thing").at(0), "name"), "typed");
  EXPECT_EQ(attrOf(compartment, "value"), "typed") << "the empty path names the compartment itself";
}

// The item has the same class name and role as a working one and differs only in being of a
// derived class. It is skipped, so an item class added to the metamodel has no effect merely by
// inheriting.
TEST_F(Mappings, TheItemClassTestIsExact) {
  const int32_t mapping = addMapping(elemType, "ElemType");
  const int32_t special = createObject("Dom#SpecialToObject");
  setAttr(special, "objectType", "Dom#Thing");
  setAttr(special, "roleName", "thing");
  // The item is linked by hand because add_mapping_to_object leaves no choice of the item's class.
  link("Mapping#Mapping", "mappingItem", mapping, special);
  const int32_t element = createElement();
  EXPECT_TRUE(partnersOf(element, "thing").empty());
  EXPECT_EQ(objectCount("Dom#Thing"), 0);
}

// Without mappings the domain procedures do nothing and stay silent. An unknown class is
// different: creation fails with a message, and the step that links the missing object then
// reports a second one.
TEST_F(Mappings, TypesWithoutMappingsAndUnknownClasses) {
  createElement();
  createCompartment("x");
  EXPECT_EQ(objectCount("Dom#Thing"), 0);
  EXPECT_TRUE(ui().messages().empty());

  toObject(addMapping(elemType, "ElemType"), "Dom#Nothing", "thing");
  // The answers are queued in the order of the messages, first for the class and then for the
  // link.
  ui().answerMessage(platform::ButtonOk, u"Dom#Nothing");
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  const int32_t element = createElement();
  EXPECT_TRUE(partnersOf(element, "thing").empty());
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Class \"Dom#Nothing\" does not exist.", "Null in AddLink."}));
}

}  // namespace
