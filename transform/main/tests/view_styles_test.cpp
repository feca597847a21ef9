// The stereotype values the "styles" list offers for the element type chosen in "classes", the
// style a compartment type shows under a view, and the copy of an element style that a sample
// element is given.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/views_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// Fixture for the "styles" list and the style lookups. Its helpers build extra element types, and
// with them the duplicates and gaps that the cases need.
class ViewStyles : public main_testing::ViewsToolTest {
 protected:
  // A stereotype compartment type of the element type offering the values.
  static int32_t addStereotypeType(int32_t elemType, const Texts& values, const char* isStereotype = "true") {
    const int32_t compartType = createObject("CompartType");
    // The flag is stored as text, so "false" makes a compartment type that has choice items yet
    // must not be offered as a stereotype.
    setAttr(compartType, "isStereotype", isStereotype);
    link("ElemType", "compartType", elemType, compartType);
    for (const std::string& value : values) {
      const int32_t item = createObject("ChoiceItem");
      setAttr(item, "value", value);
      link("CompartType", "choiceItem", compartType, item);
    }
    return compartType;
  }
  // Nothing checks whether the caption is already taken, which lets a test create several types
  // with one caption in different metamodel classes.
  static int32_t elemType(const char* className, const std::string& caption) {
    const int32_t type = createObject(className);
    setAttr(type, "caption", caption);
    return type;
  }
  // Plays the user's click: the selection has to be in place before classesClick runs, because the
  // handler reads it from the list. Both callers run defineViews first.
  Texts chooseClass(const std::string& caption) {
    select("classes", caption);
    run("classesClick");
    return itemsOf(listBox("styles"));
  }
};

// One row for ClassesClick: the caption selected in "classes" and the exact items, in order, that
// "styles" must hold afterwards.
struct ClassCase {
  const char* what;
  std::string chosen;
  Texts styles;
};

// GoogleTest finds this overload by argument lookup and prints the description instead of the raw
// bytes of the struct when a case fails.
void PrintTo(const ClassCase& classCase, std::ostream* out) { *out << classCase.what; }

class ClassesClick : public ViewStyles, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassesClick, ListsTheChosenTypesStereotypeValuesAndRedrawsTheList) {
  // Met before the tool's own "class" in no walk: created later, of the same class.
  addStereotypeType(elemType("NodeType", "class"), {"Later"});
  // Own-class objects come after every subclass's in the walk.
  addStereotypeType(elemType("ElemType", "Twin"), {"FromElemType"});
  addStereotypeType(elemType("NodeType", "Twin"), {"FromNodeType"});
  // Three compartment types under one element type: the first is not a stereotype and is passed
  // over, the second supplies the list, and the third is ignored, so "Double" gives just "First".
  const int32_t twoStereotypes = elemType("EdgeType", "Double");
  addStereotypeType(twoStereotypes, {"Plain"}, "false");
  addStereotypeType(twoStereotypes, {"First"});
  addStereotypeType(twoStereotypes, {"Second"});
  addStereotypeType(elemType("NodeType", "Bare"), {});
  defineViews();
  const ClassCase& c = GetParam();
  EXPECT_EQ(chooseClass(c.chosen), c.styles);
  // One refresh is expected in each case, also where the list ends up empty; otherwise the values
  // of an earlier choice would stay on screen.
  EXPECT_EQ(dialogCommandsFor("styles"), Texts{"D#Command Refresh"});
  EXPECT_TRUE(partnersOf(listBox("styles"), "selected").empty());
  EXPECT_TRUE(boxTexts().empty());
}

// "Twin" shows the walk order: the ElemType object was created first, but the NodeType one is met
// first, so the list holds "FromNodeType". "class" gives "Entity" and "Control" rather than
// "Later", because the tool's own type is older. "Class" gives nothing, as captions are compared
// with their case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassesClick,
    ::testing::Values(ClassCase{"nothing selected", "", {}}, ClassCase{"a caption of no type", "Nobody", {}},
                      ClassCase{"a caption differing in case", "Class", {}},
                      ClassCase{"a type with its stereotype", "class", {"Entity", "Control"}},
                      ClassCase{"another type of the same stereotype", "actor", {"Entity"}},
                      ClassCase{"a type without stereotype compartment type", "box", {}},
                      ClassCase{"a stereotype compartment type without values", "Bare", {}},
                      ClassCase{"two types of one caption in a class and a subclass", "Twin", {"FromNodeType"}},
                      ClassCase{"two stereotype compartment types", "Double", {"First"}}));

TEST_F(ViewStyles, EachChoiceReplacesTheItemsOfTheOneBefore) {
  defineViews();
  // Counted after defineViews, so the items that the dialog already holds are part of the baseline
  // and only the items of "styles" can change the number.
  const int32_t typeItems = objectCount("D#Item");
  EXPECT_EQ(chooseClass("class"), (Texts{"Entity", "Control"}));
  EXPECT_EQ(chooseClass("actor"), Texts{"Entity"});
  // "class" added two items and "actor" one. A total of baseline plus one means that the first two
  // were deleted as objects, not merely unlinked from the list.
  EXPECT_EQ(objectCount("D#Item"), typeItems + 1);
  EXPECT_TRUE(chooseClass("").empty());
  EXPECT_EQ(dialogCommandsFor("styles").size(), 3u);
}

// The lookup takes the first CompartView of the type under the view and uses its style. If that
// has none, or the view does not cover the type, the compartment type's own style is the fallback,
// and 0 is the answer when that is missing too.
TEST_F(ViewStyles, AViewGivesTheStyleOfItsFirstCompartViewOfTheType) {
  using Lookup = T7_Var_2 (*)(T7_Var_2, T7_Var_2);
  const int32_t name = compartType("Name");
  const int32_t own = newStyle("CompartStyle", "own");
  link("CompartType", "compartStyle", name, own);
  const int32_t covering = newView("Covering");
  const int32_t silent = newView("Silent");
  const int32_t elsewhere = newView("Elsewhere");
  // Passing 0 for the type or the style leaves that link out, which builds the incomplete
  // CompartViews the lookup has to cope with.
  const auto addCompartView = [](int32_t view, int32_t type, int32_t style) {
    const int32_t compartView = createObject("CompartView");
    link("View", "compartView", view, compartView);
    if (type != 0) link("CompartView", "compartType", compartView, type);
    if (style != 0) link("CompartView", "compartStyle", compartView, style);
  };
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  // Placed ahead of the matching CompartView, so the lookup has to step over one without a type
  // instead of stopping at it or taking its style.
  addCompartView(covering, 0, newStyle("CompartStyle", "typeless"));
  addCompartView(covering, name, viewed);
  // The first match decides even though it has no style: the search does not go on to the second
  // CompartView, and the type's own style is returned.
  addCompartView(silent, name, 0);
  addCompartView(silent, name, newStyle("CompartStyle", "never reached"));
  addCompartView(elsewhere, compartType("Stereotype"), newStyle("CompartStyle", "other type"));
  // An id of 0 for the view puts the cursor on no object, which is how the cases without a view
  // are expressed.
  const auto lookup = [this](int32_t view, int32_t type) {
    return procedure<Lookup>("getCompartStyleFromViewAndCompartType")(cursorOn("View", view),
                                                                      cursorOn("CompartType", type))
        .getCurrentObjID();
  };
  EXPECT_EQ(lookup(covering, name), viewed);
  EXPECT_EQ(lookup(silent, name), own) << "a CompartView without style gives the type's own";
  EXPECT_EQ(lookup(elsewhere, name), own) << "a view not covering the type";
  EXPECT_EQ(lookup(0, name), own);
  EXPECT_EQ(lookup(0, compartType("Stereotype")), 0) << "a type without style of its own";
  EXPECT_EQ(lookup(silent, compartType("Stereotype")), 0);
  EXPECT_TRUE(boxTexts().empty());
}

// One row for ElemStyleCopy: the class of the source style and the attributes set on it, which are
// the same ones compared on the copy.
struct ViewStyleCopyCase {
  const char* styleClass;
  std::map<std::string, std::string> values;
};

void PrintTo(const ViewStyleCopyCase& copyCase, std::ostream* out) { *out << copyCase.styleClass; }

class ElemStyleCopy : public ViewStyles, public ::testing::WithParamInterface<ViewStyleCopyCase> {};

TEST_P(ElemStyleCopy, KeepsTheClassAndEveryStoredValueWithoutLinks) {
  const ViewStyleCopyCase& c = GetParam();
  const int32_t source = createObject(c.styleClass);
  for (const auto& [name, value] : c.values) setAttr(source, name, value);
  // Gives the source a link to an element type, so that the empty "elemType" role checked on the
  // copy shows that links are left behind.
  link("ElemType", "elemStyle", type("class"), source);
  // The cursor is declared on ElemStyle even when the source is a NodeStyle or EdgeStyle, so the
  // copy has to take its class from the object itself to keep the attributes of the subclass.
  const int32_t copy = procedure<T7_Var_2 (*)(T7_Var_2)>("copyElemStyle")(cursorOn("ElemStyle", source)).getCurrentObjID();
  ASSERT_NE(copy, 0);
  ASSERT_NE(copy, source);
  EXPECT_EQ(classNameOf(copy), c.styleClass);
  for (const auto& [name, value] : c.values) EXPECT_EQ(attrOf(copy, name), value) << name;
  // No row sets dashLength, so this holds for each class and shows that the copy does not fill in
  // a default.
  EXPECT_EQ(attrOf(copy, "dashLength"), "") << "an unset value stays unset";
  for (const char* role : {"elemType", "element", "choiceItem"}) EXPECT_TRUE(partnersOf(copy, role).empty()) << role;
  EXPECT_TRUE(boxTexts().empty());
}

// The values are compared as text. A height of "abc" and a picture name with quotes must come
// through unchanged, which a copy that converted numbers or built quoted text would spoil.
INSTANTIATE_TEST_SUITE_P(
    Classes, ElemStyleCopy,
    ::testing::Values(ViewStyleCopyCase{"ElemStyle", {{"id", "plain"}, {"caption", "Plain"}, {"lineColor", "255"}}},
                      ViewStyleCopyCase{"NodeStyle",
                               {{"id", "node"},
                                {"shapeCode", "3"},
                                {"bkgColor", "16777215"},
                                {"width", "120"},
                                {"height", "abc"},
                                {"picture", "a \"b\".bmp"}}},
                      ViewStyleCopyCase{"EdgeStyle",
                               {{"id", "edge"},
                                {"lineWidth", "2"},
                                {"lineType", "1"},
                                {"startShapeCode", "7"},
                                {"endLineColor", "65280"},
                                {"middleBkgColor", "12"}}}));

}  // namespace
