// Boxes drawn from the palette: the constraints of the tool definition, the order in which a new
// node is made, and the commands its creation leaves on the chain.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/element_tool.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::link;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;

namespace {

using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

using main_testing::nodeType;

// Frame and its subtype SubFrame may hold an Inner (and an Inner's subtype); Pinned needs a
// container; Limited allows three per diagram, its subtype SubLimited two of its own.
class NewBoxes : public main_testing::ElementToolTest {
 protected:
  // Limits are held as text, which is how "x", "-1" and "0..5" can get into the table at all.
  // SubCounted has no limit of its own, so refusing it depends on the one it inherits from
  // Counted.
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {
        nodeType("Box", {}, {{"procCreateElementDomain", "record_hook"}, {"procNewElement", "other_hook"}}),
        nodeType("Frame"),
        nodeType("SubFrame", {"Frame"}),
        nodeType("Inner"),
        nodeType("SubInner", {"Inner"}),
        nodeType("Pinned", {}, {{"isContainerMandatory", "true"}}),
        nodeType("Limited", {}, {{"multiplicityConstraint", "3"}}),
        nodeType("SubLimited", {"Limited"}, {{"multiplicityConstraint", "2"}}),
        nodeType("Counted", {}, {{"multiplicityConstraint", "x"}}),
        nodeType("SubCounted", {"Counted"}),
        nodeType("Negative", {}, {{"multiplicityConstraint", "-1"}}),
        nodeType("Ranged", {}, {{"multiplicityConstraint", "0..5"}}),
        nodeType("Shown", {}, {{"openPropertiesOnElementCreate", "true"}, {"procProperties", "third_hook"}})};
    // The last test looks this type up by its id as the expected type of the generated diagram.
    table.diagramTypes.push_back({"diagramTypeDiagram", ""});
    // Only Box and Shown are given a style in this table. Inner, Limited and the rest are drawn
    // without one, so a missing style must not stop a node from being made.
    table.styles = {{"Box", "BoxStyle"}, {"Shown", "ShownStyle"}};
    table.compartTypes = {{"Box", "Name", {}}, {"Box", "Kind", {}}};
  }

  // Inner in Frame is the only container pair listed. Whatever is accepted for SubInner or
  // SubFrame must follow from the super types, so adding pairs for them here would empty those
  // rows of meaning.
  void SetUp() override {
    ElementToolTest::SetUp();
    addContainerType("Inner", "Frame");
  }

  // A container of 0 stands for empty space. Nothing is returned, because a refused box leaves no
  // node; callers compare elementsOf before and after.
  void drawBox(const std::string& typeId, int32_t container = 0) {
    runEvent("NewBoxEvent", {{"paletteBox", paletteItemOf(typeId)}, {"node", container}});
  }
};

TEST_F(NewBoxes, ANewNodeComesWithTypeStyleCompartmentsAndItsCommands) {
  drawBox("Box");
  const auto boxes = elementsOf("Box");
  // Stops the test here when no box was made, since front() on an empty vector is undefined.
  ASSERT_EQ(boxes.size(), 1u);
  const int32_t box = boxes.front();
  EXPECT_EQ(partnerOf(box, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("BoxStyle"));
  EXPECT_EQ(main_test_kit::partnersOf(box, "compartment").size(), 2u);
  EXPECT_EQ(attrOf(box, "is_definition"), "false");
  EXPECT_EQ(attrOf(box, "is_update_in_progress"), "false");
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", box), called("other_hook", box)}))
      << "the domain hook runs before the new-element hook";
  EXPECT_EQ(queuedCommandNames(), (Names{"OkCmd", "ActiveElementCmd"}));
  // Both commands must name the new box alone, together with the diagram it was drawn in.
  for (const auto& command : queuedCommands()) {
    EXPECT_EQ(command.elements, std::vector<int32_t>{box});
    EXPECT_EQ(command.graphDiagram, diagram);
  }
  // The event object has to be gone once it is handled, whether or not a box came of it; the
  // refusal tests check the same.
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

TEST_F(NewBoxes, ThePropertyProcedureRunsWithTheNewNode) {
  drawBox("Shown");
  const int32_t box = elementsOf("Shown").front();
  // Comparing the whole list also rules out a second run of the procedure.
  EXPECT_EQ(recordedCalls(), Calls{called("third_hook", box)});
  EXPECT_EQ(queuedCommandNames(), (Names{"OkCmd", "ActiveElementCmd"}));
}

struct ContainerCase {
  const char* type;
  const char* container;  // none: empty space
  bool created;
};

// Box in Frame fails because Frame does not list Box. Pinned in Frame fails for the same reason,
// although Pinned demands a container: having one is not enough, it must be a listed one. SubInner
// in SubFrame needs the super types followed on both sides.
TEST_F(NewBoxes, ContainersFollowTheListedTypesAndTheirSubtypes) {
  const ContainerCase cases[] = {
      {"Box", "", true},           {"Pinned", "", false},          {"Box", "Frame", false}, {"Inner", "Frame", true},
      {"Inner", "SubFrame", true}, {"SubInner", "SubFrame", true}, {"Inner", "Box", false}, {"Pinned", "Frame", false},
  };
  for (const ContainerCase& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " in " + c.container);
    const int32_t container = *c.container ? nodeOf(c.container) : 0;
    // Nodes of earlier rows stay in the diagram, so the count is relative: Inner is drawn in Frame
    // first and then again in SubFrame.
    const size_t before = elementsOf(c.type).size();
    drawBox(c.type, container);
    ASSERT_EQ(elementsOf(c.type).size(), before + (c.created ? 1 : 0));
    if (c.created) {
      // The newest element is last. For a box in empty space both sides are 0.
      EXPECT_EQ(partnerOf(elementsOf(c.type).back(), "container"), container);
    }
    // This count is absolute, so commands from an earlier row must no longer be queued when it is
    // read.
    EXPECT_EQ(queuedCommands().size(), c.created ? 2u : 0u);
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
    walkChain();
  }
  // Unlike a malformed limit, a container that does not fit is refused without a message.
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NewBoxes, MultiplicityCountsOwnAndSuperTypesElementsUpTheChain) {
  // Two nodes are placed first, so the next drawn box is the third and just reaches the limit of
  // 3.
  for (int i = 0; i < 2; ++i) nodeOf("Limited");
  drawBox("Limited");
  EXPECT_EQ(elementsOf("Limited").size(), 3u) << "the third box is allowed";
  drawBox("Limited");
  EXPECT_EQ(elementsOf("Limited").size(), 3u) << "the fourth is not";
  // No SubLimited exists yet, so its own limit of 2 is still open; the three Limited nodes alone
  // cause the refusal.
  drawBox("SubLimited");
  EXPECT_TRUE(elementsOf("SubLimited").empty()) << "the super type's elements count against the subtype";
}

TEST_F(NewBoxes, ASubtypesElementsDoNotCountAgainstTheSuperType) {
  for (int i = 0; i < 2; ++i) nodeOf("SubLimited");
  drawBox("SubLimited");
  EXPECT_EQ(elementsOf("SubLimited").size(), 2u) << "the subtype's own limit";
  // With two SubLimited present, counting them would stop Limited after one box (2 + 1 = 3). All
  // three must be made, so the count goes up to super types but not down to subtypes.
  for (int i = 0; i < 3; ++i) drawBox("Limited");
  EXPECT_EQ(elementsOf("Limited").size(), 3u);
}

TEST_F(NewBoxes, PaletteBoxesWithoutOrWithTwoTypes) {
  const int32_t empty = main_test_kit::createObject("PaletteBox");
  // First a palette box without a type, then an event without any palette box. Both must be
  // consumed quietly, leaving neither a command nor an event.
  runEvent("NewBoxEvent", {{"paletteBox", empty}});
  runEvent("NewBoxEvent", {});
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());

  const int32_t two = main_test_kit::createObject("PaletteBox");
  // Frame is linked before Box, and the first linked type is the one made; swapping these two
  // lines would swap the result.
  link("PaletteElement", "elemType", two, type("Frame"));
  link("PaletteElement", "elemType", two, type("Box"));
  runEvent("NewBoxEvent", {{"paletteBox", two}});
  EXPECT_EQ(elementsOf("Frame").size(), 1u);
  EXPECT_TRUE(elementsOf("Box").empty());
}

// drawn and holder differ only for SubCounted, where the message must name Counted, the type that
// really stores the text.
struct StoredBoxLimitCase {
  const char* drawn;
  const char* holder;  // the type whose limit is named
  const char* limit;
};

// A tool written before the type dialog refused such texts may hold one: the box is not drawn,
// and the one message names the type that holds the text and the text.
TEST_F(NewBoxes, ALimitThatIsNoWholeNumberIsNamedOnceAndNothingIsDrawn) {
  const StoredBoxLimitCase cases[] = {{"Counted", "Counted", "x"},
                                   {"SubCounted", "Counted", "x"},
                                   {"Negative", "Negative", "-1"},
                                   {"Ranged", "Ranged", "0..5"}};
  for (const StoredBoxLimitCase& c : cases) {
    SCOPED_TRACE(c.drawn);
    // Forgets the messages of the row before, so that the count of one below holds for this row
    // alone.
    ui().clear();
    // The event is built by hand instead of through drawBox because its id is needed afterwards,
    // to see that it was deleted.
    const int32_t event = main_test_kit::createObject("NewBoxEvent");
    link("NewBoxEvent", "paletteBox", event, paletteItemOf(c.drawn));
    // The answer is set up before callMain because the message appears during that call. For
    // SubCounted the text begins: The element type "Counted" has the Multiplicity "x".
    ui().answerMessage(platform::ButtonOk,
                       platform::fromUtf8(std::string("The element type \"") + c.holder + "\" has the Multiplicity \"" +
                                          c.limit + "\", which is not a whole number of 0 or more"));
    callMain();
    EXPECT_TRUE(elementsOf(c.drawn).empty());
    EXPECT_EQ(ui().messages().size(), 1u);
    EXPECT_EQ(ObjectExists(event), 0) << "handled as any refused box";
  }
}

TEST_F(NewBoxes, AGeneratedDiagramIsTheElementsTarget) {
  const int32_t box = nodeOf("Box");
  // Looked up first, so that the cursor belongs to the session that main starts.
  const auto generate = procedure<void (*)(t7::T7_Var_2&)>("create_generateDiagram");
  t7::T7_Var_2 element = cursorOn("Element", box);
  generate(element);
  const int32_t generated = partnerOf(box, "target");
  // 0 means that no target was linked, and the lookup of the diagram's type below would then tell
  // nothing.
  ASSERT_NE(generated, 0);
  EXPECT_EQ(partnerOf(generated, "graphDiagramType"),
            main_test_kit::objectsById("GraphDiagramType").at("diagramTypeDiagram"));
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
