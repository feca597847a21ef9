// Deleting symbols with the host's consent: each callback may refuse, and what was done before a
// refusal stays done.
#include <algorithm>

#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

template <typename T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* symbol) {
  const auto found = std::find_if(list.begin(), list.end(), [symbol](const auto& p) { return p.get() == symbol; });
  if (found == list.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*found);
  list.erase(found);
  return taken;
}

template <typename T>
void Drop(std::vector<T*>& list, const GEGraphicalSymbol* symbol) {
  list.erase(std::remove(list.begin(), list.end(), symbol), list.end());
}

bool EndsOn(const GELine& line, const GEGraphicalSymbol* symbol) {
  return line.StartBox == symbol || line.EndBox == symbol;
}

// Marks a symbol as on its way for the guard's life.
template <typename T>
class Marked {
 public:
  Marked(std::unordered_set<T*>& marks, T* symbol) : marks_(marks), symbol_(symbol) { marks_.insert(symbol); }
  ~Marked() { marks_.erase(symbol_); }
  Marked(const Marked&) = delete;
  Marked& operator=(const Marked&) = delete;

 private:
  std::unordered_set<T*>& marks_;
  T* symbol_;
};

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
  if (active_ == &symbol) {
    active_->Active = 0;
    active_ = nullptr;
  }
  ForgetLabels(symbol, layoutDiagram_);
  // A box's pins go with it; their labels would outlive their connectors.
  if (symbol.IsBox()) {
    auto& box = static_cast<GEBox&>(symbol);
    for (int32_t i = 0; i < box.GetPinCount(); ++i) ForgetLabels(*box.GetPin(i), layoutDiagram_);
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

int32_t GEDiagram::DeleteBox(GEBox* box, int32_t cascaded, bool quiet) {
  if (!quiet && !Ask(cbt_DeleteSymbol, cascaded, 0, box->GetId())) return 0;
  if (!DeleteLinesOn(box, quiet)) return 0;
  GEObject* father = box->GetOwner();
  const std::vector<GEBox*> contained = box->ContainedBoxes();
  for (auto child = contained.rbegin(); child != contained.rend(); ++child) {
    GEBox* inner = *child;
    const int32_t fatherId = father && father->IsBox() ? father->GetId() : 0;
    if (Ask(cbt_ChangeParent, box->GetId(), fatherId, inner->GetId())) {
      inner->LeaveFather();
      inner->SetFather(father);
      if (GNode* node = NodeOf(inner)) {
        Guarded("MoveNodeFather_D", [&] {
          layoutDiagram_->MoveNodeFather_D(node, inner->X + inner->Width / 2, inner->Y + inner->Height / 2,
                                           NodeOf(father));
        });
      }
      inner->SetFlag(kChangedPosition);
    } else if (!DeleteBox(inner, 1, false)) {
      return 0;
    }
  }
  const bool inBox = father && father->IsBox();
  if (inBox && !quiet && !Ask(cbt_DeleteInclusionWithChild, box->GetId(), father->GetId(), box->GetId())) return 0;
  // Asked before the box leaves its father, so that a refused box stays drawn inside it.
  if (!quiet && !Ask(cbt_DeleteSymbolJust, 1, 1, box->GetId())) return 0;
  box->LeaveFather();
  RepaintDeleted(*box);
  ForgetSymbol(*box);
  if (GNode* node = NodeOf(box)) {
    // Forks inside the box stay; their supports must not go with its node.
    for (auto& fork : forks_) {
      auto* support = static_cast<GSupport*>(fork->LayoutObject);
      if (support && support->father == node) {
        Guarded("SetSupportFather_D", [&] { layoutDiagram_->SetSupportFather_D(support, node->father); });
      }
    }
    Guarded("DelNode", [&] { layoutDiagram_->DelNode(node); });
  }
  box->LayoutObject = nullptr;
  for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->LayoutObject = nullptr;
  Take(boxes_, box);
  return 1;
}

int32_t GEDiagram::DeletePin(GEPin* pin, bool quiet) {
  if (!quiet && !Ask(cbt_DeleteSymbol, 0, 0, pin->GetId())) return 0;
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
  // A line of a ring whose own lines are going may end on this one.
  for (GELine* waiting : clearing_) {
    if (waiting->StartBox == line) waiting->StartBox = nullptr;
    if (waiting->EndBox == line) waiting->EndBox = nullptr;
  }
  Take(lines_, line);
}

// Lines that end on a symbol go before it: no line may be left ending on a deleted one.
int32_t GEDiagram::DeleteLinesOn(const GEGraphicalSymbol* symbol, bool quiet) {
  for (int32_t i = GetLineCount() - 1; i >= 0; --i) {
    i = std::min(i, GetLineCount() - 1);
    if (i < 0) break;
    GELine* other = lines_[i].get();
    if (EndsOn(*other, symbol) && !DeleteLineCascade(other, 1, quiet)) return 0;
  }
  return 1;
}

int32_t GEDiagram::ClearLinesOn(GELine* line, bool quiet) {
  const Marked<GELine> marked(clearing_, line);
  return DeleteLinesOn(line, quiet);
}

// A line reached again while its own lines go (a ring of lines, which no diagram should hold)
// is left to the deletion on its way: each line goes once and the cascade ends.
int32_t GEDiagram::DeleteLineCascade(GELine* line, int32_t cascaded, bool quiet) {
  if (clearing_.count(line)) return 1;
  if (!ClearLinesOn(line, quiet)) return 0;
  if (line->StartBox && line->StartBox->IsFork()) {
    auto* fork = static_cast<GEFork*>(line->StartBox);
    if (!DeleteLine(line, cascaded, quiet)) return 0;
    fork->RemoveBranch(line);
    return fork->Branches().empty() ? DeleteFork(fork, quiet) : 1;
  }
  if (line->EndBox && line->EndBox->IsFork()) {
    auto* fork = static_cast<GEFork*>(line->EndBox);
    if (!forksGoing_.count(fork)) return DeleteFork(fork, quiet);
    if (!DeleteLine(line, cascaded, quiet)) return 0;
    if (fork->Root == line) fork->Root = nullptr;
    return 1;
  }
  return DeleteLine(line, cascaded, quiet);
}

void GEDiagram::LeaveGoingFork(GELine& line, GEFork& fork, bool branch) {
  if (branch) {
    line.StartBox = nullptr;
    fork.RemoveBranch(&line);
  } else {
    line.EndBox = nullptr;
    if (fork.Root == &line) fork.Root = nullptr;
  }
}

int32_t GEDiagram::DeleteFork(GEFork* fork, bool quiet) {
  if (forksGoing_.count(fork)) return 1;
  const Marked<GEFork> marked(forksGoing_, fork);
  for (const bool branches : {true, false}) {
    for (int32_t i = GetLineCount() - 1; i >= 0; --i) {
      i = std::min(i, GetLineCount() - 1);
      if (i < 0) break;
      GELine* line = lines_[i].get();
      if ((branches ? line->StartBox : line->EndBox) != fork) continue;
      if (clearing_.count(line)) {
        LeaveGoingFork(*line, *fork, branches);
        continue;
      }
      if (!ClearLinesOn(line, quiet) || !DeleteLine(line, 1, quiet)) return 0;
      if (branches) fork->RemoveBranch(line);
      if (!branches && fork->Root == line) fork->Root = nullptr;
    }
  }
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
  return 1;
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
