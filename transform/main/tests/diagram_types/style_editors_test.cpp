// The style and stereotype editors on the default tool's own diagram-type diagram: a "Box"
// drawn there, then its pop-up item "Add ElemStyle", and a stereotype made of it through the
// "Stereotype Properties" dialog's OK.
#include "diagram_types/default_tool_project.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;

class DefaultToolStyleEditors : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override {
    DefaultToolTest::SetUp();
    const int32_t diagramTypeBox = drawDiagramTypeBox();
    walkChain();
    typeDiagram = firstPartner(diagramTypeBox, "target");
    box = drawBox(typeDiagram, firstPartner(typeById("ElemType", "box"), "paletteElement"));
    walkChain();
    ASSERT_NE(box, 0);
    defined = firstPartner(box, "target_type");
    ASSERT_NE(defined, 0);
    select(typeDiagram, {box});
    makeCurrent(typeDiagram);
  }

  // "Stereotype Properties" on the element, which is the active one, as a double click runs it.
  void openStereotypeProperties(int32_t element) {
    const auto open = procedure<void (*)(t7::T7_Var_2&)>("stereotype_BoxProperties");
    t7::T7_Var_2 clicked = cursorOn("Node", element);
    open(clicked);
  }
  // The item of the box's pop-up menu with the caption, picked.
  void pick(const std::string& caption) {
    for (int32_t item : partnersOf(firstPartner(typeById("ElemType", "box"), "popUpDiagram"), "popUpElement")) {
      if (attrOf(item, "caption") == caption) dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", item}});
    }
  }
  // The diagram's elements of the type with the id.
  Ids elementsOfType(const std::string& typeId) const {
    Ids found;
    for (int32_t element : elementsIn(typeDiagram)) {
      if (attrOf(firstPartner(element, "elemType"), "id") == typeId) found.push_back(element);
    }
    return found;
  }

  int32_t typeDiagram = 0;
  int32_t box = 0;
  int32_t defined = 0;
};

TEST_F(DefaultToolStyleEditors, AddElemStyleGivesTheBoxTypeAStyleThatKeepsABoxLook) {
  const size_t styles = partnersOf(defined, "elemStyle").size();
  pick("Add ElemStyle");
  const Ids styleBoxes = elementsOfType("elemStyle_type");
  ASSERT_EQ(styleBoxes.size(), 1u);
  ASSERT_EQ(elementsOfType("styleLine").size(), 1u);
  const int32_t style = firstPartner(styleBoxes[0], "elemStyle");
  const Ids typeStyles = partnersOf(defined, "elemStyle");
  ASSERT_EQ(typeStyles.size(), styles + 1);
  EXPECT_EQ(typeStyles.back(), style);
  EXPECT_EQ(classNameOf(style), "NodeStyle");
  setAttr(style, "width", "140");
  EXPECT_EQ(attrOf(style, "width"), "140") << "the size that the editor saves has its place";
  EXPECT_TRUE(ui().messages().empty());
}

// The pop-up hands its procedure the active element, as it does every item's.
TEST_F(DefaultToolStyleEditors, AddCompartStylesOpensTheCompartmentStyleFormOfTheBoxsType) {
  pick("Add CompartStyles");
  const Ids forms = objectsOf("D#Form");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(attrOf(forms[0], "caption"), "Compartment Style");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DefaultToolStyleEditors, OkOfStereotypePropertiesMakesTheStereotypeBoxAndLine) {
  openStereotypeProperties(box);
  const int32_t form = objectsOf("D#Form").at(0);
  const int32_t nameField = partnersOf(partnersOf(form, "component").at(0), "component").at(1);
  setAttr(nameField, "text", "Urgent");
  const int32_t okButton = partnersOf(partnersOf(form, "component").back(), "component").at(0);
  removeEvents();
  eventOf("D#Event", {{"source", okButton}});
  procedure<void (*)()>("new_StereoType")();
  const Ids stereotypes = partnersOf(defined, "stereoType");
  ASSERT_EQ(stereotypes.size(), 1u);
  EXPECT_EQ(attrOf(stereotypes[0], "id"), "Urgent");
  const Ids stereotypeBoxes = elementsOfType("stereotypeBox");
  ASSERT_EQ(stereotypeBoxes.size(), 1u);
  EXPECT_EQ(firstPartner(stereotypeBoxes[0], "target_type"), stereotypes[0]);
  const Ids lines = elementsOfType("stereotypeLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(firstPartner(lines[0], "start"), box);
  EXPECT_EQ(firstPartner(lines[0], "end"), stereotypeBoxes[0]);
  EXPECT_TRUE(ui().messages().empty());
}

// The default tool names the dialog as the stereotype box's double click, which hands the
// procedure the clicked element.
TEST_F(DefaultToolStyleEditors, ADoubleClickOnAStereotypeBoxShowsItsStereotype) {
  openStereotypeProperties(box);
  const int32_t form = objectsOf("D#Form").at(0);
  setAttr(partnersOf(partnersOf(form, "component").at(0), "component").at(1), "text", "Urgent");
  removeEvents();
  eventOf("D#Event", {{"source", partnersOf(partnersOf(form, "component").back(), "component").at(0)}});
  procedure<void (*)()>("new_StereoType")();
  const Ids stereotypeBoxes = elementsOfType("stereotypeBox");
  ASSERT_EQ(stereotypeBoxes.size(), 1u);
  select(typeDiagram, {stereotypeBoxes[0]});
  const Ids before = objectsOf("D#Form");
  dispatchEvent("L2ClickEvent", {{"element", stereotypeBoxes[0]}});
  const Ids after = objectsOf("D#Form");
  ASSERT_EQ(after.size(), before.size() + 1);
  const int32_t shown = after.back();
  EXPECT_EQ(attrOf(partnersOf(partnersOf(shown, "component").at(0), "component").at(1), "text"), "Urgent");
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
