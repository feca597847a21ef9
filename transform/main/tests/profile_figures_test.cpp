// A stereotype deleted with what hangs on it, and the figures of a profile diagram: their
// deletion, the second box and line of an edge stereotype, the style dialog opened for a
// stereotype's style and the deletion of the diagram a figure opens.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/profile_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Figures are nodes and lines of the profile diagram that name a stereotype by texts for its base
// and its name. The tests run a procedure on a given figure or on the selection, then check which
// objects are left and which commands are queued.
class ProfileFigures : public main_testing::ProfileToolTest {
 protected:
  void deleteStuff(int32_t item) {
    procedure<void (*)(t7::T7_Var_2)>("deleteStereotypeStuff")(cursorOn("ChoiceItem", item));
  }
  // A compartment of the type in the element.
  static int32_t fieldIn(int32_t element, int32_t compartType, const std::string& value) {
    // The value is written as a bare attribute, so the field is not linked to a choice item the
    // way enter() links it.
    const int32_t field = createObject("Compartment");
    link("Element", "compartment", element, field);
    link("Compartment", "compartType", field, compartType);
    setAttr(field, "value", value);
    return field;
  }
  static bool exists(int32_t object) { return ObjectExists(object) != 0; }
  // Also true for an empty list, so it says something only when the caller really collected
  // objects.
  static bool allGone(const Ids& objects) {
    for (int32_t object : objects)
      if (exists(object)) return false;
    return true;
  }
  // The texts lead to the stereotype, so calling this twice gives two figures for the same one.
  int32_t entityFigure() {
    return stereotypeElement("NodeStereotype", {{"Base type", "Class"}, {"Stereotype name", "Entity"}});
  }
  // Returns the address of the tool's own variable in the loaded module, so a test can set the
  // switch before a call and read what the call left in it.
  static bool* needToCallIt() {
    return platform::moduleFunction<bool*>(platform::loadedModule("main.so"), "elemVar__needToCallIt_");
  }
};

TEST_F(ProfileFigures, DeletingAStereotypeTakesItsTagTypesAndEveryStyle) {
  // A second tag type beside author, and below two styles and two fields for each, so a deletion
  // that stops after the first partner would be noticed.
  const int32_t owner = createObject("CompartType");
  link("ChoiceItem", "tag", entity, owner);
  Ids tagParts;
  for (int32_t tag : {author, owner}) {
    for (int k = 0; k < 2; ++k) {
      const int32_t style = newStyle("CompartStyle", "tag look");
      link("CompartType", "compartStyle", tag, style);
      tagParts.push_back(style);
      tagParts.push_back(fieldIn(nodeOf("class"), tag, "tagged"));
    }
  }
  const int32_t secondLook = newStyle("NodeStyle", "second look");
  link("ChoiceItem", "elemStyleByChoiceItem", entity, secondLook);
  const int32_t secondShared = newStyle("CompartStyle", "second shared");
  link("ChoiceItem", "compartStyleByChoiceItem", entity, secondShared);
  deleteStuff(entity);
  EXPECT_TRUE(allGone(tagParts));
  // The shared style goes too, although "Uses" still links to it; "Uses" itself and its own line
  // style remain.
  EXPECT_TRUE(allGone({author, owner, entityLook, secondLook, sharedLook, secondShared, entity}));
  EXPECT_TRUE(exists(uses) && exists(usesLook));
}

TEST_F(ProfileFigures, DeletingAStereotypeEmptiesTheCompartmentsShowingIt) {
  const int32_t shownItem = newChoiceItem(classStereotypes, "Shown");
  // The compartments showing a stereotype read the look it gives them.
  const int32_t shownLook = newStyle("CompartStyle", "shown look");
  link("CompartType", "compartStyle", fieldType("class", "Name"), shownLook);
  link("ChoiceItem", "compartStyleByChoiceItem", shownItem, shownLook);
  Ids shown;
  for (int k = 0; k < 2; ++k) {
    const int32_t node = nodeOf("class");
    link("Element", "elemStyle", node, partnersOf(type("class"), "elemStyle").front());
    shown.push_back(fieldIn(node, classStereotypes, ""));
    link("Compartment", "compartStyle", shown.back(), shownLook);
    // Unlike the value given to fieldIn, this choice links the field to the stereotype. Those
    // links are what the deletion follows to find the fields to empty.
    enter(shown.back(), "Shown");
  }
  // Both fields must really point at the stereotype, or the empty values below would prove
  // nothing.
  ASSERT_EQ(partnersOf(shownItem, "compartment"), shown);
  deleteStuff(shownItem);
  for (int32_t field : shown) {
    EXPECT_EQ(attrOf(field, "value"), "");
    // Emptying the text is not enough: the link to the chosen item must go as well.
    EXPECT_TRUE(partnersOf(field, "selectedItem").empty());
  }
  EXPECT_TRUE(allGone({shownItem, shownLook}));
}

TEST_F(ProfileFigures, DeletingAStereotypeTracesItsSteps) {
  const int32_t plain = newChoiceItem(classStereotypes, "Plain");
  // The stereotype has no tags, styles or fields, yet all five steps appear in the trace: a step
  // with nothing to delete is passed through, not skipped.
  deleteStuff(plain);
  EXPECT_EQ(lastTracedCall("deleteStereotypeStuff"),
            (Texts{"   0 : procedure deleteStereotypeStuff", "    ci = " + std::to_string(plain),
                   "   1 : clear the compartments that show the stereotype", "   2 : delete the tagged values",
                   "   3 : delete the element style", "   4 : delete the compartment style",
                   "   5 : delete the stereotype", "   0 : end", "Return from  deleteStereotypeStuff "}));
}

TEST_F(ProfileFigures, EachFigureProcedureTracesTheStepsItTakes) {
  selectElements({entityFigure()});
  run("setElemStyle");
  run("setCompartStyle");
  *needToCallIt() = true;
  // The switch was set just before because a call with the switch off creates no box, and the
  // trace would then lack the steps after the first.
  runOn("makeEdgeStereotype", nodeOf("NodeStereotype"));
  const int32_t target = createObject("GraphDiagram");
  // The new diagram takes the type of the profile diagram, and the seed linked to it below gives
  // deleteDiagram a diagram to empty.
  link("GraphDiagram", "graphDiagramType", target, partnerOf(diagram, "graphDiagramType"));
  const int32_t seed = nodeOf("note");
  link("Element", "target", seed, target);
  selectElements({seed});
  run("deleteDiagram");
  selectElements({nodeOf("note")});
  run("deleteElement");
  expectTracedSteps({
      {"setElemStyle",
       {"1 : take the active element and its style", "2 : copy the style", "3 : give the element the copy",
        "4 : the style dialog's OK gives the stereotype the element's style", "5 : queue the style dialog"}},
      {"setCompartStyle",
       {"1 : take the active element", "2 : the style dialog's OK gives the stereotype the example text's style",
        "3 : queue the style dialog"}},
      {"makeEdgeStereotype",
       {"1 : only once in a dispatch", "2 : switch the further calls off", "3 : take the box's diagram",
        "4 : take its node type", "5 : create the second box", "6 : find the line type \"EdgeStereotypeLine\"",
        "7 : create the line between the boxes", "8 : queue the diagram's OkCmd",
        "9 : switch the further calls on again"}},
      {"getElemTypeById", {"1 : take the diagram's type", "2 : find its element type \"EdgeStereotypeLine\""}},
      {"deleteDiagram",
       {"1 : take the active element and the diagram it opens", "2 : delete the elements of the diagram it opens",
        "3 : delete the diagram with its seed"}},
      {"deleteElement", {"1 : take the active element", "2 : queue its diagram's OkCmd", "3 : delete it"}}});
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ProfileFigures, DeletingNoStereotypeChangesNothing) {
  const Ids items = objectsOf("ChoiceItem"), types = objectsOf("CompartType");
  // 0 stands for no object, so the procedure gets a cursor that points at nothing and must leave
  // every item and type in place.
  deleteStuff(0);
  EXPECT_EQ(objectsOf("ChoiceItem"), items);
  EXPECT_EQ(objectsOf("CompartType"), types);
}

TEST_F(ProfileFigures, ANodeFigureGoesAloneWithItsStereotype) {
  const int32_t figure = entityFigure();
  const int32_t other = nodeOf("note");
  selectElements({other, figure});
  // Both elements are selected, but the procedure works on the figure it is given, so the other
  // one has to survive.
  runOn("deleteNodeStereotype", figure);
  EXPECT_FALSE(exists(figure));
  EXPECT_FALSE(exists(entity));
  EXPECT_TRUE(exists(other));
  EXPECT_EQ(queuedCommandNames(), Texts{"OkCmd"});
}

TEST_F(ProfileFigures, AnEdgeFigureBoundAsTheLineDeletionGoesWithBothBoxesOnce) {
  // delete_element looks up the procedure bound to the element's type, so this binding routes the
  // deletion of the line through deleteEdgeStereotype.
  setAttr(type("EdgeStereotypeLine"), "procDeleteElement", "deleteEdgeStereotype");
  const int32_t line = stereotypeElement("EdgeStereotypeLine", {{"Base type", "Flow"}, {"Stereotype name", "Uses"}});
  // The boxes are read now, since the line that leads to them will be gone afterwards.
  const int32_t start = partnerOf(line, "start"), end = partnerOf(line, "end");
  const int32_t other = nodeOf("note");
  selectElements({other});
  runOn("delete_element", line);
  EXPECT_TRUE(allGone({line, start, end, uses, usesLook}));
  EXPECT_TRUE(exists(other) && exists(entity));
}

TEST_F(ProfileFigures, ACompartmentFigureGoesWithItsStereotype) {
  const int32_t label = newChoiceItem(nameStereotypes, "Label");
  // A compartment's stereotype needs three texts, as the base compartment type must be found
  // within its element type.
  const int32_t figure = stereotypeElement(
      "CompartmentStereotype",
      {{"Base element type", "Class"}, {"Base compartment type", "ClassName"}, {"Stereotype name", "Label"}});
  runOn("deleteCompStereotype", figure);
  EXPECT_TRUE(allGone({figure, label}));
  EXPECT_TRUE(exists(entity));
}

// The switch and line type id going in, and the boxes, lines and switch state expected afterwards.
// The box the procedure is run on is included in the count.
struct EdgeStereotypeCase {
  const char* what;
  bool switchOn;
  const char* lineTypeId;  // the id the tool's line type "EdgeStereotypeLine" bears
  size_t boxes, lines;
  bool switchAfter;
};

TEST_F(ProfileFigures, ANewEdgeStereotypeBoxGetsItsSecondBoxAndLineOncePerDispatch) {
  const EdgeStereotypeCase cases[] = {
      {"switched off", false, "EdgeStereotypeLine", 1, 0, false},
      {"a line type", true, "EdgeStereotypeLine", 2, 1, true},
      {"no line type", true, "Other", 2, 0, false},
  };
  // The second box is of the same type as the first, so creating it calls makeEdgeStereotype
  // again. The switch, turned off at the start of the first call, ends that inner call; this is
  // why two boxes are expected and not an endless chain.
  setAttr(type("NodeStereotype"), "procNewElement", "makeEdgeStereotype");
  for (const EdgeStereotypeCase& c : cases) {
    // With the id "Other" the lookup of the line type fails after the second box exists. That case
    // therefore ends with two boxes and no line, and the switch stays off because the last step is
    // not reached.
    setAttr(type("EdgeStereotypeLine"), "id", c.lineTypeId);
    // Boxes and lines of the case before are removed, so the counts below belong to the current
    // case alone.
    for (int32_t element : elementsOf("NodeStereotype")) DeleteObjectHard(element);
    for (int32_t element : objectsOf("Edge")) DeleteObjectHard(element);
    const int32_t box = nodeOf("NodeStereotype");
    *needToCallIt() = c.switchOn;
    runOn("makeEdgeStereotype", box);
    EXPECT_EQ(elementsOf("NodeStereotype").size(), c.boxes) << c.what;
    EXPECT_EQ(objectsOf("Edge").size(), c.lines) << c.what;
    EXPECT_EQ(*needToCallIt(), c.switchAfter) << c.what;
    if (c.lines == 1) {
      // The line must run from the box the procedure was called on to the new one, not the other
      // way round.
      EXPECT_EQ(partnersOf(objectsOf("Edge").front(), "start"), Ids{box}) << c.what;
    }
  }
}

TEST_F(ProfileFigures, StereotypeStylesGoThroughOkAndALeftDialogDoesNotTakeAnOrdinaryOk) {
  const int32_t figure = entityFigure();
  const int32_t typeStyle = partnersOf(figure, "elemStyle").front();
  // A second figure with the same type style shows whether the change stays with the selected
  // figure.
  const int32_t sharing = entityFigure();
  selectElements({figure});
  run("setElemStyle");
  const int32_t ownStyle = partnersOf(figure, "elemStyle").front();
  EXPECT_NE(ownStyle, typeStyle);
  // The dialog must edit a copy: with the type's style itself, this figure would change along with
  // the selected one.
  EXPECT_EQ(partnersOf(sharing, "elemStyle"), Ids{typeStyle});
  // The state records which style dialog is open: "3" for an element stereotype, "4" for a
  // compartment stereotype. The OK event reads it and sets it back to "0".
  EXPECT_EQ(viewsWindowState(), "3");
  EXPECT_EQ(queuedCommandNames(), Texts{"StyleDialogCmd"});
  dispatchEvent("OKStyleDialogEvent", {});
  EXPECT_EQ(viewsWindowState(), "0");
  walkChain();
  // The dialog opened for a compartment stereotype's style is left without OK; the next OK
  // is an ordinary element's.
  run("setCompartStyle");
  EXPECT_EQ(viewsWindowState(), "4");
  walkChain();
  const Ids compartStyles = objectsOf("CompartStyle");
  // The state is still "4" when an ordinary element is chosen. OK must reset it without giving any
  // stereotype that element's style, hence the unchanged list of styles and the missing
  // ExecTransfCmd.
  selectElements({nodeOf("note")});
  dispatchEvent("OKStyleDialogEvent", {});
  EXPECT_EQ(viewsWindowState(), "0");
  EXPECT_EQ(objectsOf("CompartStyle"), compartStyles);
  for (const std::string& command : queuedCommandNames()) EXPECT_NE(command, "ExecTransfCmd");
}

TEST_F(ProfileFigures, CompartStyleWithoutActiveElementKeepsTheState) {
  selectElements({});
  run("setCompartStyle");
  // The state has to stay unset here, or a later OK would be taken for a stereotype's dialog that
  // was never opened.
  EXPECT_EQ(viewsWindowState(), "");
  EXPECT_TRUE(queuedCommandNames().empty());
}

TEST_F(ProfileFigures, DeletingADiagramEmptiesItOnlyWhenItsSeedCanGo) {
  const int32_t target = createObject("GraphDiagram");
  link("GraphDiagram", "graphDiagramType", target, partnerOf(diagram, "graphDiagramType"));
  const int32_t inside = createObject("Node");
  link("Element", "elemType", inside, type("note"));
  link("GraphDiagram", "element", target, inside);
  // A seed outside any diagram: nothing is deleted.
  const int32_t loose = createObject("Node");
  link("Element", "elemType", loose, type("note"));
  link("Element", "target", loose, target);
  selectElements({loose});
  ui().answerMessage(platform::ButtonOk);
  run("deleteDiagram");
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_seed"});
  // The seed is tested before the target is emptied; in the other order the contents would be lost
  // although the seed stays.
  EXPECT_TRUE(exists(inside));
  // A seed in the diagram: the target is emptied, its closing and deletion queued.
  const int32_t seed = nodeOf("note");
  link("Element", "target", seed, target);
  walkChain();
  selectElements({seed});
  run("deleteDiagram");
  EXPECT_FALSE(exists(inside));
  const Texts commands = queuedCommandNames();
  // Guards the subtraction below, which would step before the beginning of a shorter list.
  ASSERT_GE(commands.size(), 3u);
  // The contents go at once, but the diagram itself is closed first and deleted by a later
  // command. Commands queued earlier may precede these three, so only the end of the queue is
  // compared.
  EXPECT_EQ(Texts(commands.end() - 3, commands.end()),
            (Texts{"CloseDgrCmd", "ExecTransfCmd delete_seed_diagram", "ActiveElementCmd"}));
}

TEST_F(ProfileFigures, DeletingAnElementPassesOverItsTypesOwnDeletion) {
  // deleteElement deletes the element itself and leaves this binding unused, while delete_element
  // in the edge figure's test follows it.
  setAttr(type("note"), "procDeleteElement", "deleteNodeStereotype");
  const int32_t note = nodeOf("note");
  selectElements({note});
  run("deleteElement");
  EXPECT_FALSE(exists(note));
  EXPECT_TRUE(exists(entity));
  EXPECT_EQ(queuedCommandNames(), Texts{"OkCmd"});
}

}  // namespace
