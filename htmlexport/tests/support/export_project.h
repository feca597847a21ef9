#pragma once
// A project for the print and export tests, made from a tool folder and connected, under a
// main window the head library answers from, with the library's manager created and told of
// the opened project.
//
// Its contents: the types "Process" and a type with a hostile, non-ASCII caption; the diagrams
// "Main" and "Detail" of the first type and a hostile one of the second. In "Main" a box
// leading to "Detail" over `child_` holds a box leading to the hostile diagram over `target`;
// a third box holds a link spread over two lines to "notes.htm", a numbered link to "Detail"
// and links to hostile addresses; a line between the first and the third box carries a web
// link.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "head/main_window.h"
#include "platform/wide_string.h"

namespace pexo_testing {

class ExportMainWindow final : public head::MainWindowAccess {
 public:
  QWidget* ownerWindow() override { return nullptr; }
  QStatusBar* mainStatusBar() override { return nullptr; }
  QLabel* statusBarPanel(int32_t) override { return nullptr; }
  QWidget* toolControlBar() override { return nullptr; }
  QWidget* leftPanel() override { return nullptr; }
  const std::string& runtimePath() override { return runtime; }
  const std::string& repositoryPath() override { return repository; }
  const std::string& toolPath() override { return tool; }
  const std::string& projectName() override { return name; }
  // Read once each time the library binds a project.
  WideString projectFontName() override {
    ++fontReads;
    return u"Arial";
  }
  int32_t projectFontCharset() override { return 186; }

  std::string runtime;
  std::string repository;
  std::string tool;
  std::string name;
  int fontReads = 0;
};

// The hostile texts of the fixture.
extern const char kHostileTypeCaption[];
extern const char kHostileDiagramCaption[];

class ExportProjectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A node of the diagram at the place, with one compartment per text.
  int32_t node(int32_t diagram, int32_t x, int32_t y, int32_t w, int32_t h, const std::vector<std::string>& texts);
  int32_t edge(int32_t diagram, int32_t from, int32_t to, const std::string& text);

  ExportMainWindow main;
  int32_t process = 0, hostileType = 0;
  int32_t mainDiagram = 0, detail = 0, hostileDiagram = 0;
  int32_t outer = 0, inner = 0, linking = 0, line = 0;
};

}  // namespace pexo_testing
