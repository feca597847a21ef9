#pragma once
// A project opened through the head library with the test build of main, made from a tool whose
// boxes and lines carry three compartments each and whose boxes offer the pop-up items "Copy"
// and "Paste".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "main_bench_project.h"

namespace main_clipboard_bench {

class ClipboardProject : public main_bench::MainBenchProject {
 public:
  ClipboardProject();

  // Boxes and lines (line i from box i to box i + 1) on the project diagram, all selected.
  void drawAndSelect(int boxes, int lines);
  // On a new diagram of the project diagram type, made current, a chain of lines from one box,
  // the first ending on a second box and each other on the line made before it; the boxes and
  // lines are selected, the lines in the order made or last line first.
  void drawChainAndSelect(int lines, bool lastLineFirst);
  // Picks the pop-up item through the library's entry and walks the chain it queued.
  void pick(const std::string& caption);
  // A new empty diagram of the project diagram type, made current.
  int32_t newCurrentDiagram();
  // The diagram of the drawn boxes and lines made current again, after pastes into others.
  void makeDrawnCurrent() const { makeCurrent(diagram_); }

  int32_t diagram() const { return diagram_; }
  int32_t clipboard() const { return clipboard_; }

 private:
  void takeDiagramAndClipboard();
  // An element on the diagram, selected in its collection.
  int32_t element(const char* className, const std::string& typeId, int32_t index, int32_t onDiagram,
                  int32_t selection);
  void makeCurrent(int32_t graphDiagram) const;

  int32_t diagram_ = 0;
  int32_t diagramType_ = 0;
  int32_t collection_ = 0;
  int32_t clipboard_ = 0;
};

}  // namespace main_clipboard_bench
