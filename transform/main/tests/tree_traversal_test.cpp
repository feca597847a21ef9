// The traced helpers of the presentation tree and of style links, with their golden traces, and
// the untraced moves within the tree.
#include <algorithm>
#include <fstream>

#include "support/compartment_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;

// Traces print objects by their decimal id, which differs from run to run, so golden texts insert
// it through this helper.
std::string id(int32_t object) { return std::to_string(object); }

// Compares whole entries of a traced call: the marker must be an entry by itself, with no blanks
// or other text around it.
bool marksLinkNotCreated(const std::vector<std::string>& call) {
  return std::find(call.begin(), call.end(), "!!! Link was not created") != call.end();
}

// The two root types differ in one respect: Lines gets a multi-line property row and so counts as
// multiple, while Single gets no row at all.
class TreeTraversal : public main_testing::CompartmentToolTest {
 protected:
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override { return {{"", "Single", {}}, {"", "Lines", {}}}; }

  // The base SetUp has to come first, because type("Lines") looks up a type that must already
  // exist.
  void SetUp() override {
    CompartmentToolTest::SetUp();
    addPropertyRow(type("Lines"), "MultiLineTextBoxRow+Button");
  }

  // Reads the log from the working directory. Each line is cut at its first carriage return, so
  // CRLF endings do not disturb comparisons; without one, find gives npos and substr keeps the
  // whole line. If the file cannot be opened the list is empty.
  static std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    std::ifstream file("t7_log");
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }

  // Both output strings start as "unset", so a procedure that leaves them alone can be told from
  // one that assigns them. GraphDiagram comes back as "unset" twice.
  std::pair<std::string, std::string> traversalValues(const std::string& className, int32_t object) {
    std::string childType = "unset";
    std::string childRole = "unset";
    procedure<void (*)(T7_Var_2, std::string&, std::string&)>("set_tree_traversal_values")(
        cursorOn(className, object), childType, childRole);
    return {childType, childRole};
  }

  // The cursor takes the instance's own class, so the same helper serves boxes, whose children are
  // root compartments, and compartments, whose children are subcompartments.
  bool hasMultiple(int32_t instance) {
    return procedure<bool (*)(T7_Var_2)>("has_multiple_type_subcompartments")(
        cursorOn(main_test_kit::classNameOf(instance), instance));
  }
};

TEST_F(TreeTraversal, ValuesFollowTheExactClass) {
  struct Case {
    const char* className;
    const char* childType;
    const char* childRole;
  };
  // Element and ElemType are listed beside the more specific classes because the procedure tests
  // for each of them by name. The last row is a class it does not know, for which both strings
  // must stay untouched.
  const std::vector<Case> cases = {
      {"Compartment", "Compartment", "subCompartment"}, {"Node", "Compartment", "compartment"},
      {"Edge", "Compartment", "compartment"},           {"Port", "Compartment", "compartment"},
      {"Element", "Compartment", "compartment"},        {"NodeType", "CompartType", "compartType"},
      {"EdgeType", "CompartType", "compartType"},       {"PortType", "CompartType", "compartType"},
      {"ElemType", "CompartType", "compartType"},       {"CompartType", "CompartType", "subCompartType"},
      {"GraphDiagram", "unset", "unset"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(traversalValues(c.className, createObject(c.className)),
              std::make_pair(std::string(c.childType), std::string(c.childRole)))
        << c.className;
  }
  // Ten of the eleven cases are known classes and log nothing, so exactly one line may be in the
  // log after the loop.
  EXPECT_EQ(logLines(), std::vector<std::string>{"UnknowTreeNodeType"});
}

TEST_F(TreeTraversal, TraversalValuesWriteTheirTrace) {
  const int32_t port = createObject("Port");
  traversalValues("Port", port);
  // In this trace a "type ... != X else L" line goes on when the class differs from X and jumps to
  // L when it matches. A Port passes seven such tests, including the one for Element, and jumps at
  // 141 to label 152. Passing the Element test shows that the comparison is by exact class. Step
  // numbers, spacing and CRLF endings are all part of the expected text.
  const std::string expected =
      "    127 : procedure set_tree_traversal_values\r\n"
      "       presentation_instance = " + id(port) + "\r\n"
      "       child_type = \"unset\"\r\n"
      "       child_role_name = \"unset\"\r\n"
      "    130 : type presentation_instance != Compartment else SetSubcompartmentTraversalValues\r\n"
      "    132 : type presentation_instance != Node else SetCompartmentTraversalValues\r\n"
      "    133 : type presentation_instance != Edge else SetCompartmentTraversalValues\r\n"
      "    135 : type presentation_instance != NodeType else SetCompartTypeTraversalValues\r\n"
      "    136 : type presentation_instance != EdgeType else SetCompartTypeTraversalValues\r\n"
      "    138 : type presentation_instance != CompartType else SetSubcompartTypeTraversalValues\r\n"
      "    140 : type presentation_instance != Element else SetCompartmentTraversalValues\r\n"
      "    141 : type presentation_instance != Port else SetCompartmentTraversalValues\r\n"
      "    152 : label SetCompartmentTraversalValues\r\n"
      "    153 : setVar child_type = \"Compartment\"\r\n"
      "       child_type = \"Compartment\"\r\n"
      "    154 : setVar child_role_name = \"compartment\"\r\n"
      "       child_role_name = \"compartment\"\r\n"
      "    155 : goto End\r\n"
      "    172 : label End\r\n"
      "    173 : end\r\n";
  // Searches for the block as a substring because the trace may hold other calls around it; the
  // whole trace is printed on failure.
  EXPECT_NE(traceText().find(expected), std::string::npos) << traceText();
  traversalValues("GraphDiagram", createObject("GraphDiagram"));
  // With no match the procedure runs on to step 145 and jumps to the logging label. No setVar step
  // appears between the labels, which agrees with the values staying "unset".
  const std::string unknown =
      "    145 : goto UnknowTreeNodeType\r\n"
      "    167 : label UnknowTreeNodeType\r\n"
      "    168 : call log(\"UnknowTreeNodeType\")\r\n"
      "    169 : goto End\r\n"
      "    172 : label End\r\n";
  EXPECT_NE(traceText().find(unknown), std::string::npos) << traceText();
}

TEST_F(TreeTraversal, MultipleSubcompartmentsAreFoundAmongDirectChildrenOnly) {
  const int32_t box = newBox();
  const int32_t single = createCompartment(box, type("Single"));
  EXPECT_FALSE(hasMultiple(box));
  // Lines is put below Single, so the box has it as a grandchild while Single has it as a direct
  // child. The same object therefore gives false for one parent and true for the other.
  const int32_t lines = createCompartment(single, type("Lines"));
  EXPECT_FALSE(hasMultiple(box)) << "a grandchild does not count";
  EXPECT_TRUE(hasMultiple(single));
  EXPECT_FALSE(hasMultiple(lines)) << "no children";
  // Two compartments without a type are linked before the Lines one, so the search has to step
  // past them to reach the child that decides the result.
  link("Element", "compartment", box, createObject("Compartment"));
  link("Element", "compartment", box, createObject("Compartment"));
  createCompartment(box, type("Lines"));
  EXPECT_TRUE(hasMultiple(box)) << "children without type are skipped";
  // The trace of a hit: the helper's answer is stored, tested, and copied into the result. A miss
  // would leave step 50 for the label Next instead.
  EXPECT_NE(traceText().find("     49 : setVarF is_multiple = is_multiple_compartType(compartType)\r\n"
                             "       is_multiple = true\r\n"
                             "     50 : var is_multiple == true else Next\r\n"
                             "     51 : setVar result = true\r\n"
                             "       result = true\r\n"),
            std::string::npos)
      << traceText();
}

TEST_F(TreeTraversal, ReconnectAndRelinkPlaceTheCompartmentLast) {
  const int32_t box = newBox();
  const int32_t first = createCompartment(box, type("Single"));
  const int32_t second = createCompartment(box, type("Single"));
  // The role name is given from the compartment's side, hence "element". The compartment already
  // belongs to this box, so the visible effect is its move from first to last place.
  procedure<void (*)(T7_Var_2, T7_Var_2, std::string)>("reconnect")(cursorOn("Compartment", first),
                                                                     cursorOn("Node", box), "element");
  EXPECT_EQ(rootsOf(box), (Ids{second, first}));
  const int32_t other = newBox();
  // Takes the owner to leave before the owner to join. The old box must lose the compartment,
  // otherwise it would hang on two owners.
  procedure<void (*)(T7_Var_2, T7_Var_2, T7_Var_2)>("relink_compartment_from_to")(
      cursorOn("Compartment", second), cursorOn("Node", box), cursorOn("Node", other));
  EXPECT_EQ(rootsOf(box), Ids{first});
  EXPECT_EQ(rootsOf(other), Ids{second});
}

TEST_F(TreeTraversal, InsertingWithANullPartnerChangesNothing) {
  const int32_t node = newBox();
  const int32_t parent = newBox();
  const auto insert = procedure<void (*)(T7_Var_2, T7_Var_2)>("insert_into_node");
  // A cursor on id 0 stands for the null pointer. The procedure must leave before it tries to
  // link, so neither a container nor a refused-link marker may appear.
  insert(cursorOn("Node", node), cursorOn("Node", 0));
  EXPECT_EQ(partnerOf(node, "container"), 0);
  EXPECT_FALSE(marksLinkNotCreated(lastTracedCall("insert_into_node")));
  insert(cursorOn("Node", node), cursorOn("Node", parent));
  EXPECT_EQ(partnerOf(node, "container"), parent);
  // Step 17 is followed at once by label 20, which shows that the null call skipped the link step.
  // The whole trace is searched because the last traced call is by now the successful one.
  EXPECT_NE(traceText().find("     17 : pointer parent_node != null else End\r\n     20 : label End\r\n"),
            std::string::npos)
      << traceText();
}

// Uses the base fixture unchanged: these tests need boxes and their type, not particular
// compartment types.
class StyleApplication : public main_testing::CompartmentToolTest {};

TEST_F(StyleApplication, DefaultStyleIsTheTypesFirstAndReachesDirectOccurrences) {
  const int32_t first = createObject("NodeStyle");
  const int32_t second = createObject("NodeStyle");
  link("ElemType", "elemStyle", boxType, first);
  // Linked second, so it must lose: the default is decided by link order.
  link("ElemType", "elemStyle", boxType, second);
  const int32_t definition = newBox();
  const int32_t occurrence = newBox();
  const int32_t occurrenceOfOccurrence = newBox();
  // The occurrences form a chain of definition, occurrence and occurrence of the occurrence.
  // Applying the style to the definition reaches one link along it, so the third box keeps no
  // style.
  link("Element", "occurrence", definition, occurrence);
  link("Element", "occurrence", occurrence, occurrenceOfOccurrence);
  procedure<void (*)(T7_Var_2)>("apply_default_elemStyle")(cursorOn("Element", definition));
  EXPECT_EQ(partnerOf(definition, "elemStyle"), first);
  EXPECT_EQ(partnerOf(occurrence, "elemStyle"), first);
  EXPECT_EQ(partnerOf(occurrenceOfOccurrence, "elemStyle"), 0);
  // Null is passed after a style is in place, so the test would notice both a removed style and an
  // attempted link to nothing.
  procedure<void (*)(T7_Var_2, T7_Var_2)>("apply_elemStyle_helper")(cursorOn("Element", definition),
                                                                     cursorOn("ElemStyle", 0));
  EXPECT_EQ(partnerOf(definition, "elemStyle"), first) << "a null style changes nothing";
  EXPECT_FALSE(marksLinkNotCreated(lastTracedCall("apply_elemStyle_helper")));
}

// A link the repository refuses (a partner of a class the role does not lead to) is written to
// the trace, and the procedure goes on to its end.
TEST_F(StyleApplication, ALinkTheRepositoryRefusesIsTraced) {
  const int32_t box = newBox();
  // A Compartment cannot be the partner of the elemStyle role, which makes the repository refuse
  // the link.
  const int32_t notAStyle = createObject("Compartment");
  procedure<void (*)(T7_Var_2, T7_Var_2)>("apply_elemStyle_helper")(cursorOn("Element", box),
                                                                     cursorOn("Compartment", notAStyle));
  EXPECT_EQ(partnerOf(box, "elemStyle"), 0);
  const std::string trace = traceText();
  // The marker stands between blank lines directly after the addLink step, and the end label
  // follows, so a refusal does not break off the procedure.
  EXPECT_NE(trace.find("     86 : addLink element.elemStyle.elemStyle\r\n\r\n   !!! Link was not created\r\n\r\n"
                       "     88 : label End\r\n     89 : end\r\n"),
            std::string::npos)
      << trace;
}

TEST_F(StyleApplication, RemovingAStyleWritesItsTrace) {
  const int32_t style = createObject("NodeStyle");
  const int32_t box = newBox();
  link("Element", "elemStyle", box, style);
  procedure<void (*)(T7_Var_2)>("remove_current_style")(cursorOn("Element", box));
  EXPECT_EQ(partnerOf(box, "elemStyle"), 0);
  // An element fails the Compartment test at 109 and goes to AssumeElement, which stores the role
  // and class names used by the shared removal steps. Step 120 fetches the first style and would
  // jump to End if there were none, so the deletion at 121 always has a partner.
  const std::string expected =
      "    109 : type presentation_instance == Compartment else AssumeElement\r\n"
      "    114 : label AssumeElement\r\n"
      "    115 : setVar role_name = \"elemStyle\"\r\n"
      "       role_name = \"elemStyle\"\r\n"
      "    116 : setVar type = \"ElemStyle\"\r\n"
      "       type = \"ElemStyle\"\r\n"
      "    117 : goto RemoveStyle\r\n"
      "    119 : label RemoveStyle\r\n"
      "    120 : first style:(type) from presentation_instance by (role_name) else End\r\n"
      "       style = " + id(style) + "\r\n"
      "    121 : deleteLink presentation_instance.(role_name).style\r\n"
      "    122 : goto End\r\n"
      "    124 : label End\r\n"
      "    125 : end\r\n";
  EXPECT_NE(traceText().find(expected), std::string::npos) << traceText();
}

}  // namespace
