#pragma once
// The copy of the caller's tree that one layout run works on: group numbers filled in, Rows
// and Columns gathered under an inner box, and the solver variables of every node.
#include <cstdint>
#include <memory>
#include <vector>

#include "formara/component_tree.h"
#include "tree/node_kinds.h"

class ComponentTreeNodeWorkingClass : public ComponentTreeNodeClass {
 public:
  explicit ComponentTreeNodeWorkingClass(int32_t kind) : ComponentTreeNodeClass(kind) {}

  int32_t originXVar = 0, originYVar = 0;
  int32_t leftVar = 0, topVar = 0, rightVar = 0, bottomVar = 0;
  int32_t offsetX = 0, offsetY = 0;
  // The right and bottom of the content of a plain scroll box with a control, else -1.
  int32_t contentRightVar = -1, contentBottomVar = -1;
  int32_t contentWidth = 0, contentHeight = 0;
  bool wrapped = false;
  int32_t cellRow = 0, cellColumn = 0;
  // Set by a grid for the pass in which it gave this member its cell variables.
  bool gridCellAssigned = false;
  int32_t childMaxWidth = 9999, childMaxHeight = 9999;
};

namespace formara::layout {

using WorkingNode = ComponentTreeNodeWorkingClass;

// Iterates a working node's children as working nodes.
template <class Visit>
void forEachChild(const WorkingNode& node, Visit&& visit) {
  for (ComponentTreeNodeClass* c : node.children) visit(*static_cast<WorkingNode*>(c));
}

// Deeper trees are refused rather than risking the stack; no dialog nests anywhere near this.
inline constexpr int32_t kMaxTreeDepth = 1000;

// Owns every node of one run's working tree.
class WorkingTree {
 public:
  WorkingNode* root() const { return nodes_.empty() ? nullptr : nodes_.front().get(); }
  WorkingNode* create(int32_t kind);

 private:
  std::vector<std::unique_ptr<WorkingNode>> nodes_;
};

// Copies the caller's tree (never changing it) and normalises the copy. Throws LayoutFailure
// for a tree deeper than kMaxTreeDepth.
std::unique_ptr<WorkingTree> buildWorkingTree(const ComponentTreeNodeClass& root);

}  // namespace formara::layout
