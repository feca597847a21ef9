// The set-up procedures a tool designer runs by name on a project's tool definition: the tool
// bars of the view buttons, the navigation-line type and navigation links, and the fixed
// amendments of pop-up menus, line ends, containment and presentation links. Each makes its
// objects in a fixed order and, run again, makes them again.
#include "main_test_kit/chain_inspector.h"
#include "platform/bstr.h"
#include "platform/codepage.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// The project diagram type with a palette and the stub type of assessment diagrams; the diagram
// type "AssessmentDgrType" with the types "State", "Action", "Class" and the line type "line"
// (without a "box" type); the specification diagram type with its diagram.
class ToolSetup : public main_testing::OpenedProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
    table.diagramTypes.push_back({"AssessmentDgrType", ""});
    // The presentation test takes the first diagram of this type with at(0), so the row has to go
    // on yielding a diagram.
    table.diagramTypes.push_back({"specificationDgr", "Specification"});
    // Other is here as a contrast: the navigation test shows that State and Action get a target
    // and Other gets none.
    table.elemTypes = {{"NodeType", "assessmentDgrStub", "projectDiagram", {}, {}},
                       {"NodeType", "State", "AssessmentDgrType", {}, {}},
                       {"NodeType", "Action", "AssessmentDgrType", {}, {}},
                       {"NodeType", "Other", "AssessmentDgrType", {}, {}},
                       {"NodeType", "Class", "AssessmentDgrType", {}, {}},
                       {"EdgeType", "line", "AssessmentDgrType", {}, {}}};
    return table;
  }

  // The base set-up comes first because it opens the project that the lookups read. Both maps are
  // filled once and keyed by the ids of that moment, so a test that renames a type still finds it
  // under its old id.
  void SetUp() override {
    OpenedProjectTest::SetUp();
    types = main_test_kit::objectsById("ElemType");
    diagramTypes = main_test_kit::objectsById("GraphDiagramType");
    palette = createObject("Palette");
    link("GraphDiagramType", "palette", diagramTypes.at("projectDiagram"), palette);
  }

  // The template argument fixes the signature, so this suits just those procedures that take no
  // argument and return nothing.
  void run(const char* name) { procedure<void (*)()>(name)(); }
  // A second run shows whether a procedure adds its objects again, as addToolbar does, or leaves
  // what it finds, as addDgrTypePopUp does with its menus.
  void runTwice(const char* name) {
    run(name);
    run(name);
  }

  // Each object as "<attribute>=<value>" in the order given.
  static Texts shown(int32_t object, const Texts& attributes) {
    // An attribute without a value still gives an entry, such as "visibility=", so expected lists
    // must name unset attributes too.
    Texts values;
    for (const std::string& attribute : attributes) values.push_back(attribute + "=" + attrOf(object, attribute));
    return values;
  }

  // Returns all matches and not the first, because ids need not be unique: two runs of
  // addLinesBetweenDiagrams leave two edge types called navigate.
  static Ids withId(const std::string& className, const std::string& id) {
    Ids found;
    for (int32_t object : objectsOf(className)) {
      if (attrOf(object, "id") == id) found.push_back(object);
    }
    return found;
  }

  static int32_t firstPartner(int32_t object, const std::string& role) {
    const Ids partners = partnersOf(object, role);
    return partners.empty() ? 0 : partners.front();
  }

  // Maps from id to object, as the ids were at set-up. Later changes to an id do not reach them.
  std::map<std::string, int32_t> types;
  std::map<std::string, int32_t> diagramTypes;
  int32_t palette = 0;
};

// The expected lists below follow this order, and shown() keeps it, so the lists have to be
// changed together.
const Texts kToolAttributes = {"id", "caption", "visibility", "nr", "picture", "procedure_name"};
const Texts kViewsAndStyles = {"id=defineViewsAndStyles", "caption=Define Views and Styles", "visibility=true",
                               "nr=1", "picture=1yotAction.BMP", "procedure_name=defineViews"};
const Texts kChangeView = {"id=changeView", "caption=Change View", "visibility=true",
                           "nr=2", "picture=Find_text.bmp", "procedure_name=changeView"};
// The number is 2, the same as for Change View. Numbers are fixed per button and do not count on
// along the toolbar, so a toolbar may hold several tools with the same one.
const Texts kRestoreDiagrams = {"id=restoreDiagrams", "caption=Restore Diagrams", "visibility=true",
                                "nr=2", "picture=1yotAnswer.BMP", "procedure_name=restoreDiagrams"};

TEST_F(ToolSetup, EachToolbarRunAddsAToolbarWithTheViewButtons) {
  runTwice("addToolbar");
  const Ids toolbars = partnersOf(diagramTypes.at("projectDiagram"), "toolbar");
  ASSERT_EQ(toolbars.size(), 2u);
  // Both toolbars are checked in full, so a second run that put its buttons on the first toolbar
  // would fail here.
  for (int32_t toolbar : toolbars) {
    const Ids tools = partnersOf(toolbar, "tool");
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(shown(tools[0], kToolAttributes), kViewsAndStyles);
    EXPECT_EQ(shown(tools[1], kToolAttributes), kChangeView);
  }
}

TEST_F(ToolSetup, ToolsGoOnTheFirstToolbarOnly) {
  run("addTools");
  // Checked over the whole repository, so tools made without a toolbar to hold them would show up
  // as well.
  EXPECT_TRUE(objectsOf("Tool").empty()) << "no tool bar, no tools";
  runTwice("addToolbar");
  runTwice("addTools");
  const Ids toolbars = partnersOf(diagramTypes.at("projectDiagram"), "toolbar");
  std::vector<Texts> first;
  for (int32_t tool : partnersOf(toolbars.at(0), "tool")) first.push_back(shown(tool, kToolAttributes));
  // Six tools: two from addToolbar and two from each of the two addTools runs, appended in that
  // order. The second toolbar keeps the two it was made with.
  EXPECT_EQ(first, (std::vector<Texts>{kViewsAndStyles, kChangeView, kViewsAndStyles, kRestoreDiagrams,
                                       kViewsAndStyles, kRestoreDiagrams}));
  EXPECT_EQ(partnersOf(toolbars.at(1), "tool").size(), 2u);
}

TEST_F(ToolSetup, TheAssessmentToolbarsFirstButtonIsRenamedAndKeepsItsProcedure) {
  // The procedure is run first without a toolbar and next with a toolbar that has no tools.
  // Neither run has a button to rename, and both must return without trouble.
  run("changeToolbar");
  const int32_t toolbar = createObject("Toolbar");
  link("GraphDiagramType", "toolbar", diagramTypes.at("AssessmentDgrType"), toolbar);
  run("changeToolbar");
  const int32_t first = createObject("Tool");
  setAttr(first, "id", "old");
  setAttr(first, "caption", "Old");
  setAttr(first, "procedure_name", "oldProcedure");
  setAttr(first, "nr", "4");
  const int32_t second = createObject("Tool");
  setAttr(second, "id", "other");
  link("Toolbar", "tool", toolbar, first);
  link("Toolbar", "tool", toolbar, second);
  runTwice("changeToolbar");
  // Only id and caption change. The number 4 and the old procedure stay, and visibility and
  // picture, which were not set, stay empty.
  EXPECT_EQ(shown(first, kToolAttributes),
            (Texts{"id=changeView", "caption=Change View", "visibility=", "nr=4", "picture=",
                   "procedure_name=oldProcedure"}));
  EXPECT_EQ(attrOf(second, "id"), "other");
}

const Texts kEdgeStyleAttributes = {
    "startShapeCode", "startLineWidth", "startDashLength", "startBreakLength", "startBkgColor", "startLineColor",
    "endShapeCode", "endLineWidth", "endDashLength", "endBreakLength", "endBkgColor", "endLineColor",
    "middleShapeCode", "middleLineWidth", "middleDashLength", "middleBreakLength", "middleBkgColor",
    "middleLineColor", "lineType", "id", "caption", "shapeCode", "shapeStyle", "lineWidth", "dashLength",
    "breakLength", "bkgColor", "lineColor"};
// Entry i here belongs to entry i of kEdgeStyleAttributes. Adding or moving an attribute means
// changing both lists in the same place.
const Texts kEdgeStyleValues = {
    "startShapeCode=1", "startLineWidth=1", "startDashLength=0", "startBreakLength=0", "startBkgColor=15790320",
    "startLineColor=0", "endShapeCode=3", "endLineWidth=1", "endDashLength=0", "endBreakLength=0",
    "endBkgColor=15790320", "endLineColor=0", "middleShapeCode=1", "middleLineWidth=1", "middleDashLength=0",
    "middleBreakLength=0", "middleBkgColor=16777215", "middleLineColor=0", "lineType=1", "id=navigate",
    "caption=Navigate", "shapeCode=1", "shapeStyle=0", "lineWidth=1", "dashLength=0", "breakLength=0",
    "bkgColor=15790320", "lineColor=0"};

TEST_F(ToolSetup, EachRunAddsANavigationLineTypeBetweenStubs) {
  runTwice("addLinesBetweenDiagrams");
  const Ids lineTypes = withId("EdgeType", "navigate");
  // One line type per run, both with the same id. The loop below checks them alike, so the second
  // run must make a complete type and not just an edge with the id.
  ASSERT_EQ(lineTypes.size(), 2u);
  const int32_t stub = types.at("assessmentDgrStub");
  // The expected caption is written as two literals because a hex escape takes in all the hex
  // digits that follow. Joined up, the c of "cija" would be read as part of the \xE2 escape.
  for (int32_t lineType : lineTypes) {
    // The caption is stored as the tool definitions' 8-bit text, where "ā" is the byte 0xE2.
    EXPECT_EQ(platform::wideToAnsi(platform::fromUtf8(attrOf(lineType, "caption"))), "Navig\xE2" "cija");
    EXPECT_EQ(attrOf(lineType, "l2ClickEvent"), "properties_test");
    const Ids pairs = partnersOf(lineType, "pair");
    // Each type has a pair of its own, from stub to stub, so a second run does not hang its pair
    // on the first type.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(partnersOf(pairs[0], "start"), Ids{stub});
    EXPECT_EQ(partnersOf(pairs[0], "end"), Ids{stub});
    EXPECT_EQ(partnersOf(lineType, "graphDiagramType"), Ids{diagramTypes.at("projectDiagram")});
    const Ids styles = partnersOf(lineType, "elemStyle");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(classNameOf(styles[0]), "EdgeStyle");
    EXPECT_EQ(shown(styles[0], kEdgeStyleAttributes), kEdgeStyleValues);
  }
  const Ids entries = partnersOf(palette, "paletteElement");
  ASSERT_EQ(entries.size(), 2u);
  // Palette entries and line types both come in the order they were made, so entry 0 must lead to
  // the first run's type and entry 1 to the second's. A lookup of the type by its id could give
  // both entries the same one.
  for (size_t index = 0; index < entries.size(); ++index) {
    EXPECT_EQ(classNameOf(entries[index]), "PaletteLine");
    EXPECT_EQ(shown(entries[index], {"id", "caption", "picture"}),
              (Texts{"id=navigate", "caption=Navigate", "picture=0_line.bmp"}));
    EXPECT_EQ(partnersOf(entries[index], "elemType"), Ids{lineTypes[index]});
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ToolSetup, WithoutPaletteOrStubNoNavigationLineTypeIsMade) {
  // The two missing parts are tried one after the other. First the palette is gone while the stub
  // is there.
  DeleteObjectHard(palette);
  run("addLinesBetweenDiagrams");
  const int32_t other = createObject("Palette");
  // A new palette is linked before the stub's id is changed, so in the second run the missing stub
  // is the sole reason for making nothing.
  link("GraphDiagramType", "palette", diagramTypes.at("projectDiagram"), other);
  // The stub object stays in place. Changing its id is enough, because the procedure looks the
  // stub up by id.
  setAttr(types.at("assessmentDgrStub"), "id", "elsewhere");
  run("addLinesBetweenDiagrams");
  EXPECT_TRUE(withId("EdgeType", "navigate").empty());
  EXPECT_TRUE(partnersOf(other, "paletteElement").empty());
}

TEST_F(ToolSetup, TheRepairGivesTheProjectDiagramTypeTheFirstNavigationLineType) {
  // With no line type called navigate there is nothing to link, and the run must simply return.
  run("repairNavigationLine");
  const Ids before = partnersOf(diagramTypes.at("projectDiagram"), "elemType");
  // Both edge types are made by hand with the same id and without a diagram type, which is the
  // state the procedure mends.
  const int32_t first = createObject("EdgeType");
  setAttr(first, "id", "navigate");
  const int32_t second = createObject("EdgeType");
  setAttr(second, "id", "navigate");
  run("repairNavigationLine");
  // The first line type is expected at the end of the list, after the types that the diagram type
  // already had. The second gets no diagram type at all.
  Ids expected = before;
  expected.push_back(first);
  EXPECT_EQ(partnersOf(diagramTypes.at("projectDiagram"), "elemType"), expected);
  EXPECT_TRUE(partnersOf(second, "graphDiagramType").empty());
}

TEST_F(ToolSetup, StatesAndActionsNavigateToAssessmentDiagrams) {
  run("addNavigation");
  const int32_t assessment = diagramTypes.at("AssessmentDgrType");
  for (const char* id : {"State", "Action"}) EXPECT_EQ(partnersOf(types.at(id), "navigation_target"), Ids{assessment});
  EXPECT_TRUE(partnersOf(types.at("Other"), "navigation_target").empty());
  // After the renaming, the second run no longer finds the diagram type by its id. The link from
  // the first run must stay as it is, neither removed nor doubled.
  setAttr(assessment, "id", "renamed");
  run("addNavigation");
  EXPECT_EQ(partnersOf(types.at("State"), "navigation_target"), Ids{assessment});
}

const Texts kItemAttributes = {"id", "caption", "visibility", "nr", "procedure_name"};

TEST_F(ToolSetup, TheStubsPopUpGetsDeleteDiagramOnEachRun) {
  // At this point the pop-up does not exist yet, so the run has no place for an item.
  run("addPopUpItem");
  const int32_t popUp = createObject("PopUpDiagram");
  setAttr(popUp, "id", "generated_popUp_forAssessmentDgrStub");
  runTwice("addPopUpItem");
  const Ids items = partnersOf(popUp, "popUpElement");
  ASSERT_EQ(items.size(), 2u);
  for (int32_t item : items) {
    EXPECT_EQ(shown(item, kItemAttributes), (Texts{"id=deleteDiagram", "caption=Delete Diagram", "visibility=true",
                                                   "nr=2", "procedure_name=delete_diagram"}));
  }
  // Counts the items of the whole repository and so covers the first run too: an item made then
  // without a menu would bring the count to 3.
  EXPECT_EQ(objectsOf("PopUpElement").size(), 2u);
}

TEST_F(ToolSetup, TheAssessmentMenusGetPasteAndCopyAndAreMadeOnlyWhenMissing) {
  const int32_t assessment = diagramTypes.at("AssessmentDgrType");
  runTwice("addDgrTypePopUp");
  const Ids empty = partnersOf(assessment, "RClickEmpty");
  const Ids collection = partnersOf(assessment, "RClickCollection");
  // Two runs leave one menu of each kind, because a menu that is found is used again. The items
  // are not looked for in this way, so each menu ends up with two equal ones.
  ASSERT_EQ(empty.size(), 1u);
  ASSERT_EQ(collection.size(), 1u);
  EXPECT_EQ(attrOf(empty[0], "id"), "assessment_empty");
  EXPECT_EQ(attrOf(collection[0], "id"), "assessment_collection");
  // No number is set on these items, hence the empty "nr=".
  const Texts paste = {"id=Paste", "caption=Paste", "visibility=true", "nr=", "procedure_name=paste"};
  const Texts copy = {"id=Copy", "caption=Copy", "visibility=true", "nr=", "procedure_name=copy"};
  std::vector<Texts> pasteItems;
  for (int32_t item : partnersOf(empty[0], "popUpElement")) pasteItems.push_back(shown(item, kItemAttributes));
  std::vector<Texts> copyItems;
  for (int32_t item : partnersOf(collection[0], "popUpElement")) copyItems.push_back(shown(item, kItemAttributes));
  EXPECT_EQ(pasteItems, (std::vector<Texts>{paste, paste}));
  EXPECT_EQ(copyItems, (std::vector<Texts>{copy, copy}));
}

TEST_F(ToolSetup, AClassMayLieInAClass) {
  runTwice("addContainerLink");
  const Ids containers = partnersOf(types.at("Class"), "containerType");
  // The test does not fix how many links two runs leave. It asks for at least one and that all of
  // them lead back to Class.
  ASSERT_FALSE(containers.empty());
  for (int32_t container : containers) EXPECT_EQ(container, types.at("Class"));
}

// A diagram type has no role "source": the runtime says so, and nothing is linked.
TEST_F(ToolSetup, TheSourceLinkOfTheAssessmentTypeIsRefused) {
  // State has no target link yet, so this run finds nothing to pass on and shows no box. The
  // single box counted below stands for both runs.
  run("addSourceTargetLink");
  link("ElemType", "target", types.at("State"), diagramTypes.at("AssessmentDgrType"));
  // The answer has to be laid down before the run, because the procedure shows its box while it is
  // running.
  ui().answerMessage(platform::ButtonOk, u"source");
  run("addSourceTargetLink");
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(partnersOf(diagramTypes.at("AssessmentDgrType"), "navigation_source"), Ids{types.at("State")});
}

// The tool has no "box" type: the two pairs with a "box" end lack it, and each lookup says so.
TEST_F(ToolSetup, TheLinePairsLackTheMissingBoxEnd) {
  // The missing type is looked up twice, once as the start of the second pair and once as the end
  // of the third. Each lookup shows two boxes, so four answers are needed, in this order.
  for (int answer = 0; answer < 2; ++answer) {
    ui().answerMessage(platform::ButtonOk, u"get_elemType_by_id, nav elemType ar id box");
    ui().answerMessage(platform::ButtonOk);
  }
  run("addLinePairs");
  const int32_t line = types.at("line");
  const Ids pairs = partnersOf(line, "pair");
  // A failed lookup does not stop the procedure: all three pairs are made, and the missing end is
  // just left unlinked.
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(shown(pairs[0], {"id"}), Texts{"id=line-line/line"});
  EXPECT_EQ(partnersOf(pairs[0], "start"), Ids{line});
  EXPECT_EQ(partnersOf(pairs[0], "end"), Ids{line});
  // The id names the start before the slash and the end after it. In "line-box/line" the start is
  // the missing box, so that role is empty and the end leads to line.
  EXPECT_EQ(shown(pairs[1], {"id"}), Texts{"id=line-box/line"});
  EXPECT_TRUE(partnersOf(pairs[1], "start").empty());
  EXPECT_EQ(partnersOf(pairs[1], "end"), Ids{line});
  EXPECT_EQ(shown(pairs[2], {"id"}), Texts{"id=line-line/box"});
  EXPECT_EQ(partnersOf(pairs[2], "start"), Ids{line});
  EXPECT_TRUE(partnersOf(pairs[2], "end").empty());
}

TEST_F(ToolSetup, TheFirstCompartmentOfDiagramQqqTakesTheItalicStyle) {
  const int32_t diagram = createObject("GraphDiagram");
  // The procedure finds its diagram by this caption, so the text must stay as it is.
  setAttr(diagram, "caption", "qqq");
  const int32_t element = createObject("Node");
  link("Element", "graphDiagram", element, diagram);
  const int32_t first = createObject("Compartment");
  const int32_t second = createObject("Compartment");
  link("Element", "compartment", element, first);
  link("Element", "compartment", element, second);
  const int32_t plain = createObject("CompartStyle");
  link("Compartment", "compartStyle", first, plain);
  // Both compartments share one style object. If the procedure changed the style itself instead of
  // the link, the second compartment would change too.
  link("Compartment", "compartStyle", second, plain);
  run("changeCompartStyle");
  // The old style link is dropped even when no style called ItalicName exists, which leaves the
  // compartment without a style.
  EXPECT_TRUE(partnersOf(first, "compartStyle").empty()) << "no italic style to take";
  // The link is put back so that the next run has to replace a style and not merely add one.
  link("Compartment", "compartStyle", first, plain);
  const int32_t italic = createObject("CompartStyle");
  setAttr(italic, "id", "ItalicName");
  run("changeCompartStyle");
  EXPECT_EQ(partnersOf(first, "compartStyle"), Ids{italic});
  EXPECT_EQ(partnersOf(second, "compartStyle"), Ids{plain});
  run("changeCompartStyle");
  // Run again, the procedure must leave one link to the italic style and not two.
  EXPECT_EQ(partnersOf(first, "compartStyle"), Ids{italic});
}

TEST_F(ToolSetup, EveryDialogLeftoverIsCleared) {
  // The leftovers are of two sorts, a button inside a form and a label that stands alone, so
  // clearing must not depend on reaching objects through a form. The second run meets an empty
  // repository of dialog objects.
  const int32_t form = createObject("D#Form");
  const int32_t button = createObject("D#Button");
  link("D#Component", "container", button, form);
  createObject("D#Label");
  runTwice("clearDEventSource");
  EXPECT_TRUE(objectsOf("D#EventSource").empty());
}

TEST_F(ToolSetup, TheSpecificationDiagramPresentsTheProjectDiagramType) {
  const int32_t specification = partnersOf(diagramTypes.at("specificationDgr"), "graphDiagram").at(0);
  runTwice("addPresentationLink");
  const Ids presented = partnersOf(diagramTypes.at("projectDiagram"), "presentation");
  // As with the container links, the number of links after two runs is left open. What counts is
  // that none of them leads to another diagram.
  ASSERT_FALSE(presented.empty());
  for (int32_t diagram : presented) EXPECT_EQ(diagram, specification);
  EXPECT_NE(traceText().find("procedure addPresentationLink"), std::string::npos);
}

// The metamodel procedures: the tool metamodel already holds their changes, so a run meets the
// runtime's refusal; on a metamodel without them, they make them.
class MetamodelAmendments : public ToolSetup {
 protected:
  // An association is found by a class and the name of the role seen from it, so the same
  // association can be asked for from either end. The tests below take 0 to mean that there is
  // none.
  static int32_t linkType(const char* className, const char16_t* role) {
    return GetLinkTypeIdByName(main_test_kit::classId(className), role);
  }
};

TEST_F(MetamodelAmendments, OnTheToolMetamodelEachChangeIsRefused) {
  // The ids are taken before the runs. Finding the same ids afterwards shows that the old
  // definitions were kept and not deleted and made again under the same names.
  const int32_t activeView = linkType("GraphDiagram", u"activeView");
  const int32_t oldStyle = linkType("CompartView", u"oldCompartStyle");
  const int32_t openDgr = main_test_kit::classId("OpenDgrEvent");
  const Texts refusals = {
      "Association \"graphDiagram\"/\"activeView\" between classes \"ActiveView\" \"GraphDiagram\" was not created.",
      "Association \"oldCompartStyle\"/\"compartViewForOldStyle\" between classes \"CompartView\" \"CompartStyle\" "
      "was not created.",
      "Class \"OpenDgrEvent\" already exists.",
      "Association \"graphDiagram\"/\"openDgrEvent\" between classes \"OpenDgrEvent\" \"GraphDiagram\" was not "
      "created."};
  // Three procedures give four boxes, because addOpenDgrCmd is refused twice, once for the class
  // and once for its association. The texts must stand in the order in which the loop below runs
  // the procedures.
  for (const std::string& refusal : refusals) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(refusal));
  for (const char* name : {"addAssociation", "addOldCompartStyle", "addOpenDgrCmd"}) run(name);
  EXPECT_EQ(boxTexts(), refusals);
  EXPECT_EQ(linkType("GraphDiagram", u"activeView"), activeView);
  EXPECT_EQ(linkType("CompartView", u"oldCompartStyle"), oldStyle);
  EXPECT_EQ(main_test_kit::classId("OpenDgrEvent"), openDgr);
}

TEST_F(MetamodelAmendments, OnAMetamodelWithoutThemTheAssociationsAreMade) {
  // The associations are taken away from one end. After the runs both role names of each are
  // looked up, since an association made with just one of them right would still break navigation
  // from the other end.
  ASSERT_EQ(DeleteLinkType(linkType("ActiveView", u"graphDiagram")), 1);
  ASSERT_EQ(DeleteLinkType(linkType("CompartView", u"oldCompartStyle")), 1);
  run("addAssociation");
  run("addOldCompartStyle");
  EXPECT_NE(linkType("ActiveView", u"graphDiagram"), 0);
  EXPECT_NE(linkType("GraphDiagram", u"activeView"), 0);
  EXPECT_NE(linkType("CompartView", u"oldCompartStyle"), 0);
  EXPECT_NE(linkType("CompartStyle", u"compartViewForOldStyle"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(MetamodelAmendments, OnAMetamodelWithoutItTheOpenDiagramEventIsMade) {
  // The association goes first, because it hangs on the class that is deleted next. Both deletions
  // must report 1, or the run would start from a metamodel that still holds part of the change.
  ASSERT_EQ(DeleteLinkType(linkType("OpenDgrEvent", u"graphDiagram")), 1);
  ASSERT_EQ(DeleteObjectType(main_test_kit::classId("OpenDgrEvent")), 1);
  run("addOpenDgrCmd");
  // The class is looked up again after the run, because it has been made anew.
  const int32_t openDgr = main_test_kit::classId("OpenDgrEvent");
  ASSERT_NE(openDgr, 0);
  platform::BstrHolder name;
  platform::BstrHolder description;
  int32_t superClass = 0;
  ASSERT_NE(GetObjectTypeAttributes1(openDgr, name.out(), description.out(), &superClass), 0);
  // The new class must be derived from Event. The name and description come back from the same
  // call but are not compared.
  EXPECT_EQ(superClass, main_test_kit::classId("Event"));
  EXPECT_NE(linkType("OpenDgrEvent", u"graphDiagram"), 0);
  EXPECT_NE(linkType("GraphDiagram", u"openDgrEvent"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(MetamodelAmendments, ActiveViewsGoAndTheirWindowStateBecomesAnInteger) {
  // Two objects are made so that clearing just the first one would be noticed.
  createObject("ActiveView");
  createObject("ActiveView");
  run("changeViewsWindowActivityType");
  EXPECT_TRUE(objectsOf("ActiveView").empty());
  // The attribute is looked up by name after the run, so the check holds whether the attribute was
  // changed in place or deleted and made again.
  const int32_t attribute = GetPropertyTypeIdByName(main_test_kit::classId("ActiveView"), u"viewsWindowActive");
  ASSERT_NE(attribute, 0);
  uint8_t baseType = 0;
  uint8_t cardinality = 0;
  ASSERT_NE(GetPropertyTypeAttributesMain(attribute, &baseType, &cardinality), 0);
  EXPECT_EQ(baseType, 1);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
