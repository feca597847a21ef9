#pragma once
// A project made from a tool folder written from a table, connected to the repository and
// bound by the editor host, under a main window with an MDI area and a control bar. Diagram
// windows get recording controls.
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>

#include "head/main_window.h"
#include "main_test_kit/tool_fixture.h"
#include "support/recording_control.h"

namespace host {
class TMyMDIForm;
}

namespace host_testing {

class HostMainWindow final : public head::MainWindowAccess {
 public:
  HostMainWindow();
  QWidget* ownerWindow() override { return &window; }
  QStatusBar* mainStatusBar() override { return &statusBar; }
  QLabel* statusBarPanel(int32_t panel) override { return panel == 0 || panel == 1 ? &panels[panel] : nullptr; }
  QWidget* toolControlBar() override { return controlBar; }
  QWidget* leftPanel() override { return nullptr; }
  QMdiArea* mdiArea() override { return area; }
  const std::string& runtimePath() override { return runtime; }
  const std::string& repositoryPath() override { return repository; }
  const std::string& toolPath() override { return tool; }
  const std::string& projectName() override { return name; }
  WideString projectFontName() override { return u"Arial"; }
  int32_t projectFontCharset() override { return 186; }

  QMainWindow window;
  QStatusBar statusBar;
  QLabel panels[2];
  QWidget* controlBar = nullptr;
  QMdiArea* area = nullptr;
  std::string runtime;
  std::string repository;
  std::string tool;
  std::string name = "Demo";
};

class HostProjectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The tool definition the project is made from: a class diagram type with a diagram
  // "Classes", and a palette with a box and a line.
  virtual main_test_kit::ToolTable toolTable() const;

  static host::TMyMDIForm* open(int32_t diagram, int32_t context = 0);
  static RecordingControl& controlOf(host::TMyMDIForm* window);
  // A second diagram of the class diagram type.
  int32_t newDiagram(const std::string& caption);
  // Captions of the box texts shown so far.
  std::vector<std::string> boxCaptions() const;

  HostMainWindow main;
  main_test_kit::ToolObjects tool;
  int32_t classDiagramType = 0;
  int32_t classes = 0;
};

}  // namespace host_testing
