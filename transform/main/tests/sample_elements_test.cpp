// The sample element a style is edited on from the Define Views dialog: what changeStyle makes
// for a node, edge and port type, the commands it queues, what it refuses without making
// anything, and its removal after the style dialog, which leaves a real element alone.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::queuedCommandNames;

namespace {

using Texts = std::vector<std::string>;

// Calls changeStyle with prepared list choices and checks the sample elements it makes, the
// commands it queues and their removal. Choices are set up first, since the procedure reads them
// from the dialog's lists. The last queued command carries the made elements, and the tests take
// the sample from there. Walking the chain then runs the removal, which has to delete those
// elements and leave the active one alone.
class SampleElements : public main_testing::ViewSwitchingToolTest {
 protected:
  // The number selects the style the sample shows. In the cases below, 0 gives the type's own
  // style object, 1 a copy of it, and 2 a copy of the style linked to the chosen stereotype value.
  void changeStyle(int32_t x) { procedure<void (*)(int32_t)>("changeStyle")(x); }
  // The Define Views dialog's lists with what the user chose; the dialog itself is not queued,
  // so that the chain walks to the sample's removal.
  static void choose(const std::string& classCaption, const std::string& view, const std::string& style) {
    listBoxSelecting("classes", classCaption);
    listBoxSelecting("allViews", view);
    listBoxSelecting("styles", style);
  }
};

struct ShapeCase {
  // Serves both as the caption chosen in the class list and as the id for looking the type up, so
  // a case needs a type whose caption equals its id.
  const char* typeId;
  int32_t x;
  Texts classes;   // of the new elements, sample first
  Texts commands;  // queued, in chain order
};

void PrintTo(const ShapeCase& shapeCase, std::ostream* out) { *out << shapeCase.typeId << " x=" << shapeCase.x; }

class SampleShapes : public SampleElements, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SampleShapes, AreMadeOnTheCurrentDiagramAndRemovedByTheirOwnStep) {
  const ShapeCase& c = GetParam();
  const int32_t view = newView("Print");
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  // Gives Stereotype compartments another style in the view Print. Further down this tells apart x
  // = 0, where the sample shows the view's style, from x = 1, where it keeps its own.
  compartViewOf(view, "Stereotype", viewed);
  choose(c.typeId, "Print", "Entity");
  const size_t before = allElements().size();
  changeStyle(c.x);
  const auto queued = queuedCommands();
  EXPECT_EQ(queuedCommandNames(), c.commands);
  // Has to stop the test when nothing was queued, because the next step reads the last command.
  ASSERT_FALSE(queued.empty());
  // The removal carries the sample first, then the boxes it brought.
  const std::vector<int32_t> made = queued.back().elements;
  // For the port type, for example, made holds the port and the node that carries it, so the total
  // must have grown by exactly 2.
  EXPECT_EQ(allElements().size(), before + made.size()) << "nothing else is made";
  Texts classes;
  for (int32_t element : made) classes.push_back(classNameOf(element));
  EXPECT_EQ(classes, c.classes);
  ASSERT_FALSE(made.empty());
  const int32_t sample = made.front();
  for (int32_t element : made) EXPECT_EQ(partnerOf(element, "graphDiagram"), diagram);
  EXPECT_EQ(partnerOf(sample, "elemType"), type(c.typeId));
  const int32_t sampleStyle = partnerOf(sample, "elemStyle");
  // With 0 the sample shares the style object with its type, so an edit of it reaches the type.
  // Otherwise the object must differ, and only the id shows which style it was copied from.
  if (c.x == 0) {
    EXPECT_EQ(sampleStyle, elemStyleOf(type(c.typeId))) << "the type's own style object";
  } else {
    EXPECT_NE(sampleStyle, elemStyleOf(type(c.typeId))) << "a copy";
    EXPECT_EQ(attrOf(sampleStyle, "id"), std::string(c.typeId) + "Style");
  }
  EXPECT_EQ(queued.back().graphDiagram, diagram);
  // Three elements are an edge and its two ends, with the start of type box and the end of type
  // class. Two are a port and its carrying node. A node sample comes alone and skips both
  // branches.
  if (made.size() == 3) {
    EXPECT_EQ(partnerOf(sample, "start"), made[1]);
    EXPECT_EQ(partnerOf(sample, "end"), made[2]);
    EXPECT_EQ(partnerOf(made[1], "elemType"), type("box"));
    EXPECT_EQ(partnerOf(made[2], "elemType"), type("class"));
  } else if (made.size() == 2) {
    EXPECT_EQ(partnerOf(sample, "node"), made[1]);
    EXPECT_EQ(partnerOf(made[1], "elemType"), type("box"));
  }
  if (std::string(c.typeId) == "class") {
    const auto compartments = partnersOf(sample, "compartment");
    ASSERT_EQ(compartments.size(), 2u);
    EXPECT_EQ(styleOf(compartments[0]), ownStyle("Name"));
    EXPECT_EQ(styleOf(compartments[1]), c.x == 0 ? viewed : ownStyle("Stereotype"));
  }
  // The user makes a real element active while the style dialog is open.
  const int32_t real = nodeOf("box");
  // The removal must go by the elements its command carries and not by what is active when it
  // runs. If it went by the active element, this real one would be lost and the sample would stay.
  activate(real);
  walkChain();
  for (int32_t element : made) EXPECT_EQ(ObjectExists(element), 0) << element;
  EXPECT_EQ(ObjectExists(real), 1);
  EXPECT_TRUE(boxTexts().empty());
}

// There is one OkCmd for each element made: one for a node, two for a port with its carrier, three
// for an edge with its ends. The rest of the sequence is the same for all of them, with the
// removal last.
const Texts kNodeCommands{"OkCmd", "ActiveElementCmd", "StyleDialogCmd", "ExecTransfCmd deleteActiveElement"};

INSTANTIATE_TEST_SUITE_P(
    Shapes, SampleShapes,
    ::testing::Values(ShapeCase{"class", 0, {"Node"}, kNodeCommands}, ShapeCase{"class", 1, {"Node"}, kNodeCommands},
                      ShapeCase{"line", 0, {"Edge", "Node", "Node"},
                                {"OkCmd", "OkCmd", "OkCmd", "ActiveElementCmd", "StyleDialogCmd",
                                 "ExecTransfCmd deleteActiveElement"}},
                      ShapeCase{"pin", 0, {"Port", "Node"},
                                {"OkCmd", "OkCmd", "ActiveElementCmd", "StyleDialogCmd",
                                 "ExecTransfCmd deleteActiveElement"}}));

// An empty chosenClass or chosenView stands for a list without a selection. The style list is
// without one in every case.
struct RefusalCase {
  const char* what;
  std::string chosenClass;
  std::string chosenView;
  int32_t x;
  std::string message;  // none when empty
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.what; }

class SampleRefusals : public SampleElements, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SampleRefusals, MakeNothingAndQueueNothing) {
  const RefusalCase& c = GetParam();
  newView("Print");
  // A marker, not a caption. A valid class is chosen and the diagram pointers are then deleted, so
  // that the current diagram is the only thing missing.
  if (c.chosenClass == "none current") {
    choose("class", c.chosenView, "");
    for (int32_t pointer : main_test_kit::objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  } else {
    choose(c.chosenClass, c.chosenView, "");
  }
  // Counted after the choices and the view are in place, so a difference can come only from
  // changeStyle. The styles are counted too, because a refusal that comes late could leave a
  // copied style behind.
  const int32_t elements = objectCount("Element");
  const int32_t styles = objectCount("ElemStyle");
  // Cases without a message get no prepared answer, since no box is expected for them.
  if (!c.message.empty()) ui().answerMessage(platform::ButtonOk);
  changeStyle(c.x);
  EXPECT_EQ(boxTexts(), c.message.empty() ? Texts{} : Texts{c.message});
  EXPECT_EQ(objectCount("Element"), elements);
  EXPECT_EQ(objectCount("ElemStyle"), styles) << "no copy left behind";
  EXPECT_TRUE(queuedCommands().empty());
}

// What is asked for depends on x: with class chosen and no view, 0 asks for the view, while 1 asks
// for the style.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SampleRefusals,
    ::testing::Values(
        RefusalCase{"no class chosen", "", "Print", 0, "Please select the class whose style you want to define!"},
        RefusalCase{"no view chosen", "class", "", 0, "Please select the view you want to define!"},
        RefusalCase{"no style chosen", "class", "", 1, "Please select the style you want to define!"},
        RefusalCase{"a type without element style", "stereotypeBox", "Print", 0, ""},
        RefusalCase{"an edge type without pair", "diagramLine", "Print", 0, "Assignment Failed."},
        RefusalCase{"a port type without a carrying box type", "socket", "Print", 0, ""},
        RefusalCase{"no current diagram", "none current", "Print", 0, ""}));

TEST_F(SampleElements, AStereotypeValueWithAStyleOfItsOwnGivesACopyOfThatStyle) {
  const int32_t own = newStyle("ElemStyle", "entityLook");
  main_test_kit::setAttr(own, "lineWidth", "3");
  // The style hangs on the value Entity and not on the element type, and no view is chosen. The
  // sample must show a new object that has this style's id and line width.
  main_test_kit::link("ChoiceItem", "elemStyleByChoiceItem", choiceItem("Stereotype", "Entity"), own);
  choose("class", "", "Entity");
  changeStyle(2);
  const int32_t sample = queuedCommands().back().elements.at(0);
  const int32_t shown = partnerOf(sample, "elemStyle");
  EXPECT_NE(shown, own);
  EXPECT_EQ(attrOf(shown, "id"), "entityLook");
  EXPECT_EQ(attrOf(shown, "lineWidth"), "3");
}

TEST_F(SampleElements, ASampleTheUserDeletedLeavesItsRemovalNothingToDo) {
  newView("Print");
  choose("class", "Print", "");
  changeStyle(0);
  const int32_t sample = queuedCommands().back().elements.at(0);
  // The queued removal still carries the id of the deleted sample. It must pass over it, and must
  // not take the active element in its place, so the element count stays the same through the
  // walk.
  DeleteObjectHard(sample);
  const int32_t real = nodeOf("class");
  activate(real);
  const int32_t elements = objectCount("Element");
  walkChain();
  EXPECT_EQ(ObjectExists(real), 1);
  EXPECT_EQ(objectCount("Element"), elements);
}

}  // namespace
