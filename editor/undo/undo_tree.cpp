/*
 * Keeps saved states in a tree held in parallel arrays, where a slot's parent link leads to the
 * state it was made from. Slot 0 stands for none, so usable slots run from 1 to capacity_ - 1. Add
 * hangs a new state under the current one and makes it current; the GoTo methods move current_ and
 * hand out the stored stream, which the tree goes on owning. Add makes no room itself: in a full
 * tree it returns 0 and changes nothing.
 */
#include "plano/undo_tree.h"

TUndoTree::TUndoTree(int32_t capacity)
    : capacity_(capacity), parent_(capacity, 0), undoType_(capacity, 0), state_(capacity) {}

// The root has no parent link, so it needs a test of its own.
bool TUndoTree::InUse(int32_t slot) const {
  return InRange(slot) && (slot == root_ || parent_[slot] != 0);
}

// Children rank by slot number, not by age: a new state in a reused low slot comes before an older
// sibling.
int32_t TUndoTree::FirstChildOf(int32_t slot) const {
  for (int32_t i = 1; i < capacity_; ++i) {
    if (parent_[i] == slot) return i;
  }
  return 0;
}

// A missing child is reported as capacity_, one past the last slot, not as 0.
int32_t TUndoTree::FirstChildOfRoot() const {
  const int32_t child = root_ ? FirstChildOf(root_) : 0;
  return child ? child : capacity_;
}

int32_t TUndoTree::FindFreeSlot() const {
  if (root_ == 0) return 1;
  for (int32_t i = 1; i < capacity_; ++i) {
    if (!InUse(i)) return i;
  }
  return 0;
}

// A slot counts as its own descendant, which is why MakeRoot and FreeSubtree include the slot they
// are given.
bool TUndoTree::DescendsFrom(int32_t slot, int32_t ancestor) const {
  // Parent links never form a cycle; the step limit only guards the walk.
  for (int32_t x = slot, steps = 0; x != 0 && steps < capacity_; x = parent_[x], ++steps) {
    if (x == ancestor) return true;
  }
  return false;
}

int32_t TUndoTree::NextRootOnCurrentPath() const {
  if (current_ == 0 || current_ == root_) return 0;
  int32_t x = current_;
  while (parent_[x] != root_ && parent_[x] != 0) x = parent_[x];
  return x;
}

int32_t TUndoTree::Add(std::unique_ptr<TSingleMemStream> state, int32_t undoType) {
  const int32_t slot = FindFreeSlot();
  if (slot == 0 || !state || state->Failed()) return 0;
  state_[slot] = std::move(state);
  undoType_[slot] = undoType;
  parent_[slot] = current_;
  if (root_ == 0) root_ = slot;
  current_ = slot;
  return slot;
}

int32_t TUndoTree::ReplaceCurrent(std::unique_ptr<TSingleMemStream> state) {
  if (!state || state->Failed()) return current_;
  if (current_ == 0) root_ = current_ = 1;
  state_[current_] = std::move(state);
  undoType_[current_] = 0;
  return current_;
}

// Leaves root_ and current_ alone, so a caller must not let either stay on a freed slot.
void TUndoTree::Free(int32_t slot) {
  parent_[slot] = 0;
  undoType_[slot] = 0;
  state_[slot].reset();
}

int32_t TUndoTree::MakeRoot(int32_t slot) {
  if (slot == root_ || !InUse(slot) || !DescendsFrom(current_, slot)) return 1;
  // The slots to keep are marked before any is freed, because Free cuts the parent links that
  // DescendsFrom walks.
  std::vector<bool> keep(capacity_, false);
  for (int32_t i = 1; i < capacity_; ++i) keep[i] = InUse(i) && DescendsFrom(i, slot);
  for (int32_t i = 1; i < capacity_; ++i) {
    if (!keep[i]) Free(i);
  }
  parent_[slot] = 0;
  root_ = slot;
  return 0;
}

void TUndoTree::FreeSubtree(int32_t slot) {
  std::vector<int32_t> doomed;
  for (int32_t i = 1; i < capacity_; ++i) {
    if (InUse(i) && DescendsFrom(i, slot)) doomed.push_back(i);
  }
  for (const int32_t i : doomed) Free(i);
}

int32_t TUndoTree::Drop(int32_t slot) {
  if (slot == current_ || !InUse(slot)) return 1;
  int32_t heir = parent_[slot];
  if (slot == root_) {
    // The root's heir is its child towards the current state, so that the states the diagram
    // goes back through stay one line of parents.
    const int32_t towardsCurrent = NextRootOnCurrentPath();
    heir = towardsCurrent != 0 ? towardsCurrent : FirstChildOf(slot);
    // Cleared before the loop below, or the heir would become its own parent. With root 1,
    // children 2 and 3 and current 3, dropping 1 makes 3 the root and 2 its child.
    parent_[heir] = 0;
    root_ = heir;
  }
  for (int32_t i = 1; i < capacity_; ++i) {
    if (parent_[i] == slot) parent_[i] = heir;
  }
  Free(slot);
  return 0;
}

// If the current state lies below the root, the root moves one step towards it and the old root's
// other branches go; otherwise the subtree of the root's first child goes.
void TUndoTree::DropOldest() {
  if (current_ == 0) return;
  if (current_ != root_) {
    MakeRoot(NextRootOnCurrentPath());
  } else if (const int32_t child = FirstChildOf(root_)) {
    FreeSubtree(child);
  }
}

TSingleMemStream* TUndoTree::GoToParent() {
  if (current_ == 0 || parent_[current_] == 0) return nullptr;
  current_ = parent_[current_];
  return state_[current_].get();
}

TSingleMemStream* TUndoTree::GoToFirstChild() {
  const int32_t child = current_ ? FirstChildOf(current_) : 0;
  if (child == 0) return nullptr;
  current_ = child;
  return state_[current_].get();
}

TSingleMemStream* TUndoTree::GoTo(int32_t slot) {
  if (!InUse(slot)) return nullptr;
  current_ = slot;
  return state_[current_].get();
}

int32_t TUndoTree::GetUndoType() const {
  if (current_ == 0 || parent_[current_] == 0) return 0;
  return undoType_[parent_[current_]];
}

int32_t TUndoTree::GetRedoType() const {
  const int32_t child = current_ ? FirstChildOf(current_) : 0;
  return child ? undoType_[child] : 0;
}
