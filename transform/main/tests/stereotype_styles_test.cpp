// The styles of stereotype values: after the style dialog's OK the edited style of a stereotype
// element, of its "Example text" compartment or of a sample drawn for a chosen value becomes the
// value's style, and the types the stereotype applies to list it.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/style_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Prepares a stereotype element whose fields name a base type and a value, along with the style
// just edited. The procedures then look up the base's types, each type's choice item for the
// value, and link the style there.
class StereotypeStyles : public main_testing::StyleToolTest {
 protected:
  // The stereotype element, active, with its fields; its own style is a fresh NodeStyle.
  int32_t stereotypeElement(const std::string& baseType, const std::string& name) {
    // Nothing is returned about the style; it is kept in the member for the later comparisons. A
    // second call in the same test would overwrite it.
    const int32_t element = nodeOf("stereotypeBox");
    compartmentOf(element, "Base type", baseType);
    compartmentOf(element, "Stereotype name", name);
    style = newStyle("NodeStyle", "edited");
    link("Element", "elemStyle", element, style);
    // addElemStyleByChoiceItem takes no argument and finds its element as the active one, so this
    // must come before the procedure runs.
    activate(element);
    return element;
  }
  void addElemStyle() { procedure<void (*)()>("addElemStyleByChoiceItem")(); }

  int32_t style = 0;
};

TEST_F(StereotypeStyles, EveryTypeOfTheBaseGetsTheStyleByItsOwnValue) {
  stereotypeElement("Class", "Entity");
  addElemStyle();
  // Class and actor both serve the base "Class", but each has its own choice item called "Entity".
  // One OK has to reach both items and both types with the same style object.
  EXPECT_EQ(partnersOf(choiceItem("Stereotype", "Entity"), "elemStyleByChoiceItem"), Ids{style});
  EXPECT_EQ(partnersOf(choiceItem("ActorStereotype", "Entity"), "elemStyleByChoiceItem"), Ids{style});
  for (const char* typeId : {"class", "actor"}) EXPECT_EQ(partnersOf(type(typeId), "elemStyle"), Ids{style});
  addElemStyle();
  EXPECT_EQ(partnersOf(type("class"), "elemStyle"), Ids{style}) << "a second OK links nothing twice";
}

TEST_F(StereotypeStyles, AnEmptyBaseLinksNothing) {
  // The value "Entity" exists, so the empty base alone accounts for the missing link.
  stereotypeElement("", "Entity");
  addElemStyle();
  EXPECT_TRUE(partnersOf(choiceItem("Stereotype", "Entity"), "elemStyleByChoiceItem").empty());
}

TEST_F(StereotypeStyles, TheElementVariantStopsAtATypeWithoutTheValue) {
  stereotypeElement("Class", "Control");
  addElemStyle();
  // Only class's stereotype compartment type offers "Control". Actor serves the same base but
  // lacks the value, so its style list must stay empty as well.
  EXPECT_EQ(partnersOf(choiceItem("Stereotype", "Control"), "elemStyleByChoiceItem"), Ids{style});
  EXPECT_TRUE(partnersOf(type("actor"), "elemStyle").empty()) << "actor offers no Control";
}

TEST_F(StereotypeStyles, APrivatePreviousStyleIsDeletedATypedOneStays) {
  const int32_t entity = choiceItem("Stereotype", "Entity");
  const int32_t privateStyle = newStyle("NodeStyle", "private");
  // Linked to the choice item only, with no element type listing it. That is what makes it private
  // and lets the new style replace it for good.
  link("ChoiceItem", "elemStyleByChoiceItem", entity, privateStyle);
  const int32_t actorEntity = choiceItem("ActorStereotype", "Entity");
  const int32_t typedStyle = newStyle("NodeStyle", "typed");
  link("ChoiceItem", "elemStyleByChoiceItem", actorEntity, typedStyle);
  // This one link to the type box makes the difference: the style is in use elsewhere and so must
  // survive.
  link("ElemType", "elemStyle", type("box"), typedStyle);
  stereotypeElement("Class", "Entity");
  addElemStyle();
  EXPECT_FALSE(ObjectExists(privateStyle));
  EXPECT_EQ(partnersOf(entity, "elemStyleByChoiceItem"), Ids{style});
  // The earlier style keeps its link as well, so the item ends up with two styles, the old one
  // first.
  EXPECT_EQ(partnersOf(actorEntity, "elemStyleByChoiceItem"), (Ids{typedStyle, style}));
}

TEST_F(StereotypeStyles, WithoutAnEditedStyleThePreviousOneIsKept) {
  const int32_t entity = choiceItem("Stereotype", "Entity");
  const int32_t privateStyle = newStyle("NodeStyle", "private");
  link("ChoiceItem", "elemStyleByChoiceItem", entity, privateStyle);
  const int32_t element = stereotypeElement("Class", "Entity");
  // The element keeps its base and value but loses its style. With nothing to put in its place,
  // the previous style must not be deleted, even though it is private and would be in the normal
  // case.
  DeleteLink(main_test_kit::roleId("Element", "elemStyle"), element, style);
  addElemStyle();
  EXPECT_TRUE(ObjectExists(privateStyle));
  EXPECT_EQ(partnersOf(entity, "elemStyleByChoiceItem"), Ids{privateStyle});
}

TEST_F(StereotypeStyles, TheSingleTypeVariantTakesTheFirstTypeOfTheBase) {
  stereotypeElement("Class", "Entity");
  procedure<void (*)()>("addElemStyleByChoiceItem1")();
  // Class comes before actor among the types of the base, so it alone gets the style. The variant
  // without the 1 in its name would reach both.
  EXPECT_EQ(partnersOf(type("class"), "elemStyle"), Ids{style});
  EXPECT_TRUE(partnersOf(type("actor"), "elemStyle").empty());
}

TEST_F(StereotypeStyles, CompartmentStylesSkipCompartmentTypesWithoutTheValue) {
  // "Name" of class and a second compartment type of actor serve the base "ClassName"; only
  // class's has a stereotype sub-compartment type offering "Bold".
  const int32_t actorName = createObject("CompartType");
  // Same base name as class's "Name" but no sub-compartment types, so there is no value to attach
  // a style to and this type has to be passed over.
  main_test_kit::setAttr(actorName, "nameForStereotypeBase", "ClassName");
  link("ElemType", "compartType", type("actor"), actorName);
  const int32_t nameStereotype = createObject("CompartType");
  main_test_kit::setAttr(nameStereotype, "isStereotype", "1");
  link("CompartType", "subCompartType", compartType("Name"), nameStereotype);
  const int32_t bold = createObject("ChoiceItem");
  main_test_kit::setAttr(bold, "value", "Bold");
  link("CompartType", "choiceItem", nameStereotype, bold);
  const int32_t element = nodeOf("stereotypeBox");
  // The compartment variant reads two base fields, one for the element type and one for the
  // compartment type, where the element variant reads only "Base type".
  compartmentOf(element, "Base element type", "Class");
  compartmentOf(element, "Base compartment type", "ClassName");
  compartmentOf(element, "Stereotype name", "Bold");
  const int32_t sample = compartmentOf(element, "Example text", "text");
  const int32_t sampleStyle = newStyle("CompartStyle", "sample");
  // The style to be taken over belongs to the "Example text" compartment and not to the stereotype
  // element.
  link("Compartment", "compartStyle", sample, sampleStyle);
  activate(element);
  procedure<void (*)()>("addCompartStyleByChoiceItem")();
  EXPECT_EQ(partnersOf(bold, "compartStyleByChoiceItem"), Ids{sampleStyle});
  EXPECT_EQ(partnersOf(compartType("Name"), "compartStyle"), Ids{sampleStyle});
  // The type's own style list stays empty too, so skipping covers both links and not just the one
  // to the value.
  EXPECT_TRUE(partnersOf(actorName, "compartStyle").empty());
}

TEST_F(StereotypeStyles, ConfirmedStereotypeStylesAreSavedBeforeTheyAreLinked) {
  const int32_t element = stereotypeElement("Class", "Entity");
  procedure<void (*)(T7_Var_2)>("setElementStereotypeStyle")(cursorOn("Element", element));
  procedure<void (*)(T7_Var_2)>("setCompartmentStereotypeStyle")(cursorOn("Element", element));
  // Each confirmation queues a pair, with the save ahead of the procedure that links the style.
  // Nothing is linked yet at this point, since the linking is only queued.
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveStylesCmd", "ExecTransfCmd addElemStyleByChoiceItem", "SaveStylesCmd",
                                         "ExecTransfCmd addCompartStyleByChoiceItem"}));
  // A Node made directly has no diagram, so the count stays at the four commands from before.
  procedure<void (*)(T7_Var_2)>("setElementStereotypeStyle")(cursorOn("Element", createObject("Node")));
  EXPECT_EQ(queuedCommandNames().size(), 4u) << "an element outside a diagram queues nothing";
}

// Here the style comes from a sample element drawn for a value chosen in the "styles" list box,
// and the element is passed in as a cursor and not taken from the active one.
class SampleStereotypeStyle : public main_testing::StyleToolTest {
 protected:
  void makeElemStyle(int32_t element) { procedure<void (*)(T7_Var_2)>("makeElemStyle")(cursorOn("Element", element)); }
};

TEST_F(SampleStereotypeStyle, WithoutASelectedValueOnlyTheStylesAreSaved) {
  const int32_t sample = nodeOf("class");
  link("Element", "elemStyle", sample, newStyle("NodeStyle", "sample"));
  // The list box exists but offers no selected value, so there is nothing to give the style to.
  // The save is still queued.
  listBoxSelecting("styles", "");
  makeElemStyle(sample);
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
  EXPECT_TRUE(partnersOf(type("class"), "elemStyle").empty());
}

TEST_F(SampleStereotypeStyle, ElementsOfThePreviousStyleMoveToTheSamplesStyle) {
  const int32_t entity = choiceItem("Stereotype", "Entity");
  // No element type lists this style, just like the private one that addElemStyleByChoiceItem
  // deletes. This procedure keeps such a style and only moves its users away from it.
  const int32_t previous = newStyle("NodeStyle", "previous");
  link("ChoiceItem", "elemStyleByChoiceItem", entity, previous);
  const int32_t inDiagram = nodeOf("class");
  // Uses the previous style without being in a diagram, so its style must change without a redraw
  // being queued.
  const int32_t outside = createObject("Node");
  for (int32_t element : {inDiagram, outside}) link("Element", "elemStyle", element, previous);
  const int32_t sample = nodeOf("class");
  const int32_t sampleStyle = newStyle("NodeStyle", "sample");
  link("Element", "elemStyle", sample, sampleStyle);
  listBoxSelecting("styles", "Entity");
  makeElemStyle(sample);
  EXPECT_EQ(partnersOf(entity, "elemStyleByChoiceItem"), Ids{sampleStyle});
  EXPECT_EQ(partnersOf(type("class"), "elemStyle"), Ids{sampleStyle});
  for (int32_t element : {inDiagram, outside}) EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{sampleStyle});
  EXPECT_TRUE(ObjectExists(previous)) << "the previous style object is kept";
  // Two elements move but only one OkCmd appears: the element outside has no diagram to redraw in,
  // and the sample already had its style.
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveStylesCmd", "OkCmd"})) << "one redraw per moved element in a diagram";
}

TEST_F(SampleStereotypeStyle, ASampleAlreadyInTheValuesStyleEnds) {
  const int32_t entity = choiceItem("Stereotype", "Entity");
  const int32_t shared = newStyle("NodeStyle", "shared");
  link("ChoiceItem", "elemStyleByChoiceItem", entity, shared);
  const int32_t sample = nodeOf("class");
  // Sample and value share one style object, so there is no previous style to replace and no
  // element to move. The links stay as they are, and the save is the only command.
  link("Element", "elemStyle", sample, shared);
  listBoxSelecting("styles", "Entity");
  makeElemStyle(sample);
  EXPECT_EQ(partnersOf(entity, "elemStyleByChoiceItem"), Ids{shared});
  EXPECT_EQ(partnersOf(sample, "elemStyle"), Ids{shared});
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
}

}  // namespace
