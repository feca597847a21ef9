#pragma once
// A tool whose boxes, pins and lines are copied, cut and pasted through the pop-up items "Copy",
// "Cut" and "Paste". Every element a test makes is named by its `location` text, which its copies
// carry along, so that the clipboard and a diagram can be read as text.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/element_tool.h"

namespace main_testing {

// Box, Pin and Line, each type with a style; Limited allows one per diagram; Own is deleted by its own procedure; Foreign
// belongs to the diagram type of the second diagram "Other".
class ClipboardToolTest : public ElementToolTest {
 protected:
  main_test_kit::ToolTable toolTable() const override;
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  int32_t node(const std::string& name, const std::string& typeId = "Box", int32_t container = 0);
  int32_t port(const std::string& name, int32_t node);
  int32_t edge(const std::string& name, int32_t start, int32_t end);
  int32_t id(const std::string& name) const { return named.at(name); }

  // Boxes S and E and lines from S, the first ending on E and each other on the line made before
  // it, as a file, an import or a script makes them; the lines in the order made.
  std::vector<int32_t> chainOfLines(size_t lines);

  void select(const std::vector<std::string>& names) const;
  void selectElements(const std::vector<int32_t>& elements) const;
  void clearSelection() const;
  void makeCurrent(int32_t graphDiagram) const;
  // Picks the pop-up item through the library's entry; the chain is not walked.
  void pick(const std::string& caption) const;
  // The pop-up item's event, made without running the library.
  int32_t pickEvent(const std::string& caption) const;
  void copySelection() const;

  // "Node A", "Node I in F", "Port p on A", "Edge e A->B", in the clipboard's order.
  std::vector<std::string> clipboardContents() const;
  std::vector<std::string> contentsOf(int32_t graphDiagram) const;
  static std::string describe(int32_t element);
  // Copy or original links anywhere in the repository.
  static int32_t copyLinksLeft();

  int32_t collection = 0;
  int32_t clipboard = 0;
  int32_t other = 0;

 private:
  int32_t withName(int32_t element, const std::string& name, const std::string& typeId);
  std::map<std::string, int32_t> named;
};

}  // namespace main_testing
