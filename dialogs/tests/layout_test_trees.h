#pragma once
// Building caller trees through the exported entries, and recording what DoLayout reports.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "formara/component_tree.h"

namespace formara::layout::testing {

struct TreeDeleter {
  void operator()(ComponentTreeNodeClass* node) const { DestroyComponentTree(node); }
};
using Tree = std::unique_ptr<ComponentTreeNodeClass, TreeDeleter>;

inline Tree makeRoot(int32_t kind) { return Tree(CreateComponentTreeNode(static_cast<uint8_t>(kind))); }

inline ComponentTreeNodeClass* addChild(ComponentTreeNodeClass* parent, int32_t kind) {
  return CreateComponentTreeChildNode(parent, static_cast<uint8_t>(kind));
}

// A distinct fake control per number; the engine never dereferences it.
inline QWidget* fakeControl(intptr_t n) { return reinterpret_cast<QWidget*>(n * 16); }

inline ComponentTreeNodeClass* addLeaf(ComponentTreeNodeClass* parent, intptr_t control, int32_t width,
                                       int32_t height) {
  ComponentTreeNodeClass* leaf = addChild(parent, ComponentTreeNodeKind::Leaf);
  leaf->control = fakeControl(control);
  leaf->minimumWidth = leaf->preferredWidth = width;
  leaf->minimumHeight = leaf->preferredHeight = height;
  return leaf;
}

struct Place {
  QWidget* control;
  int32_t left, top, width, height, contentWidth, contentHeight;
};

inline std::vector<Place>& recorded() {
  static std::vector<Place> places;
  return places;
}

inline void record(ComponentTreeNodeLayout* layout) {
  recorded().push_back(Place{layout->control, layout->left, layout->top, layout->width, layout->height,
                             layout->contentWidth, layout->contentHeight});
}

// Lays the tree out and answers DoLayout's result with the recorded places.
inline int32_t layOut(ComponentTreeNodeClass* root, int32_t width, int32_t height, std::vector<Place>& places) {
  recorded().clear();
  const int32_t result = DoLayout(root, width, height, record);
  places = recorded();
  return result;
}

// The lines of the debug log in the current folder.
inline std::vector<std::string> debugLog() {
  std::ifstream log("my_debug.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

}  // namespace formara::layout::testing
