#pragma once
// Benchmarks on the repository's C interface: a project connected in a fresh temporary folder,
// and a main that gives the connection the Qt application its log window needs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "rounds/benchmark_rounds.h"

// Connects a project with an empty metamodel in the temporary folder of that name, emptied first.
inline void ConnectFreshProject(const char* folderName) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / folderName;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel>\n</RUV_Metamodel>\n";
  ConnectRepository4(platform::fromUtf8(folder.string()).c_str());
}

inline int RunBenchmarksWithLogWindow(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  RunBenchmarkRounds();
  benchmark::Shutdown();
  return 0;
}
