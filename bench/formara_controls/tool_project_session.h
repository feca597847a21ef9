#pragma once
// The offscreen toolkit and a project with the tool metamodel in a fresh temporary folder, which
// is also the current folder while the session lives, so that the engine's debug log lands there.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "empty_metamodel.h"
#include "metamodel/accessors.h"
#include "metamodel/registry.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "state/debug_log.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace formara_bench {

class Session {
 public:
  explicit Session(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() / name), previous_(std::filesystem::current_path()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char program[] = "formara_controls_bench";
    static char* argv[] = {program, nullptr};
    if (QApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc, argv);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Project");
    std::filesystem::current_path(folder_);
    std::ofstream(folder_ / "Project" / "metamodel.xml", std::ios::binary) << toolmm::kEmptyMetamodel;
    SetSoftwareRootForTesting(platform::fromUtf8(folder_.string()));
    ready_ = ConnectRepository4(platform::fromUtf8((folder_ / "Project").string()).c_str()) == 1 &&
             toolmm::buildInRepository(toolmm::toolMetamodel()).refused.empty();
    if (ready_) metamodel::initialize(false);
  }
  ~Session() {
    formara::writeDebugLines();  // into the session's folder, not the one it returns to
    SaveRequest(12);  // no question about the unsaved project
    DisconnectRepository4();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ready() const { return ready_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
  std::unique_ptr<QApplication> application_;
  bool ready_ = false;
};

inline bool skippedWithoutProject(const Session& session, benchmark::State& state) {
  if (!session.ready()) state.SkipWithError("no project with the tool metamodel");
  return !session.ready();
}

template <typename T>
T added(const metamodel::Class& container, T component) {
  container.asContainer().component().add(component.asComponent());
  return component;
}

}  // namespace formara_bench
