// What the table tabs do beyond their shared pattern: the container table's choices and a row
// naming no type, the handler table per owner class and on the "Diagram Properties" form, and
// the mapping tables of a compartment type beside those of its element type.
#include "repository/oxu_rep.h"
#include "support/type_table_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

class TableTabOwners : public main_testing::TypeTableTest {
 protected:
  // The choices hang on the table type, not on a row: table, its type, the column counted from 0,
  // that column's default component, then its items. A missing step throws in at(), so the test
  // fails there.
  static Texts comboItems(int32_t table, int column) {
    const int32_t tableType = partnersOf(table, "type").at(0);
    const int32_t combo = partnersOf(partnersOf(tableType, "column").at(column), "defaultComponent").at(0);
    Texts items;
    for (int32_t item : partnersOf(combo, "item")) items.push_back(attrOf(item, "value"));
    return items;
  }
  // The rows come from the repository and not from the table on the screen, in the order of the
  // links, so a comparison also checks the order in which a write-back stored them.
  static Rows handlersOf(int32_t owner) {
    Rows rows;
    for (int32_t handler : partnersOf(owner, "eventHandler"))
      rows.push_back({attrOf(handler, "eventName"), attrOf(handler, "transformationName")});
    return rows;
  }
  // The role belongs to Mapping#TypeWithMapping, so one helper serves element types, compartment
  // types and the diagram type alike.
  void addHandler(int32_t owner, const std::string& eventName, const std::string& procedureName) {
    const int32_t handler = createObject("EventHandler");
    link("Mapping#TypeWithMapping", "eventHandler", owner, handler);
    setAttr(handler, "eventName", eventName);
    setAttr(handler, "transformationName", procedureName);
  }
  // The procedure gets the tree node and takes the type from it, so the selection has to come
  // before the call.
  T7_Var_2 handlerTabFor(int32_t treeNodeType) {
    select(treeNodeType);
    return procedure<T7_Var_2 (*)(T7_Var_2)>("make_eventHandler_tab")(cursorOn("D#TreeNode", node));
  }
  // The order of the builders gives the tables their numbers on the tab: 1 for objects, 2 for
  // links, 3 for attributes.
  void buildMappingTab() {
    for (const char* builder : {"add_mappingToObject", "add_mappingToLink", "add_mappingToAttribute"})
      procedure<void (*)(T7_Var_2)>(builder)(cursorOn("D#Tab", tab(2)));
  }
  // Reduces an item to its class and the first column of its table. The three attributes belong to
  // different item classes, so one of them supplies the text: a link item starting at "start"
  // becomes "Mapping#MappingToLink start".
  static Texts itemClassesOf(int32_t owner) {
    Texts classes;
    for (int32_t mapping : partnersOf(owner, "mapping"))
      for (int32_t item : partnersOf(mapping, "mappingItem"))
        classes.push_back(classNameOf(item) + " " + attrOf(item, "objectType") + attrOf(item, "pathToStartObject") +
                          attrOf(item, "pathToObject"));
    return classes;
  }
};

TEST_F(TableTabOwners, ContainerChoicesAreEveryTypeOfTheDiagramTypeBoxesAndLines) {
  activateDefinitionOf(type("Alpha"));
  select(type("Alpha"));
  const T7_Var_2 table = procedure<T7_Var_2 (*)(T7_Var_2)>("add_container_table")(cursorOn("D#Tab", tab(3)));
  Texts captions;
  for (int32_t elemType : partnersOf(partnersOf(type("Alpha"), "graphDiagramType").at(0), "elemType"))
    captions.push_back(attrOf(elemType, "caption"));
  EXPECT_EQ(comboItems(table.getCurrentObjID(), 0), captions);
  // Without these literals two empty lists would pass as equal.
  EXPECT_EQ(captions, (Texts{"Alpha", "Beta", "Gamma"}));
}

TEST_F(TableTabOwners, ContainerTableNeedsAnActiveDefinition) {
  // No definition has been activated here. The answer is given first because the message box opens
  // during the call.
  ui().answerMessage(platform::ButtonOk);
  const T7_Var_2 table = procedure<T7_Var_2 (*)(T7_Var_2)>("add_container_table")(cursorOn("D#Tab", tab(3)));
  EXPECT_TRUE(table.isNull());
  EXPECT_EQ(boxTexts(), Texts{"Error in add_container_table"});
  EXPECT_TRUE(partnersOf(tab(3), "component").empty());
}

TEST_F(TableTabOwners, AContainerRowNamingNoTypeIsSkippedAndTheOthersStay) {
  activateDefinitionOf(type("Alpha"));
  select(type("Alpha"));
  const int32_t table =
      procedure<T7_Var_2 (*)(T7_Var_2)>("add_container_table")(cursorOn("D#Tab", tab(3))).getCurrentObjID();
  // The empty row stands between two good ones, so the result shows that the write-back goes on
  // after it: "Gamma", "", "Beta" gives Gamma and Beta.
  appendRow(table, {"Gamma"});
  insertRow(table);  // left empty
  appendRow(table, {"Beta"});
  ui().answerMessage(platform::ButtonOk);
  loseFocus(table);
  EXPECT_EQ(boxTexts(), Texts{"Error in update_containerTable, no element type is captioned \"\""});
  EXPECT_EQ(partnersOf(type("Alpha"), "componentType"), (std::vector<int32_t>{type("Gamma"), type("Beta")}));
}

TEST_F(TableTabOwners, HandlerChoicesFollowTheOwnersClass) {
  const struct {
    const char* owner;
    Texts items;
  } cases[] = {
      {"Alpha", {"L2Click", "NewBox", "NewLine", "Copy"}},
      {"Gamma", {"L2Click", "NewBox", "NewLine", "Copy"}},
      {"Name", {"TestHandler1", "TestHandler2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    const int32_t owner =
        std::string(c.owner) == "Name" ? main_test_kit::objectsById("CompartType").at("Name") : type(c.owner);
    // "L2Click" is not among the choices of Name, yet its row has to be shown there too: the
    // choices do not filter what the model holds.
    addHandler(owner, "L2Click", std::string("of ") + c.owner);
    // The three passes use the same tab. If its old content stayed, tableOn could return the table
    // of an earlier owner.
    const T7_Var_2 shownTab = handlerTabFor(owner);
    EXPECT_EQ(shownTab.getCurrentObjID(), tab(4));
    const int32_t table = tableOn(tab(4));
    EXPECT_EQ(comboItems(table, 0), c.items);
    EXPECT_EQ(shownRows(table), (Rows{{"L2Click", std::string("of ") + c.owner}})) << "the tab was emptied first";
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TableTabOwners, HandlerTabRefusesATypeOfAnotherKind) {
  const int32_t diagramType = main_test_kit::objectsById("GraphDiagramType").at("projectDiagram");
  // The label gives the procedure something to remove; on a tab that starts empty the later check
  // would prove nothing.
  link("D#Container", "component", tab(4), createObject("D#Label"));
  ui().answerMessage(platform::ButtonOk);
  const T7_Var_2 shownTab = handlerTabFor(diagramType);
  EXPECT_EQ(shownTab.getCurrentObjID(), tab(4));
  EXPECT_TRUE(partnersOf(tab(4), "component").empty()) << "the tab is left empty";
  EXPECT_EQ(boxTexts(), Texts{"Error in make_eventHandler_tab"});
}

TEST_F(TableTabOwners, HandlerTabOfANodeWithoutTypeIsNull) {
  for (int32_t shown : partnersOf(node, "typeWithMapping"))
    DeleteLink(main_test_kit::roleId("D#TreeNode", "typeWithMapping"), node, shown);
  link("D#Container", "component", tab(4), createObject("D#Label"));
  ui().answerMessage(platform::ButtonOk);
  const T7_Var_2 shownTab =
      procedure<T7_Var_2 (*)(T7_Var_2)>("make_eventHandler_tab")(cursorOn("D#TreeNode", node));
  EXPECT_TRUE(shownTab.isNull());
  EXPECT_EQ(boxTexts(), Texts{"Error in make_eventHandler_tab"});
  // The missing type is noticed before the tab is emptied, unlike a type of the wrong kind, which
  // costs the tab its content.
  EXPECT_EQ(partnersOf(tab(4), "component").size(), 1u) << "the tab is left as it was";
}

TEST_F(TableTabOwners, CompartmentTypeHandlersAreWrittenToTheCompartmentType) {
  const int32_t name = main_test_kit::objectsById("CompartType").at("Name");
  // A handler on an element type shows whether the write-back reaches the wrong owner, since it
  // would then change this row.
  addHandler(type("Alpha"), "L2Click", "ofAlpha");
  handlerTabFor(name);
  const int32_t table = tableOn(tab(4));
  appendRow(table, {"TestHandler2", "checked"});
  loseFocus(table);
  EXPECT_EQ(handlersOf(name), (Rows{{"TestHandler2", "checked"}}));
  EXPECT_EQ(handlersOf(type("Alpha")), (Rows{{"L2Click", "ofAlpha"}}));
}

// The "Diagram Properties" form: its tab container stands right in the form, "tab2" holds the
// table, and the diagram type is the one the active element stands for.
TEST_F(TableTabOwners, DiagramPropertiesDeleteButtonWritesBackItsOwnTable) {
  const int32_t diagramType = main_test_kit::objectsById("GraphDiagramType").at("projectDiagram");
  addHandler(diagramType, "CloseDiagram", "closing");
  addHandler(diagramType, "RClick", "clicking");
  const int32_t propertiesForm = createObject("D#Form");
  const int32_t tabContainer = createObject("D#TabContainer");
  setAttr(tabContainer, "id", "TabContainer");
  link("D#Container", "component", propertiesForm, tabContainer);
  const int32_t handlerTab = createObject("D#Tab");
  setAttr(handlerTab, "id", "tab2");
  link("D#Container", "component", tabContainer, handlerTab);
  // Two links lead from the diagram to its type: the collection holds the box as the active
  // element, and the box has the diagram type as its source. The write-back procedure is passed by
  // name alone, so it needs both to find the owner.
  const int32_t box = nodeOf("Beta");
  link("Element", "source", box, diagramType);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  link("Collection", "element", collection, box);
  procedure<void (*)(T7_Var_2, T7_Var_2, std::string)>("make_handler_tab")(
      cursorOn("GraphDiagramType", diagramType), cursorOn("D#Tab", handlerTab), "update_graphDiagramType_handler");
  const int32_t table = tableOn(handlerTab);
  EXPECT_EQ(comboItems(table, 0), (Texts{"CloseDiagram", "OKStyleDialog", "RClick", "L2Click", "ChangeParent"}));
  // The button writes back at once, so the CloseDiagram handler is gone before any focus is lost.
  clickDelete(table, partnersOf(table, "vTableRow").at(0));
  EXPECT_EQ(handlersOf(diagramType), (Rows{{"RClick", "clicking"}}));
  // The deleted row is marked and keeps its place, so RClick is still row 1 and its procedure name
  // is column 1, both counted from 0.
  editCell(table, 1, 1, "rightClicking");
  loseFocus(table);
  EXPECT_EQ(handlersOf(diagramType), (Rows{{"RClick", "rightClicking"}}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TableTabOwners, TheDefaultHandlerIsAFixedDoubleClick) {
  procedure<void (*)(T7_Var_2)>("add_elemType_default_hanlders")(cursorOn("NodeType", type("Beta")));
  EXPECT_EQ(handlersOf(type("Beta")), (Rows{{"L2Click", "ABC"}}));
}

TEST_F(TableTabOwners, ACompartmentTypesMappingIsEditedAlone) {
  const int32_t name = main_test_kit::objectsById("CompartType").at("Name");
  select(name);
  buildMappingTab();
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(shownRows(tableOn(tab(2), n)).empty());
  appendRow(tableOn(tab(2), 3), {"path", "name"});
  loseFocus(tableOn(tab(2), 3));
  EXPECT_EQ(itemClassesOf(name), Texts{"Mapping#MappingToAttribute path"}) << "the first write-back makes the mapping";
  // Name has a mapping of its own; a write-back that reached for the element type would leave one
  // on Alpha.
  EXPECT_TRUE(partnersOf(type("Alpha"), "mapping").empty());
}

TEST_F(TableTabOwners, OneMappingTableLeavesTheOtherKindsItems) {
  select(type("Alpha"));
  buildMappingTab();
  appendRow(tableOn(tab(2), 1), {"Dom#Thing", "thing"});
  loseFocus(tableOn(tab(2), 1));
  appendRow(tableOn(tab(2), 2), {"start", "end", "role"});
  loseFocus(tableOn(tab(2), 2));
  // Table 1 now holds Thing and Other. Its write-back removes the old Thing item and makes two new
  // ones behind the link item, so Thing, link becomes link, Thing, Other.
  appendRow(tableOn(tab(2), 1), {"Dom#Other", "other"});
  loseFocus(tableOn(tab(2), 1));
  EXPECT_EQ(itemClassesOf(type("Alpha")),
            (Texts{"Mapping#MappingToLink start", "Mapping#MappingToObject Dom#Thing", "Mapping#MappingToObject Dom#Other"}))
      << "rewritten items go last, the link item stays";
  // A repeated write-back has to replace the two object items and not add two more, which would
  // make five.
  loseFocus(tableOn(tab(2), 1));
  EXPECT_EQ(itemClassesOf(type("Alpha")).size(), 3u) << "a write-back without changes keeps the count";
  const int32_t linkItem = partnersOf(partnersOf(type("Alpha"), "mapping").at(0), "mappingItem").at(0);
  EXPECT_EQ(attrOf(linkItem, "endRoleName"), "role") << "the link table's third column";
}

}  // namespace
