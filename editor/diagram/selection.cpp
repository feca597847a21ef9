// The active symbol and the selection: never both at once.
#include <algorithm>
#include <climits>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

// Keeps one active symbol and four lists of selected symbols, each list mirrored by the Selected
// flag of its members. SetActiveSymbol empties the selection before it activates a symbol and
// raises that symbol to the end of its list, where it is painted last; Select drops the active
// symbol before it adds one. The class and rectangle selections work through these single steps
// and finish with ActivateSingleSelection, which turns a lone selected symbol into the active one.
// Changes are reported to the host through Ask.
template <typename T>
void GEDiagram::RaiseToTop(std::vector<std::unique_ptr<T>>& list, T* symbol) {
  const auto found = std::find_if(list.begin(), list.end(), [symbol](const auto& p) { return p.get() == symbol; });
  if (found == list.end()) return;
  const bool shown = IsShown();
  for (auto above = found + 1; above != list.end(); ++above) {
    T& other = **above;
    // Only siblings that lie above the symbol and overlap it change their look when it is raised,
    // so only those are repainted.
    if (shown && other.GetOwner() == symbol->GetOwner() &&
        other.Intersects(symbol->X, symbol->Y, symbol->X + symbol->Width, symbol->Y + symbol->Height)) {
      other.Invalidate(Host().Window());
    }
  }
  // Moves the symbol to the end and keeps the others in order: raising B in A, B, C, D gives A, C,
  // D, B. The objects stay where they are in memory, so plain pointers to them remain valid, but
  // iterators into the list do not keep their element.
  std::rotate(found, found + 1, list.end());
}

void GEDiagram::SetActiveSymbol(GEGraphicalSymbol* symbol) {
  const bool shown = IsShown();
  if (active_) {
    if (active_ == symbol) return;
    active_->Active = 0;
    if (shown) active_->InvalidateFrame(Host().Window());
  } else if (GetSelectionSize() > 0) {
    // The rectangle is worked out from the selected symbols, so it must be repainted before they
    // are cleared.
    InvalidateSelection();
    ClearSelection();
    if (!symbol && Host().OverviewOpen()) Host().RepaintOverview();
  }
  // Nothing was active and nothing becomes active: the host is told of no change.
  if (!active_ && !symbol) return;
  active_ = symbol;
  if (symbol) {
    symbol->Active = 1;
    if (symbol->IsBox()) {
      RaiseToTop(boxes_, static_cast<GEBox*>(symbol));
    } else if (symbol->IsLine()) {
      RaiseToTop(lines_, static_cast<GELine*>(symbol));
    } else if (symbol->IsFreeComment()) {
      RaiseToTop(freeComments_, static_cast<GEFreeComment*>(symbol));
    }
    if (shown) symbol->InvalidateFrame(Host().Window());
  }
  // Sent after active_ has changed, so a host that asks back sees the new state. An id of 0 stands
  // for no active symbol.
  Ask(cbt_SetActiveSymbol, 0, 0, symbol ? symbol->GetId() : 0);
  if (Host().OverviewOpen()) Host().RepaintOverview();
}

void GEDiagram::ActivateSingleSelection() {
  // Forks are not counted: a root line selected together with its fork still counts as one and
  // becomes active.
  if (selectedBoxes_.size() + selectedLines_.size() + selectedComments_.size() != 1) return;
  GEGraphicalSymbol* single = !selectedBoxes_.empty()   ? static_cast<GEGraphicalSymbol*>(selectedBoxes_[0])
                              : !selectedLines_.empty() ? static_cast<GEGraphicalSymbol*>(selectedLines_[0])
                                                        : selectedComments_[0];
  // This clears the selection lists, which is why the symbol is picked out of them first.
  SetActiveSymbol(single);
}

namespace {

template <typename T>
bool Toggle(std::vector<T*>& list, GEGraphicalSymbol* symbol) {
  // The cast is unchecked, so the caller must have tested the symbol's class.
  auto* typed = static_cast<T*>(symbol);
  const auto found = std::find(list.begin(), list.end(), typed);
  if (found != list.end()) {
    // Erasing keeps the order of the rest, which matters because AlignAndSize takes the first
    // selected box as its reference.
    list.erase(found);
    symbol->Selected = 0;
    return false;
  }
  list.push_back(typed);
  symbol->Selected = 1;
  return true;
}

}  // namespace

void GEDiagram::Select(GEGraphicalSymbol* symbol) {
  if (!symbol) return;
  if (active_) SetActiveSymbol(nullptr);
  // Avoids a second entry in the list, which a later toggle would remove only once. The host is
  // not told again.
  if (symbol->Selected) return;
  if (symbol->IsBox() || symbol->IsLine() || symbol->IsFork() || symbol->IsFreeComment()) {
    if (symbol->IsBox()) selectedBoxes_.push_back(static_cast<GEBox*>(symbol));
    if (symbol->IsLine()) selectedLines_.push_back(static_cast<GELine*>(symbol));
    if (symbol->IsFork()) selectedForks_.push_back(static_cast<GEFork*>(symbol));
    if (symbol->IsFreeComment()) selectedComments_.push_back(static_cast<GEFreeComment*>(symbol));
    symbol->Selected = 1;
  }
  Ask(cbt_SelectSymbol, 0, 0, symbol->GetId());
}

void GEDiagram::ToggleSelection(GEGraphicalSymbol* symbol) {
  if (!symbol) return;
  if (symbol->IsBox()) {
    Toggle(selectedBoxes_, symbol);
  } else if (symbol->IsFork()) {
    Toggle(selectedForks_, symbol);
  } else if (symbol->IsFreeComment()) {
    Toggle(selectedComments_, symbol);
  } else if (symbol->IsLine()) {
    auto* line = static_cast<GELine*>(symbol);
    // A line that ends on a fork takes the fork along, but the host hears only of the line.
    if (line->EndBox && line->EndBox->IsFork()) Toggle(selectedForks_, line->EndBox);
    Toggle(selectedLines_, symbol);
  }
  Ask(symbol->Selected ? cbt_SelectSymbol : cbt_UnselectSymbol, 0, 0, symbol->GetId());
}

void GEDiagram::SelectClass(int32_t classCode) {
  auto all = [this](auto& list) {
    // Select never reorders the diagram's lists, so the loop can run over them; activating a
    // symbol would, and therefore waits until all loops are done.
    for (auto& symbol : list) Select(symbol.get());
  };
  if (classCode == 0 || classCode == kClassBox) all(boxes_);
  if (classCode == 0 || classCode == kClassLine) all(lines_);
  if (classCode == 0 || classCode == kClassFork) all(forks_);
  if (classCode == 0 || classCode == kClassFreeComment) all(freeComments_);
  ActivateSingleSelection();
  // Does nothing if the single symbol was just activated, since the selection is empty by then.
  InvalidateSelection();
}

// Mode 0 wants symbols wholly inside. Mode 1 takes boxes and comments that are merely touched but
// still wants lines inside, and any other mode also takes lines that cross the rectangle. Symbols
// are toggled, so one that was already selected comes off.
void GEDiagram::SelectInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t mode) {
  auto meets = [&](const GEGraphicalObject& o) {
    return mode == 0 ? o.IsInside(left, top, right, bottom) : o.Intersects(left, top, right, bottom);
  };
  for (auto& box : boxes_) {
    if (meets(*box)) ToggleSelection(box.get());
  }
  for (auto& line : lines_) {
    const bool hit = mode == 0 || mode == 1 ? line->IsInside(left, top, right, bottom)
                                            : line->Crosses(left, top, right, bottom);
    if (hit) ToggleSelection(line.get());
  }
  for (auto& comment : freeComments_) {
    if (meets(*comment)) ToggleSelection(comment.get());
  }
  ActivateSingleSelection();
}

// Tells the host nothing; ClearSelection adds the message. The flags go first, because the lists
// are what leads to the flagged symbols.
void GEDiagram::ClearSelectionLists() {
  for (GEBox* box : selectedBoxes_) box->Selected = 0;
  for (GELine* line : selectedLines_) line->Selected = 0;
  for (GEFork* fork : selectedForks_) fork->Selected = 0;
  for (GEFreeComment* comment : selectedComments_) comment->Selected = 0;
  selectedBoxes_.clear();
  selectedLines_.clear();
  selectedForks_.clear();
  selectedComments_.clear();
}

void GEDiagram::ClearSelection() {
  ClearSelectionLists();
  Ask(cbt_UnselectSymbol, 0, 0, 0);
}

// The result tells whether the selection has an area, even when the diagram is not shown and
// nothing is repainted.
bool GEDiagram::InvalidateSelection() {
  GERect rect;
  if (!GetSelectionRect(rect)) return false;
  if (IsShown()) Host().Window().RepaintRect(rect, 5, true);
  return true;
}

int32_t GEDiagram::GetSelectedCount(int32_t classCode) const {
  switch (classCode) {
    case kClassBox: return int32_t(selectedBoxes_.size());
    case kClassLine: return int32_t(selectedLines_.size());
    case kClassFreeComment: return int32_t(selectedComments_.size());
    case kClassFork: return int32_t(selectedForks_.size());
    default:
      // Any other class code, 0 included, gives the total, whereas GetSelected returns null for
      // such a code.
      return int32_t(selectedBoxes_.size() + selectedLines_.size() + selectedComments_.size() +
                     selectedForks_.size());
  }
}

GEGraphicalSymbol* GEDiagram::GetSelected(int32_t classCode, int32_t index) const {
  auto at = [index](const auto& list) -> GEGraphicalSymbol* {
    return index >= 0 && index < int32_t(list.size()) ? list[index] : nullptr;
  };
  switch (classCode) {
    case kClassBox: return at(selectedBoxes_);
    case kClassLine: return at(selectedLines_);
    case kClassFreeComment: return at(selectedComments_);
    case kClassFork: return at(selectedForks_);
    default: return nullptr;
  }
}

bool GEDiagram::GetSelectionRect(GERect& rect) {
  rect = {INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
  for (GEBox* box : selectedBoxes_) box->AddToBounds(rect);
  // Goes through all lines and not just the selected ones, because a line with a selected end
  // counts too.
  for (auto& line : lines_) {
    if (line->Selected || line->EndsSelected()) line->AddToBounds(rect);
  }
  for (GEFork* fork : selectedForks_) fork->AddToBounds(rect);
  for (GEFreeComment* comment : selectedComments_) comment->AddToBounds(rect);
  // With nothing added the edges are still inverted and the test fails. It also fails for a
  // rectangle without height, such as top 80 and bottom 80.
  return rect.left < rect.right && rect.top < rect.bottom;
}
