#include "support/main_project.h"

#include <filesystem>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "platform/testing/open_files.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "support/engine_recorder.h"
#include "t7/session_entries.h"

namespace main_testing {

using t7::T7_Var_2;

void MainProjectTest::SetUp() {
  MainWindowTest::SetUp();
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  makeToolFolder(here / "Tool");
  main_test_kit::copyToolIntoProject(here / "Tool", here / "Project");
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Project").string()).c_str()), 1);
  main.tool = MAIN_TEST_MODULE_DIR;
  main.runtime = (here / "no-runtime-libraries").string();
  main.repository = (here / "Project").string();
}

void MainProjectTest::TearDown() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
  head::testing::editorHostScript() = {};
  MainWindowTest::TearDown();
}

void MainProjectTest::makeToolFolder(const std::filesystem::path& folder) const {
  main_test_kit::writeToolFolder(folder, toolTable());
}

void MainProjectTest::createProject(const std::string& name) {
  main.name = name;
  VL_Mavo_CreateProject();
}

void MainProjectTest::openProject(const std::string& name) {
  main.name = name;
  VL_Mavo_OpenProject();
}

void MainProjectTest::callMain() { VL_Mavo_CallTransformationMain(); }

void MainProjectTest::callLibMain() { platform::moduleFunction<void (*)()>(loadedMain(), "T7_LibMain")(); }

int32_t MainProjectTest::eventOf(const std::string& eventClass, const std::map<std::string, int32_t>& links) {
  const int32_t event = main_test_kit::createObject(eventClass);
  for (const auto& [role, partner] : links) {
    if (partner != 0) main_test_kit::link(eventClass, role, event, partner);
  }
  return event;
}

int32_t MainProjectTest::dispatchEvent(const std::string& eventClass, const std::map<std::string, int32_t>& links) {
  const int32_t event = eventOf(eventClass, links);
  callLibMain();
  return event;
}

void MainProjectTest::removeEvents() {
  for (int32_t event : main_test_kit::objectsOf("Event")) DeleteObjectHard(event);
}

T7_Var_2 MainProjectTest::cursorOn(const std::string& className, int32_t object) {
  T7_Var_2 cursor(className);
  if (object == 0 || !cursor.setFirstToRoot(className)) {
    cursor.setNull();
    return cursor;
  }
  while (cursor.getCurrentObjID() != object && cursor.next()) {
  }
  return cursor;
}

std::vector<std::string> MainProjectTest::boxTexts() {
  std::vector<std::string> texts;
  for (const auto& message : ui().messages()) texts.push_back(platform::toUtf8(message.text));
  return texts;
}

// Main stays loaded for the process: its trace is the file it holds open, wherever that lies.
std::string MainProjectTest::traceText() { return platform::testing::openFileText("T7_trace.txt"); }

void* MainProjectTest::loadedMain() { return platform::loadedModule("main.so"); }

void MainProjectTest::syncSessions() {
  const auto mainSession = platform::moduleFunction<int32_t (*)()>(loadedMain(), "T7Test_currentSession");
  const auto startMainSession = platform::moduleFunction<void (*)()>(loadedMain(), "T7_StartSession");
  startMainSession();
  while (mainSession() < T7_Var_2::currentSession()) startMainSession();
  while (T7_Var_2::currentSession() < mainSession()) T7_Var_2::beginSession();
}

void OpenedProjectTest::SetUp() {
  MainProjectTest::SetUp();
  openProject("Demo");
  removeEvents();
}

}  // namespace main_testing
