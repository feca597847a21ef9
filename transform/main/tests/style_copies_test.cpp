// Copies of node, line and compartment styles: a new style of the source's class, equal to it
// attribute by attribute as stored, linked to nothing.
#include "repository/oxu_rep.h"
#include "support/stereotype_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// One copying procedure: styleClass names the class of the source and the class the copy must
// have, function is the name the procedure is looked up by, and attributes lists what is set and
// compared. An attribute left out of the list is neither filled nor checked.
struct StyleCopyCase {
  const char* styleClass;
  const char* function;
  Texts attributes;
};

// The order of the rows matters: ACopyIsLinkedToNothing takes kCopies[1] as the NodeStyle row.
const std::vector<StyleCopyCase> kCopies{
    {"CompartStyle", "copyCompartStyle",
     {"id", "caption", "nr", "alignment", "adjustment", "picture", "picWidth", "picHeight", "picPos", "picStyle",
      "adornment", "lineWidth", "lineColor", "fontTypeFace", "fontCharSet", "fontColor", "fontSize", "fontPitch",
      "fontStyle", "isVisible"}},
    {"NodeStyle", "copyNodeStyle",
     {"picture", "picWidth", "picHeight", "picPos", "picStyle", "width", "height", "alignment", "id", "caption",
      "shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor", "lineColor"}},
    {"EdgeStyle", "copyEdgeStyle",
     {"startShapeCode", "startLineWidth", "startDashLength", "startBreakLength", "startBkgColor", "startLineColor",
      "lineType", "endShapeCode", "endLineWidth", "endDashLength", "endBreakLength", "endBkgColor", "endLineColor",
      "middleShapeCode", "middleLineWidth", "middleDashLength", "middleBreakLength", "middleBkgColor",
      "middleLineColor", "id", "caption", "shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength",
      "bkgColor", "lineColor"}}};

class StyleCopies : public main_testing::StereotypeToolTest {
 protected:
  // The procedure is found by name and called through the function type written here, so that type
  // has to match the procedure's real signature. The result is the id of the object the returned
  // cursor stands on.
  int32_t copy(const StyleCopyCase& c, int32_t source) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>(c.function)(cursorOn(c.styleClass, source)).getCurrentObjID();
  }
};

TEST_F(StyleCopies, ACopyHoldsEveryAttributeAsItsSourceStoresIt) {
  for (const StyleCopyCase& c : kCopies) {
    const int32_t source = newStyle(c.styleClass, "source");
    // Distinct values throughout, so that a value read from the wrong attribute shows.
    for (size_t index = 0; index < c.attributes.size(); ++index)
      setAttr(source, c.attributes[index], std::to_string(index + 1));
    const int32_t made = copy(c, source);
    // ASSERT ends the whole test, so the rows after a failed one are not tried; the reads below
    // need an existing object.
    ASSERT_NE(made, 0) << c.function;
    EXPECT_NE(made, source);
    EXPECT_EQ(classNameOf(made), c.styleClass);
    for (const std::string& attribute : c.attributes)
      EXPECT_EQ(attrOf(made, attribute), attrOf(source, attribute)) << c.function << " " << attribute;
  }
}

TEST_F(StyleCopies, EmptyAndNonIntegerValuesAreCopiedAsTheyStand) {
  for (const StyleCopyCase& c : kCopies) {
    const int32_t source = newStyle(c.styleClass, "");
    // Even positions become empty and odd ones "12.5": for CompartStyle, "id" is "", "caption" is
    // "12.5" and "nr" is "" again. The copy is compared with what the source gives back, not with
    // these literals.
    for (size_t index = 0; index < c.attributes.size(); ++index)
      setAttr(source, c.attributes[index], index % 2 == 0 ? "" : "12.5");
    const int32_t made = copy(c, source);
    for (const std::string& attribute : c.attributes)
      EXPECT_EQ(attrOf(made, attribute), attrOf(source, attribute)) << c.function << " " << attribute;
  }
}

TEST_F(StyleCopies, ACopyIsLinkedToNothing) {
  const int32_t source = newStyle("NodeStyle", "source");
  // The source gets a link to a part and one from an element type, so a copy that took over its
  // source's links would show partners below.
  link("ElemStyle", "compartStyle", source, newStyle("CompartStyle", "part"));
  link("ElemType", "elemStyle", type("class"), source);
  const int32_t made = copy(kCopies[1], source);
  EXPECT_TRUE(partnersOf(made, "compartStyle").empty());
  EXPECT_TRUE(partnersOf(made, "elemType").empty());
  EXPECT_TRUE(partnersOf(made, "element").empty());
}

}  // namespace
