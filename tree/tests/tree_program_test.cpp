// The program's main window with the tree on its left panel, started on a project whose
// diagram types and diagrams the tree shows.
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "mainform/main_form.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "support/project_objects.h"
#include "support/tree_lines.h"
#include "tagtree/settings.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace vltree::testing {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kSaveMode = 11;

// The program lives in <test folder>/A/B; the settings name the project as the last one.
class TreeProgramTest : public ::testing::Test {
 protected:
  // With a test folder T, root is T and runtime is T/A/B. The projects go directly under T, beside
  // A, and the settings go into runtime.
  void SetUp() override {
    root = fs::current_path().string();
    runtime = root + "/A/B";
    fs::create_directories(runtime);
    SetSoftwareRootForTesting(platform::fromUtf8(root));
  }

  // The form is closed and destroyed before the software root is reset, so it never runs with the
  // changed root. It is null if the test ended before startOn built it.
  void TearDown() override {
    if (form) form->close();
    form.reset();
    SetSoftwareRootForTesting(u"");
  }

  // Writes a project to disk and leaves nothing connected, so that the form later opens it by
  // itself. The returned folder is what startOn stores as the last project.
  std::string makeProject(const std::string& name) {
    const std::string folder = root + "/" + name;
    fs::create_directories(folder);
    std::ofstream(folder + "/metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
    EXPECT_EQ(ConnectRepository4(platform::fromUtf8(folder).c_str()), 1);
    toolmm::buildInRepository(toolmm::toolMetamodel());
    const int32_t classType = addDiagramType(u"Class");
    addDiagram(classType, u"Orders");
    addDiagram(classType, u"Stock");
    addDiagramType(u"Activity");
    // Saving has to come before the disconnect, since the form reads the project afresh from its
    // folder.
    SaveRequest(kSaveMode);
    DisconnectRepository4();
    return folder;
  }

  // The settings are saved before the form is built and started, as StartUp is given no project
  // and has only the stored one to go by. The program path passed to the form lies in the same
  // folder as those settings.
  void startOn(const std::string& project) {
    tagtree::Settings settings;
    settings.setLastProject(project);
    ASSERT_TRUE(settings.save(runtime));
    form = std::make_unique<TVL_MainForm>(runtime + "/vl_mavo");
    form->StartUp();
    form->show();
  }

  const QTreeWidget& tree() {
    const auto* view = form->leftPanel()->findChild<QTreeWidget*>(QStringLiteral("ProjectTree"));
    if (!view) throw std::runtime_error("no project tree on the left panel");
    return *view;
  }

  std::string root;
  std::string runtime;
  std::unique_ptr<TVL_MainForm> form;
};

TEST_F(TreeProgramTest, ShowsTheOpenProjectOnTheLeftPanelUntilItCloses) {
  startOn(makeProject("Shop"));
  ASSERT_TRUE(form->projectOpen());
  EXPECT_TRUE(tree().isVisible());
  // Activity has no diagrams but still gets its node.
  EXPECT_EQ(nodeLines(tree()), (std::vector<std::string>{"PROJECT Shop", "  DIAGRAM TYPE Class", "    DIAGRAM Orders",
                                                         "    DIAGRAM Stock", "  DIAGRAM TYPE Activity"}));

  form->Closeproject1Click();

  EXPECT_FALSE(form->projectOpen());
  EXPECT_EQ(nodeLines(tree()), std::vector<std::string>{"No project open"});
}

}  // namespace
}  // namespace vltree::testing
