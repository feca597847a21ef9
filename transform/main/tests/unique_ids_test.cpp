// Pasted copies of occurrences through the pop-up items "Copy" and "Paste": each copy gets an
// identifier of its own ("<identifier> copy <n>") and becomes the first occurrence of a new
// definition.
#include "main_test_kit/chain_inspector.h"
#include "support/occurrence_tool.h"

using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

class UniqueIds : public main_testing::OccurrenceToolTest {
 protected:
  void copy(int32_t element) {
    makeActive(element);
    pick("Copy");
    walkChain();
  }
  // The element the paste added to the current diagram.
  int32_t paste() {
    const std::vector<int32_t> before = partnersOf(diagram, "element");
    pick("Paste");
    const std::vector<int32_t> after = partnersOf(diagram, "element");
    return after.size() > before.size() ? after.back() : 0;
  }
  std::string identifierOf(int32_t element) const { return valueOf(compartmentOf(element, "Name")); }
};

TEST_F(UniqueIds, EachPasteTakesTheNextFreeCounter) {
  const int32_t order = drawNamed("Order", diagram);
  copy(order);
  const int32_t first = paste();
  EXPECT_EQ(queuedCommandNames(), (Texts{"PasteCmd", "OkCmd"}));
  walkChain();
  const int32_t second = paste();
  EXPECT_EQ(identifierOf(first), "Order copy 1");
  EXPECT_EQ(identifierOf(second), "Order copy 2");
  EXPECT_NE(definitionOf(first), definitionOf(order));
  EXPECT_NE(definitionOf(second), definitionOf(first));
  EXPECT_EQ(partnersOf(definitionOf(first), "occurrence"), std::vector<int32_t>{first});
  EXPECT_EQ(valueOf(compartmentOf(definitionOf(first), "Name")), "Order copy 1");
  EXPECT_EQ(definitionsOf("Class").size(), 3u);
  EXPECT_TRUE(ui().messages().empty());
}

// Defining a pasted copy queues its OkCmd, so the next copy starts a PasteCmd of its own.
TEST_F(UniqueIds, EachPastedOccurrenceComesInItsOwnPasteCmd) {
  const int32_t order = drawNamed("Order", diagram);
  const int32_t invoice = drawNamed("Invoice", diagram);
  makeActive(order);
  main_test_kit::link("Collection", "element", collection, invoice);
  pick("Copy");
  walkChain();
  pick("Paste");
  EXPECT_EQ(queuedCommandNames(), (Texts{"PasteCmd", "OkCmd", "PasteCmd", "OkCmd"}));
  EXPECT_EQ(definitionsOf("Class").size(), 4u);
}

TEST_F(UniqueIds, AGapInTheCountersIsFilledFirst) {
  const int32_t order = drawNamed("Order", diagram);
  drawNamed("Order copy 1", diagram);
  drawNamed("Order copy 3", diagram);
  copy(order);
  EXPECT_EQ(identifierOf(paste()), "Order copy 2");
}

TEST_F(UniqueIds, ACopyWhoseDefinitionIsGoneKeepsItsIdentifier) {
  const int32_t order = drawNamed("Order", diagram);
  copy(order);
  rename(order, "Renamed");
  EXPECT_EQ(identifierOf(paste()), "Order");
}

TEST_F(UniqueIds, TheEmptyIdentifierGetsTheCounterAfterABlank) {
  const int32_t nameless = drawNamed("", diagram);
  copy(nameless);
  EXPECT_EQ(identifierOf(paste()), " copy 1");
}

TEST_F(UniqueIds, TheSearchLeavesTheElementUnchanged) {
  const int32_t order = drawNamed("Order", diagram);
  const auto generate = procedure<std::string (*)(T7_Var_2)>("generate_unique_id_default");
  EXPECT_EQ(generate(cursorOn("Node", order)), "Order copy 1");
  EXPECT_EQ(identifierOf(order), "Order");
  EXPECT_EQ(definitionOf(order), definitionsOf("Class").front());
}

// Without an identifying compartment nothing can take another identifier: the copy joins the one
// definition of the empty identifier, and nothing is written.
TEST_F(UniqueIds, ACopyWithoutIdentifyingCompartmentJoinsTheEmptyIdentifier) {
  const int32_t original = draw("Nameless", diagram);
  copy(original);
  const int32_t pasted = paste();
  ASSERT_NE(pasted, 0);
  EXPECT_EQ(definitionOf(pasted), definitionOf(original));
  EXPECT_EQ(definitionsOf("Nameless").size(), 1u);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
