// Link decisions of the tool metamodel: the cardinalities that the command chain, the dialog
// engine and the editor rely on, and which hard deletions may cascade.

#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"

#include <gtest/gtest.h>

#include <set>

namespace toolmm {

// Codes in failure messages rather than byte dumps.
void PrintTo(Cardinality c, std::ostream* out) { *out << "cardinality " << int(c); }
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload stands directly in
// toolmm; in the unnamed namespace below, it would be found only for types declared there.
void PrintTo(LinkKind k, std::ostream* out) { *out << "link kind " << int(k); }

namespace {

// One expected link, described from the owner's end. In the row for LastCmdPtr.command, ZeroOrOne
// says that a pointer has at most one command, and Many that several pointers may share a command.
// Swapping the two values describes a different link.
struct LinkDecision {
  const char* owner;
  const char* role;
  const char* target;
  const char* inverse;
  Cardinality cardinality;         // partners of one owner object
  Cardinality inverseCardinality;  // partners of one target object
  // A row that names no kind still has its kind checked, as a plain association. A composition or
  // dependent association therefore has to be spelled out in its row.
  LinkKind kind = LinkKind::Association;
};

// Names the failing row in the form Command.next; without it GoogleTest would print the struct's
// raw bytes.
void PrintTo(const LinkDecision& d, std::ostream* out) { *out << d.owner << "." << d.role; }

class LinkDecisionTest : public ::testing::TestWithParam<LinkDecision> {};

// The class that declares the role is not compared, only the far class, the role names, the
// cardinalities and the kind. A row may therefore ask through a more specific class, as
// D#Button.container does beside D#Component.container.
TEST_P(LinkDecisionTest, HoldsInTheTable) {
  const LinkDecision& d = GetParam();
  auto role = findRole(toolMetamodel(), d.owner, d.role);
  // Has to be an ASSERT because the lines below dereference role. The checks after it are EXPECTs,
  // so one run reports every property that differs.
  ASSERT_TRUE(role);
  EXPECT_EQ(role->target(), d.target);
  EXPECT_EQ(role->partner->role, d.inverse);
  EXPECT_EQ(role->end->cardinality, d.cardinality);
  EXPECT_EQ(role->partner->cardinality, d.inverseCardinality);
  // The kind belongs to the pair and reads the same from both ends, so it does not tell which end
  // is the whole. The direction of a deletion is pinned by CascadeRuleTest further down.
  EXPECT_EQ(role->pair->kind, d.kind);
}

constexpr auto One = Cardinality::One;
constexpr auto ZeroOrOne = Cardinality::ZeroOrOne;
constexpr auto Many = Cardinality::Many;

// No name generator is given, so GoogleTest numbers the cases by position: inserting a row in the
// middle renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(
    Decisions, LinkDecisionTest,
    ::testing::Values(
        // Enqueueing relinks previous->new and new->end and relies on single-valued ends
        // replacing their old partner; a many-valued end would fork the chain.
        LinkDecision{"Command", "next", "Command", "previous", ZeroOrOne, ZeroOrOne},
        LinkDecision{"D#AddTreeNodeCmd", "previous", "Command", "next", ZeroOrOne, ZeroOrOne},
        LinkDecision{"LastCmdPtr", "command", "Command", "lastCmdPtr", ZeroOrOne, Many},
        LinkDecision{"FirstCmdPtr", "command", "Command", "firstCmdPtr", ZeroOrOne, Many},
        // A component has at most one container: the form of a component is found upwards.
        LinkDecision{"D#Component", "container", "D#Container", "component", ZeroOrOne, Many,
                     LinkKind::Composition},
        LinkDecision{"D#Button", "container", "D#Container", "component", ZeroOrOne, Many,
                     LinkKind::Composition},
        LinkDecision{"Compartment", "compartType", "CompartType", "compartment", One, Many},
        LinkDecision{"Compartment", "compartStyle", "CompartStyle", "compartment", ZeroOrOne, Many},
        LinkDecision{"Compartment", "selectedItem", "ChoiceItem", "compartment", ZeroOrOne, Many},
        LinkDecision{"Element", "elemStyle", "ElemStyle", "element", ZeroOrOne, Many},
        LinkDecision{"Element", "elemType", "ElemType", "element", One, Many},
        LinkDecision{"Node", "elemType", "ElemType", "element", One, Many},
        LinkDecision{"Node", "container", "Node", "component", ZeroOrOne, Many},
        LinkDecision{"Edge", "start", "Element", "eStart", ZeroOrOne, Many},
        LinkDecision{"Edge", "end", "Element", "eEnd", ZeroOrOne, Many},
        LinkDecision{"GraphDiagram", "graphDiagramType", "GraphDiagramType", "graphDiagram", One, Many},
        LinkDecision{"GraphDiagram", "currentDgrPointer", "CurrentDgrPointer", "graphDiagram", ZeroOrOne, ZeroOrOne},
        LinkDecision{"GraphDiagram", "activeView", "ActiveView", "graphDiagram", ZeroOrOne, One},
        LinkDecision{"OpenDgrEvent", "graphDiagram", "GraphDiagram", "openDgrEvent", One, Many},
        LinkDecision{"CompartView", "oldCompartStyle", "CompartStyle", "compartViewForOldStyle", ZeroOrOne, Many},
        LinkDecision{"Mapping#TypeWithMapping", "treeNode", "D#TreeNode", "typeWithMapping", Many, Many},
        LinkDecision{"NodeType", "treeNode", "D#TreeNode", "typeWithMapping", Many, Many},
        // The editor host's own form of the click events' links.
        LinkDecision{"Compartment", "rClickEvent", "RClickEvent", "compartment", ZeroOrOne, One,
                     LinkKind::DependentAssociation},
        LinkDecision{"Compartment", "lClickEvent", "LClickEvent", "compartment", ZeroOrOne, One,
                     LinkKind::DependentAssociation},
        LinkDecision{"Compartment", "l2ClickEvent", "L2ClickEvent", "compartment", ZeroOrOne, One,
                     LinkKind::DependentAssociation},
        LinkDecision{"Utility::Operation", "firstPrm", "Utility::Prm", "operation", ZeroOrOne, Many},
        LinkDecision{"Utility::Prm", "next", "Utility::Prm", "previous", ZeroOrOne, ZeroOrOne}));

// Every class that a hard delete of an object of `start` can remove: the targets of its
// cascading roles and, since a part may be of any subclass, their subclasses, and so on.
std::set<std::string_view> reachOfHardDelete(std::string_view start) {
  // The start class is not put in at the outset. It appears only if a cascading role leads back to
  // its own class, so an empty result means that the delete removes nothing but the object itself.
  std::set<std::string_view> reached;
  // Classes whose roles are still to be followed. The order of taking them does not matter,
  // because the result is a set.
  std::vector<std::string_view> pending{start};
  while (!pending.empty()) {
    std::string_view owner = pending.back();
    pending.pop_back();
    for (const Role& role : rolesOf(toolMetamodel(), owner)) {
      // Cascading is asked of the role, not of the pair, so the walk goes from whole to part only:
      // D#Container.component is followed, D#Component.container is not.
      if (!role.cascades()) continue;
      // From D#Form, the role component leads to D#Component, and D#Button joins as one of its
      // kinds; both are then searched in turn. A class is queued only when its insertion is new,
      // which ends the walk on loops such as D#TreeNode.childNode.
      for (const ClassEntry& c : toolMetamodel().classes)
        if (isKindOf(toolMetamodel(), c.name, role.target()) && reached.insert(c.name).second)
          pending.push_back(c.name);
    }
  }
  // The set holds views of the names in the table, not copies, so it is valid only as long as the
  // table is.
  return reached;
}

// Goes by the prefix alone: names with another prefix, such as U#ActiveElementsPointer or
// Mapping#Mapping, count as model classes.
bool isDialogClass(std::string_view name) { return name.starts_with("D#"); }

TEST(CascadeTest, CommandsEventsAndPointersRemoveOnlyThemselves) {
  for (const ClassEntry& c : toolMetamodel().classes) {
    bool isCommandOrEvent = isKindOf(toolMetamodel(), c.name, "Command") || isKindOf(toolMetamodel(), c.name, "Event");
    // Selecting by kind instead of by a list of names brings a newly added command or event class
    // under this rule without a change here.
    if (isCommandOrEvent) {
      EXPECT_TRUE(reachOfHardDelete(c.name).empty()) << c.name;
    }
  }
  // These are listed by name because the kind test above does not select them. Collection is
  // itself removed along with a diagram, but the deletion goes no further from there.
  for (const char* pointer : {"FirstCmdPtr", "LastCmdPtr", "CurrentDgrPointer", "Collection",
                              "U#ActiveElementsPointer", "GraphClipboard"})
    EXPECT_TRUE(reachOfHardDelete(pointer).empty()) << pointer;
}

TEST(CascadeTest, NoCompositionCrossesBetweenDialogsAndTheModel) {
  for (const LinkPair& pair : toolMetamodel().links) {
    if (pair.kind == LinkKind::Composition) {
      // Equality accepts both ends in dialogs or both outside, whichever end is listed first.
      // D#Container with D#Component compares true with true and passes; a composition of
      // Compartment with D#TextLine would compare false with true and fail. Associations may
      // cross, and are not looked at.
      EXPECT_EQ(isDialogClass(pair.first.owner), isDialogClass(pair.second.owner))
          << pair.first.owner << "." << pair.first.role;
    }
  }
}

TEST(CascadeTest, DeletingAFormRemovesItsWholeDialogAndNothingElse) {
  // D#Form is expected in its own reach below: the walk does not add its start, so the form must
  // be found as a possible part.
  auto reached = reachOfHardDelete("D#Form");
  // The upper bound: one cascading role from a dialog class into the model, such as
  // D#Form.propertyElement, would bring model classes into the set and fail here.
  for (std::string_view name : reached) EXPECT_TRUE(isDialogClass(name)) << name;
  // The lower bound: the loop above would also pass on an empty set, so the expected parts are
  // named.
  for (const char* part : {"D#Component", "D#Button", "D#Form", "D#EventHandler", "D#Group",
                           "D#Item", "D#TreeNode", "D#TextLine", "D#VTableType",
                           "D#VTableColumnType", "D#VTableRow", "D#VTableCell", "D#Event",
                           "D#TreeNodeSelectEvent"})
    EXPECT_TRUE(reached.count(part)) << part;
}

TEST(CascadeTest, DeletingADiagramRemovesItsContentButNoTypeOrStyle) {
  auto reached = reachOfHardDelete("GraphDiagram");
  // Reached over several steps: GraphDiagram.element leads to elements, and Element.compartment
  // from there to compartments.
  for (const char* part : {"Element", "Node", "Edge", "Port", "Compartment", "Collection"})
    EXPECT_TRUE(reached.count(part)) << part;
  // Types and styles are kept out by allowing only kinds of PresentationElement, with Collection
  // as the one exception. A new content class outside that hierarchy has to be admitted here on
  // purpose.
  for (std::string_view name : reached)
    EXPECT_TRUE(isKindOf(toolMetamodel(), name, "PresentationElement") || name == "Collection") << name;
}

// A single step of a deletion, seen from one end. The reach tests above see only which classes are
// hit, so a class reached by two ways would hide the loss of one of them; these rows pin each role
// by itself.
struct CascadeRule {
  const char* owner;
  const char* role;
  bool cascades;
};

void PrintTo(const CascadeRule& r, std::ostream* out) { *out << r.owner << "." << r.role; }

class CascadeRuleTest : public ::testing::TestWithParam<CascadeRule> {};

TEST_P(CascadeRuleTest, HoldsInTheTable) {
  auto role = findRole(toolMetamodel(), GetParam().owner, GetParam().role);
  ASSERT_TRUE(role);
  EXPECT_EQ(role->cascades(), GetParam().cascades);
}

// Here a type can be a part: D#VTable.type cascades, whereas Element.elemType and
// Compartment.compartType do not.
INSTANTIATE_TEST_SUITE_P(
    DialogContainment, CascadeRuleTest,
    ::testing::Values(CascadeRule{"D#Container", "component", true},
                      CascadeRule{"D#Form", "component", true},
                      CascadeRule{"D#EventSource", "eventHandler", true},
                      CascadeRule{"D#ListBox", "item", true},
                      CascadeRule{"D#ComboBox", "item", true},
                      CascadeRule{"D#Tree", "treeNode", true},
                      CascadeRule{"D#TreeNode", "childNode", true},
                      CascadeRule{"D#MultiLineTextBox", "textLine", true},
                      CascadeRule{"D#VTable", "vTableRow", true},
                      CascadeRule{"D#VTableRow", "vTableCell", true},
                      CascadeRule{"D#VTableType", "column", true},
                      CascadeRule{"D#VTableColumnType", "defaultComponent", true},
                      CascadeRule{"D#VTable", "type", true},
                      CascadeRule{"D#Component", "ownedGroup", true},
                      CascadeRule{"D#Form", "ownedEvent", true}));

// Types contain their own parts just as diagram content does: deleting an ElemType goes on to its
// CompartType, then to ChoiceItem, then to notation. The same class is spared from the other side,
// since Compartment.compartType is expected not to cascade.
INSTANTIATE_TEST_SUITE_P(
    ModelContainment, CascadeRuleTest,
    ::testing::Values(CascadeRule{"GraphDiagram", "element", true},
                      CascadeRule{"Element", "compartment", true},
                      CascadeRule{"Compartment", "subCompartment", true},
                      CascadeRule{"CompartType", "subCompartType", true},
                      CascadeRule{"ElemType", "compartType", true},
                      CascadeRule{"CompartType", "choiceItem", true},
                      CascadeRule{"ChoiceItem", "notation", true},
                      CascadeRule{"Palette", "paletteElement", true},
                      CascadeRule{"Toolbar", "tool", true},
                      CascadeRule{"PopUpDiagram", "popUpElement", true},
                      CascadeRule{"EdgeType", "pair", true},
                      CascadeRule{"Mapping#Mapping", "mappingItem", true},
                      CascadeRule{"ClassDgrM#Class", "attr", true}));

// References to something that lives on without the owner, among them the way from a part to its
// whole (D#Component.container) and links between dialogs and the model (Compartment.component,
// D#Form.presentationElement). Turning one to true would let a deletion spread past what the reach
// tests allow, or from a part up to its container.
INSTANTIATE_TEST_SUITE_P(
    NeverCascade, CascadeRuleTest,
    ::testing::Values(CascadeRule{"Element", "elemType", false},
                      CascadeRule{"Element", "elemStyle", false},
                      CascadeRule{"Element", "target", false},
                      CascadeRule{"Element", "target_type", false},
                      CascadeRule{"Element", "form", false},
                      CascadeRule{"Compartment", "compartType", false},
                      CascadeRule{"Compartment", "compartStyle", false},
                      CascadeRule{"Compartment", "selectedItem", false},
                      CascadeRule{"Compartment", "component", false},
                      CascadeRule{"Compartment", "textLine", false},
                      CascadeRule{"ElemType", "element", false},
                      CascadeRule{"ElemType", "elemStyle", false},
                      CascadeRule{"ElemType", "treeNode", false},
                      CascadeRule{"Pair", "start", false},
                      CascadeRule{"Pair", "end", false},
                      CascadeRule{"CompartView", "compartStyle", false},
                      CascadeRule{"CompartView", "oldCompartStyle", false},
                      CascadeRule{"PropertyRow", "component", false},
                      CascadeRule{"PropertyDiagram", "component", false},
                      CascadeRule{"D#Component", "container", false},
                      CascadeRule{"D#Component", "compartment", false},
                      CascadeRule{"D#Component", "propertyElement", false},
                      CascadeRule{"D#Form", "propertyElement", false},
                      CascadeRule{"D#Form", "presentationElement", false},
                      CascadeRule{"D#MultiLineTextBox", "generatorRoot", false},
                      CascadeRule{"D#Item", "choiceItem", false},
                      CascadeRule{"D#TreeNode", "typeWithMapping", false},
                      CascadeRule{"D#TreeNode", "compartStyle", false},
                      CascadeRule{"D#TextLine", "compartment", false},
                      CascadeRule{"D#Command", "receiver", false},
                      CascadeRule{"D#Event", "source", false},
                      CascadeRule{"D#Event", "form", false},
                      CascadeRule{"PropertyDgrCmd", "propertyDiagram", false}));

}  // namespace
}  // namespace toolmm
