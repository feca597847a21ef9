// Path expressions: the step parse, evaluation depth first over a small model, the value objects
// that evaluations make, the text form of objects and the walks of role paths.
#include "repository/oxu_rep.h"
#include "support/main_project.h"

using main_test_kit::classId;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Eval = T7_Var_2 (*)(T7_Var_2, std::string);

using KPathStep = main_testing::OpenedProjectTest;

TEST_F(KPathStep, SplitsRoleTypePredicatesAndRest) {
  // The procedure cuts the first step off the path it is given by reference, leaves the rest there
  // and returns the step's parts through the other three. After a predicate the rest keeps its
  // slash: "a:A[d/e]/b" leaves "/b", while "a:A/b" leaves "b".
  const auto step = procedure<bool (*)(std::string&, std::string&, std::string&, std::string&)>("get_KPath_step");
  const struct {
    const char* path;
    const char* role;
    const char* type;
    const char* predicates;
    const char* rest;
  } cases[] = {
      {"a/b", "a", "", "", "b"},
      {"a:A/b", "a", "A", "", "b"},
      {"a[d/e]/b", "a", "", "[d/e]", "/b"},
      {"a:A[d/e]/b", "a", "A", "[d/e]", "/b"},
      {"a:A[d/e][@t=]/b", "a", "A", "[d/e][@t=]", "/b"},
      {"a:A", "a", "A", "", ""},
      {":A", "", "A", "", ""},
      {"a", "a", "", "", ""},
      {"a[b[c]]", "a", "", "[b[c]]", ""},
      // A "[" without its "]" ends the path and stays as a predicate that never holds.
      {"a[b/c", "a", "", "[b/c", ""},
      {"a[b][c", "a", "", "[b][c", ""},
  };
  for (const auto& c : cases) {
    // The outputs start as "x" so that a part which the procedure leaves untouched, instead of
    // emptying it, fails the comparison.
    std::string path = c.path, role = "x", type = "x", predicates = "x";
    EXPECT_TRUE(step(path, role, type, predicates));
    EXPECT_EQ(role, c.role) << c.path;
    EXPECT_EQ(type, c.type) << c.path;
    EXPECT_EQ(predicates, c.predicates) << c.path;
    EXPECT_EQ(path, c.rest) << c.path;
  }
}

// A collection of two nodes; the first node's compartments are typed "other" then "attr", the
// second node's one compartment is typed "attr" as well.
class KPathModel : public main_testing::OpenedProjectTest {
 protected:
  void SetUp() override {
    // The base class has to open the project first, since the objects below are created in its
    // repository.
    OpenedProjectTest::SetUp();
    collection = createObject("Collection");
    // The order of these calls is the link order, which the first-match expectations rest on:
    // "one" comes before "two", and the "other" compartment before the "attr" one.
    first = node("one");
    second = node("two");
    otherType = compartment(first, "other", "a");
    attrType = compartment(first, "attr", "");
    secondAttrType = compartment(second, "attr", "b");
  }

  int32_t node(const std::string& location) {
    const int32_t element = createObject("Node");
    setAttr(element, "location", location);
    link("Collection", "element", collection, element);
    return element;
  }

  // The compartment's new type.
  int32_t compartment(int32_t element, const std::string& caption, const std::string& input) {
    const int32_t compartment = createObject("Compartment");
    const int32_t type = createObject("CompartType");
    setAttr(type, "caption", caption);
    setAttr(compartment, "input", input);
    link("Element", "compartment", element, compartment);
    link("Compartment", "compartType", compartment, type);
    // Kept in order of creation: after SetUp, index 0 has input "a" and type "other", index 1 an
    // empty input and type "attr", index 2 input "b" and type "attr". Tests refer to these
    // indexes.
    compartments.push_back(compartment);
    return type;
  }

  T7_Var_2 eval(const char* name, int32_t start, const std::string& text) {
    return procedure<Eval>(name)(cursorOn("Collection", start), text);
  }

  int32_t collection = 0, first = 0, second = 0;
  int32_t otherType = 0, attrType = 0, secondAttrType = 0;
  std::vector<int32_t> compartments;
};

// The cases show the walk stepping back from a dead end. For compartType[@caption="attr"], the
// first node's first compartment leads to "other", which fails, so its second compartment is tried
// and gives attrType. With compartment[@input="b"], no compartment of the first node fits, and the
// walk goes on to the second node and reaches secondAttrType. An expected 0 stands for a null
// result, which is also the answer to malformed paths.
TEST_F(KPathModel, PathsReachTheFirstMatchDepthFirst) {
  const struct {
    std::string path;
    int32_t expected;
  } cases[] = {
      {"element/compartment/compartType[@caption=\"attr\"]", attrType},
      {"/element/compartment/compartType[@caption=\"attr\"]", attrType},
      {"element/compartment/compartType[@caption=\"attr\"]/", attrType},
      {"element/compartment/compartType", otherType},
      {"element/compartment[@input=\"b\"]/compartType", secondAttrType},
      {"element/compartment[@input=]/compartType", attrType},
      {"element[compartment/compartType[@caption=\"attr\"]]", first},
      {"element[compartment[@input=\"b\"]]", second},
      {"element[compartment/@input]", first},
      {"element[compartment][@location=\"two\"]", second},
      {"element[compartment/compartType[@caption=\"none\"]]", 0},
      {"element:Node", first},
      {"element:Edge", 0},
      {":CompartType[@caption=\"attr\"]", attrType},
      {":Compartment[@input=\"b\"]/element", second},
      {"", collection},
      {"/", collection},
      {"nosuch", 0},
      {"nosuch/element", 0},
      {":", 0},
      {":NoSuchClass", 0},
      {"element[compartment", 0},
      {"element[[[[", 0},
      {"element]]/compartment", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eval("eval_path_exp", collection, c.path).getCurrentObjID(), c.expected) << c.path;
    // For a plain path, the general evaluator has to give the same object as the path evaluator.
    EXPECT_EQ(eval("eval_expression", collection, c.path).getCurrentObjID(), c.expected) << c.path;
  }
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 0) << "values made for predicates are deleted";
  EXPECT_EQ(objectCount("KPath#DataValue"), 0);
  // Unknown roles and classes and unclosed brackets end in a null result without a message to the
  // user.
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(KPathModel, ANullStartReachesNothingButWholeClasses) {
  for (const char* path : {"", "element", "element/compartment"}) {
    EXPECT_TRUE(eval("eval_path_exp", 0, path).isNull()) << path;
  }
  // A path that begins with ":" names a class and no role, so it draws on the objects of that
  // class and needs no start object.
  EXPECT_EQ(eval("eval_path_exp", 0, ":Collection").getCurrentObjID(), collection);
}

TEST_F(KPathModel, DeepNestingAnswersNullInsteadOfOverflowing) {
  std::string nested = "element";
  // Each turn wraps the whole text so far in one more predicate, which gives 5000 nested levels.
  // The model could satisfy each of them, because a compartment leads back to its element, so null
  // here comes from the depth and not from a missing partner.
  for (int i = 0; i < 5000; ++i) nested = "element[compartment/" + nested + "]";
  EXPECT_TRUE(eval("eval_path_exp", collection, nested).isNull());
  std::string longPath;
  // Makes 40,000 steps that go back and forth between a node and its compartment. Each step has a
  // partner, so again only the length can make the answer null.
  for (int i = 0; i < 20000; ++i) longPath += "compartment/element/";
  EXPECT_TRUE(eval("eval_path_exp", first, longPath).isNull());
}

TEST_F(KPathModel, AttributeExpressionsMakeOneValueObjectForTheFirstPartner) {
  // Both nodes have a location, but the value is made for the first one only, hence "one" and a
  // count of 1. Unlike values made inside predicates, this object is the result and stays in the
  // repository.
  const T7_Var_2 value = eval("eval_expression", collection, "element/@location");
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 1);
  EXPECT_EQ(value.getAttrString("attributeName"), "location");
  EXPECT_EQ(value.getAttrString("attributeType"), "String");
  EXPECT_EQ(value.getAttrString("attributeValue"), "one");
  // A collection without elements offers no partner to read from, so the result is null and the
  // count stays at the 1 made above.
  const int32_t empty = createObject("Collection");
  EXPECT_TRUE(eval("eval_expression", empty, "element/@location").isNull());
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 1) << "no partner, no value";
}

TEST_F(KPathModel, PredicateExpressionsMakeOneBooleanValue) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {{"[element]", "true"},
               {"/[element[@location=\"two\"]]", "true"},
               {"[nosuch]", "false"},
               {"[element[@location=\"three\"]]", "false"}};
  // Counts up over the cases, as each evaluation leaves its value object behind: 1 after the first
  // case, 4 after the last. A predicate that fails also makes an object, with the value "false",
  // and does not answer null.
  int32_t made = 0;
  for (const auto& c : cases) {
    const T7_Var_2 value = eval("eval_expression", collection, c.expression);
    EXPECT_EQ(objectCount("KPath#DataValue"), ++made) << c.expression;
    EXPECT_EQ(value.getAttrString("type"), "Boolean");
    EXPECT_EQ(value.getAttrString("value"), c.value) << c.expression;
  }
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 0);
}

TEST_F(KPathModel, SinglePredicates) {
  const auto holds = [this](int32_t object, const std::string& predicate) {
    return procedure<bool (*)(T7_Var_2, std::string)>("eval_predicate_exp")(cursorOn("Compartment", object), predicate);
  };
  // "[@input=]" without quotes compares with the empty text, so it holds for the compartment at
  // index 1 and fails for index 0, whose input is "a".
  EXPECT_TRUE(holds(compartments[1], "[@input=]"));
  EXPECT_FALSE(holds(compartments[0], "[@input=]"));
  EXPECT_TRUE(holds(compartments[0], "[@input=\"a\"]"));
  EXPECT_FALSE(holds(compartments[0], "[@input=\"A\"]")) << "the comparison is case-sensitive";
  EXPECT_TRUE(holds(compartments[0], "[compartType]"));
  const auto all = procedure<bool (*)(T7_Var_2, std::string)>("predicates_satisfied");
  EXPECT_TRUE(all(cursorOn("Compartment", compartments[0]), ""));
  // All predicates in the text must hold. The compartment has a type, so the first one does, but
  // its input "a" fails the second. An empty list, as in the line above, is satisfied.
  EXPECT_FALSE(all(cursorOn("Compartment", compartments[0]), "[compartType][@input=]"));
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 0);
}

TEST_F(KPathModel, TextFormOfObjects) {
  const auto text = [this](const char* className, int32_t object) {
    return procedure<std::string (*)(T7_Var_2)>("instance_to_string")(cursorOn(className, object));
  };
  const int32_t project = createObject("Project");
  setAttr(project, "name", "abc");
  // The form is a colon and the class name, then for the attribute a new line with a tab, its
  // name, type and value. The mapping object below, on which nothing was set, gives the class name
  // alone.
  EXPECT_EQ(text("Project", project), ":Project\n\tname : String = abc");
  EXPECT_EQ(text("Mapping#Mapping", createObject("Mapping#Mapping")), ":Mapping#Mapping");
  EXPECT_EQ(text("Project", 0), "null");
}

TEST_F(KPathModel, RangesOfRolePaths) {
  const struct {
    const char* className;
    const char* path;
    const char* range;
  } cases[] = {{"Collection", "element/compartment/compartType", "CompartType"},
               {"Collection", "", "Collection"},
               {"Collection", "nosuch/compartment", ""},
               {"Collection", "element/nosuch", ""}};
  // Ranges are worked out from class names and roles alone, without any object. An empty path
  // stays at the start class, and an unknown role at any step makes the whole range empty.
  const auto range = procedure<std::string (*)(std::string, std::string)>("get_path_range");
  for (const auto& c : cases) EXPECT_EQ(range(c.className, c.path), c.range) << c.path;
  const auto kpathRange = procedure<std::string (*)(std::string, std::string)>("get_KPath_range");
  // The type filter and the predicates are skipped over here: only the roles element, compartment
  // and compartType decide the range.
  EXPECT_EQ(kpathRange("Collection", "element:Node[compartment]/compartment[@input=]/compartType"), "CompartType");
}

TEST_F(KPathModel, RolePathWalks) {
  const auto byPath = procedure<Eval>("get_object_by_path");
  // Follows the first partners: node "one", its compartment "a" and that one's type, which is
  // otherType.
  EXPECT_EQ(byPath(cursorOn("Collection", collection), "element/compartment/compartType").getCurrentObjID(), otherType);
  EXPECT_EQ(byPath(cursorOn("Collection", collection), "").getCurrentObjID(), collection);
  EXPECT_TRUE(byPath(cursorOn("Collection", collection), "nosuch/element").isNull());
  EXPECT_TRUE(byPath(cursorOn("Collection", 0), "element").isNull());
  // A node without compartments has no partner at the first role, so the walk ends in null even
  // though the path itself is valid.
  const int32_t lonely = createObject("Node");
  EXPECT_TRUE(byPath(cursorOn("Element", lonely), "compartment/compartType").isNull());
  EXPECT_TRUE(ui().messages().empty());
}

// A path is taken apart as its roles are taken off its front one by one, and a path that goes
// round the same objects many times still reaches the first match depth first.
TEST_F(KPathModel, RolePathsSplitAtEverySlashAndRevisitObjects) {
  const auto byPath = procedure<Eval>("get_object_by_path");
  std::string roundTrips;
  // Each round leads from the collection back to it, and 500 rounds make 2000 steps. A round can
  // pass through any of three compartments, so a search that tried each route afresh would face
  // 3^500 of them before giving up on a last role that does not exist.
  for (int i = 0; i < 500; ++i) roundTrips += "element/compartment/element/collection/";
  const struct {
    std::string path;
    int32_t expected;
  } cases[] = {
      {"element/compartment/compartType/", otherType},
      {"element//compartment", 0},
      {"/element", 0},
      {roundTrips + "element/compartment/compartType", otherType},
      {roundTrips + "element/nosuch", 0},
  };
  // An empty role reaches nothing, so a leading or doubled slash gives 0 here, while a slash at
  // the end is ignored. The message is cut to 60 characters because the long paths would flood it.
  for (const auto& c : cases) {
    EXPECT_EQ(byPath(cursorOn("Collection", collection), c.path).getCurrentObjID(), c.expected) << c.path.substr(0, 60);
  }
}

// What the rest of a path reaches from an object depends on the step the walk is at: n1, whose
// compartment has no type, ends the walk from c1 at the step of the compartments, and is its way
// on to c2 and n3 at the step of the collections.
TEST_F(KPathModel, AnObjectThatEndsOneStepLeadsOnAtAnother) {
  const int32_t c1 = createObject("Collection");
  const int32_t c2 = createObject("Collection");
  const int32_t n0 = createObject("Node");
  const int32_t n1 = createObject("Node");
  const int32_t n3 = createObject("Node");
  link("Collection", "element", c1, n0);
  link("Collection", "element", c1, n1);
  link("Collection", "element", c2, n1);
  link("Collection", "element", c2, n3);
  link("Element", "compartment", n1, createObject("Compartment"));
  const int32_t t3 = compartment(n3, "t3", "");
  const auto byPath = procedure<Eval>("get_object_by_path");
  // By way of n0 the walk returns to c1 and meets n1 after the third role, where n1's untyped
  // compartment is a dead end. Later n1 is reached after the first role and must still be
  // followed, through c2 to n3 and its type t3. Dead ends remembered by object alone, without the
  // step, would lose this route.
  EXPECT_EQ(byPath(cursorOn("Collection", c1), "element/collection/element/compartment/compartType").getCurrentObjID(),
            t3);
}

// The class a role reaches is found by the repository's index of role names, which is kept
// until the metamodel changes: a role added, renamed or deleted after a look-up is seen by the
// next one, on the class that has it and on its subclasses.
class RoleRange : public main_testing::OpenedProjectTest {
 protected:
  static constexpr uint8_t kMany = 2;
  static constexpr uint8_t kAssociation = 4;

  std::string range(const std::string& className, const std::string& role) {
    return procedure<std::string (*)(std::string, std::string)>("get_assoc_range_type_from_class_by_roleName")(
        className, role);
  }

  // Adds a role from Element to CompartType together with its inverse, and answers the new link
  // type's id, which the tests expect not to be 0. Node sees the role because it is a subclass of
  // Element.
  static int32_t elementToCompartType(const char16_t* role, const char16_t* inverseRole) {
    return CreateLinkType(role, u"", inverseRole, classId("Element"), kMany, kAssociation, 0, classId("CompartType"),
                          kMany, kAssociation, 0);
  }
};

TEST_F(RoleRange, FollowsRolesAddedRenamedAndDeletedAfterTheFirstLookUp) {
  // These look-ups must come before the role is created: they make the index answer once, with a
  // hit and with a miss for "extra", so that a stale answer would show in the checks below.
  EXPECT_EQ(range("Node", "compartment"), "Compartment");
  EXPECT_EQ(range("Node", "extra"), "");
  const int32_t extra = elementToCompartType(u"extra", u"extraOf");
  ASSERT_NE(extra, 0);
  EXPECT_EQ(range("Node", "extra"), "CompartType");
  EXPECT_EQ(range("Element", "extra"), "CompartType");
  EXPECT_EQ(range("CompartType", "extraOf"), "Element");
  // Renames one direction only. The old name must stop working at once, not just the new one
  // start.
  RenameType(extra, u"renamed");
  EXPECT_EQ(range("Node", "extra"), "");
  EXPECT_EQ(range("Node", "renamed"), "CompartType");
  ASSERT_EQ(DeleteLinkType(extra), 1);
  EXPECT_EQ(range("Node", "renamed"), "");
  // Deleting the link type takes the inverse role with it, while the unrelated "compartment" must
  // still be found afterwards.
  EXPECT_EQ(range("CompartType", "extraOf"), "");
  EXPECT_EQ(range("Node", "compartment"), "Compartment");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(RoleRange, ARoleInAPackageIsKnownByItsFullNameOnly) {
  const int32_t held = elementToCompartType(u"held", u"holder");
  ASSERT_NE(held, 0);
  // Looked up once under the plain name before the move, so that the index has an answer which
  // SetPackage must make void.
  EXPECT_EQ(range("Node", "held"), "CompartType");
  const int32_t package = CreatePackage(u"Pkg", u"", 0);
  ASSERT_NE(package, 0);
  ASSERT_NE(SetPackage(held, package), 0);
  EXPECT_EQ(range("Node", "held"), "");
  EXPECT_EQ(range("Node", "Pkg::held"), "CompartType");
  // Incomplete or odd names, such as a package without a role or a known role with a character
  // added, give an empty range and, as checked at the end, no message.
  for (const char* unknown : {"", "?", "Pkg::", "held?", "nosuch"}) EXPECT_EQ(range("Node", unknown), "") << unknown;
  EXPECT_EQ(range("NoSuchClass", "nosuch"), "");
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
