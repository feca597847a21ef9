// Elements of a type with occurrences drawn, named, renamed and deleted through the library's
// entry: which definition each joins, what the definition holds, and what connecting an
// occurrence replaces and keeps.
#include <algorithm>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/occurrence_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Tests act through the inherited drawing, typing and renaming helpers and then read the links of
// the repository. Two diagrams, diagram and second, are used to show that sharing a definition
// does not depend on the diagram.
class Occurrences : public main_testing::OccurrenceToolTest {
 protected:
  // "<class> <element>" per queued command.
  static Texts queued() {
    Texts texts;
    for (const auto& command : queuedCommands()) {
      // Only the first element is shown. A command without elements gets "-", since front() on an
      // empty vector is undefined.
      const std::string about = command.elements.empty() ? "-" : std::to_string(command.elements.front());
      texts.push_back(command.className + " " + about);
    }
    return texts;
  }
  // Must build the same text as queued() does, or the comparisons between the two fail.
  static std::string okFor(int32_t element) { return "OkCmd " + std::to_string(element); }

  // The delete event carries no arguments, so the elements have to be linked to the collection
  // before it is dispatched. The first diagram is made current for this, and the callers pass
  // elements drawn there.
  void deleteSelected(const Ids& elements) {
    makeCurrent(diagram);
    for (int32_t element : elements) link("Collection", "element", collection, element);
    dispatchEvent("DeleteCollectionEvent", {});
    walkChain();
  }
};

TEST_F(Occurrences, TwoNodesInTwoDiagramsWithOneIdentifierShareADefinition) {
  const int32_t a = drawNamed("Order", diagram);
  const int32_t b = drawNamed("Order", second);
  const int32_t definition = definitionOf(a);
  ASSERT_NE(definition, 0);
  EXPECT_EQ(definitionOf(b), definition);
  EXPECT_EQ(definitionsOf("Class"), Ids{definition});
  // Occurrences are listed in the order in which they joined.
  EXPECT_EQ(partnersOf(definition, "occurrence"), (Ids{a, b}));
  EXPECT_EQ(classNameOf(definition), "Node");
  EXPECT_EQ(attrOf(definition, "is_definition"), "true");
  EXPECT_EQ(partnerOf(definition, "elemType"), type("Class"));
  EXPECT_EQ(partnerOf(definition, "elemStyle"), objectsById("ElemStyle").at("ClassStyle"));
  // A definition is a Node like its occurrences but belongs to no diagram, so code that walks all
  // nodes also meets nodes without one.
  EXPECT_EQ(partnerOf(definition, "graphDiagram"), 0);
  EXPECT_EQ(valueOf(compartmentOf(definition, "Name")), "Order");
  // The compartments of b are linked one by one to those of the definition. Own is the exception
  // checked below: it stays with the occurrence and has no partner.
  for (const char* shared : {"Name", "Note", "Tags"}) {
    EXPECT_EQ(definitionOf(compartmentOf(b, shared)), compartmentOf(definition, shared)) << shared;
  }
  EXPECT_EQ(definitionOf(compartmentOf(b, "Own")), 0);

  // Text typed into one occurrence must reach both the definition and the other occurrence.
  typeInto(compartmentOf(a, "Note"), "shared text");
  EXPECT_EQ(valueOf(compartmentOf(b, "Note")), "shared text");
  EXPECT_EQ(valueOf(compartmentOf(definition, "Note")), "shared text");
  // The list is exact: two commands, the edited element first, and none for the definition, which
  // is not drawn.
  EXPECT_EQ(queued(), (Texts{okFor(a), okFor(b)})) << "one OkCmd for each occurrence";
  EXPECT_TRUE(ui().messages().empty());
}

// A type is not bound to have a style: its definition is made whole and without a message.
TEST_F(Occurrences, ATypeWithoutStyleGetsItsDefinitionWithoutAMessage) {
  // The style must go before the first draw, because the definition is made when an element gets
  // its identifier.
  DeleteObjectHard(objectsById("ElemStyle").at("ClassStyle"));
  const int32_t a = drawNamed("Order", diagram);
  const int32_t b = drawNamed("Order", second);
  // The streamed part is evaluated only when the check fails, that is when there is a message, so
  // front() is not reached on an empty list.
  EXPECT_TRUE(ui().messages().empty()) << boxTexts().front();
  const int32_t definition = definitionOf(a);
  ASSERT_NE(definition, 0);
  EXPECT_EQ(definitionOf(b), definition);
  EXPECT_EQ(partnerOf(definition, "elemType"), type("Class"));
  EXPECT_EQ(partnerOf(definition, "elemStyle"), 0);
  // Without a style the shared values must still have been copied to the definition in full.
  EXPECT_EQ(sharedOf(definition), sharedOf(a));
  for (const char* shared : {"Name", "Note", "Tags"}) {
    EXPECT_EQ(definitionOf(compartmentOf(b, shared)), compartmentOf(definition, shared)) << shared;
  }
}

TEST_F(Occurrences, OccurrenceCompartmentsKeepTheirOwnValues) {
  const int32_t a = drawNamed("Order", diagram);
  typeInto(compartmentOf(a, "Own"), "mine");
  const int32_t b = draw("Class", second);
  typeInto(compartmentOf(b, "Own"), "theirs");
  // This text is typed before b is called Order, so joining must overwrite it with the
  // definition's "kept", while "theirs" in Own survives.
  typeInto(compartmentOf(b, "Note"), "to be replaced");
  typeInto(compartmentOf(a, "Note"), "kept");
  rename(b, "Order");
  EXPECT_EQ(definitionOf(b), definitionOf(a));
  EXPECT_EQ(compartmentsOf(a), (Texts{"Name=Order", "Note=kept", "Own=mine", "Tags="}));
  EXPECT_EQ(compartmentsOf(b), (Texts{"Name=Order", "Note=kept", "Own=theirs", "Tags="}));
  // The definition has an Own compartment too, but it stays empty: neither "mine" nor "theirs" may
  // be written up to it.
  EXPECT_EQ(valueOf(compartmentOf(definitionOf(a), "Own")), "");
  typeInto(compartmentOf(b, "Own"), "changed");
  EXPECT_EQ(valueOf(compartmentOf(a, "Own")), "mine");
}

// Identifiers are compared as typed: case and blanks count, and the empty one is one too.
TEST_F(Occurrences, IdentifiersMatchOnlyExactly) {
  struct Row {
    const char* first;
    const char* second;
    bool shared;
  };
  // The second row differs by one trailing blank and the third by case alone; neither may share.
  // Two empty names do share, so an empty identifier is not treated as a missing one.
  for (const Row& row : {Row{"Order", "Order", true}, Row{"Order", "Order ", false}, Row{"Order", "order", false},
                         Row{"", "", true}, Row{"Order", "", false}}) {
    const int32_t a = drawNamed(row.first, diagram);
    const int32_t b = drawNamed(row.second, diagram);
    EXPECT_EQ(definitionOf(a) == definitionOf(b), row.shared) << "\"" << row.first << "\" \"" << row.second << "\"";
    // Takes the row's definitions away with their occurrences, so that the next row cannot join
    // one left behind. The check after the loop relies on this as well.
    deleteSelected({a, b});
  }
  EXPECT_TRUE(definitionsOf("Class").empty());
}

TEST_F(Occurrences, ANewIdentifierJoinsAnExistingDefinitionOrMakesOne) {
  const int32_t a = drawNamed("Order", diagram);
  const int32_t b = drawNamed("Order", second);
  const int32_t invoice = drawNamed("Invoice", diagram);
  typeInto(compartmentOf(invoice, "Note"), "of the invoice");
  const int32_t order = definitionOf(a);

  // Order still has b, so a leaves it and gets a new definition called Item.
  rename(a, "Item");
  const int32_t item = definitionOf(a);
  EXPECT_NE(item, order);
  EXPECT_EQ(partnersOf(order, "occurrence"), Ids{b}) << "the old definition keeps its other occurrence";
  EXPECT_EQ(valueOf(compartmentOf(item, "Name")), "Item");

  // b was the last occurrence of Order. It moves to a definition that already exists, so Order
  // must disappear and b must take over the note of the invoice.
  rename(b, "Invoice");
  EXPECT_EQ(definitionOf(b), definitionOf(invoice));
  EXPECT_EQ(valueOf(compartmentOf(b, "Note")), "of the invoice") << "it takes the definition's shared values";
  Ids left = definitionsOf("Class");
  // Both lists are sorted because the order of the definitions is not what this test is about.
  std::sort(left.begin(), left.end());
  Ids expected{item, definitionOf(invoice)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected) << "Order went with its last occurrence";
}

TEST_F(Occurrences, DeletingTheLastOccurrenceDeletesTheDefinition) {
  const int32_t a = drawNamed("Order", diagram);
  const int32_t b = drawNamed("Order", diagram);
  const int32_t c = drawNamed("Order", diagram);
  const int32_t definition = definitionOf(a);
  // Removes the middle one of three: the definition must stay, and a and c must keep their order.
  deleteSelected({b});
  EXPECT_EQ(partnersOf(definition, "occurrence"), (Ids{a, c}));
  deleteSelected({a, c});
  EXPECT_TRUE(definitionsOf("Class").empty());
  // Definitions are of class Node as well, so a count of 0 shows that the definition went together
  // with the drawn nodes. The same holds for its compartments.
  EXPECT_EQ(main_test_kit::objectCount("Node"), 0);
  EXPECT_EQ(main_test_kit::objectCount("Compartment"), 0);
}

// Even a filled compartment gives no identifier here, because the type itself has no occurrences.
TEST_F(Occurrences, ATypeWithoutOccurrencesGetsNoDefinition) {
  const int32_t plain = draw("Plain", diagram);
  typeInto(compartmentOf(plain, "Title"), "Order");
  EXPECT_EQ(definitionOf(plain), 0);
  EXPECT_TRUE(definitionsOf("Plain").empty());
}

TEST_F(Occurrences, ADefinitionIsNeverDisconnected) {
  const int32_t a = drawNamed("Order", diagram);
  const int32_t definition = definitionOf(a);
  // The cursor stands on the definition itself instead of on an occurrence. The call must change
  // nothing: the definition stays and still holds a.
  procedure<void (*)(T7_Var_2)>("disconnect_occurrence_from_definition")(cursorOn("Node", definition));
  EXPECT_EQ(definitionsOf("Class"), Ids{definition});
  EXPECT_EQ(partnersOf(definition, "occurrence"), Ids{a});
}

// Tool data with occurrences but no identifying compartment type: every element has the empty
// identifier and joins the one definition of it, whose own identifier is read as empty too.
TEST_F(Occurrences, WithoutAnIdentifyingCompartmentAllShareTheEmptyIdentifier) {
  const int32_t a = draw("Nameless", diagram);
  const int32_t b = draw("Nameless", second);
  ASSERT_NE(definitionOf(a), 0);
  EXPECT_EQ(definitionOf(b), definitionOf(a));
  // Sharing must work as for named elements: the text typed into a reaches b through their one
  // definition.
  typeInto(compartmentOf(a, "Text"), "shared");
  EXPECT_EQ(valueOf(compartmentOf(b, "Text")), "shared");
  EXPECT_EQ(definitionsOf("Nameless").size(), 1u);
  EXPECT_TRUE(ui().messages().empty());
}

// Connecting pairs the children by position and stops at the shorter list.
TEST_F(Occurrences, PairingStopsAtTheShorterList) {
  const int32_t a = drawNamed("Order", diagram);
  typeInto(compartmentOf(a, "Note"), "note of Order");
  // Saved data may hold an occurrence with fewer compartments than its type gives.
  const int32_t b = nodeOf("Class");
  const int32_t name = createObject("Compartment");
  link("Compartment", "compartType", name, objectsById("CompartType").at("Name"));
  // The value is set as an attribute and not typed, so b is still unconnected until define is
  // called below.
  setAttr(name, "value", "Order");
  link("Element", "compartment", b, name);
  walkChain();
  procedure<void (*)(T7_Var_2)>("define")(cursorOn("Node", b));
  EXPECT_EQ(definitionOf(b), definitionOf(a));
  // Name is first in both lists and is paired. Pairing ends there, so "note of Order" is not
  // brought over and no missing compartment is added.
  EXPECT_EQ(compartmentsOf(b), Texts{"Name=Order"});
  EXPECT_EQ(definitionOf(name), compartmentOf(definitionOf(a), "Name"));
  // Only the element that was connected gets a command; a has not changed.
  EXPECT_EQ(queued(), Texts{okFor(b)});
}

// Connecting replaces the occurrence's repeated compartments and tagged values by copies of the
// definition's, and an open property form shows the copies.
class OpenPropertyForm : public Occurrences {
 protected:
  // Leaves two elements that differ in everything to be replaced: Order has two Attr lines and the
  // tag Ann, Other has one Attr line and the tag Bob. They are still apart, and renaming other to
  // Order in a test is what connects them.
  void SetUp() override {
    Occurrences::SetUp();
    order = drawNamed("Order", diagram);
    for (const char* value : {"id:Integer", "total:Real"}) typeInto(createCompartment(order, "Attr"), value);
    // As the property form puts new lines of a repeated compartment in type order.
    procedure<void (*)(T7_Var_2)>("reorder_presentation_instance_children")(cursorOn("Node", order));
    typeInto(createCompartment(compartmentOf(order, "Tags"), "Author"), "Ann");
    other = drawNamed("Other", second);
    typeInto(createCompartment(other, "Attr"), "x:String");
    // The id is kept so that a test can tell the old tag from the copy that takes its place.
    otherTag = createCompartment(compartmentOf(other, "Tags"), "Author");
    typeInto(otherTag, "Bob");
    walkChain();
  }

  // The form of the other occurrence: the Attr row's box with a line per compartment, and the
  // tagged-value row with its two columns, as the form generator builds them.
  void openFormOfOther() {
    row = createObject("D#Row");
    // The Attr row hangs on the property row of the compartment type, whereas the tag row further
    // down hangs on the Tags compartment of the element itself.
    link("PropertyRow", "component", partnerOf(objectsById("CompartType").at("Attr"), "propertyRow"), row);
    box = createObject("D#MultiLineTextBox");
    link("D#Container", "component", row, box);
    // Each line is linked twice, to the box that shows it and to the compartment it stands for.
    // Both links must be right again after the compartments are replaced.
    for (int32_t attr : attrsOf(other)) {
      const int32_t line = createObject("D#TextLine");
      setAttr(line, "text", valueOf(attr));
      link("D#MultiLineTextBox", "textLine", box, line);
      link("Compartment", "textLine", attr, line);
    }
    tagRow = createObject("D#Row");
    link("Compartment", "component", compartmentOf(other, "Tags"), tagRow);
    // The third column has an empty id and gets no content, which lets the test see that nothing
    // is put there by mistake.
    for (const char* id : {"label_column", "tag_column", ""}) {
      const int32_t column = createObject("D#Column");
      setAttr(column, "id", id);
      link("D#Container", "component", tagRow, column);
      columns.push_back(column);
    }
    // The label stands directly in its column and is not linked to the tag; only the field is. The
    // field gets no id or text, so a rebuilt one can be told apart.
    const int32_t label = createObject("D#Label");
    link("D#Container", "component", columns[0], label);
    const int32_t field = createObject("D#InputField");
    link("D#Container", "component", columns[1], field);
    link("Compartment", "component", otherTag, field);
  }

  // Keeps the order of the element's compartments, on which the pairwise comparison with the
  // definition depends.
  Ids attrsOf(int32_t element) const {
    Ids attrs;
    const int32_t attrType = objectsById("CompartType").at("Attr");
    for (int32_t compartment : partnersOf(element, "compartment")) {
      if (partnerOf(compartment, "compartType") == attrType) attrs.push_back(compartment);
    }
    return attrs;
  }

  static Ids subsOf(int32_t compartment) { return partnersOf(compartment, "subCompartment"); }

  static Texts valuesOf(const Ids& compartments) {
    Texts values;
    for (int32_t compartment : compartments) values.push_back(valueOf(compartment));
    return values;
  }

  // Ids are 0 until SetUp or openFormOfOther fills them. Each test runs on a new fixture object,
  // so columns starts empty, but a second openFormOfOther within one test would append to it and
  // leave the first three indexes on the old row.
  int32_t order = 0;
  int32_t other = 0;
  int32_t otherTag = 0;
  int32_t row = 0;
  int32_t box = 0;
  int32_t tagRow = 0;
  Ids columns;
};

TEST_F(OpenPropertyForm, ConnectingReplacesRepeatedAndTaggedCompartments) {
  openFormOfOther();
  // The rename does all the work checked below: it connects other to the definition of Order,
  // replaces its compartments and brings the open form up to date.
  rename(other, "Order");
  const int32_t definition = definitionOf(order);
  EXPECT_EQ(definitionOf(other), definition);
  // The single x:String has given way to two Attr lines, while Own and the order of the types are
  // kept.
  EXPECT_EQ(compartmentsOf(other),
            (Texts{"Name=Order", "Note=", "Own=", "Attr=id:Integer", "Attr=total:Real", "Tags="}));
  const Ids attrs = attrsOf(other);
  const Ids definitionAttrs = attrsOf(definition);
  ASSERT_EQ(attrs.size(), 2u);
  // Copies are paired by position: id:Integer with the definition's first Attr and total:Real with
  // its second.
  for (size_t i = 0; i < attrs.size(); ++i) EXPECT_EQ(definitionOf(attrs[i]), definitionAttrs[i]);
  const Ids tags = subsOf(compartmentOf(other, "Tags"));
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_NE(tags.front(), otherTag);
  EXPECT_EQ(valueOf(tags.front()), "Ann");
  EXPECT_EQ(definitionOf(tags.front()), subsOf(compartmentOf(definition, "Tags")).front());

  Texts lines;
  for (int32_t line : partnersOf(box, "textLine")) lines.push_back(attrOf(line, "text"));
  EXPECT_EQ(lines, (Texts{"id:Integer", "total:Real"})) << "the box shows the copies only";
  // A copy must have exactly one line, or later typing would show up twice in the box.
  EXPECT_EQ(partnersOf(attrs.front(), "textLine").size(), 1u);
  ASSERT_EQ(partnersOf(columns[1], "component").size(), 1u);
  const int32_t field = partnersOf(columns[1], "component").front();
  // The field built by hand had no id, so finding this one shows that the field was made anew and
  // not just given other text.
  EXPECT_EQ(attrOf(field, "id"), "TagInputField");
  EXPECT_EQ(attrOf(field, "text"), "Ann");
  EXPECT_EQ(partnersOf(tags.front(), "component"), Ids{field});
  // The new label sits one level deeper than the one built by hand: the column holds a box, and
  // the box holds the label with the caption.
  const Ids labelBoxes = partnersOf(columns[0], "component");
  ASSERT_EQ(labelBoxes.size(), 1u);
  EXPECT_EQ(attrOf(partnersOf(labelBoxes.front(), "component").front(), "caption"), "Author");
  EXPECT_TRUE(partnersOf(columns[2], "component").empty());

  Ids refreshed;
  for (const auto& command : queuedCommands()) {
    // Keeps one entry per Refresh command under the component that receives it, repeats included,
    // because the counts below depend on them.
    if (command.info == "Refresh") refreshed.push_back(partnerOf(command.id, "receiver"));
  }
  // One refresh for emptying and one for each of the two Attr copies give 3, so another Attr line
  // in SetUp would raise this number.
  EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), box), 3) << "emptied, then each copy shown";
  EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), tagRow), 2) << "emptied, then filled";
}

// openFormOfOther is not called, so there are no boxes, lines or columns to update. The same
// compartments must be replaced as with a form, and no command for a form may be queued.
TEST_F(OpenPropertyForm, WithoutAFormTheModelIsReplacedAlone) {
  rename(other, "Order");
  EXPECT_EQ(valuesOf(attrsOf(other)), (Texts{"id:Integer", "total:Real"}));
  EXPECT_EQ(valuesOf(subsOf(compartmentOf(other, "Tags"))), Texts{"Ann"});
  for (const auto& command : queuedCommands()) EXPECT_NE(command.className, "D#Command");
}

}  // namespace
