#pragma once
// The saved states of one diagram, linked as a tree: an undo goes to the parent state, a redo
// to the first child, and the host can go to any state by its slot number.
#include <cstdint>
#include <memory>
#include <vector>

#include "plano/export.h"
#include "plano/mem_stream.h"

class PLANO_API TUndoTree {
 public:
  // Slots 1 to capacity - 1 hold states.
  explicit TUndoTree(int32_t capacity);

  int32_t GetCurrent() const { return current_; }
  int32_t GetRoot() const { return root_; }
  int32_t GetCapacity() const { return capacity_; }
  // Capacity when the root has no child.
  int32_t FirstChildOfRoot() const;
  // 0 when the tree is full.
  int32_t FindFreeSlot() const;
  // The root's child towards the current state: the slot that becomes the root when the
  // oldest state goes. 0 when the current state is the root (or there is none).
  int32_t NextRootOnCurrentPath() const;
  // Stores a state under the current one; 0 (state dropped) when full or the state is in error.
  int32_t Add(std::unique_ptr<TSingleMemStream> state, int32_t undoType);
  // Puts the state in the current slot (type 0); an empty tree takes it as slot 1.
  int32_t ReplaceCurrent(std::unique_ptr<TSingleMemStream> state);
  // Makes `slot` the oldest state and drops every state not descended from it. Changes nothing
  // (answering 1) when `slot` already is the root, is free or out of range, or its subtree
  // does not hold the current state; answers 0 when the tree was cut.
  int32_t MakeRoot(int32_t slot);
  // Drops the one state, its children hanging under its parent (a root's under the child that
  // becomes the root). Changes nothing (answering 1) for the current state, a free slot or one out
  // of range; answers 0 when the state went.
  int32_t Drop(int32_t slot);
  // Drops the root; when the current state is the root, drops the redo branch of its first
  // child instead. The current state is never dropped.
  void DropOldest();
  TSingleMemStream* GoToParent();
  TSingleMemStream* GoToFirstChild();
  // Null (and the current state unchanged) for a slot out of range or free.
  TSingleMemStream* GoTo(int32_t slot);
  int32_t GetUndoType() const;
  int32_t GetRedoType() const;
  bool InUse(int32_t slot) const;
  int32_t ParentOf(int32_t slot) const { return InRange(slot) ? parent_[slot] : 0; }

 private:
  bool InRange(int32_t slot) const { return slot >= 1 && slot < capacity_; }
  int32_t FirstChildOf(int32_t slot) const;
  bool DescendsFrom(int32_t slot, int32_t ancestor) const;
  void Free(int32_t slot);
  void FreeSubtree(int32_t slot);

  int32_t capacity_;
  int32_t root_ = 0;
  int32_t current_ = 0;
  std::vector<int32_t> parent_;
  std::vector<int32_t> undoType_;
  std::vector<std::unique_ptr<TSingleMemStream>> state_;
};
