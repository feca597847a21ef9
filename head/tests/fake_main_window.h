#pragma once
// A main window for the tests: plain widgets and members that a test changes between calls.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

#include "head/main_window.h"

namespace head::testing {

class FakeMainWindow final : public MainWindowAccess {
 public:
  FakeMainWindow() {
    for (QLabel* panel : panels) statusBar.addPermanentWidget(panel);
  }

  QWidget* ownerWindow() override { return &window; }
  QStatusBar* mainStatusBar() override { return &statusBar; }
  QLabel* statusBarPanel(int32_t index) override { return index == 0 || index == 1 ? panels[index] : nullptr; }
  QWidget* toolControlBar() override { return &controlBar; }
  QWidget* leftPanel() override { return currentLeftPanel; }
  const std::string& runtimePath() override {
    if (runtimeUnreadable) throw std::runtime_error("runtime folder unknown");
    return runtime;
  }
  const std::string& repositoryPath() override { return repository; }
  const std::string& toolPath() override { return tool; }
  const std::string& projectName() override { return name; }
  WideString projectFontName() override { return fontName; }
  int32_t projectFontCharset() override { return charset; }

  QWidget window;
  QStatusBar statusBar;
  QLabel* panels[2] = {new QLabel, new QLabel};  // owned by the status bar
  QWidget controlBar;
  QWidget firstLeftPanel;
  QWidget* currentLeftPanel = &firstLeftPanel;
  std::string runtime = "/opt/veltra/bin";
  std::string repository = "/home/user/Projects/Demo";
  std::string tool = "/opt/veltra/Tools/Demo";
  std::string name = "Demo";
  WideString fontName = u"Arial";
  int32_t charset = 186;
  bool runtimeUnreadable = false;
};

// Hands a fresh fake window to the head library for each test and withdraws it afterwards.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { setMainWindow(&main, qApp, QGuiApplication::primaryScreen()); }
  void TearDown() override { setMainWindow(nullptr, nullptr, nullptr); }

  FakeMainWindow main;
};

}  // namespace head::testing
