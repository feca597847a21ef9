// The property forms that the default tool describes, generated and filled on its own project:
// a seed's form on the project diagram and a domain box's on a diagram-type diagram.
#include "diagram_types/default_tool_project.h"

using main_test_kit::attrOf;
using main_test_kit::partnersOf;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;

// Calls the form procedures directly instead of sending events, so a form can be inspected without
// being shown.
class DefaultPropertyForms : public main_testing::DefaultToolTest {
 protected:
  // Works in two steps that cannot be swapped: the first generates the form from the element type
  // and returns a cursor whose current object is the form, the second fills that form from the
  // given element.
  int32_t filledForm(int32_t type, int32_t element) {
    const int32_t form =
        procedure<T7_Var_2 (*)(T7_Var_2)>("type__generate_property_diagram")(cursorOn("ElemType", type))
            .getCurrentObjID();
    procedure<void (*)(T7_Var_2, T7_Var_2)>("populate_d_form_from_presentationElement")(cursorOn("D#Form", form),
                                                                                        cursorOn("Element", element));
    return form;
  }
  void rename(int32_t compartment, const std::string& name) {
    procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(cursorOn("Compartment", compartment), name);
  }
  // The form's one row: its caption and its input field.
  static void expectOneInputRow(int32_t form, const std::string& caption, int32_t compartment,
                                const std::string& value) {
    // Expected tree: the form holds the row and the button box, and the row holds a caption part
    // and the input field. The sizes are asserted before parts[0] and row[1] are read.
    const Ids parts = partnersOf(form, "component");
    ASSERT_EQ(parts.size(), 2u) << "the row and the button box";
    const Ids row = partnersOf(parts[0], "component");
    ASSERT_EQ(row.size(), 2u);
    // The caption sits one level deeper, on the first component of row[0]; at(0) throws if that
    // part is empty.
    EXPECT_EQ(attrOf(partnersOf(row[0], "component").at(0), "caption"), caption);
    EXPECT_EQ(main_test_kit::classNameOf(row[1]), "D#InputField");
    EXPECT_EQ(attrOf(row[1], "text"), value);
    EXPECT_EQ(attrOf(row[1], "enabled"), "true");
    // The field is tied to the compartment it edits, and to no second field.
    EXPECT_EQ(partnersOf(compartment, "component"), Ids{row[1]});
    const Ids close = partnersOf(form, "defaultButton");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(attrOf(close[0], "caption"), "Close");
    EXPECT_EQ(attrOf(partnersOf(close[0], "eventHandler").at(0), "procedureName"), "ok_properties_test");
  }
};

// The value typed into the seed must reach the field, while the form's caption comes from the
// seed's type.
TEST_F(DefaultPropertyForms, ASeedsFormShowsItsName) {
  const int32_t box = drawDiagramTypeBox();
  walkChain();
  const int32_t seedType = firstPartner(box, "target_type");
  const int32_t seed = placeSeed(firstPartner(seedType, "paletteElement"));
  // Placing the seed queues its property form; the walk shows and closes it. The check below then
  // expects the form made here to be the seed's single one.
  walkChain();
  ASSERT_NE(seed, 0);
  rename(compartmentOf(seed, "Name"), "Orders");
  const int32_t form = filledForm(seedType, seed);
  EXPECT_EQ(attrOf(form, "caption"), "NewDiagram Properties");
  EXPECT_EQ(attrOf(form, "id"), "Test Property");
  EXPECT_EQ(partnersOf(seed, "form"), Ids{form});
  expectOneInputRow(form, "Name", compartmentOf(seed, "Name"), "Orders");
}

// The same path for a type that the tool itself supplies, with the box drawn on the new
// diagram-type diagram instead of the project diagram.
TEST_F(DefaultPropertyForms, ADomainBoxsFormShowsItsNameSpace) {
  const int32_t box = drawDiagramTypeBox();
  walkChain();
  const int32_t domainType = typeById("ElemType", "domain");
  const int32_t domain = drawBox(firstPartner(box, "target"), firstPartner(domainType, "paletteElement"));
  walkChain();
  ASSERT_NE(domain, 0);
  const int32_t nameSpace = compartmentOf(domain, "domain_namespace");
  // Without this stop, a missing compartment would send a 0 into rename.
  ASSERT_NE(nameSpace, 0);
  rename(nameSpace, "shop");
  const int32_t form = filledForm(domainType, domain);
  EXPECT_EQ(attrOf(form, "caption"), "domain Properties");
  EXPECT_EQ(attrOf(form, "id"), "Domain NameSpace");
  // The row shows "Domain NameSpace", while the compartment's type is found by the id
  // "domain_namespace"; the two texts are not interchangeable.
  expectOneInputRow(form, "Domain NameSpace", nameSpace, "shop");
}

}  // namespace
