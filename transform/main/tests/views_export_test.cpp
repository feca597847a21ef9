// The views written to "ExportResult.txt" and read back by the import: captions that hold
// quotes, ";" and line breaks come back as they were, and each compartment view finds its
// compartment type and styles again by their ids.
#include <fstream>
#include <sstream>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"

using main_test_kit::attrOf;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

using Texts = std::vector<std::string>;

class ViewsExport : public main_testing::ViewSwitchingToolTest {
 protected:
  void exportViews() { run("exportViews"); }
  void import() { procedure<void (*)(t7::T7_Var_2&)>("import")(*std::make_unique<t7::T7_Var_2>("Element")); }
  static std::string exported() {
    std::ifstream file("ExportResult.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // "<caption>: <compartment type id> <style id> <old style id>" per compartment view.
  static Texts described() {
    Texts lines;
    for (int32_t view : objectsOf("View")) {
      std::string line = attrOf(view, "caption") + ":";
      for (int32_t compartView : partnersOf(view, "compartView")) {
        for (const char* role : {"compartType", "compartStyle", "oldCompartStyle"}) {
          const auto partners = partnersOf(compartView, role);
          line += " " + (partners.empty() ? std::string("-") : attrOf(partners.front(), "id"));
        }
      }
      lines.push_back(line);
    }
    return lines;
  }
  // A style of the element style of "class", as the lookups of the script find it.
  int32_t classCompartStyle(const std::string& id) const {
    const int32_t style = newStyle("CompartStyle", id);
    link("ElemStyle", "compartStyle", elemStyleOf(type("class")), style);
    return style;
  }
};

TEST_F(ViewsExport, WithoutViewsTheFileHoldsTheFrame) {
  exportViews();
  EXPECT_EQ(exported(),
            "transformation ADD_METAMODEL_AND_DATA;\r\n\r\nmain procedure metamodel_and_data();\r\nbegin;\r\nend;\r\n"
            "\r\nendTransformation;\r\n");
}

TEST_F(ViewsExport, TwoViewsComeBackWithTheirCaptionsAndLinks) {
  const int32_t print = newView("Say \"hi\"; then\ngo on");
  const int32_t screen = newView("a;b \"c\"");
  const int32_t big = classCompartStyle("big");
  const int32_t kept = classCompartStyle("kept");
  const int32_t compartView = compartViewOf(print, "Name", big);
  link("CompartView", "oldCompartStyle", compartView, kept);
  compartViewOf(print, "Stereotype", 0);
  // A style no element style holds cannot be found again: its link is left out.
  compartViewOf(screen, "Name", newStyle("CompartStyle", "loose"));
  ASSERT_EQ(described(),
            (Texts{"Say \"hi\"; then\ngo on: Name big kept Stereotype - -", "a;b \"c\": Name loose -"}));
  exportViews();
  EXPECT_NE(exported().find(" setPointerF pp_2 = getCompartType(class,Name);"), std::string::npos) << exported();
  for (int32_t view : objectsOf("View")) DeleteObjectHard(view);
  ASSERT_TRUE(objectsOf("CompartView").empty());
  import();
  EXPECT_EQ(described(),
            (Texts{"Say \"hi\"; then\ngo on: Name big kept Stereotype - -", "a;b \"c\": Name - -"}));
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
