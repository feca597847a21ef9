// The default tool's own road, as the editor host reports the user's actions: from a new
// project, the project diagram's pop-up opens the specification diagram; a "Diagram Type" box
// drawn there puts its diagram type on the project palette; saved, closed and reopened, box and
// palette entry are still there, and a double click on the box opens its diagram.
#include <algorithm>
#include <filesystem>

#include "diagram_types/default_tool_project.h"
#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Runs the host's steps in order and compares object ids across them, so the test has to keep the
// ids that it read before the project was closed.
class MainRoad : public main_testing::DefaultToolTest {
 protected:
  static std::vector<std::string> menuCaptions(int32_t menu) {
    std::vector<std::string> captions;
    for (int32_t item : partnersOf(menu, "popUpElement")) captions.push_back(attrOf(item, "caption"));
    return captions;
  }

  // Returns all matches rather than the first, so that a test can also notice a duplicate entry.
  static Ids paletteEntriesCaptioned(const std::string& caption) {
    Ids entries;
    const int32_t palette = firstPartner(typeById("GraphDiagramType", "projectDiagram"), "palette");
    for (int32_t entry : partnersOf(palette, "paletteElement")) {
      if (attrOf(entry, "caption") == caption) entries.push_back(entry);
    }
    return entries;
  }

  // A recorded call is its name and argument in one text, such as "VL_Trovi_OpenEditor 42". The
  // whole text is compared, so id 4 does not match a call for 42.
  static bool wasCalled(const std::string& call) {
    const auto calls = recordedCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  // The project is closed and saved before the repository is disconnected, and the folder must be
  // connected again before the project can be opened. A failed ASSERT leaves this method only, not
  // the test that called it.
  void saveCloseAndReopen() {
    VL_Mavo_CloseProject();
    SaveRequest(11);
    DisconnectRepository4();
    const std::filesystem::path folder = std::filesystem::current_path() / "Project";
    ASSERT_EQ(ConnectRepository4(platform::fromUtf8(folder.string()).c_str()), 1);
    // Cleared here so that the calls checked afterwards come from the reopening.
    head::testing::clearRecordedCalls();
    openProject("Demo");
  }
};

TEST_F(MainRoad, ADiagramTypeDrawnOnTheSpecificationDiagramIsOnThePaletteAfterReopening) {
  makeCurrent(project);
  // With nothing selected, the right click concerns the diagram itself.
  select(project, {});
  dispatchEvent("RClickEvent", {});
  const auto menus = queuedCommands();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].className, "PopUpCmd");
  const Texts captions = menuCaptions(firstPartner(menus[0].id, "popUpDiagram"));
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Specification Diagram"), captions.end());
  // The menu is read while its command is still queued; the chain is walked only after that.
  walkChain();

  ASSERT_NE(openSpecificationDiagram(), 0);
  const int32_t box = drawDiagramTypeBox();
  ASSERT_NE(box, 0);
  VL_Mavo_Continue();
  const int32_t diagram = firstPartner(box, "target");
  EXPECT_TRUE(wasCalled("VL_Trovi_AfterConfiguration " + std::to_string(diagram)))
      << "the host rebuilds the palettes of its windows";
  const Ids entries = paletteEntriesCaptioned("my new diagram");
  ASSERT_EQ(entries.size(), 1u);
  const int32_t seedType = firstPartner(entries[0], "elemType");
  EXPECT_EQ(attrOf(seedType, "id"), "NewDiagram");
  EXPECT_TRUE(ui().messages().empty());

  saveCloseAndReopen();
  EXPECT_TRUE(wasCalled("VL_Trovi_OpenEditor " + std::to_string(project)));
  // Objects keep their ids over saving and reopening, so those read earlier can be compared
  // directly.
  EXPECT_EQ(ObjectExists(box), 1);
  EXPECT_EQ(partnersOf(specification, "element"), Ids{box});
  EXPECT_EQ(firstPartner(box, "target"), diagram);
  EXPECT_EQ(paletteEntriesCaptioned("my new diagram"), entries);
  EXPECT_EQ(firstPartner(entries[0], "elemType"), seedType);

  removeEvents();
  // The earlier calls are dropped so that the editor call at the end can only come from this
  // double click.
  head::testing::clearRecordedCalls();
  makeCurrent(specification);
  dispatchEvent("L2ClickEvent", {{"element", box}});
  const auto opened = queuedCommands();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].className, "ActiveDgrCmd");
  EXPECT_EQ(opened[0].graphDiagram, diagram);
  VL_Mavo_Continue();
  EXPECT_TRUE(wasCalled("VL_Trovi_OpenEditor " + std::to_string(diagram)));
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
