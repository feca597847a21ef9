#pragma once
// The main window over the test's own folders: the program is taken to live in
// <test folder>/A/B, so the runtime folder is A/B and the tools are looked for in A/Tools,
// then A/B/Tools. The repository's log goes into the test folder.
#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainform/main_form.h"

namespace shell::testing {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new main window, shown and started as the program does.
  TVL_MainForm& startForm();
  // Closes the window as the user does (the project is closed first) and frees it.
  void closeForm();

  // A tool folder under A/Tools whose repository files hold the tool's command and event
  // classes and one object; answers its folder.
  std::string makeTool(const std::string& name);
  // A project folder holding a copy of the tool's repository files.
  std::string makeProjectFrom(const std::string& toolFolder, const std::string& name);

  // The menu item of that top menu; the test fails when there is none.
  QAction* menuItem(const char* menu, const char* item);
  std::vector<std::string> recentMenuItems();
  // Every time a project with changes is closed, the repository asks whether to save them.
  void expectSaveQuestion(bool save = false);

  std::string root;
  std::string runtime;
  std::string toolsFolder;
  std::unique_ptr<TVL_MainForm> form;
};

// Sets an edit's or combo box's text of the dialog by object name.
void setText(QDialog& dialog, const char* name, const std::string& text);
void click(QDialog& dialog, const char* name);
// Runs the steps on the next modal dialog; fails the test when no dialog came.
void onNextDialog(std::function<void(QDialog&)> steps);
void expectDialogShown();

// A folder of test libraries built beside the tests.
std::string testToolLibraries();

}  // namespace shell::testing
