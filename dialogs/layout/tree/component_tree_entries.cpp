// Building and destroying the caller's layout tree.
#include <new>

#include "formara/component_tree.h"
#include "tree/node_kinds.h"

using formara::layout::Kind;
using formara::layout::knownKind;

ComponentTreeNodeClass::ComponentTreeNodeClass(int32_t nodeKind) {
  kind = knownKind(nodeKind);
  const int32_t spacing = kind == Kind::Leaf ? 0 : 6;
  horizontalSpacing = spacing;
  verticalSpacing = spacing;
}

extern "C" {

ComponentTreeNodeClass* CreateComponentTreeNode(uint8_t kind) noexcept {
  return new (std::nothrow) ComponentTreeNodeClass(kind);
}

ComponentTreeNodeClass* CreateComponentTreeChildNode(ComponentTreeNodeClass* parent, uint8_t kind) noexcept {
  if (parent == nullptr) return nullptr;
  return AttachComponentTreeChildNode(parent, CreateComponentTreeNode(kind));
}

ComponentTreeNodeClass* AttachComponentTreeChildNode(ComponentTreeNodeClass* parent,
                                                     ComponentTreeNodeClass* child) noexcept {
  if (parent == nullptr || child == nullptr) return child;
  try {
    parent->children.push_back(child);
  } catch (...) {
    return child;
  }
  child->parent = parent;
  return child;
}

void DestroyComponentTreeNode(ComponentTreeNodeClass* node) noexcept { delete node; }

void DestroyComponentTreeNodeSubTrees(ComponentTreeNodeClass* node) noexcept {
  if (node == nullptr) return;
  while (!node->children.empty()) {
    DestroyComponentTree(node->children.front());
    node->children.pop_front();
  }
}

// Walks the subtree with a list of its own rather than by recursion, so that a tree of any
// depth is destroyed without exhausting the stack.
void DestroyComponentTree(ComponentTreeNodeClass* node) noexcept {
  if (node == nullptr) return;
  MyList<ComponentTreeNodeClass*> pending{node};
  while (!pending.empty()) {
    ComponentTreeNodeClass* current = pending.front();
    pending.pop_front();
    pending.splice(pending.begin(), current->children);
    delete current;
  }
}

}  // extern "C"
