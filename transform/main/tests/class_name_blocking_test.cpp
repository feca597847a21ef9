// A class's name blocks its attribute fields while a class of that name is drawn already: in
// the class diagrams of the package its path names, or else beside it in its own diagram.
#include "repository/oxu_rep.h"
#include "support/class_diagram_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

struct BlockingCase {
  const char* name;
  bool blocked;
};

// Package B (its diagram captioned "B") holds a class diagram with X; the class being named
// lies in another diagram beside Y.
class ClassNameBlocking : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    const int32_t packageB = packageIn(packageDiagram(), "B");
    setAttr(packageB, "caption", "B");
    classBox(classDiagramIn(packageB), "X");
    own = classDiagram();
    classBox(own, "Y");
    named = classBox(own, "", {"a"});
  }
  bool blockedAfterNaming(const std::string& name) {
    setValue(compartmentOf(named, className), name);
    return attrOf(compartmentOf(named, attributes), "isBlocked") == "true";
  }

  int32_t own = 0;
  int32_t named = 0;
};

TEST_F(ClassNameBlocking, AnExistingClassBlocksTheAttributes) {
  for (const BlockingCase& blocking : {BlockingCase{"A::B::X", true}, BlockingCase{"B::X", true},
                                       BlockingCase{"B::Y", false}, BlockingCase{"Y", true},
                                       BlockingCase{"X", false}, BlockingCase{"C::Y", true},
                                       BlockingCase{"y", false}, BlockingCase{"B::x", false},
                                       BlockingCase{"Unknown", false}}) {
    EXPECT_EQ(blockedAfterNaming(blocking.name), blocking.blocked) << blocking.name;
  }
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassNameBlocking, TheNamedClassItselfIsNotCounted) {
  EXPECT_FALSE(blockedAfterNaming("Z"));
  classBox(own, "Z");
  EXPECT_FALSE(blockedAfterNaming(""));
  EXPECT_TRUE(blockedAfterNaming("Z"));
}

TEST_F(ClassNameBlocking, APackageDiagramWithoutClassDiagramsFindsNothing) {
  const int32_t packageC = packageIn(packageDiagram(), "C");
  setAttr(packageC, "caption", "C");
  EXPECT_FALSE(blockedAfterNaming("C::Y"));
}

TEST_F(ClassNameBlocking, AMissingPartReadsAsEmptyAndTheChangeCompletes) {
  const int32_t name = compartmentOf(named, className);
  for (int32_t part : main_test_kit::partnersOf(name, "subCompartment")) {
    if (attrOf(main_test_kit::partnersOf(part, "compartType").front(), "id") == "Class") {
      DeleteObjectHard(part);
    }
  }
  setAttr(compartmentOf(named, attributes), "isBlocked", "true");
  EXPECT_FALSE(blockedAfterNaming("B::X"));
  EXPECT_EQ(valueOf(name), "B::X");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassNameBlocking, AnElementWithoutTypeEndsTheSearchOfItsDiagram) {
  link("Element", "graphDiagram", createObject("Node"), own);
  // Naming W meets the element without type as well.
  ui().answerMessage(platform::ButtonOk, u"Error in is_class_from_diagram_by_name");
  ui().answerMessage(platform::ButtonOk, u"Error in is_class_from_diagram_by_name");
  classBox(own, "W");
  EXPECT_FALSE(blockedAfterNaming("W"));
  EXPECT_EQ(boxTexts().size(), 2u);
}

}  // namespace
