#pragma once
// A connected project with the main window's tool folder and runtime folder pointing at the
// tests' own library folders.
#include <string>

#include "fake_main_window.h"

namespace head::testing {

// A folder of libraries built for the tests: "tool", "runtime", or one that holds none.
std::string testLibraryFolder(const char* name);
constexpr const char* kNoLibraries = "no-libraries";

// The project's metamodel is empty, as in a project just made by "New tool".
class EmptyProjectTest : public MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the project with that name; the test main library runs the name as its script.
  void openProject(const std::string& script);
};

// The project's metamodel holds the tool's command and event classes.
class ProjectTest : public EmptyProjectTest {
 protected:
  void SetUp() override;
};

}  // namespace head::testing
