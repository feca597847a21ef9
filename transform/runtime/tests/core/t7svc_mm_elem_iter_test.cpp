// The metamodel walks with their shared positions, and the existence tests.
#include <string>
#include <tuple>
#include <vector>

#include "repository/my_link_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/mm_elem_iter.h"

using t7::MMElemIter;

namespace {

// The instance keeps each walk's position between calls, so the helpers and test bodies below all
// move the same positions.
MMElemIter& iter() { return MMElemIter::instance(); }

using Attr = std::pair<std::string, std::string>;
using Assoc = std::tuple<std::string, std::string, std::string>;

// Class C's attributes as the walks deliver them.
const std::vector<Attr> kAttrsOfC = {{"name", "String"}, {"count", "Integer"}, {"flag", "Boolean"}, {"ratio", "Real"}};

// The expected lists rest on the fixture's hierarchy: B and D stand directly under C, and A stands
// under B. C carries the four attributes and both link types, so what A and B deliver without
// further setup is inherited.
class MetamodelWalks : public RuntimeFixture {
 protected:
  // B gets two own attributes: size (integer) and when (date-time).
  void giveBOwnAttributes() {
    for (const auto& [name, type] : {std::pair{u"size", myBase_Integer}, std::pair{u"when", myBase_DateTime}}) {
      AddPropertyType(classB, CreatePropertyType(name, u"", type, myCard_ZeroOrOne, u"", u""));
    }
  }

  using First = bool (MMElemIter::*)(const std::string&, std::string&, std::string&);
  // Taking the first and next calls as member pointers lets one loop drive both the full and the
  // direct walk. A first call that answers false gives an empty list, which is how the tests see a
  // class with nothing to deliver.
  static std::vector<Attr> attrs(const std::string& className, First first, First next) {
    std::vector<Attr> found;
    std::string name;
    std::string type;
    for (bool more = (iter().*first)(className, name, type); more; more = (iter().*next)(className, name, type)) {
      found.emplace_back(name, type);
    }
    return found;
  }
  static std::vector<Attr> attrs(const std::string& className) {
    return attrs(className, &MMElemIter::firstAttr, &MMElemIter::nextAttr);
  }

  using FirstAssoc = bool (MMElemIter::*)(const std::string&, std::string&, std::string&, std::string&);
  static std::vector<Assoc> assocs(const std::string& className, FirstAssoc first, FirstAssoc next) {
    std::vector<Assoc> found;
    std::string role;
    std::string inverse;
    std::string partner;
    for (bool more = (iter().*first)(className, role, inverse, partner); more;
         more = (iter().*next)(className, role, inverse, partner)) {
      found.emplace_back(role, inverse, partner);
    }
    return found;
  }
};

// The order puts A straight after its superclass B and before B's sibling D, so the comparison is
// of order as well as content.
TEST_F(MetamodelWalks, ClassWalkEndsForGoodAndRestartsWithAFreshList) {
  std::vector<std::string> classes;
  std::string name;
  for (bool more = iter().firstClass(name); more; more = iter().nextClass(name)) classes.push_back(name);
  EXPECT_EQ(classes, (std::vector<std::string>{"C", "B", "A", "D"}));

  // The preset text proves that a failed next call leaves the output argument alone. The second
  // call shows that the end is lasting: the walk does not wrap round to C.
  name = "untouched";
  EXPECT_FALSE(iter().nextClass(name));
  EXPECT_FALSE(iter().nextClass(name));
  EXPECT_EQ(name, "untouched");

  // E is created after the first walk has ended, so finding it last proves that firstClass reads
  // the classes anew instead of replaying the earlier list.
  CreateObjectType(0, u"E", u"");
  classes.clear();
  for (bool more = iter().firstClass(name); more; more = iter().nextClass(name)) classes.push_back(name);
  EXPECT_EQ(classes.back(), "E");
}

// B delivers its own two attributes and then C's four, six in all. A owns none and delivers the
// same six, while its direct walk is empty.
TEST_F(MetamodelWalks, AttributesOwnFirstThenInheritedWithTypeNames) {
  giveBOwnAttributes();
  // The date-time attribute is still delivered, but with an empty type name, so an empty type does
  // not mark the end of a walk; only the returned bool does.
  std::vector<Attr> expected = {{"size", "Integer"}, {"when", ""}};
  expected.insert(expected.end(), kAttrsOfC.begin(), kAttrsOfC.end());
  EXPECT_EQ(attrs("B"), expected);
  EXPECT_EQ(attrs("A"), expected) << "inherited from B and C";
  EXPECT_EQ(attrs("B", &MMElemIter::firstDirectAttr, &MMElemIter::nextDirectAttr),
            (std::vector<Attr>{{"size", "Integer"}, {"when", ""}}));
  EXPECT_TRUE(attrs("A", &MMElemIter::firstDirectAttr, &MMElemIter::nextDirectAttr).empty());
  EXPECT_EQ(attrs("C", &MMElemIter::firstDirectAttr, &MMElemIter::nextDirectAttr), kAttrsOfC) << "no superclass";
  EXPECT_TRUE(attrs("X").empty());
}

// The outer walk stands at "name" when the helper walks C through all four attributes and leaves
// the position of C at the end. The outer next call then answers false and its name stays as it
// was, so a loop nested over the same class cuts the outer loop short.
TEST_F(MetamodelWalks, InnerWalkOfTheSameClassRestartsTheOuterOne) {
  std::string name;
  std::string type;
  ASSERT_TRUE(iter().firstAttr("C", name, type));
  EXPECT_EQ(attrs("C").size(), kAttrsOfC.size());
  EXPECT_FALSE(iter().nextAttr("C", name, type)) << "the inner loop left the shared position at the end";
  EXPECT_EQ(name, "name");
}

// B has no attributes of its own here, so both walks run over C's list. Each goes from "name" to
// "count"; with one position for both, B's step would have used up "count" and C would have
// delivered "flag".
TEST_F(MetamodelWalks, WalksOfDifferentClassesKeepTheirOwnPositions) {
  std::string outer;
  std::string inner;
  std::string type;
  ASSERT_TRUE(iter().firstAttr("C", outer, type));
  ASSERT_TRUE(iter().firstAttr("B", inner, type));
  ASSERT_TRUE(iter().nextAttr("B", inner, type));
  ASSERT_TRUE(iter().nextAttr("C", outer, type));
  EXPECT_EQ(outer, "count");
  EXPECT_EQ(inner, "count");
}

// The walk stands at "name" when the second attribute, "count", is removed. The next call must
// neither deliver the removed element nor stop there, but go on to "flag".
TEST_F(MetamodelWalks, ElementRemovedDuringTheWalkIsPassedOver) {
  std::string name;
  std::string type;
  ASSERT_TRUE(iter().firstAttr("C", name, type));
  ASSERT_EQ(RemovePropertyType(classC, attrCount), 1);
  ASSERT_TRUE(iter().nextAttr("C", name, type));
  EXPECT_EQ(name, "flag");
}

TEST_F(MetamodelWalks, NextOfAWalkNeverStartedAnswersFalse) {
  std::string name = "untouched";
  std::string type;
  EXPECT_FALSE(iter().nextAttr("NeverWalked", name, type));
  EXPECT_FALSE(iter().nextSubClass("NeverWalked", name));
  EXPECT_EQ(name, "untouched");
}

// A is missing from the list because it is under B, not directly under C. A class without
// subclasses and an unknown class give the same answer, false, so the caller cannot tell them
// apart from this call.
TEST_F(MetamodelWalks, DirectSubclasses) {
  std::vector<std::string> subclasses;
  std::string name;
  for (bool more = iter().firstSubClass("C", name); more; more = iter().nextSubClass("C", name)) {
    subclasses.push_back(name);
  }
  EXPECT_EQ(subclasses, (std::vector<std::string>{"B", "D"}));
  EXPECT_FALSE(iter().firstSubClass("A", name));
  EXPECT_FALSE(iter().firstSubClass("X", name));
}

// Both of the fixture's link types run from C to C, so each appears twice, once from either end
// with role and inverse exchanged. That makes four entries from two link types.
TEST_F(MetamodelWalks, AssociationsWithInverseAndPartner) {
  const std::vector<Assoc> ofC = {
      {"partner", "partnerOf", "C"}, {"partnerOf", "partner", "C"}, {"part", "whole", "C"}, {"whole", "part", "C"}};
  EXPECT_EQ(assocs("A", &MMElemIter::firstAssoc, &MMElemIter::nextAssoc), ofC) << "inherited";
  EXPECT_EQ(assocs("C", &MMElemIter::firstDirectAssoc, &MMElemIter::nextDirectAssoc), ofC);
  EXPECT_TRUE(assocs("A", &MMElemIter::firstDirectAssoc, &MMElemIter::nextDirectAssoc).empty());

  // This link type runs from B to D, so the direct walk of B sees it from one end only and
  // delivers one entry. The four inherited from C stay out of it.
  const int32_t own = CreateLinkType(u"mine", u"", u"theirs", classB, myCard_ZeroOrOne, myRole_Indifferent, 0, classD,
                                     myCard_ZeroOrOne, myRole_Indifferent, 0);
  ASSERT_NE(own, 0);
  EXPECT_EQ(assocs("B", &MMElemIter::firstDirectAssoc, &MMElemIter::nextDirectAssoc),
            (std::vector<Assoc>{{"mine", "theirs", "D"}}));
}

// Unlike the attribute walk, which is empty for X, this one falls back to all link types: two of
// them, seen from both ends, make the four entries.
TEST_F(MetamodelWalks, AssociationWalkOfAnUnknownClassDeliversEveryLinkType) {
  EXPECT_EQ(assocs("X", &MMElemIter::firstAssoc, &MMElemIter::nextAssoc).size(), 4u);
}

using ExistenceTests = RuntimeFixture;

// The partner argument does not affect the role and composition answers, hence "Whatever". A
// composition is found only by the role that leads from the whole to its part, and a class does
// not count as its own subclass.
TEST_F(ExistenceTests, AnswerForClassesAttributesRolesAndSubclasses) {
  // The calls run while the array is being built; the loop afterwards only compares, and names the
  // failing case by its text.
  const struct {
    bool answer;
    bool expected;
    const char* what;
  } cases[] = {
      {t7::MM_existsClass("C"), true, "class"},
      {t7::MM_existsClass("X"), false, "unknown class"},
      {t7::MM_existsAttr("C", "count", "Integer"), true, "attribute"},
      {t7::MM_existsAttr("A", "name", "String"), true, "inherited attribute"},
      {t7::MM_existsAttr("C", "count", "String"), false, "attribute of another type"},
      {t7::MM_existsAssoc("A", "partner", "Whatever"), true, "inherited role, partner ignored"},
      {t7::MM_existsAssoc("X", "partner", "C"), false, "role of an unknown class"},
      {t7::MM_existsAssoc("C", "nothing", "C"), false, "unknown role"},
      {t7::MM_existsCompos("C", "part", "Whatever"), true, "whole side"},
      {t7::MM_existsCompos("C", "whole", "C"), false, "part side"},
      {t7::MM_existsCompos("C", "partner", "C"), false, "association"},
      {t7::MM_isSubClassOf("A", "C"), true, "grandchild"},
      {t7::MM_isSubClassOf("C", "A"), false, "grandparent"},
      {t7::MM_isSubClassOf("C", "C"), false, "itself"},
      {t7::MM_isSubClassOf("A", "X"), false, "unknown class"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.answer, test.expected) << test.what;
}

}  // namespace
