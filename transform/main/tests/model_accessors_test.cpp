// The supertype hierarchy and the counts over it, the traced get_elemType, and the lookups that
// report what they miss.
#include "support/main_project.h"

using main_test_kit::createObject;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using TypeTest = bool (*)(T7_Var_2, T7_Var_2);
using Count = int32_t (*)(T7_Var_2, T7_Var_2);

using main_testing::nodeType;

// Top above Left and Right, both above Bottom; Single above Lone; Ping and Pong above each other.
class TypeHierarchy : public main_testing::MainProjectTest {
 protected:
  // The second argument lists the direct supertypes by id. A supertype may come later in the table
  // than the type naming it, as Pong does after Ping.
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
    table.elemTypes = {nodeType("Top"), nodeType("Left", {"Top"}), nodeType("Right", {"Top"}),
                       nodeType("Bottom", {"Left", "Right"}), nodeType("Single"), nodeType("Lone", {"Single"}),
                       nodeType("Ping", {"Pong"}), nodeType("Pong", {"Ping"})};
    return table;
  }

  void SetUp() override {
    MainProjectTest::SetUp();
    openProject("Demo");
    types = main_test_kit::objectsById("ElemType");
    diagram = main_test_kit::objectsOf("GraphDiagram").front();
  }

  // Links the element to both its type and the diagram, since the counts look at the elements of
  // one diagram by type. The class name can be "Edge" for the tests that need edges.
  int32_t elementOf(const std::string& type, const char* className = "Node") {
    const int32_t element = createObject(className);
    link("Element", "elemType", element, types.at(type));
    link("Element", "graphDiagram", element, diagram);
    return element;
  }

  // An empty id gives a cursor on object 0, which stands for a missing type in the cases below.
  T7_Var_2 type(const std::string& id) { return cursorOn("ElemType", id.empty() ? 0 : types.at(id)); }

  int32_t countInDiagram(const std::string& id) {
    return procedure<Count>("get_number_of_elementType_elements_in_graphDiagram_with_supertypes")(
        type(id), cursorOn("GraphDiagram", diagram));
  }

  // Element types by id. Looking one up with at() makes a misspelled id throw instead of passing
  // as a missing type.
  std::map<std::string, int32_t> types;
  int32_t diagram = 0;
};

// Bottom reaches Top through Left or Right, and Right only by its second supertype, so the walk
// has to follow every branch. A type is below itself, and so is a missing type below a missing
// type, but a missing type is not above Left.
TEST_F(TypeHierarchy, SubtypesAlongAnySupertypePath) {
  const struct {
    const char* type;
    const char* superType;
    bool expected;
  } cases[] = {{"Bottom", "Top", true}, {"Bottom", "Right", true}, {"Top", "Bottom", false},
               {"Left", "Left", true},  {"", "", true},             {"Left", "", false},
               {"Lone", "Top", false}};
  const auto isSubtype = procedure<TypeTest>("is_subtype_of");
  for (const auto& c : cases) {
    EXPECT_EQ(isSubtype(type(c.type), type(c.superType)), c.expected) << c.type << " below " << c.superType;
  }
  EXPECT_TRUE(ui().messages().empty());
}

// There are two elements of Single and one of each other type listed. Bottom counts itself, Left,
// Right and Top, which makes 4; Left counts itself and Top, 2; Lone counts itself and both of
// Single, 3.
TEST_F(TypeHierarchy, CountsTheElementsOfTheTypeAndOfEachTypeAboveOnce) {
  for (const char* id : {"Top", "Left", "Right", "Bottom", "Lone", "Single", "Single"}) elementOf(id);
  EXPECT_EQ(countInDiagram("Bottom"), 4) << "Top is reached along two paths and counted once";
  EXPECT_EQ(countInDiagram("Left"), 2);
  EXPECT_EQ(countInDiagram("Lone"), 3);
  EXPECT_EQ(countInDiagram("Single"), 2);
}

// Top is not above Ping, so the search cannot end early and comes back to Ping by way of Pong.
// Each of the two calls reports the cycle once and still gives a result: false for the test, and
// one element each of Ping and Pong for the count.
TEST_F(TypeHierarchy, ACycleIsReportedOnceAndEndsTheWalk) {
  elementOf("Ping");
  elementOf("Pong");
  ui().answerMessage(platform::ButtonOk, u"form a cycle");
  EXPECT_FALSE(procedure<TypeTest>("is_subtype_of")(type("Ping"), type("Top")));
  ui().answerMessage(platform::ButtonOk, u"form a cycle");
  EXPECT_EQ(countInDiagram("Ping"), 2);
  EXPECT_EQ(boxTexts().front(), "Error in is_subtype_of, the supertypes of element type \"Ping\" form a cycle.");
  EXPECT_EQ(ui().messages().size(), 2u);
}

// Here the hierarchy is read the other way round: an edge counts if the given type is its own type
// or lies above it. For Left these are the edges of Left and Bottom, for Top all three.
TEST_F(TypeHierarchy, EdgesCountedThroughTheirTypesSupertypes) {
  const int32_t node = elementOf("Top");
  for (const char* id : {"Left", "Bottom", "Right"}) {
    // The link is made from the edge by "start"; seen from the node the same link is read by the
    // role "eStart".
    link("Edge", "start", elementOf(id, "Edge"), node);
  }
  const auto count = procedure<int32_t (*)(T7_Var_2, T7_Var_2, std::string)>(
      "get_number_of_edgeType_elements_to_element_thru_roleName_with_supertypes");
  EXPECT_EQ(count(type("Left"), cursorOn("Element", node), "eStart"), 2);
  EXPECT_EQ(count(type("Top"), cursorOn("Element", node), "eStart"), 3);
  EXPECT_EQ(count(type("Top"), cursorOn("Element", node), "eEnd"), 0);
}

TEST_F(TypeHierarchy, GetElemTypeWritesItsTrace) {
  const int32_t element = elementOf("Left");
  const T7_Var_2 found = procedure<T7_Var_2 (*)(T7_Var_2)>("get_elemType")(cursorOn("Element", element));
  EXPECT_EQ(found.getCurrentObjID(), types.at("Left"));
  // The trace has fixed step numbers, indentation and carriage returns, with the object ids filled
  // in from this run. It is searched for within the whole trace, which may hold other text around
  // it.
  const std::string expected = "      4 : function get_elemType\r\n       element = " + std::to_string(element) +
                               "\r\n      7 : first elemType:ElemType from element by elemType else End\r\n"
                               "       elemType = " + std::to_string(types.at("Left")) +
                               "\r\n      9 : label End\r\n     10 : return elemType\r\n";
  EXPECT_NE(traceText().find(expected), std::string::npos) << traceText();
}

// The two lookups differ when nothing is found: the one for element types shows a message and
// returns a null cursor, the one for diagram types returns null silently. The single message at
// the end confirms this.
TEST_F(TypeHierarchy, LookupsById) {
  using ById = T7_Var_2 (*)(std::string);
  EXPECT_EQ(procedure<ById>("get_ElemType_by_id")("Right").getCurrentObjID(), types.at("Right"));
  ui().answerMessage(platform::ButtonOk, u"getElemTypeByName Error.");
  EXPECT_TRUE(procedure<ById>("get_ElemType_by_id")("right").isNull()) << "ids are compared case-sensitively";
  EXPECT_TRUE(procedure<ById>("get_graphDiagramType_by_id")("nothing").isNull());
  EXPECT_FALSE(procedure<ById>("get_graphDiagramType_by_id")("projectDiagram").isNull());
  EXPECT_EQ(ui().messages().size(), 1u);
}

// The sources are added one at a time. Without a current diagram nothing is found; then the
// pointer's element is returned; once a collection holds an element, that one is returned instead.
TEST_F(TypeHierarchy, ActiveElementComesFromTheCollectionFirst) {
  const int32_t inCollection = elementOf("Top");
  const int32_t pointed = elementOf("Left");
  // Calls the procedure anew at each use, so every check sees the links made since the last one.
  const auto active = [this] { return procedure<T7_Var_2 (*)()>("get_active_element")(); };
  EXPECT_TRUE(active().isNull()) << "no current diagram";
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
  const int32_t pointer = createObject("U#ActiveElementsPointer");
  link("GraphDiagram", "activeElementsPointer", diagram, pointer);
  link("U#ActiveElementsPointer", "element", pointer, pointed);
  EXPECT_EQ(active().getCurrentObjID(), pointed);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  // The pointer's link stays in place, so the changed result shows that the collection takes
  // precedence.
  link("Collection", "element", collection, inCollection);
  EXPECT_EQ(active().getCurrentObjID(), inCollection);
}

}  // namespace
