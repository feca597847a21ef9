#include "main_bench_project.h"

#include <QApplication>
#include <QGuiApplication>
#include <stdexcept>

#include "head/lifecycle.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"

namespace main_bench {

MainBenchProject::MainBenchProject(const std::string& name, const main_test_kit::ToolTable& tool)
    : folder_(std::filesystem::temp_directory_path() /
              (name + "." + std::to_string(QCoreApplication::applicationPid()))),
      previous_(std::filesystem::current_path()) {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  std::filesystem::current_path(folder_);
  platform::setUiServices(&ui_);
  head::setMainWindow(&window_, qApp, QGuiApplication::primaryScreen());
  prepare([&] { open(tool); });
}

MainBenchProject::~MainBenchProject() {
  SaveRequest(12);  // no question about the unsaved project
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
  head::setMainWindow(nullptr, nullptr, nullptr);
  platform::setUiServices(nullptr);
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

// As the main library's tests open their project: a tool folder, a project copied from it, and
// the project opened by the head library with the test build of main.
void MainBenchProject::open(const main_test_kit::ToolTable& tool) {
  SetSoftwareRootForTesting(platform::fromUtf8(folder_.string()));
  main_test_kit::writeToolFolder(folder_ / "Tool", tool);
  main_test_kit::copyToolIntoProject(folder_ / "Tool", folder_ / "Project");
  if (ConnectRepository4(platform::fromUtf8((folder_ / "Project").string()).c_str()) != 1) {
    throw std::runtime_error("the project was not connected");
  }
  window_.tool = MAIN_TEST_MODULE_DIR;
  window_.runtime = (folder_ / "no-runtime-libraries").string();
  window_.repository = (folder_ / "Project").string();
  window_.name = "Demo";
  if (!VL_Mavo_OpenProject()) throw std::runtime_error("the project was not opened");
  for (int32_t event : main_test_kit::objectsOf("Event")) DeleteObjectHard(event);
}

}  // namespace main_bench
