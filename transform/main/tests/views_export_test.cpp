// The views written to "ExportResult.txt" and read back by the import, into the same project
// or into a second project of the tool: captions that hold quotes, ";" and line breaks come back
// as they were, and each compartment view finds its compartment type and styles again by their
// ids.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "head/lifecycle.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"

using main_test_kit::attrOf;
using main_test_kit::link;
using main_test_kit::objectsById;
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
  ui().answerMessage(platform::ButtonOk, u"Imported 5 objects from ");
  import();
  EXPECT_EQ(described(),
            (Texts{"Say \"hi\"; then\ngo on: Name big kept Stereotype - -", "a;b \"c\": Name - -"}));
  EXPECT_EQ(boxTexts().size(), 1u);
}

// The tool's element style of "class" holds the styles "big" and "kept", so that every project
// made from the tool has them.
class ViewsExchange : public ViewsExport {
 protected:
  void makeToolFolder(const std::filesystem::path& folder) const override {
    ViewsExport::makeToolFolder(folder);
    ASSERT_EQ(ConnectRepository4(platform::fromUtf8(folder.string()).c_str()), 1);
    const int32_t classStyle = partnersOf(objectsById("ElemType").at("class"), "elemStyle").at(0);
    for (const char* id : {"big", "kept"}) link("ElemStyle", "compartStyle", classStyle, newStyle("CompartStyle", id));
    SaveRequest(11);
    DisconnectRepository4();
  }

  static int32_t toolStyle(const std::string& id) { return objectsById("CompartStyle").at(id); }

  // The project closed, and a second one made from the same tool folder opened, as the user
  // does it.
  void openSecondProject() {
    VL_Mavo_CloseProject();
    SaveRequest(11);
    DisconnectRepository4();
    const std::filesystem::path here = std::filesystem::current_path();
    main_test_kit::copyToolIntoProject(here / "Tool", here / "Second");
    ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Second").string()).c_str()), 1);
    main.repository = (here / "Second").string();
    openProject("Demo");
  }
};

TEST_F(ViewsExchange, TwoViewsExportedComeBackInASecondProjectOfTheTool) {
  const int32_t print = newView("Say \"hi\"; then\ngo on");
  const int32_t screen = newView("a;b \"c\"\n;\"d\"");
  link("CompartView", "oldCompartStyle", compartViewOf(print, "Name", toolStyle("big")), toolStyle("kept"));
  compartViewOf(print, "Stereotype", 0);
  compartViewOf(screen, "Name", toolStyle("kept"));
  const Texts views{"Say \"hi\"; then\ngo on: Name big kept Stereotype - -", "a;b \"c\"\n;\"d\": Name kept -"};
  ASSERT_EQ(described(), views);
  exportViews();

  openSecondProject();
  ASSERT_TRUE(objectsOf("View").empty());
  ui().answerMessage(platform::ButtonOk, u"Imported 5 objects from ");
  import();
  EXPECT_EQ(described(), views);
  EXPECT_EQ(objectsOf("CompartView").size(), 3u);
  EXPECT_EQ(boxTexts().size(), 1u);
}

}  // namespace
