/*
 * Deletes a diagram piece by piece and, between deletions, looks for pointers that outlived their
 * target. The check gathers the addresses of what the diagram still owns into sets, then looks up
 * the pointers that lines, forks, boxes and the selection hold. Each deletion goes through one
 * step that refreshes and checks again, so a failure aborts right after the deletion that led to
 * it.
 */
#include "diagram_take_apart.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"

namespace fuzzentry {

namespace {

// Only addresses are stored and compared, so a pointer to something already deleted can be looked
// up without being read through.
template <typename T>
void AddAll(std::unordered_set<const void*>& set, const std::vector<std::unique_ptr<T>>& list) {
  for (const auto& item : list) set.insert(item.get());
}

// The pins of the diagram's boxes and its own.
std::unordered_set<const void*> Pins(const GEDiagram& diagram) {
  std::unordered_set<const void*> pins;
  AddAll(pins, diagram.Pins());
  for (const auto& box : diagram.Boxes()) {
    for (int32_t i = 0; i < box->GetPinCount(); ++i) pins.insert(box->GetPin(i));
  }
  return pins;
}

std::unordered_set<const void*> LayoutObjects(const GDiagram& layout) {
  std::unordered_set<const void*> objects;
  for (int32_t i = 0; i < layout.all->Count(); ++i) objects.insert(layout.all->Get(i));
  return objects;
}

// The active symbol, which may be a pin or a free comment too, and every selected symbol.
bool ActiveAndSelectedAreThere(const GEDiagram& diagram, std::unordered_set<const void*> symbols,
                               const std::unordered_set<const void*>& pins) {
  // The set came by value, so the pins and free comments added here do not widen the caller's set
  // of boxes, lines and forks.
  symbols.insert(pins.begin(), pins.end());
  AddAll(symbols, diagram.FreeComments());
  const GEGraphicalSymbol* active = diagram.GetActiveSymbol();
  if (active && !symbols.count(active)) return false;
  for (const int32_t kind : {kClassBox, kClassLine, kClassFork, kClassFreeComment}) {
    for (int32_t i = 0; i < diagram.GetSelectedCount(kind); ++i) {
      if (!symbols.count(diagram.GetSelected(kind, i))) return false;
    }
  }
  return true;
}

// A line ends on a pin at the pin's box.
bool OnItsEndsBox(const GEPin* pin, const GEGraphicalSymbol* end) { return !pin || pin->GetOwner() == end; }

void Check(const GEDiagram& diagram) {
  if (NamesOnlyWhatIsThere(diagram)) return;
  std::fputs("a symbol or a layout object named that is gone, or a pin off its line end's box\n", stderr);
  std::abort();
}

// DeleteSymbol refuses the root of a fork with more branches than one: the next line is tried.
bool DeleteFirstLine(GEDiagram& diagram) {
  for (int32_t i = 0; i < diagram.GetLineCount(); ++i) {
    // Returns at the first success, because a deletion changes the list this index runs over; the
    // next call starts from 0 again.
    if (diagram.DeleteSymbol(diagram.GetLine(i))) return true;
  }
  return false;
}

bool DeleteFirstBox(GEDiagram& diagram) { return diagram.GetBoxCount() > 0 && diagram.DeleteSymbol(diagram.GetBox(0)); }

bool DeleteFirstFork(GEDiagram& diagram) {
  return diagram.GetForkCount() > 0 && diagram.DeleteFork(diagram.GetFork(0), false);
}

bool Step(GEDiagram& diagram, bool (*deletion)(GEDiagram&)) {
  // A failed deletion skips the refresh and the check and tells TakeApart that this kind made no
  // progress.
  if (!deletion(diagram)) return false;
  diagram.Refresh();
  Check(diagram);
  return true;
}

}  // namespace

bool NamesOnlyWhatIsThere(const GEDiagram& diagram) {
  std::unordered_set<const void*> symbols;
  AddAll(symbols, diagram.Boxes());
  AddAll(symbols, diagram.Lines());
  AddAll(symbols, diagram.Forks());
  const std::unordered_set<const void*> pins = Pins(diagram);
  const std::unordered_set<const void*> layout = LayoutObjects(*diagram.LayoutDiagram());
  auto held = [&](const std::unordered_set<const void*>& set, const void* object) {
    // Null counts as held: an end, pin, path or support may be unset.
    return !object || set.count(object) != 0;
  };
  for (const auto& line : diagram.Lines()) {
    if (!held(symbols, line->StartBox) || !held(symbols, line->EndBox)) return false;
    if (!held(pins, line->SPin) || !held(pins, line->EPin)) return false;
    // Must come after the pin lookup above: GetOwner reads through the pin, which has to be known
    // to exist first.
    if (!OnItsEndsBox(line->SPin, line->StartBox) || !OnItsEndsBox(line->EPin, line->EndBox)) return false;
    for (const void* object : {static_cast<const void*>(line->GetPath()), static_cast<const void*>(line->StartSupport),
                               static_cast<const void*>(line->EndSupport)}) {
      if (!held(layout, object)) return false;
    }
  }
  for (const auto& fork : diagram.Forks()) {
    if (!held(symbols, fork->Root) || !held(layout, fork->LayoutObject)) return false;
    for (const GELine* branch : fork->Branches()) {
      if (!held(symbols, branch)) return false;
    }
  }
  for (const auto& box : diagram.Boxes()) {
    if (!held(layout, box->LayoutObject)) return false;
  }
  return ActiveAndSelectedAreThere(diagram, symbols, pins) && diagram.LineEndIndexAgrees();
}

void TakeApart(GEDiagram& diagram, FirstDeleted first) {
  Check(diagram);
  Step(diagram, first == FirstDeleted::kLine ? DeleteFirstLine : DeleteFirstBox);
  for (bool any = true; any;) {
    any = false;
    // Step stands left of || so that it runs even when any is already true. The loop ends only
    // after a round in which all three kinds fail; a line refused in one round is tried again in
    // the next.
    for (auto deletion : {DeleteFirstBox, DeleteFirstLine, DeleteFirstFork}) any = Step(diagram, deletion) || any;
  }
}

}  // namespace fuzzentry
