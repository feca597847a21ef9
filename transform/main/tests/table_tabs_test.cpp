// The table tabs of the element-type dialog, one pattern over five tables: the container table,
// the event-handler table and the three mapping tables. Each is filled from the selected type,
// edited as the dialog engine edits it, and written back on "FocusLost" and by its delete
// button.
#include <functional>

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

// Declared ahead because the two types need each other: the functions of a TableCase take a
// TableTabs, and TableTabs takes a TableCase as its parameter.
class TableTabs;

// What tells one table from the others: where it stands, how it is built, and how its model
// objects are read and made.
struct TableCase {
  // Becomes the end of the test's name, so it has to be unique among the cases and made of letters
  // and digits.
  const char* name;
  int tabNumber;
  int tableNumber;
  Texts texts;  // title id, title caption, insert button, delete button
  Texts columns;
  const char* writeBack;
  const char* deleteHandler;
  const char* shortRowProcedure;  // the procedure named by the message about a short row
  // A row has one cell for each column, since the tests index both with the same counter.
  Rows samples;  // three rows the model can hold
  // May build more than the one table: the mapping cases fill the tab with all three, and
  // tableNumber picks the one under test.
  std::function<void(TableTabs&, int32_t tab)> build;
  std::function<Rows(const TableTabs&)> model;
  // Has to run before build, because the table takes its rows from the model while it is built.
  std::function<void(TableTabs&, const Rows&)> seed;
};

// The build, model and seed functions are free functions and lambdas outside this class, so what
// they use is made public here, with using declarations for the inherited members.
class TableTabs : public main_testing::TypeTableTest, public ::testing::WithParamInterface<TableCase> {
 protected:
  void SetUp() override {
    TypeTableTest::SetUp();
    edited = type("Alpha");
    select(edited);
  }

  int32_t builtTable() {
    const TableCase& c = GetParam();
    c.build(*this, tab(c.tabNumber));
    return tableOn(tab(c.tabNumber), c.tableNumber);
  }

 public:
  // The first mapping of the type, made when it has none.
  int32_t mappingOf(int32_t owner) const {
    const auto mappings = partnersOf(owner, "mapping");
    if (!mappings.empty()) return mappings.front();
    const int32_t mapping = createObject("Mapping#Mapping");
    link("Mapping#TypeWithMapping", "mapping", owner, mapping);
    return mapping;
  }

  using ElementToolTest::procedure;
  using ElementToolTest::type;
  using MainProjectTest::cursorOn;
  using TypeTableTest::activateDefinitionOf;
  int32_t edited = 0;
};

const char* const kObjectItem = "Mapping#MappingToObject";
const char* const kLinkItem = "Mapping#MappingToLink";
const char* const kAttributeItem = "Mapping#MappingToAttribute";

// The attributes stand in the order of the table's columns, because rows are read and seeded by
// position: {"s1", "e1", "r1"} sets the start path, the end path and the end role. Any class other
// than the first two is taken as an attribute item.
Texts attributesOfItem(const std::string& itemClass) {
  if (itemClass == kObjectItem) return {"objectType", "roleName"};
  if (itemClass == kLinkItem) return {"pathToStartObject", "pathToEndObject", "endRoleName"};
  return {"pathToObject", "attributeName"};
}

Rows mappingItemsOf(const TableTabs& test, int32_t owner, const std::string& itemClass) {
  Rows rows;
  const auto mappings = partnersOf(owner, "mapping");
  if (mappings.empty()) return rows;
  for (int32_t item : partnersOf(mappings.front(), "mappingItem")) {
    // The three kinds of item share one list under the mapping, so the class tells which table an
    // item belongs to.
    if (classNameOf(item) != itemClass) continue;
    Texts values;
    for (const std::string& attribute : attributesOfItem(itemClass)) values.push_back(attrOf(item, attribute));
    rows.push_back(values);
  }
  return rows;
}

void seedMappingItems(TableTabs& test, int32_t owner, const std::string& itemClass, const Rows& rows) {
  const int32_t mapping = test.mappingOf(owner);
  for (const Texts& row : rows) {
    const int32_t item = createObject(itemClass);
    link("Mapping#Mapping", "mappingItem", mapping, item);
    const Texts attributes = attributesOfItem(itemClass);
    for (size_t i = 0; i < row.size(); ++i) setAttr(item, attributes[i], row[i]);
  }
}

// The mapping tab holds the three tables, in this order, as the dialog builds it.
void buildMappingTab(TableTabs& test, int32_t tab) {
  for (const char* builder : {"add_mappingToObject", "add_mappingToLink", "add_mappingToAttribute"})
    test.procedure<void (*)(T7_Var_2)>(builder)(TableTabs::cursorOn("D#Tab", tab));
}

// The mapping cases stand on tab 2 and differ by table number. The write-back name also serves as
// the name in the short-row message. The functions keep the itemClass pointer and not its text, so
// it has to outlive the cases, as the constants above do.
TableCase mappingCase(const char* name, const char* itemClass, int number, Texts texts, Texts columns,
                      const char* writeBack, const char* deleteHandler, Rows samples) {
  return {name, 2, number, std::move(texts), std::move(columns), writeBack, deleteHandler, writeBack, std::move(samples),
          buildMappingTab,
          [itemClass](const TableTabs& test) { return mappingItemsOf(test, test.edited, itemClass); },
          [itemClass](TableTabs& test, const Rows& rows) { seedMappingItems(test, test.edited, itemClass, rows); }};
}

// Runs when the tests are registered, before a fixture exists. That is why the cases hold texts,
// and their functions turn captions into objects when a test calls them.
std::vector<TableCase> tableCases() {
  return {
      {"Container", 3, 1, {"Contains", "Contains", "AddComponentField", "DeleteComponentField"}, {"Component Field"},
       "update_containerTable", "delete_containerTable", "update_containerTable", {{"Alpha"}, {"Beta"}, {"Gamma"}},
       [](TableTabs& test, int32_t tab) {
         // The procedure called next builds nothing and shows an error when no definition is
         // active.
         test.activateDefinitionOf(test.edited);
         test.procedure<T7_Var_2 (*)(T7_Var_2)>("add_container_table")(TableTabs::cursorOn("D#Tab", tab));
       },
       [](const TableTabs& test) {
         Rows rows;
         for (int32_t contained : partnersOf(test.edited, "componentType")) rows.push_back({attrOf(contained, "caption")});
         return rows;
       },
       [](TableTabs& test, const Rows& rows) {
         for (const Texts& row : rows) link("ElemType", "componentType", test.edited, test.type(row[0]));
       }},
      {"Handler", 4, 1, {"Handler", "Hanlder", "AddEventHandler", "DeleteEventHandler"},
       {"EventName", "TransformationName"}, "update_elemType_handler", "delete_handlerTable", "add_handler",
       {{"L2Click", "first"}, {"NewBox", "second"}, {"Anything", "third"}},
       [](TableTabs& test, int32_t tab) {
         // The write-back procedure is passed by name, because the same builder serves owners of
         // different classes.
         test.procedure<void (*)(T7_Var_2, T7_Var_2, std::string)>("make_handler_tab")(
             TableTabs::cursorOn("NodeType", test.edited), TableTabs::cursorOn("D#Tab", tab), "update_elemType_handler");
       },
       [](const TableTabs& test) {
         Rows rows;
         for (int32_t handler : partnersOf(test.edited, "eventHandler"))
           rows.push_back({attrOf(handler, "eventName"), attrOf(handler, "transformationName")});
         return rows;
       },
       [](TableTabs& test, const Rows& rows) {
         // The third sample, "Anything", is no choice of the event column, which shows that a name
         // outside the choices survives the round trip.
         for (const Texts& row : rows) {
           const int32_t handler = createObject("EventHandler");
           link("Mapping#TypeWithMapping", "eventHandler", test.edited, handler);
           setAttr(handler, "eventName", row[0]);
           setAttr(handler, "transformationName", row[1]);
         }
       }},
      mappingCase("MappingToObject", kObjectItem, 1,
                  {"MappingToObject", "MappingToObject", "AddMappingToObject", "DeleteMappingToObject"},
                  {"MappingToObject", "RoleInDomain"}, "update_mappingToObject", "delete_table_mappingToObject",
                  {{"Dom#A", "a"}, {"Dom#B", "b"}, {"Dom#C", "c"}}),
      mappingCase("MappingToLink", kLinkItem, 2,
                  {"MappingToLink", "MappingToLink", "AddMappingToLink", "DeleteMappingToLink"},
                  {"NavigationToStartObject", "NavigationToEndObject", "StartRole"}, "update_mappingToLink",
                  "delete_table_mappingToLink", {{"s1", "e1", "r1"}, {"s2", "e2", "r2"}, {"s3", "e3", "r3"}}),
      mappingCase("MappingToAttribute", kAttributeItem, 3,
                  {"MappingToAttribute", "MappingToAttribute", "AddMappingToAttribute", "DeleteMappingToAttribute"},
                  {"NavigationToObject", "AttributeName"}, "update_mappingToAttribute",
                  "delete_table_mappingToAttribute", {{"p1", "x"}, {"p2", "y"}, {"p3", "z"}}),
  };
}

}  // namespace

namespace {

TEST_P(TableTabs, BuildsTheTabAndFillsOneRowPerModelObjectInOrder) {
  const TableCase& c = GetParam();
  // Seeded second before first, so a table sorted by name or by the order of the types would not
  // match.
  c.seed(*this, {c.samples[1], c.samples[0]});
  const int32_t table = builtTable();
  ASSERT_NE(table, 0);
  const auto components = partnersOf(tab(c.tabNumber), "component");
  // Each table has a label in front of it, so the label of table n is component 2 * (n - 1): 0, 2
  // and 4 on the mapping tab.
  const int32_t label = components.at(2 * (c.tableNumber - 1));
  EXPECT_EQ(classNameOf(label), "D#Label");
  EXPECT_EQ(attrOf(label, "id"), c.texts[0]);
  EXPECT_EQ(attrOf(label, "caption"), c.texts[1]);
  const int32_t tableType = partnersOf(table, "type").at(0);
  EXPECT_EQ(attrOf(tableType, "insertButtonCaption"), c.texts[2]);
  EXPECT_EQ(attrOf(tableType, "deleteButtonCaption"), c.texts[3]);
  Texts captions;
  for (int32_t column : partnersOf(tableType, "column")) captions.push_back(attrOf(column, "caption"));
  EXPECT_EQ(captions, c.columns);
  EXPECT_EQ(boundProcedure(table, "FocusLost"), c.writeBack);
  EXPECT_EQ(boundProcedure(table, "DeleteButtonClick"), c.deleteHandler);
  EXPECT_EQ(shownRows(table), (Rows{c.samples[1], c.samples[0]}));
  for (int32_t row : partnersOf(table, "vTableRow")) {
    // The three flags are joined into one text: edited and inserted are "true", deleted is
    // "false". A row filled from the model thus looks like one the user put in.
    EXPECT_EQ(attrOf(row, "edited") + attrOf(row, "inserted") + attrOf(row, "deleted"), "truetruefalse");
  }
}

TEST_P(TableTabs, WritesBackInsertedAndEditedRowsInRowOrder) {
  const TableCase& c = GetParam();
  c.seed(*this, {c.samples[0], c.samples[1]});
  const int32_t table = builtTable();
  // With samples numbered 0 to 2: the table shows 0, 1; inserting gives 0, 1, 2; marking the first
  // leaves 1, 2; and appending gives 1, 2, 0, the order the model has to end with.
  const int32_t inserted = insertRow(table);
  for (size_t column = 0; column < c.columns.size(); ++column) editCell(table, 2, column, c.samples[2][column]);
  // The first row moves behind the others: the engine marks it and a new row takes its place.
  setAttr(partnersOf(table, "vTableRow").at(0), "deleted", "true");
  appendRow(table, c.samples[0]);
  loseFocus(table);
  EXPECT_EQ(c.model(*this), (Rows{c.samples[1], c.samples[2], c.samples[0]}));
  EXPECT_EQ(attrOf(inserted, "inserted"), "true");
  EXPECT_EQ(main_test_kit::objectCount("D#Event"), 0) << "the write-back deletes its event";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_P(TableTabs, TheDeleteButtonMarksTheRowAndDropsItsObject) {
  const TableCase& c = GetParam();
  c.seed(*this, {c.samples[0], c.samples[1], c.samples[2]});
  const int32_t table = builtTable();
  const int32_t second = partnersOf(table, "vTableRow").at(1);
  // The button's procedure writes back by itself, so the model is checked before the focus is
  // lost.
  clickDelete(table, second);
  EXPECT_EQ(attrOf(second, "deleted"), "true");
  EXPECT_EQ(c.model(*this), (Rows{c.samples[0], c.samples[2]}));
  loseFocus(table);
  EXPECT_EQ(c.model(*this), (Rows{c.samples[0], c.samples[2]})) << "a later write-back skips the row as well";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_P(TableTabs, AnEmptyTableRemovesEveryObjectOfItsKind) {
  const TableCase& c = GetParam();
  c.seed(*this, {c.samples[0]});
  const int32_t table = builtTable();
  // The marked row is still in the table, so the write-back sees no row to keep and must still
  // clear the model's old objects.
  clickDelete(table, partnersOf(table, "vTableRow").at(0));
  EXPECT_TRUE(c.model(*this).empty());
}

TEST_P(TableTabs, AShortRowChangesNothing) {
  const TableCase& c = GetParam();
  c.seed(*this, {c.samples[0], c.samples[1]});
  const int32_t table = builtTable();
  // The last cell is left off: a link row keeps {"s3", "e3"}, and a container row, having one
  // column, has no cell at all.
  Texts shortCells(c.samples[2].begin(), c.samples[2].end() - 1);
  appendRow(table, shortCells);
  // A complete row follows the short one and must not be stored either: one short row stops the
  // whole write-back, and the model keeps its old rows.
  appendRow(table, c.samples[2]);
  ui().answerMessage(platform::ButtonOk, u"");
  loseFocus(table);
  EXPECT_EQ(boxTexts(), Texts{std::string("Error in ") + c.shortRowProcedure});
  EXPECT_EQ(c.model(*this), (Rows{c.samples[0], c.samples[1]}));
}

INSTANTIATE_TEST_SUITE_P(FiveTables, TableTabs, ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
