// The look of a stereotype element: the stereotype's styles, the base's styles, their
// fallbacks to the element's and field's own types, and the clearing of fields when a base
// changes. No element or field is ever left without a style.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/stereotype_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::roleId;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Each test builds a stereotype element with its fields, calls one procedure by name with a cursor
// on a field, and then reads the style links back as object ids. The expected style is read from
// the type's own link, so an equal id means that the style is shared and a different id means that
// a copy was made. Comparing whole partner lists also proves that an element or field holds
// exactly one style.
class BaseStyles : public main_testing::StereotypeToolTest {
 protected:
  // The procedure is looked up by name and cast, so the compiler cannot check the signature. This
  // one suits procedures that take their cursor by value; those taking a reference need their own
  // cast, as in clearFields.
  void run(const char* name, int32_t field) { procedure<void (*)(T7_Var_2)>(name)(cursorOn("Compartment", field)); }
  // The cursor afterwards.
  int32_t clearFields(int32_t field) {
    // The procedure takes its cursor by reference and may move it, so the id returned here is
    // where the procedure left it, not necessarily the field passed in.
    const auto clear = procedure<void (*)(T7_Var_2&)>("clearFields");
    T7_Var_2 cursor = cursorOn("Compartment", field);
    clear(cursor);
    return cursor.getCurrentObjID();
  }
  // Needs a type that still has a style, because front() on an empty list is undefined. A test
  // that unlinks a type's style therefore has to read this before unlinking, or not at all.
  int32_t styleOf(const std::string& typeId) { return partnersOf(type(typeId), "elemStyle").front(); }
  int32_t compartStyleOf(int32_t compartType) { return partnersOf(compartType, "compartStyle").front(); }
  // The class name must be the one the role starts from, such as "ElemType" for a type's style and
  // "Element" for an element's, or roleId looks up another role. Only links are deleted; the style
  // objects stay and can be linked again.
  static void unlinkAll(int32_t object, const std::string& className, const std::string& role) {
    for (int32_t partner : partnersOf(object, role)) DeleteLink(roleId(className, role), object, partner);
  }
  // The fixed values are what later tests look for: "Key" is matched against a choice item, "id"
  // must survive clearing, and "A" must not. "Example text" comes fourth, and the traced search
  // for it depends on that position.
  int32_t compartmentStereotype(const std::string& baseElement, const std::string& baseCompartment) {
    return stereotypeElement("CompartmentStereotype",
                             {{"Stereotype name", "Key"}, {"Base element type", baseElement},
                              {"Base compartment type", baseCompartment}, {"Example text", "id"}, {"Tags", "A"}});
  }
  // The "Example text" field's style, which a test first links to a style of its own.
  int32_t sampleStyleAfter(const char* procedure, int32_t element, const char* field) {
    const int32_t sample = fieldOf(element, "Example text");
    // The marker style has the id "before", so a procedure that leaves the field alone can be told
    // from one that gives it a style.
    link("Compartment", "compartStyle", sample, newStyle("CompartStyle", "before"));
    // The field argument only places the cursor. The style is always read from "Example text",
    // which shows that the procedure finds that field from any field of the element.
    run(procedure, fieldOf(element, field));
    return partnerOf(sample, "compartStyle");
  }
};

// The base is matched by its exact base name: "Class" finds the type class, while "class", an
// unknown name and an empty one find nothing. Those three fall back to the style of the element's
// own type, NodeStereotype.
TEST_F(BaseStyles, AnElementStereotypeSharesTheStyleOfItsFirstBase) {
  struct Case {
    std::string base;
    std::string styledBy;
  };
  for (const Case& c : std::vector<Case>{{"", "NodeStereotype"}, {"Nothing", "NodeStereotype"},
                                         {"class", "NodeStereotype"}, {"Class", "class"}, {"Flow", "flow"}}) {
    const int32_t element = stereotypeElement("NodeStereotype", {{"Base type", c.base}});
    run("setBaseElemStyle", fieldOf(element, "Base type"));
    EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf(c.styledBy)}) << c.base;
  }
}

TEST_F(BaseStyles, AFirstBaseWithoutStyleGivesTheOwnTypesStyleAndNoStyleKeepsTheLink) {
  // The type actor also answers to the base name "Class" and has a style. With class unstyled, the
  // search must still stop at class and fall back to NodeStereotype instead of going on to actor.
  unlinkAll(type("class"), "ElemType", "elemStyle");
  const int32_t element = stereotypeElement("NodeStereotype", {{"Base type", "Class"}});
  const int32_t own = newStyle("NodeStyle", "own");
  link("Element", "elemStyle", element, own);
  run("setBaseElemStyle", fieldOf(element, "Base type"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf("NodeStereotype")}) << "not actor's, though it has one";
  // The expectation above needs this link, so it is removed only now. From here neither the base
  // nor the element's own type has a style to offer.
  unlinkAll(type("NodeStereotype"), "ElemType", "elemStyle");
  // The first run replaced this style, so it is linked again to have something for the second run
  // to keep.
  link("Element", "elemStyle", element, own);
  run("setBaseElemStyle", fieldOf(element, "Base type"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{own}) << "no style to take, so the element keeps its own";
  // Flow still has a style, so this last run starts from no link at all and shows that one is
  // created, not only replaced.
  unlinkAll(element, "Element", "elemStyle");
  setAttr(fieldOf(element, "Base type"), "value", "Flow");
  run("setBaseElemStyle", fieldOf(element, "Base type"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf("flow")}) << "an unstyled element gets one";
}

TEST_F(BaseStyles, TheExampleTextGetsACopyOfItsBaseCompartmentTypesStyle) {
  const int32_t nameStyle = compartStyleOf(fieldType("class", "Name"));
  // A size set just for this test shows that the attribute was really carried over and did not
  // come from a default.
  setAttr(nameStyle, "fontSize", "12.5");
  const int32_t element = compartmentStereotype("Class", "ClassName");
  const int32_t first = sampleStyleAfter("setBaseCompartStyle", element, "Base compartment type");
  EXPECT_NE(first, nameStyle);
  EXPECT_EQ(attrOf(first, "id"), "Name style");
  EXPECT_EQ(attrOf(first, "fontSize"), "12.5");
  EXPECT_TRUE(partnersOf(first, "compartType").empty()) << "linked only to the field";
  // A second run makes another copy even though the base is unchanged, and does not delete the
  // first. Each run that finds a styled base therefore adds one CompartStyle to the repository.
  run("setBaseCompartStyle", fieldOf(element, "Stereotype name"));
  const int32_t second = partnerOf(fieldOf(element, "Example text"), "compartStyle");
  EXPECT_NE(second, first);
  EXPECT_TRUE(ObjectExists(first)) << "a replaced style stays in the repository";
}

TEST_F(BaseStyles, WithoutItsBaseTheExampleTextSharesItsOwnTypesStyle) {
  // Read before any procedure runs. The loop expects this very id, so the fallback links the
  // type's own style and makes no copy, unlike a base that is found.
  const int32_t own = compartStyleOf(fieldType("CompartmentStereotype", "Example text"));
  // The name "Sub" now belongs to nameStereotypes, yet entering it as a base must not find that
  // type. "classname" in the loop fails for another reason: the case differs from "ClassName".
  setAttr(nameStereotypes, "nameForStereotypeBase", "Sub");
  for (const char* compartBase : {"", "Sub", "Nothing", "classname"}) {
    const int32_t element = compartmentStereotype("Class", compartBase);
    EXPECT_EQ(sampleStyleAfter("setBaseCompartStyle", element, "Base element type"), own) << compartBase;
  }
  // A base without style.
  unlinkAll(fieldType("class", "Name"), "CompartType", "compartStyle");
  EXPECT_EQ(sampleStyleAfter("setBaseCompartStyle", compartmentStereotype("Class", "ClassName"), "Tags"), own);
}

// Element type and compartment type are matched together. "Class" fits class first, but class has
// no field with the base name "Heading", so the search goes on to actor, whose Title has it. An
// element stereotype differs: there the first matching element type decides alone.
TEST_F(BaseStyles, TheFirstPairOfMatchingTypesIsTheBase) {
  const int32_t titleStyle = newStyle("CompartStyle", "Title style");
  link("CompartType", "compartStyle", fieldType("actor", "Title"), titleStyle);
  setAttr(fieldType("actor", "Title"), "nameForStereotypeBase", "Heading");
  const int32_t copy = sampleStyleAfter("setBaseCompartStyle", compartmentStereotype("Class", "Heading"), "Tags");
  EXPECT_EQ(attrOf(copy, "id"), "Title style") << "only actor has a Heading";
}

TEST_F(BaseStyles, AnEmptyBaseElementTypeOrNoExampleTextChangesNothing) {
  const int32_t element = compartmentStereotype("", "ClassName");
  // Counted before sampleStyleAfter, which creates one style itself. The final count must
  // therefore be this number plus one; a copy made by either run would push it higher.
  const int32_t styles = objectCount("CompartStyle");
  const int32_t before = sampleStyleAfter("setBaseCompartStyle", element, "Tags");
  EXPECT_EQ(attrOf(before, "id"), "before");
  // Both base names are valid here, so only the absent "Example text" can stop the procedure. It
  // must stop before copying, or a style linked to nothing would remain.
  const int32_t withoutSample =
      stereotypeElement("CompartmentStereotype", {{"Base element type", "Class"}, {"Base compartment type", "ClassName"}});
  run("setBaseCompartStyle", fieldOf(withoutSample, "Base element type"));
  EXPECT_EQ(objectCount("CompartStyle"), styles + 1) << "only the test's own style";
}

// The expected texts are compared word for word, so a changed step, attribute count or quoted name
// in a procedure has to be changed here too. The leading number names the step in the procedure,
// not the position in the trace, so a loop repeats its numbers.
TEST_F(BaseStyles, EachProcedureTracesTheStepsItTakes) {
  const int32_t node = stereotypeElement("NodeStereotype", {{"Base type", "Class"}, {"Tags", "A"}});
  run("setBaseElemStyle", fieldOf(node, "Base type"));
  clearFields(fieldOf(node, "Base type"));
  run("setBaseCompartStyle", fieldOf(compartmentStereotype("Class", "ClassName"), "Base compartment type"));
  // An element stereotype shares its base's style instead of copying it, so the node and edge
  // copies are not reached by the calls above and are called directly.
  procedure<T7_Var_2 (*)(T7_Var_2)>("copyNodeStyle")(cursorOn("NodeStyle", newStyle("NodeStyle", "n")));
  procedure<T7_Var_2 (*)(T7_Var_2)>("copyEdgeStyle")(cursorOn("EdgeStyle", newStyle("EdgeStyle", "e")));
  // No field of class has the base name "Nothing", so this call takes the branch that returns
  // null.
  procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("getCompartTypeByNameForStBase")(cursorOn("ElemType", type("class")),
                                                                                   "Nothing");
  // getCompartmentByTypeId compares four times because "Example text" is the fourth field of the
  // compartment stereotype. The three fields before it do not match, and each has its
  // sub-compartments searched before the next one is tried.
  expectTracedSteps({
      {"setBaseElemStyle",
       {"1 : take the element", "2 : read the base \"Class\"", "3 : find the base element type",
        "4 : give the element the base type's style"}},
      {"clearFields",
       {"1 : take the element", "2 : empty its other fields", "3 : take its element type",
        "4 : set the style of its base"}},
      {"setBaseCompartStyle",
       {"1 : take the element", "2 : take its field \"Example text\"",
        "3 : read the base element type \"Class\"", "4 : read the base compartment type \"ClassName\"",
        "5 : find the base compartment type", "6 : give the field a copy of the base's style"}},
      {"copyCompartStyle",
       {"1 : create the CompartStyle", "2 : write its 20 attributes from the source", "3 : return the copy"}},
      {"copyNodeStyle",
       {"1 : create the NodeStyle", "2 : write its 17 attributes from the source", "3 : return the copy"}},
      {"copyEdgeStyle",
       {"1 : create the EdgeStyle", "2 : write its 28 attributes from the source", "3 : return the copy"}},
      {"getFieldValue",
       {"1 : take the compartment's element",
        "2 : search its compartments, and below each its sub-compartments, for the type \"Base compartment type\""}},
      {"getCompartmentByTypeId",
       {"1 : take the element's compartments", "2 : compare a compartment's type with \"Example text\"",
        "3 : search its sub-compartments", "2 : compare a compartment's type with \"Example text\"",
        "3 : search its sub-compartments", "2 : compare a compartment's type with \"Example text\"",
        "3 : search its sub-compartments", "2 : compare a compartment's type with \"Example text\""}},
      {"getSubCompartmentByTypeId",
       {"1 : find the first sub-compartment of the type \"Example text\"", "2 : none: null"}},
      {"getElemTypeByNameForStBase", {"1 : find the first element type of the base name \"Class\""}},
      {"getCompartTypeByNameForStBase",
       {"1 : find its first compartment type of the base name \"Nothing\"", "2 : none: null"}}});
}

TEST_F(BaseStyles, ClearingAnElementStereotypesBase) {
  // No style procedure is run on this element beforehand, so flow's style at the end comes from
  // the clearing itself.
  const int32_t element = stereotypeElement(
      "NodeStereotype", {{"Base type", "Flow"}, {"Stereotype name", "Entity"}, {"Example text", "x"}, {"Tags", "A"}});
  const int32_t base = fieldOf(element, "Base type");
  // The field under the cursor is the one that keeps its value. It lies directly on the element,
  // so the cursor stays where it was.
  EXPECT_EQ(clearFields(base), base);
  EXPECT_EQ(attrOf(base, "value"), "Flow");
  EXPECT_EQ(attrOf(fieldOf(element, "Stereotype name"), "value"), "");
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "");
  // The example text is spared, while the stereotype name and the tags are emptied.
  EXPECT_EQ(attrOf(fieldOf(element, "Example text"), "value"), "x");
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf("flow")});
}

TEST_F(BaseStyles, ASubFieldClearsFromItsParentFieldWhichTheCursorMovesTo) {
  const int32_t element =
      stereotypeElement("NodeStereotype", {{"Base type", "Flow"}, {"Stereotype name", "Entity"}, {"Tags", "A"}});
  const int32_t base = fieldOf(element, "Base type");
  const int32_t sub = createObject("Compartment");
  link("Compartment", "subCompartment", base, sub);
  const int32_t deeper = createObject("Compartment");
  link("Compartment", "subCompartment", sub, deeper);
  // This has to come before the call on sub, which empties "Tags"; afterwards nothing would show
  // that the deeper call left the field alone.
  EXPECT_EQ(clearFields(deeper), deeper) << "two levels below clears nothing";
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "A");
  // One level below, the parent field takes the part of the edited one: it keeps its value, the
  // others are emptied, and the caller's cursor ends on it.
  EXPECT_EQ(clearFields(sub), base);
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "");
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf("flow")});
}

TEST_F(BaseStyles, ClearingACompartmentStereotypesBaseGivesTheExampleTextItsOwnLook) {
  const int32_t element = compartmentStereotype("Class", "ClassName");
  const int32_t own = compartStyleOf(fieldType("CompartmentStereotype", "Example text"));
  const int32_t sample = fieldOf(element, "Example text");
  // "Base element type" keeps "Class", but "Base compartment type" is emptied with the rest. No
  // base compartment type can be found then, so the example text goes back to the style of its own
  // type.
  clearFields(fieldOf(element, "Base element type"));
  EXPECT_EQ(attrOf(fieldOf(element, "Base element type"), "value"), "Class");
  for (const char* cleared : {"Stereotype name", "Base compartment type", "Tags"})
    EXPECT_EQ(attrOf(fieldOf(element, cleared), "value"), "") << cleared;
  EXPECT_EQ(attrOf(sample, "value"), "id");
  EXPECT_EQ(partnersOf(sample, "compartStyle"), Ids{own});
}

TEST_F(BaseStyles, ABaseEnteredClearsTheOtherFieldsByName) {
  const int32_t element = stereotypeElement(
      "NodeStereotype", {{"Base type", "Class"}, {"Stereotype name", "Entity"}, {"Tags", "A"}});
  // The test does not call clearFields itself; entering the value brings it about. Flow's style at
  // the end shows that the new base was already stored when the style was chosen, since the old
  // one would have given class's.
  enter(fieldOf(element, "Base type"), "Flow");
  EXPECT_EQ(attrOf(fieldOf(element, "Base type"), "value"), "Flow");
  EXPECT_EQ(attrOf(fieldOf(element, "Stereotype name"), "value"), "");
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "");
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{styleOf("flow")});
}

TEST_F(BaseStyles, ACompartmentStereotypeTakesItsStereotypesStyleWithOneSaveStylesCommand) {
  const int32_t keyStyle = newStyle("CompartStyle", "key");
  // The item carries the same name as the element's "Stereotype name" field, "Key". Its style is
  // linked directly to the example text, so the id is the same and no copy is made.
  link("ChoiceItem", "compartStyleByChoiceItem", newChoiceItem(nameStereotypes, "Key"), keyStyle);
  const int32_t element = compartmentStereotype("Class", "ClassName");
  EXPECT_EQ(sampleStyleAfter("setCompartStereotypeStyle", element, "Stereotype name"), keyStyle);
  // The first run covered a field that had a style, and this one covers a field without. Each run
  // queues its own command, hence two in the list.
  unlinkAll(fieldOf(element, "Example text"), "Compartment", "compartStyle");
  run("setCompartStereotypeStyle", fieldOf(element, "Stereotype name"));
  EXPECT_EQ(partnerOf(fieldOf(element, "Example text"), "compartStyle"), keyStyle) << "an unstyled field gets it";
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveStylesCmd", "SaveStylesCmd"}));
  EXPECT_EQ(main_test_kit::queuedCommands().front().graphDiagram, diagram);
}

TEST_F(BaseStyles, ACompartmentStereotypeWithoutMatchingBaseTakesTheBaseLook) {
  const int32_t own = compartStyleOf(fieldType("CompartmentStereotype", "Example text"));
  // The type class offers no field with the base name "Title", so the example text gets its own
  // type's style, just as setBaseCompartStyle would give it.
  EXPECT_EQ(sampleStyleAfter("setCompartStereotypeStyle", compartmentStereotype("Class", "Title"), "Stereotype name"),
            own);
  // An empty base compartment name stops this procedure before it touches the field. Called
  // directly, setBaseCompartStyle treats the same empty name as a base not found and links the own
  // type's style.
  EXPECT_EQ(attrOf(sampleStyleAfter("setCompartStereotypeStyle", compartmentStereotype("Class", ""), "Stereotype name"),
                   "id"),
            "before")
      << "an empty base name leaves the look";
}

TEST_F(BaseStyles, AFieldWithoutElementQueuesTheCommandWithoutDiagram) {
  const int32_t element = compartmentStereotype("Class", "ClassName");
  const int32_t sub = createObject("Compartment");
  link("Compartment", "subCompartment", fieldOf(element, "Stereotype name"), sub);
  // The answer has to be in place before the run, because the message appears while the command is
  // being built. The sub-field has no link to an element, so no diagram is found, yet the command
  // is still queued, with 0 as its diagram.
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  run("setCompartStereotypeStyle", sub);
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
  EXPECT_EQ(main_test_kit::queuedCommands().front().graphDiagram, 0);
}

}  // namespace
