// Rewiring one end of a line. The layout-library path follows every change of the editor's
// line; a line whose path is not made yet gets it with its new ends at the next refresh.
#include "interaction/line_end_wiring.h"

#include <algorithm>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "diagram/mirror.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"

namespace {

// The layout library's free support: any orientation, in direction 1, out direction 2.
constexpr auto kFreeOrientation = orientations(2);
constexpr auto kFreeIn = direction(1);
constexpr auto kFreeOut = direction(2);

}  // namespace

LineEndWiring::LineEndWiring(GEDiagram& diagram, GELine& line, bool isStart)
    : layout_(diagram.LayoutDiagram()), line_(line), isStart_(isStart) {}

GEGraphicalSymbol* LineEndWiring::Symbol() const { return isStart_ ? line_.StartBox : line_.EndBox; }

GEPin* LineEndWiring::Pin() const { return isStart_ ? line_.SPin : line_.EPin; }

GEGraphicalSymbol* LineEndWiring::Current() const {
  if (GEPin* pin = Pin()) return pin;
  return Symbol();
}

GSupport*& LineEndWiring::Support() const { return isStart_ ? line_.StartSupport : line_.EndSupport; }

const GSupport* LineEndWiring::OtherSupport() const { return isStart_ ? line_.EndSupport : line_.StartSupport; }

bool LineEndWiring::IsFree() const { return Support() != nullptr; }

GPath* LineEndWiring::Path() const { return layout_ ? line_.GetPath() : nullptr; }

void LineEndWiring::SetPathEnd(void* node) {
  GPath* path = Path();
  if (!path || !node) return;
  auto* end = static_cast<GBaseNode*>(node);
  if (isStart_) {
    layout_->ChangePathEnds_D(path, end, path->getEndNode());
  } else {
    layout_->ChangePathEnds_D(path, path->getBeginNode(), end);
  }
}

void LineEndWiring::DeleteSupport() {
  GSupport*& support = Support();
  if (!support) return;
  // The path has left the support already, so deleting it takes no path with it.
  if (layout_) layout_->DelSupport(support);
  support = nullptr;
}

void LineEndWiring::ClearConnector() {
  GPath* path = Path();
  if (!path) return;
  isStart_ ? layout_->setPathBeginConnector_D(path, nullptr) : layout_->setPathEndConnector_D(path, nullptr);
}

void LineEndWiring::AttachNode(GEGraphicalSymbol& symbol) {
  if (!symbol.LayoutObject) DropPath();
  SetPathEnd(symbol.LayoutObject);
  DeleteSupport();
}

// A symbol not pushed yet has no node to take the path's end, and the support the path still
// ends on would take it along: the path goes first, with its labels, and the next refresh makes
// it anew between the line's ends.
void LineEndWiring::DropPath() {
  GPath* path = Path();
  if (!path) return;
  layout_->DelPath(path);
  line_.LayoutObject = nullptr;
  line_.SetFlag(kChangedPosition);
  for (int32_t i = 0; i < line_.GetCompartmentCount(); ++i) {
    GECompartment& c = *line_.GetCompartment(i);
    c.LayoutObject = nullptr;
    c.SetFlag(kChangedPosition);
  }
}

void LineEndWiring::AttachPin(GEPin& pin) {
  if (auto* box = dynamic_cast<GEGraphicalSymbol*>(pin.GetOwner())) AttachNode(*box);
  SetConnector(pin);
}

void LineEndWiring::SetConnector(GEPin& pin) {
  GPath* path = Path();
  auto* connector = static_cast<GConnector*>(pin.LayoutObject);
  if (!path || !connector) return;
  isStart_ ? layout_->setPathBeginConnector_D(path, connector) : layout_->setPathEndConnector_D(path, connector);
}

void LineEndWiring::NewSupport(const GPoint& at, GELine* associated) {
  if (!Path()) return;
  GSupport* old = Support();
  const GPoint place = ApartFromOtherEnd(OtherSupport(), at, layout_->GetDelta());
  GSupport* support = layout_->AddSupportXY_D(place.x, place.y, kFreeOrientation, kFreeIn, kFreeOut);
  SetPathEnd(support);
  if (old) layout_->DelSupport(old);
  Support() = support;
  Associate(associated);
}

void LineEndWiring::MoveSupport(const GPoint& to) {
  GSupport* support = Support();
  if (!support || !layout_) return;
  const GPoint place = ApartFromOtherEnd(OtherSupport(), to, layout_->GetDelta());
  layout_->MoveSupport_D(support, place.x, place.y);
}

void LineEndWiring::Associate(GELine* carrier) {
  if (GSupport* support = Support()) support->changeAssociation(carrier ? carrier->GetPath() : nullptr);
}

void LineEndWiring::LeaveFork() {
  GEGraphicalSymbol* symbol = Symbol();
  if (!symbol || !symbol->IsFork()) return;
  // The fork names the line no more, whichever list it was in.
  auto* fork = static_cast<GEFork*>(symbol);
  fork->RemoveBranch(&line_);
  if (fork->Root == &line_) fork->Root = nullptr;
}

void LineEndWiring::SetSymbol(GEGraphicalSymbol* symbol) {
  if (isStart_) {
    line_.SetStart(symbol);
  } else {
    line_.SetEnd(symbol);
  }
  if (!symbol || !symbol->IsFork() || !isStart_) return;
  auto* fork = static_cast<GEFork*>(symbol);
  if (std::find(fork->Branches().begin(), fork->Branches().end(), &line_) == fork->Branches().end()) fork->AddBranch(&line_);
}
