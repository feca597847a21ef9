// Association, composition and generalization lines between class boxes: the association
// dialog's Close makes or renames the pair of roles, a generalization line makes a superclass,
// and deleting a line takes back what it made.
#include "diagram_types/domain_project.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "t7/metamodel_editing.h"

using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

struct DialogValues {
  std::string role1;
  std::string role2;
  std::string cardinality1;
  std::string cardinality2;
};

class DomainLinks : public main_testing::DomainTest {
 protected:
  void SetUp() override {
    DomainTest::SetUp();
    order = classBox("Order");
    line = classBox("Line");
  }

  // The dialog opened on the line, filled in and closed with Close.
  void closeDialog(int32_t edge, const DialogValues& values) {
    activate(edge);
    runOn("association_properties", edge);
    const int32_t dialog = form();
    const std::pair<const char*, std::string> fields[] = {{"RoleName1", values.role1}, {"RoleName2", values.role2}};
    for (const auto& [id, text] : fields) {
      setAttr(componentsWithId(componentsWithId(dialog, id).at(0), id).at(0), "text", text);
    }
    const std::pair<const char*, std::string> lists[] = {{"Cardinality1", values.cardinality1},
                                                        {"Cardinality2", values.cardinality2}};
    for (const auto& [id, text] : lists) {
      const int32_t box = componentsWithId(componentsWithId(dialog, id).at(0), "HorizontalBox").at(0);
      setAttr(componentsWithId(box, id).at(0), "text", text);
    }
    handle("close_and_add_association", partnersOf(dialog, "defaultButton").at(0), "Click");
  }
  Texts lineTexts(int32_t edge) const {
    return {textOf(edge, "RoleName1"), textOf(edge, "RoleName2"), textOf(edge, "Cardinality1"),
            textOf(edge, "Cardinality2")};
  }
  void deleteLine(int32_t edge) {
    const auto run = procedure<void (*)(t7::T7_Var_2)>("delete_element");
    run(cursorOn("Element", edge));
  }

  int32_t order = 0;
  int32_t line = 0;
};

TEST_F(DomainLinks, TheDialogShowsTheLinesTexts) {
  const int32_t edge = drawLine("association", order, line);
  ASSERT_NE(edge, 0);
  setText(edge, "RoleName1", "order");
  setText(edge, "Cardinality2", "1..*");
  activate(edge);
  runOn("association_properties", edge);
  const int32_t dialog = form();
  EXPECT_EQ(attrOf(dialog, "caption"), "Association");
  Texts ids;
  for (int32_t component : partnersOf(dialog, "component")) ids.push_back(attrOf(component, "id"));
  EXPECT_EQ(ids, (Texts{"RoleName1", "RoleName2", "Cardinality1", "Cardinality2", "HorizontalBox"}));
  EXPECT_EQ(attrOf(componentsWithId(componentsWithId(dialog, "RoleName1").at(0), "RoleName1").at(0), "text"), "order");
  const int32_t list = componentsWithId(
      componentsWithId(componentsWithId(dialog, "Cardinality2").at(0), "HorizontalBox").at(0), "Cardinality2").at(0);
  EXPECT_EQ(attrOf(list, "text"), "1..*");
  EXPECT_EQ(attrOf(list, "editable"), "false");
  Texts items;
  for (int32_t item : partnersOf(list, "item")) items.push_back(attrOf(item, "value"));
  EXPECT_EQ(items, (Texts{"0..1", "*", "1..*", "1"}));
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

// The second form of the same caption: a name field that leaving changes nothing, the class's
// attribute table and Close.
TEST_F(DomainLinks, TheNameFormShowsTheAttributeTable) {
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  activate(order);
  runOn("add_assoc_properties", order);
  const int32_t dialog = form();
  EXPECT_EQ(attrOf(dialog, "caption"), "Association");
  const int32_t field = componentsWithId(componentsWithId(dialog, "HorizontalRow").at(0), "Order").at(0);
  EXPECT_EQ(attrOf(field, "text"), "Order");
  EXPECT_TRUE(partnersOf(field, "eventHandler").empty());
  EXPECT_EQ(shownTableRows(componentsWithId(dialog, "VTable").at(0)), (std::vector<Texts>{{"number", "Integer"}}));
  const int32_t close = partnersOf(dialog, "defaultButton").at(0);
  EXPECT_EQ(attrOf(partnersOf(close, "eventHandler").at(0), "procedureName"), "close_form");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

// The start class owns RoleName2; each class's cardinality stands at its own end of the line.
TEST_F(DomainLinks, CloseMakesTheAssociationWithTheChosenCardinalities) {
  const int32_t edge = drawLine("association", order, line);
  closeDialog(edge, {"order", "lines", "1", "1..*"});
  const Role lines = roleOf("Order", "lines");
  EXPECT_EQ(lines.partner, "Line");
  EXPECT_EQ(lines.inverse, "order");
  EXPECT_EQ(lines.cardinality1, 3);
  EXPECT_EQ(lines.cardinality2, 4);
  EXPECT_EQ(lines.kind1, 4);
  EXPECT_EQ(lineTexts(edge), (Texts{"order", "lines", "1", "1..*"}));
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete", "OkCmd", "D#Command Close"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DomainLinks, ARenamedRoleReplacesThePair) {
  const int32_t edge = drawLine("association", order, line);
  closeDialog(edge, {"order", "lines", "*", "*"});
  closeDialog(edge, {"order", "entries", "0..1", "*"});
  EXPECT_TRUE(roleOf("Order", "lines").partner.empty());
  EXPECT_EQ(roleOf("Order", "entries").partner, "Line");
  EXPECT_EQ(roleOf("Order", "entries").cardinality1, 1);
  EXPECT_EQ(roleOf("Line", "order").partner, "Order");
  EXPECT_EQ(lineTexts(edge), (Texts{"order", "entries", "0..1", "*"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Nothing changes, and the line is refreshed all the same.
TEST_F(DomainLinks, RefusedRolesChangeNothing) {
  const int32_t edge = drawLine("association", order, line);
  closeDialog(edge, {"order", "lines", "*", "*"});
  const struct {
    DialogValues values;
    const char16_t* message;
  } refusals[] = {
      {{"order", "lines", "1", "1"}, nullptr},
      {{"customer", "lines", "*", "*"}, nullptr},
      {{"", "items", "*", "*"}, nullptr},
      {{"order", "", "*", "*"}, nullptr},
      {{"order", "a::b", "*", "*"}, u"\"a::b\" may not hold"},
      {{"x#y", "items", "*", "*"}, u"\"x#y\" may not hold"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.values.role1 + "/" + refusal.values.role2);
    if (refusal.message != nullptr) ui().answerMessage(platform::ButtonOk, refusal.message);
    closeDialog(edge, refusal.values);
    EXPECT_EQ(lineTexts(edge), (Texts{"order", "lines", "*", "*"}));
    EXPECT_EQ(roleOf("Order", "lines").partner, "Line");
    EXPECT_TRUE(roleOf("Order", "items").partner.empty());
    EXPECT_EQ(queuedCommandNames().back(), "D#Command Close");
  }
  EXPECT_EQ(ui().messages().size(), 2u);
}

// The metamodel refuses a pair towards a class that does not exist: the line keeps its pair.
TEST_F(DomainLinks, ANewPairTheMetamodelRefusesKeepsTheOldOne) {
  const int32_t edge = drawLine("association", order, line);
  closeDialog(edge, {"order", "lines", "*", "*"});
  setText(line, "Name", "Ghost");
  ui().answerMessage(platform::ButtonOk, u"Class \"Ghost\" does not exist.");
  closeDialog(edge, {"order", "entries", "*", "*"});
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line");
  EXPECT_TRUE(roleOf("Order", "entries").partner.empty());
  EXPECT_EQ(lineTexts(edge), (Texts{"order", "lines", "*", "*"}));
  EXPECT_EQ(ui().messages().size(), 1u);
}

// The end class is the whole and owns RoleName1.
TEST_F(DomainLinks, ACompositionLineMakesACompositionOfTheEndClass) {
  const int32_t edge = drawLine("composition", line, order);
  closeDialog(edge, {"lines", "order", "*", "1"});
  const Role lines = roleOf("Order", "lines");
  EXPECT_EQ(lines.partner, "Line");
  EXPECT_EQ(lines.kind1, 2);
  EXPECT_EQ(lines.kind2, 12);
  closeDialog(edge, {"items", "order", "*", "1"});
  EXPECT_TRUE(roleOf("Order", "lines").partner.empty());
  EXPECT_EQ(roleOf("Order", "items").kind1, 2);
  EXPECT_TRUE(ui().messages().empty());
}

// A line given the roles of the pair that joins its classes already, either way round, comes to
// stand for that pair with the lines before it; a role of another pair changes nothing. The pair
// goes with the last line that stands for it, also when a line is given other roles.
TEST_F(DomainLinks, ALineGivenThePairOfItsClassesStandsForItToo) {
  const int32_t first = drawLine("association", order, line);
  const int32_t second = drawLine("association", order, line);
  const int32_t reverse = drawLine("association", line, order);
  const int32_t other = drawLine("association", order, line);
  closeDialog(first, {"order", "lines", "1", "1..*"});
  closeDialog(second, {"order", "lines", "1", "1..*"});
  EXPECT_EQ(lineTexts(second), (Texts{"order", "lines", "1", "1..*"}));
  closeDialog(reverse, {"lines", "order", "1..*", "1"});
  EXPECT_EQ(lineTexts(reverse), (Texts{"lines", "order", "1..*", "1"}));
  closeDialog(other, {"customer", "lines", "*", "*"});
  EXPECT_EQ(lineTexts(other), (Texts{"", "", "", ""}));
  EXPECT_EQ(roleOf("Order", "lines").inverse, "order");
  EXPECT_EQ(roleOf("Order", "lines").cardinality2, 4) << "the pair as the first line made it";

  closeDialog(second, {"owner", "entries", "*", "*"});
  EXPECT_EQ(roleOf("Order", "entries").partner, "Line");
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line") << "the first line stands for it";
  deleteLine(first);
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line") << "the reverse line stands for it";
  deleteLine(reverse);
  EXPECT_TRUE(roleOf("Order", "lines").partner.empty());
  EXPECT_TRUE(roleOf("Line", "order").partner.empty());
  EXPECT_EQ(roleOf("Order", "entries").partner, "Line");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DomainLinks, DeletingAnAssociationLineRemovesItsPair) {
  const int32_t edge = drawLine("association", order, line);
  closeDialog(edge, {"order", "lines", "*", "*"});
  deleteLine(edge);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_TRUE(roleOf("Order", "lines").partner.empty());
  EXPECT_TRUE(roleOf("Line", "order").partner.empty());
  EXPECT_TRUE(hasClass("Order"));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DomainLinks, AGeneralizationLineMakesTheEndClassTheSuperclass) {
  const int32_t base = classBox("Base");
  const int32_t edge = drawLine("generalization", order, base);
  ASSERT_NE(edge, 0);
  EXPECT_EQ(superClassOf("Order"), "Base");
  deleteLine(edge);
  EXPECT_EQ(superClassOf("Order"), "");
  EXPECT_TRUE(ui().messages().empty());
}

// A line that could not stand for a superclass is not made, and the message says why: a class
// is not its own superclass, nor a subclass of its own subclass at any depth, a class without a
// name takes no part, and a class has one superclass while a line stands for it. A superclass
// that no line stands for gives way to the line's end class.
TEST_F(DomainLinks, AGeneralizationThatCouldNotStandIsRefused) {
  const int32_t base = classBox("Base");
  const int32_t root = classBox("Root");
  const int32_t unnamed = classBox("");
  t7::MM_addRel("Root", "Base");
  t7::MM_addRel("Base", "Order");
  const struct {
    const char* typeId;
    int32_t start;
    int32_t end;
    const char16_t* message;
  } refused[] = {
      {"subclassOf", order, order, u"Class \"Order\" cannot be its own superclass."},
      {"subclassOf", root, order,
       u"Class \"Root\" cannot be a subclass of \"Order\", which is a subclass of \"Root\"."},
      {"generalization", base, order,
       u"Class \"Base\" cannot be a subclass of \"Order\", which is a subclass of \"Base\"."},
      {"generalization", unnamed, base, u"The class at the line's start has no name yet"},
      {"subclassOf", line, unnamed, u"The class at the line's end has no name yet"},
  };
  for (const auto& refusal : refused) {
    ui().answerMessage(platform::ButtonOk, refusal.message);
    EXPECT_EQ(drawLine(refusal.typeId, refusal.start, refusal.end), 0);
  }
  EXPECT_EQ(ui().messages().size(), std::size(refused));
  EXPECT_EQ(superClassOf("Order"), "Base");
  EXPECT_EQ(superClassOf("Root"), "");
  ASSERT_NE(drawLine("subclassOf", order, root), 0);
  EXPECT_EQ(superClassOf("Order"), "Root");
  ui().answerMessage(platform::ButtonOk,
                     u"Class \"Order\" has the superclass \"Root\" already: a class has one superclass.");
  EXPECT_EQ(drawLine("generalization", order, base), 0);
  EXPECT_EQ(superClassOf("Order"), "Root");
  EXPECT_NE(drawLine("generalization", order, root), 0) << "a second line of the superclass it has";
  EXPECT_EQ(ui().messages().size(), std::size(refused) + 1);
}

// Deleting a generalization line whose end class is no longer the superclass keeps the new one.
TEST_F(DomainLinks, DeletingAnOutdatedGeneralizationLineKeepsTheSuperclass) {
  const int32_t base = classBox("Base");
  classBox("Other");
  const int32_t first = drawLine("generalization", order, base);
  t7::MM_addRel("Other", "Order");
  EXPECT_EQ(superClassOf("Order"), "Other");
  deleteLine(first);
  EXPECT_EQ(superClassOf("Order"), "Other");
  EXPECT_TRUE(ui().messages().empty());
}

// A generalization line and a subclass-of line make the same superclass: it stays with the one
// left.
TEST_F(DomainLinks, LinesOfEitherKindStandForOneSuperclass) {
  const int32_t generalization = drawLine("generalization", order, line);
  const int32_t subclassOf = drawLine("subclassOf", order, line);
  ASSERT_NE(subclassOf, 0);
  EXPECT_EQ(superClassOf("Order"), "Line");
  deleteLine(generalization);
  EXPECT_EQ(superClassOf("Order"), "Line");
  deleteLine(subclassOf);
  EXPECT_EQ(superClassOf("Order"), "");
  EXPECT_TRUE(ui().messages().empty());
}

// Boxes may name classes of the tool's own metamodel: lines between them never take its
// generalizations or roles away.
TEST_F(DomainLinks, TheToolsOwnMetamodelStaysAsItIs) {
  const int32_t node = classBox("");
  const int32_t element = classBox("");
  setText(node, "Name", "Node");
  setText(element, "Name", "Element");
  ui().answerMessage(platform::ButtonOk, u"\"Node\" belongs to the tool's own metamodel");
  EXPECT_EQ(drawLine("generalization", node, order), 0) << "a line that could not stand for its superclass";
  EXPECT_EQ(superClassOf("Node"), "Element");
  const int32_t subclassOf = drawLine("subclassOf", node, element);
  ui().answerMessage(platform::ButtonOk, u"\"Node\" belongs to the tool's own metamodel");
  deleteLine(subclassOf);
  EXPECT_EQ(superClassOf("Node"), "Element");
  const int32_t edge = drawLine("association", element, node);
  setText(edge, "RoleName1", "element");
  setText(node, "Name", "Compartment");
  ui().answerMessage(platform::ButtonOk, u"\"element\" belongs to the tool's own metamodel");
  deleteLine(edge);
  EXPECT_NE(GetLinkTypeIdByName(GetObjectTypeIdByName(u"Compartment"), u"element"), 0);
  EXPECT_EQ(ui().messages().size(), 3u);
}

// Deleting a line takes back the link it stands for: a SubType line its start's supertype, a
// composition or an association its pair of roles, a generalization its superclass. Tools stored
// before the default tool named the procedure of SubType lines and compositions do the same.
struct LineLinkCase {
  const char* label;
  const char* typeId;
  bool namedAsStoredBefore;  // the line's type names no delete procedure
};

void PrintTo(const LineLinkCase& line, std::ostream* out) { *out << line.label; }

class DeletedLineLinks : public DomainLinks, public ::testing::WithParamInterface<LineLinkCase> {
 protected:
  // Two boxes that define element types on the type diagram.
  std::pair<int32_t, int32_t> typeBoxes() {
    const int32_t palette = firstPartner(typeById("ElemType", "box"), "paletteElement");
    const int32_t first = drawBox(typeDiagram, palette);
    const int32_t second = drawBox(typeDiagram, palette);
    walkChain();
    removeEvents();
    return {first, second};
  }

  // Whether the link that the line between the boxes stands for is there.
  bool linked(const std::string& typeId, int32_t start, int32_t end) const {
    if (typeId == "stereotype") {
      return partnersOf(firstPartner(start, "target_type"), "supertype") == Ids{firstPartner(end, "target_type")};
    }
    if (typeId == "generalization") return superClassOf("Order") == "Line";
    return !roleOf("Order", "lines").partner.empty() && !roleOf("Line", "order").partner.empty();
  }
};

TEST_P(DeletedLineLinks, TakeTheirLinkAlong) {
  const std::string typeId = GetParam().typeId;
  const auto [start, end] = typeId == "stereotype" ? typeBoxes() : std::pair{order, line};
  ASSERT_NE(start, 0);
  ASSERT_NE(end, 0);
  if (GetParam().namedAsStoredBefore) setAttr(typeById("ElemType", typeId), "procDeleteElementDomain", "");
  const int32_t edge = drawLine(typeId, start, end);
  ASSERT_NE(edge, 0);
  if (typeId == "association" || typeId == "composition") closeDialog(edge, {"order", "lines", "*", "*"});
  ASSERT_TRUE(linked(typeId, start, end));
  deleteLine(edge);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_FALSE(linked(typeId, start, end));
  EXPECT_EQ(ObjectExists(start), 1);
  EXPECT_EQ(ObjectExists(end), 1);
  EXPECT_TRUE(ui().messages().empty());
}

// Two lines between the same boxes stand for one link: it stays with the one left, and goes with
// the last.
TEST_P(DeletedLineLinks, LeaveTheirLinkToAnotherLineStandingForIt) {
  const std::string typeId = GetParam().typeId;
  const auto [start, end] = typeId == "stereotype" ? typeBoxes() : std::pair{order, line};
  if (GetParam().namedAsStoredBefore) setAttr(typeById("ElemType", typeId), "procDeleteElementDomain", "");
  const Ids edges{drawLine(typeId, start, end), drawLine(typeId, start, end)};
  for (const int32_t edge : edges) {
    ASSERT_NE(edge, 0);
    if (typeId == "association" || typeId == "composition") closeDialog(edge, {"order", "lines", "*", "*"});
  }
  ASSERT_TRUE(linked(typeId, start, end));
  deleteLine(edges.front());
  EXPECT_TRUE(linked(typeId, start, end)) << "the other line stands for it";
  deleteLine(edges.back());
  EXPECT_FALSE(linked(typeId, start, end));
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachLine, DeletedLineLinks,
    ::testing::Values(LineLinkCase{"SubType", "stereotype", false}, LineLinkCase{"StoredSubType", "stereotype", true},
                      LineLinkCase{"Composition", "composition", false},
                      LineLinkCase{"StoredComposition", "composition", true},
                      LineLinkCase{"Association", "association", false},
                      LineLinkCase{"Generalization", "generalization", false}),
    [](const ::testing::TestParamInfo<LineLinkCase>& info) { return std::string(info.param.label); });

TEST_F(DomainLinks, LinesWithoutTheirEndsReport) {
  const int32_t edge = drawLine("association", order, line);
  DeleteLink(main_test_kit::roleId("Edge", "end"), edge, partnersOf(edge, "end").at(0));
  activate(edge);
  const struct {
    const char* procedure;
    const char16_t* message;
  } reports[] = {{"subclassOf_domain", u"Error subclassOf_domain"},
                 {"delete_subclassOf_domain", u"Error in delete_subclassOf_domain"},
                 {"delete_association_domain", u"Error in delete_association_domain"}};
  for (const auto& report : reports) {
    ui().answerMessage(platform::ButtonOk, report.message);
    runOn(report.procedure, edge);
  }
  ui().answerMessage(platform::ButtonOk, u"Error in diagramType_create_association");
  procedure<void (*)()>("diagramType_create_association")();
  EXPECT_EQ(queuedCommandNames().back(), "OkCmd");
  EXPECT_EQ(ui().messages().size(), 4u);
}

}  // namespace
