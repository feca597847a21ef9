// The attribute and role names that a class inherits along its generalization lines, as the
// combo boxes of its attribute lines and association lines offer them.
#include <algorithm>

#include "support/class_diagram_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using Items = std::vector<std::string>;

// A small class diagram is drawn, an element is made active, and the combo boxes are asked for the
// names they offer. The procedures behind them start from the active element and climb the
// generalization lines, so drawing and activating come before reading. The first fixture covers
// attribute names; the second builds on it with two classes, their superclasses and an
// association, and covers role names. Besides the lists, the tests check the message boxes and the
// traced steps, which show where a failing call left off.
class InheritedNames : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    diagram = classDiagram();
  }
  // The combo box of the class's first attribute line's part.
  Items offeredBy(int32_t classNode, const std::string& part) {
    makeActive(classNode);
    const int32_t line = main_test_kit::partnersOf(classNode, "compartment").at(1);
    // A part's place in attributeParts() is also its place among the line's sub-compartments, so
    // the two orders must agree. An unknown part gives the size of the list as its index.
    const size_t index = std::find(attributeParts().begin(), attributeParts().end(), part) - attributeParts().begin();
    return comboItems(main_test_kit::partnersOf(line, "subCompartment").at(index));
  }
  // The delimiter follows each name, the last one included, so the result ends with it.
  std::string superclassNames(int32_t classNode, const std::string& delimiter) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("get_superclass")(cursorOn("Element", classNode),
                                                                                delimiter);
  }

  int32_t diagram = 0;
};

TEST_F(InheritedNames, AttributesComeFromEverySuperclassDepthFirst) {
  // The offered names are stripped: "x:Integer" is listed as "x" and "+y" as "y". The empty
  // attribute line of the next class gives no entry.
  const int32_t c = classBox(diagram, "C", {"x:Integer", "+y"});
  const int32_t p = classBox(diagram, "P", {"a:Integer", "", "b"});
  const int32_t g = classBox(diagram, "G", {"c"});
  generalization(c, p);
  // This line leads from C to G as well but is no generalization. If it were followed, "c" would
  // be listed a second time.
  association(c, g);
  generalization(p, g);
  // A subclass of C, whose "s" must not appear in C's lists, since the search goes upwards only.
  generalization(classBox(diagram, "Sub", {"s"}), c);
  EXPECT_EQ(offeredBy(c, "Redefines"), (Items{"a", "b", "c"}));
  // This list puts the class's own names in front of the inherited ones; the other one leaves them
  // out.
  EXPECT_EQ(offeredBy(c, "Subsets"), (Items{"x", "y", "a", "b", "c"}));
  EXPECT_EQ(superclassNames(c, "\r\n"), "a\r\nb\r\nc\r\n");
  EXPECT_TRUE(offeredBy(g, "Redefines").empty());
  EXPECT_EQ(offeredBy(g, "Subsets"), Items{"c"});
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedNames, ASuperclassReachedTwiceIsListedTwice) {
  const int32_t c = classBox(diagram, "C", {"x"});
  const int32_t p1 = classBox(diagram, "P1", {"p1"});
  const int32_t p2 = classBox(diagram, "P2", {"p2"});
  const int32_t g = classBox(diagram, "G", {"g"});
  generalization(c, p1);
  generalization(c, p2);
  generalization(p1, g);
  generalization(p2, g);
  // The search goes up through P1 to G before it turns to P2, so "g" follows both of them and is
  // not merged.
  EXPECT_EQ(offeredBy(c, "Redefines"), (Items{"p1", "g", "p2", "g"}));
}

TEST_F(InheritedNames, AGeneralizationCycleEndsWhereItCloses) {
  const int32_t c = classBox(diagram, "C", {"c"});
  const int32_t p = classBox(diagram, "P", {"p"});
  const int32_t g = classBox(diagram, "G", {"g"});
  // Two ways back to C: straight to itself, and through P and G.
  generalization(c, c);
  generalization(c, p);
  generalization(p, g);
  generalization(g, c);
  // C's own name is missing although the lines lead back to it, because the class where the search
  // began is not visited again.
  EXPECT_EQ(offeredBy(c, "Redefines"), (Items{"p", "g"}));
  // Seen from P the same ring gives G and then C, and stops before P would come a second time.
  EXPECT_EQ(offeredBy(p, "Subsets"), (Items{"p", "g", "c"}));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedNames, AFailedLevelKeepsWhatItFoundAndTheLevelsAboveGoOn) {
  const int32_t c = classBox(diagram, "C", {"c"});
  const int32_t p = classBox(diagram, "P", {"p"});
  const int32_t q = classBox(diagram, "Q", {"q"});
  generalization(c, p);
  generalization(c, q);
  // A line without a type, starting at P, makes the search fail while it looks for P's
  // superclasses. The name "p" was already taken by then.
  const int32_t untyped = createObject("Edge");
  link("Edge", "start", untyped, p);
  ui().answerMessage(platform::ButtonOk, u"Error in get_attribute_names");
  // Q comes after the failure and is still listed, so the failure ends the level of P and not the
  // whole search.
  EXPECT_EQ(offeredBy(c, "Redefines"), (Items{"p", "q"}));
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(tracedSteps("get_superclass"),
            (Items{"1 : start with no names", "2 : the attribute names of each superclass, then of its superclasses",
                   "4 : show \"Error in get_attribute_names\"", "3 : return the names"}));
  // A failure at the class's own level is the call's error exit, after what it found.
  link("Edge", "start", createObject("Edge"), c);
  ui().answerMessage(platform::ButtonOk, u"Error in get_attribute_names");
  // Two boxes now: P's level still fails as before, and C's own level fails as well.
  ui().answerMessage(platform::ButtonOk, u"Error in get_attribute_names");
  // The names found before the failure are returned even though the trace ends with the error step
  // and not with the return step.
  EXPECT_EQ(superclassNames(c, "$"), "p$q$");
  EXPECT_EQ(tracedSteps("get_superclass"),
            (Items{"1 : start with no names", "2 : the attribute names of each superclass, then of its superclasses",
                   "4 : show \"Error in get_attribute_names\"", "4 : show \"Error in get_attribute_names\""}));
}

TEST_F(InheritedNames, NoActiveElementOffersNothing) {
  const int32_t c = classBox(diagram, "C", {"c"});
  const int32_t line = main_test_kit::partnersOf(c, "compartment").at(1);
  // The combo boxes are read directly and not through offeredBy(), which would make the class
  // active first.
  EXPECT_TRUE(comboItems(main_test_kit::partnersOf(line, "subCompartment").at(10)).empty());
  EXPECT_TRUE(comboItems(main_test_kit::partnersOf(line, "subCompartment").at(11)).empty());
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedNames, EachListTracesTheStepsItTakes) {
  const int32_t c = classBox(diagram, "C", {"x"});
  // One superclass is enough to take the search through its steps; both lists are then opened, so
  // that both callers have a trace.
  generalization(c, classBox(diagram, "P", {"a"}));
  offeredBy(c, "Redefines");
  offeredBy(c, "Subsets");
  expectTracedSteps({
      {"get_attribute_names", {"1 : take the active element", "2 : return the attribute names of its superclasses"}},
      {"get_subset_attribute_names",
       {"1 : start with no names", "2 : take the active element", "3 : the names of its attributes",
        "4 : append the attribute names of its superclasses", "5 : return the names"}},
      {"get_superclass",
       {"1 : start with no names", "2 : the attribute names of each superclass, then of its superclasses",
        "3 : return the names"}}});
  EXPECT_TRUE(boxTexts().empty());
}

// The fixed scene is S below PS, E below PE, and an active association from S to E with the roles
// "s" and "e". Tests add associations to the superclasses and read which of their roles the active
// line may redefine at its start and at its end.
class InheritedRoleNames : public InheritedNames {
 protected:
  void SetUp() override {
    // The base has to run first, because it creates the diagram in which the boxes are placed.
    InheritedNames::SetUp();
    start = classBox(diagram, "S");
    end = classBox(diagram, "E");
    startSuper = classBox(diagram, "PS");
    endSuper = classBox(diagram, "PE");
    generalization(start, startSuper);
    generalization(end, endSuper);
    active = association(start, end, "s", "e");
  }
  Items startCandidates() {
    // Set before each reading, since the lists take the line from the active element and a test
    // may have activated something else.
    makeActive(active);
    return comboItems(compartmentOf(active, startRedefines));
  }
  Items endCandidates() {
    makeActive(active);
    return comboItems(compartmentOf(active, endRedefines));
  }
  // The search climbs from base and looks for candidate, so swapping the two arguments changes the
  // answer.
  bool reachesAsSuperclass(int32_t base, int32_t candidate) {
    return procedure<bool (*)(T7_Var_2, T7_Var_2)>("check_redifines_association_end")(cursorOn("Element", base),
                                                                                       cursorOn("Element", candidate));
  }

  int32_t start = 0;
  int32_t end = 0;
  int32_t startSuper = 0;
  int32_t endSuper = 0;
  int32_t active = 0;
};

TEST_F(InheritedRoleNames, NoSuperclassAssociationOffersNothing) {
  // The active association's own roles "s" and "e" are not offered, as neither superclass has an
  // association yet.
  EXPECT_TRUE(startCandidates().empty());
  EXPECT_TRUE(endCandidates().empty());
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedRoleNames, BothSidesListTheRolesOfTheSuperclassesAssociations) {
  association(startSuper, end, "a1s", "a1e");
  association(startSuper, endSuper, "a2s", "a2e");
  // The other end of this line is no superclass of E, so neither of its roles is offered.
  association(startSuper, classBox(diagram, "Other"), "a3s", "a3e");
  // Drawn the other way round, with the superclass at its end, so the roles change sides: "a4e" is
  // offered for the start and "a4s" for the end.
  association(end, startSuper, "a4s", "a4e");
  association(startSuper, end, "", "a5e");
  // From PS come a1s, a2s and then a4e, as lines starting at the class are taken before lines
  // ending there; the empty role of the last line is skipped. PE then adds a2s again, because that
  // line joins both superclasses.
  EXPECT_EQ(startCandidates(), (Items{"a1s", "a2s", "a4e", "a2s"}));
  // The end list begins with PE, which gives a2e, and goes on with PS, which gives a1e, a2e, a5e
  // and a4s.
  EXPECT_EQ(endCandidates(), (Items{"a2e", "a1e", "a2e", "a5e", "a4s"}));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedRoleNames, TheSuperclassesSuperclassFollowsItsNames) {
  const int32_t grand = classBox(diagram, "G");
  generalization(startSuper, grand);
  association(startSuper, end, "p", "");
  association(grand, end, "g", "");
  // The empty end roles play no part here. "p" comes from the direct superclass and "g" from the
  // one above it.
  EXPECT_EQ(startCandidates(), (Items{"p", "g"}));
}

TEST_F(InheritedRoleNames, AGeneralizationCycleEndsWhereItCloses) {
  // Three ways back: PS to S, PE to itself and PE to E. None may make the search run on for ever.
  generalization(startSuper, start);
  generalization(endSuper, endSuper);
  generalization(endSuper, end);
  association(startSuper, endSuper, "a2s", "a2e");
  // The double entry comes from the line joining both superclasses and not from the cycles. The
  // role "s" is missing, so S is not searched again when the ring leads back to it.
  EXPECT_EQ(startCandidates(), (Items{"a2s", "a2s"}));
  EXPECT_TRUE(reachesAsSuperclass(end, endSuper));
  // From E the search reaches PE and the ring back to E, finds no S, and has to end with false.
  EXPECT_FALSE(reachesAsSuperclass(end, start));
  // A class counts as reaching itself, with no generalization needed.
  EXPECT_TRUE(reachesAsSuperclass(start, start));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InheritedRoleNames, AnActiveBoxOrNothingActiveOffersNothing) {
  // Nothing is active yet, so the first reading fails with one message.
  ui().answerMessage(platform::ButtonOk, u"Error in get_start_roleNames");
  EXPECT_TRUE(comboItems(compartmentOf(active, startRedefines)).empty());
  makeActive(start);
  // A class box is active where a line is expected. The assignment is reported first and the
  // procedure's own error second, so the answers are queued in that order.
  ui().answerMessage(platform::ButtonOk, u"Assignment Failed.");
  ui().answerMessage(platform::ButtonOk, u"Error in get_end_roleNames");
  EXPECT_TRUE(comboItems(compartmentOf(active, endRedefines)).empty());
}

TEST_F(InheritedRoleNames, ARoleFieldWithoutTabIsReportedAndNotListed) {
  const int32_t association = line("Association", startSuper, end);
  // The compartment type has the right id but is linked to no tab, so asking for its tab fails.
  const int32_t untabbed = createObject("CompartType");
  main_test_kit::setAttr(untabbed, "id", "Role name");
  plainCompartment(association, untabbed, "lost");
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartType_by_id_and_tab");
  // The text "lost" is not offered, and the failure does not stop the list from opening.
  EXPECT_TRUE(startCandidates().empty());
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(InheritedRoleNames, EachListTracesTheStepsItTakes) {
  association(startSuper, end, "a1s", "a1e");
  startCandidates();
  endCandidates();
  // Called with classes that do not reach each other, so the trace runs through all steps down to
  // "not found".
  reachesAsSuperclass(end, start);
  expectTracedSteps({
      {"get_start_roleNames",
       {"1 : start with no names", "2 : the active element is the line", "3 : take its start class and its end class",
        "4 : return the role names of both classes' superclasses"}},
      {"get_end_roleNames",
       {"1 : start with no names", "2 : the active element is the line", "3 : take its end class and its start class",
        "4 : return the role names of both classes' superclasses"}},
      {"get_superclass_roles",
       {"1 : start with no names",
        "2 : the role names of each superclass's associations, then of its superclasses", "3 : return the names"}},
      {"check_redifines_association_end",
       {"1 : the same class", "2 : look among its superclasses", "3 : not found"}},
      {"get_compartType_by_id_and_tab",
       {"1 : find its compartment of the type \"Role name\" on the tab \"End\""}}});
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
