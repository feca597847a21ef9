// The test procedure a tool names for a compartment: with its input "true" it replaces the
// element's "attr" compartments by two fixed ones.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/element_tool.h"

using main_test_kit::attrOf;

namespace {

class ForceTest : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {{"NodeType", "Box", "", {}, {}}};
    table.diagramTypes.push_back({"diagramTypeDiagram", ""});
    table.compartTypes = {{"Box", "Name", {}}, {"Box", "Attr", {{"caption", "attr"}}}};
  }

  // The box's compartments of the type, in order, and their values.
  std::vector<std::string> valuesOf(int32_t box, const std::string& compartTypeId) const {
    std::vector<std::string> values;
    for (int32_t compartment : main_test_kit::partnersOf(box, "compartment")) {
      if (attrOf(partnerOf(compartment, "compartType"), "id") == compartTypeId)
        values.push_back(attrOf(compartment, "value"));
    }
    return values;
  }

  void runForceTest(int32_t compartment) {
    // Looked up first, so that the cursor belongs to the session that main starts.
    const auto forceTest = procedure<void (*)(t7::T7_Var_2&)>("force_test");
    t7::T7_Var_2 cursor = cursorOn("Compartment", compartment);
    forceTest(cursor);
  }

  int32_t drawnBox() {
    runEvent("NewBoxEvent", {{"paletteBox", paletteItemOf("Box")}, {"node", 0}});
    return elementsOf("Box").front();
  }

  int32_t compartmentOfType(int32_t box, const std::string& compartTypeId) const {
    for (int32_t compartment : main_test_kit::partnersOf(box, "compartment")) {
      if (attrOf(partnerOf(compartment, "compartType"), "id") == compartTypeId) return compartment;
    }
    return 0;
  }
};

TEST_F(ForceTest, AnInputOfTrueReplacesTheAttrCompartmentsByTwo) {
  const int32_t box = drawnBox();
  ASSERT_EQ(valuesOf(box, "Attr").size(), 1u);
  const int32_t name = compartmentOfType(box, "Name");
  ASSERT_EQ(AddProperty(name, GetPropertyTypeIdByName(GetObjectTypeId(name), u"input"), u"true"), 1);
  runForceTest(name);
  EXPECT_EQ(valuesOf(box, "Attr"), (std::vector<std::string>{"name:String", "type:String"}));
  EXPECT_EQ(valuesOf(box, "Name").size(), 1u) << "other compartments stay";
}

TEST_F(ForceTest, AnyOtherInputChangesNothing) {
  const int32_t box = drawnBox();
  const std::vector<std::string> before = valuesOf(box, "Attr");
  runForceTest(compartmentOfType(box, "Name"));
  EXPECT_EQ(valuesOf(box, "Attr"), before);
}

}  // namespace
