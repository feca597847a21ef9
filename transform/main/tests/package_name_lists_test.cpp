// The package lists of a class-diagram tool: every package by its qualified name, the classes
// of the package chosen in an element's package field, and the package field emptying the class
// field when it changes.
#include "support/class_diagram_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using Items = std::vector<std::string>;

// One name given to get_last_package with the segment expected back. The name is also printed on a
// failure, as the cases share one loop.
struct LastPackageCase {
  const char* qualifiedName;
  const char* lastPackage;
};

// The tests draw package diagrams below root and read the lists from two combo boxes: the package
// field offers the packages, and the class field offers the classes of the package named there.
// The reference box with both fields lies in a separate class diagram.
class PackageNameLists : public main_testing::ClassDiagramToolTest {
 protected:
  // The class field is a sub-compartment of the reference's name compartment, not of the box
  // itself. The reference has to be active because package_class_name reads the package from the
  // active element.
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    root = packageDiagram();
    reference = referenceBox(classDiagram());
    package = compartmentOf(reference, packageField);
    classOfPackage = subOf(compartmentOf(reference, referenceName), classField);
    makeActive(reference);
  }
  // The package diagram's node.
  static int32_t nodeOf(int32_t diagram) { return main_test_kit::partnersOf(diagram, "source").front(); }
  // The procedure starts from the node that opens the diagram, not from the diagram. The diagram
  // therefore needs such a node, and nodeOf takes the first without checking; root gets none in
  // SetUp.
  std::string packageTreeClasses(int32_t packageDiagram) {
    return procedure<std::string (*)(T7_Var_2)>("get_package_names")(cursorOn("Element", nodeOf(packageDiagram)));
  }
  // The package's classes as the class field offers them, the package field set to the text.
  Items classesOffered(const std::string& packageText) {
    // The text is written straight to the "input" attribute, whereas setValue is what the tests
    // use when the change itself should empty the class field.
    main_test_kit::setAttr(package, "input", packageText);
    return comboItems(classOfPackage);
  }

  int32_t root = 0;
  int32_t reference = 0;
  int32_t package = 0;
  int32_t classOfPackage = 0;
};

TEST_F(PackageNameLists, PackagesAreNamedFromTheOutermostInward) {
  const int32_t a = packageIn(root, "A");
  const int32_t b = packageIn(a, "B");
  packageIn(b, "C");
  EXPECT_EQ(comboItems(package), (Items{"A", "A::B", "A::B::C"}));
  // Every name is followed by "$", the last one too, so three packages give three separators.
  EXPECT_EQ(procedure<std::string (*)(T7_Var_2)>("package_names")(cursorOn("Compartment", package)),
            "A$A::B$A::B::C$");
  // The root diagram is opened by no node and so has no package name. It adds nothing to the list
  // and raises no message.
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PackageNameLists, ANamelessPackageIsLeftOutButNotWhatItHolds) {
  const int32_t a = packageIn(root, "A");
  // The empty name stays as an empty segment between its neighbours: "A", "" and "C" joined by
  // "::" give "A::::C".
  packageIn(packageIn(a, ""), "C");
  // An empty name at the outer end leaves no trace, so the package is listed as "D" and not as
  // "::D".
  packageIn(packageIn(root, ""), "D");
  EXPECT_EQ(comboItems(package), (Items{"A", "A::::C", "D"}));
}

TEST_F(PackageNameLists, APackageNodeWithoutNameIsPassedOverWithOneMessage) {
  const int32_t a = packageIn(root, "A");
  // This node has no name compartment at all, unlike a package whose name is empty. That is
  // reported as an error, yet the walk goes on and still reaches "E".
  const int32_t unnamed = packageDiagram();
  link("Element", "target", node("PackageDgr", a), unnamed);
  packageIn(root, "E");
  ui().answerMessage(platform::ButtonOk, u"Error in package_names");
  EXPECT_EQ(comboItems(package), (Items{"A", "E"}));
  EXPECT_EQ(boxTexts().size(), 1u);
}

// A's node lies in B's diagram and B's node in A's, so climbing outward or descending inward would
// run forever without a stop at a package already met.
TEST_F(PackageNameLists, PackagesDrawnInsideEachOtherEndTheWalks) {
  const int32_t aDiagram = packageDiagram();
  const int32_t bDiagram = packageDiagram();
  const int32_t aNode = node("PackageDgr", bDiagram);
  plainCompartment(aNode, packageNodeName, "A");
  link("Element", "target", aNode, aDiagram);
  const int32_t bNode = node("PackageDgr", aDiagram);
  plainCompartment(bNode, packageNodeName, "B");
  link("Element", "target", bNode, bDiagram);
  classBox(classDiagramIn(aDiagram), "X");
  classBox(classDiagramIn(bDiagram), "Y");
  // Climbing from A meets B and then A again, where it stops, which gives "B::A". From B the same
  // climb gives "A::B".
  EXPECT_EQ(comboItems(package), (Items{"B::A", "A::B"}));
  // B's node was put into A's diagram before the class diagram was, so the walk enters B first and
  // finds Y. There it meets A's node again, passes it over, and returns to find X.
  EXPECT_EQ(packageTreeClasses(aDiagram), "Y$X$");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PackageNameLists, ListingPackagesChangesNoField) {
  packageIn(root, "A");
  setValue(classOfPackage, "Kept");
  // Building the list must not count as a change of the package field, since a change would empty
  // the class field.
  EXPECT_EQ(comboItems(package), Items{"A"});
  EXPECT_EQ(valueOf(classOfPackage), "Kept");
}

TEST_F(PackageNameLists, AChangedPackageEmptiesTheClassField) {
  setValue(package, "A");
  setValue(classOfPackage, "X");
  // Entering the value the field already has is no change, so the class chosen before survives.
  // The different value "B" below does empty it.
  setValue(package, "A");
  EXPECT_EQ(valueOf(classOfPackage), "X");
  setValue(package, "B");
  EXPECT_EQ(valueOf(classOfPackage), "");
  EXPECT_TRUE(boxTexts().empty());
}

// Segments are cut off from the front until an empty one turns up, and the last one cut is the
// answer. "A::::C" has the segments "A", "" and "C" and so gives "A", while "::C" starts with an
// empty one and gives "". A single colon separates nothing, so "A:B" stays whole.
TEST_F(PackageNameLists, TheLastPackageIsTheSegmentBeforeTheFirstEmptyOne) {
  const auto lastPackage = procedure<std::string (*)(std::string)>("get_last_package");
  for (const LastPackageCase& nameCase : {LastPackageCase{"A::B::C", "C"}, LastPackageCase{"C", "C"},
                                          LastPackageCase{"", ""}, LastPackageCase{"::C", ""},
                                          LastPackageCase{"A::::C", "A"}, LastPackageCase{"A::B::", "B"},
                                          LastPackageCase{"A:B", "A:B"}}) {
    EXPECT_EQ(lastPackage(nameCase.qualifiedName), nameCase.lastPackage) << nameCase.qualifiedName;
  }
}

TEST_F(PackageNameLists, ThePackagesClassDiagramsAreListedPastOtherElements) {
  const int32_t a = packageIn(root, "A");
  const int32_t b = packageIn(a, "B");
  const int32_t first = classDiagramIn(b);
  classBox(first, "X");
  classBox(first, "Y");
  // An edge and a reference lie between the two class diagrams. Neither opens a diagram, and the
  // walk has to go on past them to reach Z.
  link("Element", "graphDiagram", createObject("Edge"), b);
  node("Reference", b);
  classBox(classDiagramIn(b), "Z");
  classBox(classDiagramIn(packageIn(b, "C")), "W");
  // The class field offers the classes of the named package alone, from both of its class
  // diagrams. W belongs to the inner package C and is missing here, while get_package_names below
  // descends and includes it.
  EXPECT_EQ(classesOffered("A::B"), (Items{"X", "Y", "Z"}));
  EXPECT_EQ(packageTreeClasses(b), "X$Y$Z$W$");
  EXPECT_TRUE(classesOffered("").empty());
  // No package has "Q" as its last segment, so the search by simple name finds nothing either and
  // the list stays empty.
  EXPECT_TRUE(classesOffered("A::Q").empty());
}

TEST_F(PackageNameLists, TheQualifiedNameChoosesBetweenPackagesOfOneSimpleName) {
  classBox(classDiagramIn(packageIn(packageIn(root, "A"), "B")), "InA");
  classBox(classDiagramIn(packageIn(packageIn(root, "X"), "B")), "InX");
  // The whole qualified name is tried first, so the later package X::B wins over the B that was
  // drawn earlier in A.
  EXPECT_EQ(classesOffered("X::B"), Items{"InX"});
  EXPECT_EQ(classesOffered("A::B"), Items{"InA"});
  EXPECT_EQ(classesOffered("B"), Items{"InA"});
  // No package is called "Y::B", so the search falls back to the last segment "B" and takes the
  // first package of that name, the one in A.
  EXPECT_EQ(classesOffered("Y::B"), Items{"InA"});
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PackageNameLists, APackageNodeWithoutNameIsPassedOverWhenChoosing) {
  link("Element", "target", node("PackageDgr", root), packageDiagram());
  classBox(classDiagramIn(packageIn(root, "B")), "InB");
  ui().answerMessage(platform::ButtonOk, u"Error in package_class_name");
  EXPECT_EQ(classesOffered("X::B"), Items{"InB"});
  // The full name "X::B" fails and "B" is searched next, yet the node without a name is reported
  // in one box.
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(PackageNameLists, APackageInsideItselfIsListedOnce) {
  const int32_t a = packageIn(root, "A");
  classBox(classDiagramIn(a), "X");
  // Package A's own node is placed in the diagram it opens. The walk meets that node again and
  // must not list X a second time.
  link("Element", "graphDiagram", nodeOf(a), a);
  EXPECT_EQ(packageTreeClasses(a), "X$");
}

TEST_F(PackageNameLists, EachListTracesTheStepsItTakes) {
  const int32_t b = packageIn(packageIn(root, "A"), "B");
  classBox(classDiagramIn(b), "X");
  procedure<std::string (*)(T7_Var_2)>("package_names")(cursorOn("Compartment", package));
  // "B" is not the qualified name "A::B", so the first search fails and the fallback is traced as
  // well: find, take the last segment, find again. Cutting "B" takes two steps, as the second cut
  // yields the empty segment that ends the loop.
  classesOffered("B");
  packageTreeClasses(b);
  // The package field has to change here, or clear_class_field would leave no trace to compare.
  // The three "3" steps of package_names below stand for the diagrams of root, A and B.
  setValue(package, "A");
  expectTracedSteps({
      {"package_names",
       {"1 : start with no names", "2 : take the package diagram type",
        "3 : the qualified name of a package diagram's package",
        "3 : the qualified name of a package diagram's package",
        "3 : the qualified name of a package diagram's package", "5 : return the names"}},
      {"package_class_name",
       {"1 : start with no names", "2 : read the active element's package",
        "4 : find the diagram of the package \"B\"", "3 : take the last package of the name",
        "4 : find the diagram of the package \"B\"", "5 : the classes of the class diagrams drawn in it",
        "6 : return the names"}},
      {"get_last_package", {"1 : no segment yet", "2 : cut the next segment off", "2 : cut the next segment off"}},
      {"get_package_names",
       {"1 : start with no names",
        "2 : the classes of each package and class diagram drawn in the diagrams it opens",
        "3 : return the names"}},
      {"get_parent_package_names",
       {"1 : climb from the element's diagram to the outermost package",
        "4 : return the names joined by \"::\""}},
      {"clear_class_field",
       {"1 : take the compartment's element", "2 : take its \"Name\" compartment",
        "3 : take the \"Class\" below it", "4 : empty it"}}});
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
