// Fork trees, arrow-key navigation between boxes, aligning and sizing the selected boxes and
// moving a box with the tree that hangs from it.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

GEFork* ForkAtStart(const GELine& line) {
  return line.StartBox && line.StartBox->IsFork() ? static_cast<GEFork*>(line.StartBox) : nullptr;
}

GEFork* ForkAtEnd(const GELine& line) {
  return line.EndBox && line.EndBox->IsFork() ? static_cast<GEFork*>(line.EndBox) : nullptr;
}

int64_t Square(int64_t v) { return v * v; }

// Whether v lies strictly inside the span of the fork point and its branches' end boxes.
bool WithinBranchSpan(const GEFork& fork, int32_t v, bool vertical) {
  int32_t low = vertical ? fork.Y : fork.X;
  int32_t high = low;
  for (const GELine* branch : fork.Branches()) {
    const GEGraphicalSymbol* end = branch->EndBox;
    if (!end) continue;
    low = std::min(low, vertical ? end->Y : end->X);
    high = std::max(high, vertical ? end->Y + end->Height : end->X + end->Width);
  }
  return low < v && v < high;
}

// The trees hanging from a moved box, moved along: each fork rooted on a moved box takes its
// root and branches, and the unmoved boxes its branches end on, which take their own trees.
// The boxes wait on a work list, so that a tree however deep costs no stack, and the forks
// rooted on a box are looked up in an index rather than through every fork for every box. A
// box moves once, so that a ring of forks ends.
class SubtreeMove {
 public:
  SubtreeMove(GEDiagram& diagram, int32_t dx, int32_t dy)
      : diagram_(diagram), window_(diagram.IsShown() ? &diagram.Host().Window() : nullptr), dx_(dx), dy_(dy) {}

  void From(GEBox& moved) {
    open_.push_back(&moved);
    while (!open_.empty()) {
      GEBox* box = open_.back();
      open_.pop_back();
      for (GEFork* fork : ForksRootedOn(*box)) MoveTree(*fork);
    }
  }

 private:
  void MoveTree(GEFork& fork) {
    GELine* root = fork.Root;
    if (fork.Selected || root->Selected) return;
    Move(*root);
    fork.MoveBy(dx_, dy_);
    for (GELine* branch : fork.Branches()) {
      GEGraphicalSymbol* end = branch->EndBox;
      if (branch->Selected || (end && end->Selected)) continue;
      Move(*branch);
      if (end && end->IsBox() && !(end->Flags & kChangedPosition)) {
        end->MoveBy(dx_, dy_);
        open_.push_back(static_cast<GEBox*>(end));
      }
    }
  }

  void Move(GELine& line) {
    if (window_) line.Invalidate(*window_);
    line.MoveBy(dx_, dy_);
  }

  // The first box's forks are looked for through every fork: most moves take no tree further.
  const std::vector<GEFork*>& ForksRootedOn(const GEBox& box) {
    if (++lookUps_ == 1) {
      for (const auto& fork : diagram_.Forks()) {
        if (fork->Root && fork->Root->StartBox == &box) firstForks_.push_back(fork.get());
      }
      return firstForks_;
    }
    if (lookUps_ == 2) Index();
    const auto found = forksRootedOn_.find(&box);
    return found == forksRootedOn_.end() ? none_ : found->second;
  }

  void Index() {
    forksRootedOn_.reserve(diagram_.Forks().size());
    for (const auto& fork : diagram_.Forks()) {
      if (fork->Root && fork->Root->StartBox) forksRootedOn_[fork->Root->StartBox].push_back(fork.get());
    }
  }

  GEDiagram& diagram_;
  RepaintSink* window_;
  const int32_t dx_, dy_;
  std::vector<GEBox*> open_;
  int32_t lookUps_ = 0;
  std::vector<GEFork*> firstForks_;
  std::unordered_map<const GEGraphicalSymbol*, std::vector<GEFork*>> forksRootedOn_;
  const std::vector<GEFork*> none_;
};

// Forks at most this far from a moved box's corner take it in.
constexpr int32_t kForkReach = 40;
constexpr int32_t kNoScore = 10000;

}  // namespace

GELine* GEDiagram::BranchForBox(const GEGraphicalSymbol* box, const GEGraphicalSymbol* parent) const {
  for (auto& line : lines_) {
    GEFork* fork = line->EndBox == box ? ForkAtStart(*line) : nullptr;
    if (!fork) continue;
    if (!parent || (fork->Root && fork->Root->StartBox == parent)) return line.get();
  }
  return nullptr;
}

GEFork* GEDiagram::ForkOfRoot(const GEGraphicalSymbol* box) const {
  for (auto& fork : forks_) {
    if (fork->Root && fork->Root->StartBox == box) return fork.get();
  }
  return nullptr;
}

GEFork* GEDiagram::ForkForPoint(const GEBox* box, int32_t dx, int32_t dy) const {
  if (GELine* branch = BranchForBox(box, nullptr)) {
    GEFork& fork = *ForkAtStart(*branch);
    const int64_t ex = box->X - fork.X, ey = box->Y - fork.Y;
    if (Square(ex) + Square(ey) + 10000 >= Square(ex + dx) + Square(ey + dy)) return &fork;
  }
  const int32_t px = box->X + dx, py = box->Y + dy;
  const GEFork* own = ForkOfRoot(box);
  for (auto& fork : forks_) {
    if (fork.get() == own) continue;
    const bool vertical = fork->GetType() != kForkHorizontal;
    const bool near = vertical ? std::abs(px - fork->X) <= kForkReach : std::abs(py - fork->Y) <= kForkReach;
    if (near && WithinBranchSpan(*fork, vertical ? py : px, vertical)) return fork.get();
  }
  return nullptr;
}

void GEDiagram::ActivateBestBox(int32_t rx, int32_t ry, bool vertical, int32_t sign) {
  GEBox* best = nullptr;
  int64_t bestScore = kNoScore;
  for (auto& box : boxes_) {
    const int32_t cx = box->X + box->Width / 2, cy = box->Y + box->Height / 2;
    const int64_t d = int64_t(sign) * (vertical ? int64_t(cy) - ry : int64_t(cx) - rx);
    if (d <= 0) continue;
    const int64_t score = d + 2 * std::abs(vertical ? int64_t(rx) - cx : int64_t(ry) - cy);
    if (score < bestScore) {
      bestScore = score;
      best = box.get();
    }
  }
  if (best) SetActiveSymbol(best);
}

void GEDiagram::ActivateNearestUp() {
  if (active_) return ActivateBestBox(active_->X, active_->Y, true, -1);
  ActivateBestBox(100, 50, true, -1);
}

void GEDiagram::ActivateNearestDown() {
  if (active_) return ActivateBestBox(active_->X, active_->Y + active_->Height, true, 1);
  ActivateBestBox(100, 50, true, 1);
}

void GEDiagram::ActivateNearestLeft() {
  if (!active_) return ActivateBestBox(100, 100, false, -1);
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
    if ((*it)->EndBox != active_) continue;
    GEFork* fork = ForkAtStart(**it);
    if (fork && fork->Root && fork->Root->StartBox) return SetActiveSymbol(fork->Root->StartBox);
  }
  ActivateBestBox(active_->X, active_->Y, false, -1);
}

void GEDiagram::ActivateNearestRight() {
  if (!active_) return ActivateBestBox(100, 100, false, 1);
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
    if ((*it)->StartBox != active_) continue;
    GEFork* fork = ForkAtEnd(**it);
    if (fork && !fork->Branches().empty() && fork->Branches().front()->EndBox) {
      return SetActiveSymbol(fork->Branches().front()->EndBox);
    }
  }
  ActivateBestBox(active_->X + active_->Width, active_->Y, false, 1);
}

namespace {

int32_t Chosen(int32_t mode, int32_t smallest, int32_t largest, int32_t own) {
  return mode == 0 ? smallest : mode == 1 ? largest : own;
}

// The reference coordinate of a box side: its start (0), centre (1) or end (2).
int32_t ReferenceOf(int32_t mode, int32_t start, int32_t length) {
  return mode == 1 ? start + length / 2 : mode == 2 ? start + length : start;
}

int32_t PlacedAt(int32_t mode, int32_t reference, int32_t own, int32_t length) {
  if (mode == 0) return reference;
  if (mode == 1) return reference - length / 2;
  if (mode == 2) return reference - length;
  return own;
}

}  // namespace

void GEDiagram::AlignAndSize(int32_t horizontal, int32_t vertical, int32_t widthMode, int32_t heightMode) {
  if (selectedBoxes_.size() < 2) return;
  GEBox& reference = *selectedBoxes_.front();
  std::vector<GEBox*> taking;
  for (GEBox* box : selectedBoxes_) {
    if (box->GetOwner() == reference.GetOwner()) taking.push_back(box);
  }
  auto [minW, maxW] = std::minmax_element(taking.begin(), taking.end(),
                                          [](GEBox* a, GEBox* b) { return a->Width < b->Width; });
  auto [minH, maxH] = std::minmax_element(taking.begin(), taking.end(),
                                          [](GEBox* a, GEBox* b) { return a->Height < b->Height; });
  const int32_t smallW = (*minW)->Width, largeW = (*maxW)->Width, smallH = (*minH)->Height, largeH = (*maxH)->Height;
  for (GEBox* box : taking) {
    const int32_t w = Chosen(widthMode, smallW, largeW, box->Width);
    const int32_t h = Chosen(heightMode, smallH, largeH, box->Height);
    if (w == box->Width && h == box->Height) continue;
    box->SetSize(w, h);
    box->ArrangeCompartments(*this);
  }
  const int32_t rx = ReferenceOf(horizontal, reference.X, reference.Width);
  const int32_t ry = ReferenceOf(vertical, reference.Y, reference.Height);
  for (GEBox* box : taking) {
    if (box == &reference) continue;
    box->SetPosition(PlacedAt(horizontal, rx, box->X, box->Width), PlacedAt(vertical, ry, box->Y, box->Height));
  }
  Refresh();
  SaveForUndo(ut_Reposition);
}

void GEDiagram::MoveBoxWithSubtree(GEBox* box, int32_t dx, int32_t dy) {
  // Without a move no box would be marked as moved, and a ring of forks would never end.
  if (dx == 0 && dy == 0) return;
  box->MoveBy(dx, dy);
  if (LayoutType == 1) return;
  SubtreeMove(*this, dx, dy).From(*box);
}
