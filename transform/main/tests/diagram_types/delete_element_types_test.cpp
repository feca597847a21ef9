// Deleting an element that defines an element type of the tool takes off the type what hangs on
// it: compartment types (nested ones first) with their styles, rows, forms, choice items and
// handlers, the pop-up menu, styles, handlers, property form, palette entry and pairs, and asks
// the editor host to rebuild the palettes. The type itself stays.
#include "diagram_types/default_tool_project.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using t7::T7_Var_2;

// What the test hangs on a compartment type: the first of each kind goes with it, the second
// property row is reached by no first-partner step and stays.
struct CompartParts {
  int32_t type = 0;
  int32_t styleWithChoice = 0;
  int32_t styleChoice = 0;
  int32_t plainStyle = 0;
  int32_t firstRow = 0;
  int32_t secondRow = 0;
  int32_t form = 0;
  int32_t choiceItem = 0;
  // Hangs on the choice item, not on the compartment type, so it goes only if the clean-up
  // descends one step further.
  int32_t notation = 0;
  // Left out of gone() and checked by the tests on the nested levels by name.
  int32_t handler = 0;

  // Lists what must disappear together with the type; secondRow and handler are missing on
  // purpose, as their fate is checked separately.
  Ids gone() const { return {type, styleWithChoice, styleChoice, plainStyle, firstRow, form, choiceItem, notation}; }
};

// Three levels of compartment types, each hanging on the one before, show that the clean-up
// recurses and does not stop after one nested level.
struct TypeParts {
  int32_t type = 0;
  CompartParts top;
  CompartParts nested;
  CompartParts deepest;
  int32_t firstPopUp = 0;
  int32_t secondPopUp = 0;
  int32_t style = 0;
  int32_t styleChoice = 0;
  int32_t handler = 0;
  int32_t form = 0;
  // Stays 0 until addPaletteEntry is called, and tests use that to tell whether there is an entry
  // to check.
  int32_t paletteEntry = 0;
  // Two for a node type or an edge type, none for other classes.
  Ids pairs;
};

class DeleteElementTypes : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override {
    DefaultToolTest::SetUp();
    const int32_t box = drawDiagramTypeBox();
    // Drawing the box queues an AfterConfigCmd for this same diagram. If it were left in the
    // queue, the tests could not tell it from the one that deletion queues.
    walkChain();
    typeDiagram = firstPartner(box, "target");
  }

  // The class that owns the role is given separately from the owner, because a role may be
  // declared on a base: a NodeType's compartment types are linked as roles of ElemType.
  static int32_t linked(const std::string& className, int32_t owner, const std::string& ownerClass,
                        const std::string& role) {
    const int32_t object = createObject(className);
    link(ownerClass, role, owner, object);
    return object;
  }

  // Serves both an element type and a compartment type as owner, which is how the nesting is
  // built. Two styles are made, one with a choice item and one without, so that deleting just the
  // first would be noticed.
  static CompartParts compartPartsOf(int32_t owner, const std::string& ownerClass, const std::string& role) {
    CompartParts parts;
    parts.type = linked("CompartType", owner, ownerClass, role);
    parts.styleWithChoice = linked("CompartStyle", parts.type, "CompartType", "compartStyle");
    parts.styleChoice = linked("ChoiceItem", parts.styleWithChoice, "CompartStyle", "choiceItem");
    parts.plainStyle = linked("CompartStyle", parts.type, "CompartType", "compartStyle");
    parts.firstRow = linked("PropertyRow", parts.type, "CompartType", "propertyRow");
    parts.secondRow = linked("PropertyRow", parts.type, "CompartType", "propertyRow");
    parts.form = linked("PropertyDiagram", parts.type, "CompartType", "propertyDiagram");
    parts.choiceItem = linked("ChoiceItem", parts.type, "CompartType", "choiceItem");
    parts.notation = linked("Notation", parts.choiceItem, "ChoiceItem", "notation");
    parts.handler = linked("EventHandler", parts.type, "CompartType", "eventHandler");
    return parts;
  }

  // A type of the class with every part, and an element of the diagram-type diagram defining it.
  TypeParts typeWithEverything(const std::string& className) const {
    TypeParts parts;
    parts.type = createObject(className);
    parts.top = compartPartsOf(parts.type, "ElemType", "compartType");
    // The owner changes from ElemType to CompartType here, and with it the role, from compartType
    // to subCompartType.
    parts.nested = compartPartsOf(parts.top.type, "CompartType", "subCompartType");
    parts.deepest = compartPartsOf(parts.nested.type, "CompartType", "subCompartType");
    parts.firstPopUp = linked("PopUpDiagram", parts.type, "ElemType", "popUpDiagram");
    parts.secondPopUp = linked("PopUpDiagram", parts.type, "ElemType", "popUpDiagram");
    // Every class other than EdgeType gets a NodeStyle, including PortType.
    parts.style = linked(className == "EdgeType" ? "EdgeStyle" : "NodeStyle", parts.type, "ElemType", "elemStyle");
    parts.styleChoice = linked("ChoiceItem", parts.style, "ElemStyle", "choiceItem");
    parts.handler = linked("EventHandler", parts.type, "ElemType", "eventHandler");
    parts.form = linked("PropertyDiagram", parts.type, "ElemType", "propertyDiagram");
    // An edge type holds both pairs under one role; a node type holds one as the start and one as
    // the end. A PortType falls through with no pairs.
    if (className == "EdgeType") {
      parts.pairs = {linked("Pair", parts.type, "EdgeType", "pair"), linked("Pair", parts.type, "EdgeType", "pair")};
    } else if (className == "NodeType") {
      parts.pairs = {linked("Pair", parts.type, "ElemType", "startPair"), linked("Pair", parts.type, "ElemType", "endPair")};
    }
    return parts;
  }

  void addPaletteEntry(TypeParts& parts, const std::string& entryClass) const {
    parts.paletteEntry = linked(entryClass, parts.type, "ElemType", "paletteElement");
  }

  // Defines the type through target_type but has no elemType of its own. With onDiagram false it
  // lies on no diagram, which leaves the deletion nothing to reconfigure.
  int32_t definingElement(const TypeParts& parts, bool onDiagram = true) const {
    const int32_t element = createObject("Node");
    link("Element", "target_type", element, parts.type);
    if (onDiagram) link("Element", "graphDiagram", element, typeDiagram);
    return element;
  }

  // Runs the hook alone, so the element itself is expected to survive; the removal of the element
  // is tested through the event further down.
  void deleteElem(int32_t element) {
    const auto run = procedure<void (*)(T7_Var_2&)>("delete_elem");
    T7_Var_2 cursor = cursorOn("Element", element);
    run(cursor);
  }

  // Gathers what goes whatever the kind of type: the parts of the three compartment levels and
  // those of the type itself. Palette entry, pairs and nested handlers are left to the callers,
  // and the second pop-up is left out because it stays.
  static Ids cleanedUp(const TypeParts& parts) {
    Ids gone;
    for (const CompartParts* compart : {&parts.top, &parts.nested, &parts.deepest}) {
      const Ids own = compart->gone();
      gone.insert(gone.end(), own.begin(), own.end());
    }
    gone.insert(gone.end(), {parts.firstPopUp, parts.style, parts.styleChoice, parts.handler, parts.form});
    return gone;
  }

  int32_t typeDiagram = 0;
};

TEST_F(DeleteElementTypes, ANodeTypeLosesEverythingThatHangsOnIt) {
  TypeParts parts = typeWithEverything("NodeType");
  addPaletteEntry(parts, "PaletteBox");
  const int32_t element = definingElement(parts);
  deleteElem(element);
  EXPECT_TRUE(ui().messages().empty());
  expectGone(cleanedUp(parts));
  // The nested handlers are named here since gone() does not include them.
  expectGone({parts.paletteEntry, parts.nested.handler, parts.deepest.handler});
  expectGone(parts.pairs);
  // The type and its defining element stay. So do the second pop-up menu and the second rows, as a
  // single partner is followed for those roles, whereas both styles of a compartment type go.
  expectKept({parts.type, element, parts.secondPopUp, parts.top.secondRow, parts.nested.secondRow,
              parts.deepest.secondRow});
  EXPECT_EQ(queuedFor("AfterConfigCmd"), Ids{typeDiagram});
}

// Which palette entries go, whether the host reconfigures, and whether a message shows, by the
// kind of type and its entry; the pairs go in every case.
struct PaletteCase {
  const char* name;
  const char* typeClass;
  const char* entryClass;  // none when empty
  // A second edge type is linked to the same entry.
  bool entryShared;
  bool elementOnDiagram;
  // Separate from reconfigured because the two can differ: for an element outside any diagram the
  // entry goes, but no command is queued.
  bool entryGoes;
  bool reconfigured;
  const char* message;  // none when empty
};

TEST_F(DeleteElementTypes, PaletteEntryAndReconfigurationByTypeAndEntry) {
  const PaletteCase cases[] = {
      {"node type with its entry", "NodeType", "PaletteBox", false, true, true, true, ""},
      {"node type without entry", "NodeType", "", false, true, false, false, ""},
      {"edge type with its own entry", "EdgeType", "PaletteLine", false, true, true, true, ""},
      {"edge type sharing its entry", "EdgeType", "PaletteLine", true, true, false, false, ""},
      {"edge type without entry", "EdgeType", "", false, true, false, false, ""},
      {"element outside any diagram", "NodeType", "PaletteBox", false, false, true, false, "Error in delete_elem"},
  };
  // The rows share one project, but each builds a new type with its own parts, so what an earlier
  // row left behind does not affect the checks.
  for (const PaletteCase& row : cases) {
    SCOPED_TRACE(row.name);
    TypeParts parts = typeWithEverything(row.typeClass);
    if (*row.entryClass != '\0') addPaletteEntry(parts, row.entryClass);
    // With another type still using the entry, it must stay, and since the palette is unchanged no
    // rebuild is asked for.
    if (row.entryShared) link("PaletteElement", "elemType", parts.paletteEntry, createObject("EdgeType"));
    // An answer is prepared just for the rows that expect a message.
    if (*row.message != '\0') ui().answerMessage(platform::ButtonOk);
    deleteElem(definingElement(parts, row.elementOnDiagram));
    EXPECT_EQ(boxTexts(), *row.message == '\0' ? Texts{} : Texts{row.message});
    expectGone(cleanedUp(parts));
    expectGone(parts.pairs);
    // Rows without an entry have 0 here and nothing to look up.
    if (parts.paletteEntry != 0) {
      EXPECT_EQ(ObjectExists(parts.paletteEntry), row.entryGoes ? 0 : 1);
    }
    EXPECT_EQ(queuedFor("AfterConfigCmd"), row.reconfigured ? Ids{typeDiagram} : Ids{});
    // The queue and the messages are emptied per row; otherwise the next row would count this
    // one's command and text as its own.
    walkChain();
    ui().clear();
  }
}

// The common clean-up runs before the kind of type is looked at. A PortType therefore loses its
// parts, but its palette entry stays, the error is shown and no command is queued.
TEST_F(DeleteElementTypes, ATypeOfAnotherKindIsReportedAfterItsCleanUp) {
  TypeParts parts = typeWithEverything("PortType");
  addPaletteEntry(parts, "PalettePin");
  ui().answerMessage(platform::ButtonOk);
  deleteElem(definingElement(parts));
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_elem"});
  expectGone(cleanedUp(parts));
  expectKept({parts.paletteEntry});
  EXPECT_TRUE(queuedCommands().empty());
}

// The type built here is a bystander that the element does not point to. Its full list of parts,
// which the other tests expect gone, must be untouched.
TEST_F(DeleteElementTypes, AnElementDefiningNoTypeDeletesNothing) {
  const TypeParts parts = typeWithEverything("NodeType");
  const int32_t element = createObject("Node");
  link("Element", "graphDiagram", element, typeDiagram);
  ui().answerMessage(platform::ButtonOk);
  deleteElem(element);
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_elem"});
  expectKept(cleanedUp(parts));
  expectKept(parts.pairs);
  EXPECT_TRUE(queuedCommands().empty());
}

// The default tool names delete_elem as the delete hook of the boxes that define element types:
// the element goes right after it.
TEST_F(DeleteElementTypes, DeletingTheDefiningBoxRunsTheHookAndThenDeletesTheBox) {
  TypeParts parts = typeWithEverything("NodeType");
  addPaletteEntry(parts, "PaletteBox");
  const int32_t element = definingElement(parts);
  // This link gives the element the tool's own "box" type, and with it the delete hook; the
  // elements made by definingElement alone have none.
  link("Element", "elemType", element, typeById("ElemType", "box"));
  // The event names no element: what is deleted is the selection of the current diagram, so both
  // have to be in place before it is dispatched.
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", typeDiagram, collection);
  link("Collection", "element", collection, element);
  makeCurrent(typeDiagram);
  dispatchEvent("DeleteCollectionEvent", {});
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_EQ(ObjectExists(element), 0);
  expectGone(cleanedUp(parts));
  // Deleting the box that defines a type does not delete the type.
  expectKept({parts.type});
  EXPECT_EQ(queuedFor("AfterConfigCmd"), Ids{typeDiagram});
}

// The steps build on each other and go from the inside out: later checks rely on what earlier
// calls removed or left.
TEST_F(DeleteElementTypes, TheHelpersOnTheirOwn) {
  const TypeParts parts = typeWithEverything("NodeType");
  // delete_compartments removes the types below the one given, not that one. The deepest type has
  // none below it, so nothing changes.
  procedure<void (*)(T7_Var_2)>("delete_compartments")(cursorOn("CompartType", parts.deepest.type));
  expectKept(parts.deepest.gone());

  // The role is passed as text. Both styles go, with the choice item of the first, while the
  // type's other parts stay.
  procedure<void (*)(T7_Var_2, std::string)>("delete_Style_")(cursorOn("CompartType", parts.top.type), "compartStyle");
  expectGone({parts.top.styleWithChoice, parts.top.styleChoice, parts.top.plainStyle});
  expectKept({parts.top.type, parts.top.firstRow, parts.top.choiceItem});

  // Now two levels lie below: nested and deepest go with their parts and handlers, and the top
  // type keeps its own handler and row.
  procedure<void (*)(T7_Var_2)>("delete_compartments")(cursorOn("CompartType", parts.top.type));
  expectGone(parts.nested.gone());
  expectGone(parts.deepest.gone());
  expectGone({parts.nested.handler, parts.deepest.handler});
  expectKept({parts.top.type, parts.top.handler, parts.top.firstRow});
  EXPECT_TRUE(ui().messages().empty());

  ui().answerMessage(platform::ButtonOk);
  const auto run = procedure<void (*)(T7_Var_2&)>("delete_class");
  T7_Var_2 cursor = cursorOn("Element", definingElement(parts));
  run(cursor);
  EXPECT_EQ(boxTexts(), Texts{"Delete funkcija vel nav realizeta"});
  // Apart from the message the call leaves the element type and its top compartment type in place.
  expectKept({parts.type, parts.top.type});
}

}  // namespace
