// Deleting symbols with the host's consent: each callback may refuse, and what was done before a
// refusal stays done.
#include <algorithm>
#include <iterator>

#include "darvik/diagram.h"
#include "diagram/deletion_cascade.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

// Symbols made last are the likeliest to go first, as the lines at the end of a chain do.
template <typename T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* symbol) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [symbol](const auto& p) { return p.get() == symbol; });
  if (found == list.rend()) return nullptr;
  std::unique_ptr<T> taken = std::move(*found);
  list.erase(std::next(found).base());
  return taken;
}

template <typename T>
void Drop(std::vector<T*>& list, const GEGraphicalSymbol* symbol) {
  list.erase(std::remove(list.begin(), list.end(), symbol), list.end());
}

GNode* NodeOf(const GEObject* object) {
  return object && object->IsBox() ? static_cast<GNode*>(static_cast<const GEBox*>(object)->LayoutObject) : nullptr;
}

void ForgetLabels(GEGraphicalSymbol& symbol, GDiagram* layout) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    GECompartment& c = *symbol.GetCompartment(i);
    if (GBaseLabel* label = c.GetLabel(); label && layout) layout->DelLabel(label);
    c.LayoutObject = nullptr;
  }
}

// The layout library hangs a support on the node under it: a fork's inside a box, and those of
// free line ends and of ends on lines that lie over it. They stay when the node goes, which would
// take them along with the paths of their lines.
void KeepSupports(GDiagram& layout, GNode& node) {
  const std::vector<GBaseNode*> sons = node.sons;
  for (GBaseNode* son : sons) {
    if (son->kind == ObjectKind::support) layout.SetSupportFather_D(static_cast<GSupport*>(son), node.father);
  }
}

}  // namespace

bool GEDiagram::Ask(int32_t code, int32_t mouseX, int32_t mouseY, int32_t symbolId) {
  return Host().FireCallback(code, mouseX, mouseY, symbolId);
}

void GEDiagram::LeaveSelection(GEGraphicalSymbol& symbol) {
  symbol.Selected = 0;
  if (symbol.IsBox()) Drop(selectedBoxes_, &symbol);
  if (symbol.IsLine()) Drop(selectedLines_, &symbol);
  if (symbol.IsFork()) Drop(selectedForks_, &symbol);
  if (symbol.IsFreeComment()) Drop(selectedComments_, &symbol);
}

void GEDiagram::ForgetSymbol(GEGraphicalSymbol& symbol) {
  modified_ = true;
  auto forget = [this](GEGraphicalSymbol& going) {
    if (active_ == &going) {
      active_->Active = 0;
      active_ = nullptr;
    }
    ForgetLabels(going, layoutDiagram_);
  };
  forget(symbol);
  // A box's pins go with it: neither their labels nor the active symbol may outlive them.
  if (symbol.IsBox()) {
    auto& box = static_cast<GEBox&>(symbol);
    for (int32_t i = 0; i < box.GetPinCount(); ++i) forget(*box.GetPin(i));
  }
}

void GEDiagram::RepaintDeleted(GEGraphicalSymbol& symbol) {
  if (!IsShown()) {
    if (symbol.Selected) LeaveSelection(symbol);
    return;
  }
  if (!symbol.Selected) {
    symbol.Invalidate(Host().Window());
    return;
  }
  if (!pendingRepaint_) pendingRepaint_ = GetSelectionRect(pendingRect_);
  LeaveSelection(symbol);
}

// A box on its way; the boxes it contains that are still to be handed to its father or deleted,
// the last first.
struct GEDiagram::BoxOnItsWay {
  GEBox* box;
  int32_t cascaded;
  bool quiet;
  GEObject* father = nullptr;
  std::vector<GEBox*> contained;
};

// A contained box that the host does not hand to the father goes before the box, with its own
// callbacks: the boxes wait on a list rather than in nested calls, so that boxes nested however
// deep cost no stack.
int32_t GEDiagram::DeleteBox(GEBox* box, int32_t cascaded, bool quiet) {
  std::vector<BoxOnItsWay> going;
  if (!BeginBoxDeletion(going.emplace_back(BoxOnItsWay{box, cascaded, quiet}))) return 0;
  while (!going.empty()) {
    if (GEBox* inner = HandContainedBoxes(going)) {
      if (!BeginBoxDeletion(going.emplace_back(BoxOnItsWay{inner, 1, false}))) return 0;
      continue;
    }
    if (!EndBoxDeletion(going.back())) return 0;
    going.pop_back();
  }
  return 1;
}

bool GEDiagram::BeginBoxDeletion(BoxOnItsWay& going) {
  GEBox* box = going.box;
  if (!going.quiet && !Ask(cbt_DeleteSymbol, going.cascaded, 0, box->GetId())) return false;
  // Lines that end on a symbol go before it: no line may be left ending on a deleted one.
  if (!DeletionCascade(*this, going.quiet).LinesOn(box)) return false;
  going.father = box->GetOwner();
  going.contained = box->ContainedBoxes();
  return true;
}

// The contained boxes of the last box on its way that the host hands to its father move there;
// answers the first it refuses. A father that is itself on its way (the box was refused to the
// father's own father, and goes first) is the box before it on the list; it takes them among the
// boxes it has still to hand on or delete: its layout node would otherwise take theirs along.
GEBox* GEDiagram::HandContainedBoxes(std::vector<BoxOnItsWay>& going) {
  BoxOnItsWay& last = going.back();
  GEObject* father = last.father;
  BoxOnItsWay* before = going.size() > 1 ? &going[going.size() - 2] : nullptr;
  BoxOnItsWay* fatherGoing = before && before->box == father ? before : nullptr;
  while (!last.contained.empty()) {
    GEBox* inner = last.contained.back();
    last.contained.pop_back();
    const int32_t fatherId = father && father->IsBox() ? father->GetId() : 0;
    if (!Ask(cbt_ChangeParent, last.box->GetId(), fatherId, inner->GetId())) return inner;
    inner->LeaveFather();
    inner->SetFather(father);
    HangNodeUnderFather(*inner);
    inner->SetFlag(kChangedPosition);
    if (fatherGoing) fatherGoing->contained.push_back(inner);
  }
  return nullptr;
}

void GEDiagram::HangNodeUnderFather(GEBox& box) {
  GNode* node = NodeOf(&box);
  if (!node || !layoutDiagram_) return;
  // The layout may take the node into its new father at once: the place the window shows the box
  // at, which the next refresh no longer knows, is painted anew.
  if (IsShown()) {
    const GRectangle shown = node->GetRect();
    Host().Window().RepaintRect({shown.x, shown.y, shown.x + shown.l, shown.y + shown.h}, 5, true);
  }
  Guarded("MoveNodeFather_D", [&] {
    layoutDiagram_->MoveNodeFather_D(node, box.X + box.Width / 2, box.Y + box.Height / 2, NodeOf(box.GetOwner()));
  });
}

bool GEDiagram::EndBoxDeletion(BoxOnItsWay& going) {
  GEBox* box = going.box;
  GEObject* father = going.father;
  const bool inBox = father && father->IsBox();
  if (inBox && !going.quiet && !Ask(cbt_DeleteInclusionWithChild, box->GetId(), father->GetId(), box->GetId())) {
    return false;
  }
  // Asked before the box leaves its father, so that a refused box stays drawn inside it.
  if (!going.quiet && !Ask(cbt_DeleteSymbolJust, 1, 1, box->GetId())) return false;
  box->LeaveFather();
  RepaintDeleted(*box);
  ForgetSymbol(*box);
  // A line that names one of the box's pins but ends elsewhere stays; the pins go with the box.
  for (int32_t i = 0; i < box->GetPinCount(); ++i) LinesLeavePin(box->GetPin(i));
  if (GNode* node = NodeOf(box)) {
    Guarded("SetSupportFather_D", [&] { KeepSupports(*layoutDiagram_, *node); });
    Guarded("DelNode", [&] { layoutDiagram_->DelNode(node); });
  }
  box->LayoutObject = nullptr;
  for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->LayoutObject = nullptr;
  Take(boxes_, box);
  return true;
}

int32_t GEDiagram::DeletePin(GEPin* pin, bool quiet) {
  if (!quiet && !Ask(cbt_DeleteSymbol, 0, 0, pin->GetId())) return 0;
  LinesLeavePin(pin);
  if (IsShown()) pin->Invalidate(Host().Window());
  GEObject* owner = pin->GetOwner();
  std::unique_ptr<GEPin> taken = owner && owner->IsBox() ? static_cast<GEBox*>(owner)->TakePin(pin) : Take(pins_, pin);
  ForgetSymbol(*pin);
  if (auto* connector = static_cast<GConnector*>(pin->LayoutObject)) {
    Guarded("delConnector_D", [&] { layoutDiagram_->delConnector_D(connector); });
  }
  pin->LayoutObject = nullptr;
  return 1;
}

void GEDiagram::LinesLeavePin(const GEPin* pin) {
  for (int32_t i = GetLineCount() - 1; i >= 0; --i) {
    GELine& line = *lines_[i];
    if (line.SPin == pin) {
      if (line.GetPath()) Guarded("setPathBeginConnector_D", [&] { layoutDiagram_->setPathBeginConnector_D(line.GetPath(), nullptr); });
      line.SPin = nullptr;
    }
    if (line.EPin == pin) {
      if (line.GetPath()) Guarded("setPathEndConnector_D", [&] { layoutDiagram_->setPathEndConnector_D(line.GetPath(), nullptr); });
      line.EPin = nullptr;
    }
  }
}

int32_t GEDiagram::DeleteFreeComment(GEFreeComment* comment) {
  if (!Ask(cbt_DeleteSymbol, 1, 1, comment->GetId())) return 0;
  RepaintDeleted(*comment);
  std::unique_ptr<GEFreeComment> taken = Take(freeComments_, comment);
  ForgetSymbol(*comment);
  return 1;
}

int32_t GEDiagram::DeleteLine(GELine* line, int32_t cascaded, bool quiet) {
  if (!quiet && !Ask(cbt_DeleteSymbol, cascaded, 1, line->GetId())) return 0;
  RepaintDeleted(*line);
  ForgetSymbol(*line);
  RemoveLine(line);
  return 1;
}

void GEDiagram::RemoveLine(GELine* line) {
  Guarded("DelPath", [&] {
    if (GPath* path = line->GetPath()) layoutDiagram_->DelPath(path);
    line->LayoutObject = nullptr;
    for (GSupport** support : {&line->StartSupport, &line->EndSupport}) {
      if (*support) layoutDiagram_->DelSupport(*support);
      *support = nullptr;
    }
  });
  // No fork may keep naming the line as its root or a branch.
  for (GEGraphicalSymbol* end : {line->StartBox, line->EndBox}) {
    if (!end || !end->IsFork()) continue;
    auto* fork = static_cast<GEFork*>(end);
    fork->RemoveBranch(line);
    if (fork->Root == line) fork->Root = nullptr;
  }
  // A line of a ring whose own lines are going may end on this one.
  if (!clearing_.empty()) {
    for (GELine* waiting : cascade_->LinesEndingOn(line)) {
      if (!clearing_.count(waiting)) continue;
      if (waiting->StartBox == line) waiting->SetStartBox(nullptr);
      if (waiting->EndBox == line) waiting->SetEndBox(nullptr);
    }
  }
  for (DeletionCascade* cascade = cascade_; cascade; cascade = cascade->Outer()) cascade->Forget(line);
  lineEnds_.Remove(*line);
  Take(lines_, line);
}

int32_t GEDiagram::DeleteLineCascade(GELine* line, int32_t cascaded, bool quiet) {
  return DeletionCascade(*this, quiet).Line(line, cascaded);
}

void GEDiagram::LeaveGoingFork(GELine& line, GEFork& fork, bool branch) {
  // The fork's support would take the line's path along: the end becomes a free one where the
  // fork stands.
  if (GPath* path = line.GetPath()) {
    Guarded("ChangePathEnds_D", [&] {
      GSupport* free = layoutDiagram_->AddSupportXY_D(fork.X, fork.Y, orientations::any, direction(1), direction(2));
      if (branch) {
        layoutDiagram_->ChangePathEnds_D(path, free, path->getEndNode());
        line.StartSupport = free;
      } else {
        layoutDiagram_->ChangePathEnds_D(path, path->getBeginNode(), free);
        line.EndSupport = free;
      }
    });
  }
  if (branch) {
    line.SetStartBox(nullptr);
    fork.RemoveBranch(&line);
  } else {
    line.SetEndBox(nullptr);
    if (fork.Root == &line) fork.Root = nullptr;
  }
}

int32_t GEDiagram::DeleteFork(GEFork* fork, bool quiet) { return DeletionCascade(*this, quiet).Fork(fork); }

void GEDiagram::RemoveFork(GEFork* fork) {
  modified_ = true;
  if (IsShown()) {
    GERect bounds;
    fork->GetBounds(bounds);
    Host().Window().RepaintRect(bounds, 5, true);
  }
  if (fork->Selected) LeaveSelection(*fork);
  if (active_ == fork) {
    fork->Active = 0;
    active_ = nullptr;
  }
  if (auto* support = static_cast<GSupport*>(fork->LayoutObject)) {
    Guarded("DelSupport", [&] { layoutDiagram_->DelSupport(support); });
  }
  fork->LayoutObject = nullptr;
  Take(forks_, fork);
}

int32_t GEDiagram::DeleteCompartment(GECompartment* compartment) {
  auto* owner = dynamic_cast<GEGraphicalSymbol*>(compartment->GetOwner());
  if (!owner) return 0;
  int32_t index = -1;
  for (int32_t i = 0; i < owner->GetCompartmentCount(); ++i) {
    if (owner->GetCompartment(i) == compartment) index = i;
  }
  if (index < 0) return 0;
  owner->RemoveCompartment(index);
  owner->ArrangeCompartments(*this);
  modified_ = true;
  return 1;
}

int32_t GEDiagram::DeleteSymbol(GEObject* symbol) {
  if (!symbol) return 0;
  if (symbol->IsBox()) return DeleteBox(static_cast<GEBox*>(symbol), 0, false);
  if (symbol->IsFreeComment()) return DeleteFreeComment(static_cast<GEFreeComment*>(symbol));
  if (symbol->IsPin()) return DeletePin(static_cast<GEPin*>(symbol), false);
  if (!symbol->IsLine()) {
    // Only a compartment is deleted by itself; a fork or a diagram given here is not.
    if (symbol->GetClassCode() != kClassCompartment) return 0;
    return DeleteCompartment(static_cast<GECompartment*>(symbol));
  }
  auto* line = static_cast<GELine*>(symbol);
  if (line->EndBox && line->EndBox->IsFork()) {
    const auto& branches = static_cast<GEFork*>(line->EndBox)->Branches();
    if (branches.size() > 1) return 0;
    if (branches.size() == 1) line = branches.front();
  }
  return DeleteLineCascade(line, 0, false);
}

void GEDiagram::DeleteSelection() {
  auto walk = [](auto& list, auto deleteOne) {
    for (size_t i = 0; i < list.size();) {
      auto* symbol = list[i];
      deleteOne(symbol);
      if (i < list.size() && list[i] == symbol) ++i;
    }
  };
  walk(selectedBoxes_, [this](GEBox* box) { DeleteBox(box, 0, false); });
  walk(selectedLines_, [this](GELine* line) {
    if (!(line->EndBox && line->EndBox->IsFork())) DeleteLineCascade(line, 0, false);
  });
  walk(selectedComments_, [this](GEFreeComment* comment) { DeleteFreeComment(comment); });
}
