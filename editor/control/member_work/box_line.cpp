// The members particular to boxes and their pins, to lines and to forks.
#include "control/lookup.h"
#include "control/member_work/window_members.h"
#include "plano/boxes.h"
#include "plano/lines.h"

// A diagram gets a pin of its own, a box gets one only while it belongs to a diagram, and every
// other owner answers 0 with nothing made. A templateId that does not name a pin is no error: it
// reaches CreatePin or AddPin as null.
int32_t GEWindowMembers::BoxCreatePin(int32_t id, int32_t templateId) {
  GEObject* owner = session_.FindObject(id);
  auto* templ = FindAs<GEPin>(session_, templateId);
  // The static_casts here and below check nothing themselves, so the kind test has to come before
  // each of them.
  if (owner && owner->IsDiagram()) return static_cast<GEDiagram*>(owner)->CreatePin(templ)->GetId();
  if (owner && owner->IsBox() && owner->FindDiagram()) return static_cast<GEBox*>(owner)->AddPin(templ)->GetId();
  return 0;
}

// Boxes are tried first, then diagrams, in the same order as BoxGetPin, so the count and the index
// speak of the same list.
int32_t GEWindowMembers::BoxGetPinCount(int32_t id) const {
  if (const auto* box = FindAs<GEBox>(session_, id)) return box->GetPinCount();
  const auto* diagram = FindAs<GEDiagram>(session_, id);
  return diagram ? int32_t(diagram->Pins().size()) : 0;
}

int32_t GEWindowMembers::BoxGetPin(int32_t id, int32_t index) const {
  const GEPin* pin = nullptr;
  if (const auto* box = FindAs<GEBox>(session_, id)) {
    // A box judges the index itself, and null from it becomes 0. A diagram's pins are reached by
    // plain subscript, so the bounds are tested here: with three pins, 0 to 2 give an identifier,
    // while -1 and 3 give 0.
    pin = box->GetPin(index);
  } else if (const auto* diagram = FindAs<GEDiagram>(session_, id);
             diagram && index >= 0 && index < int32_t(diagram->Pins().size())) {
    pin = diagram->Pins()[size_t(index)].get();
  }
  return pin ? pin->GetId() : 0;
}

void GEWindowMembers::PinSetProportional(int32_t id, float propX, float propY) {
  if (auto* pin = FindAs<GEPin>(session_, id)) pin->SetProportional(propX, propY);
}

int32_t GEWindowMembers::LineGetType(int32_t id) const {
  const auto* line = FindAs<GELine>(session_, id);
  return line ? line->GetLineType() : 0;
}

void GEWindowMembers::LineSetType(int32_t id, int32_t type) {
  if (auto* line = FindAs<GELine>(session_, id)) line->SetLineType(type);
}

int32_t GEWindowMembers::LineGetDirection(int32_t id) const {
  const auto* line = FindAs<GELine>(session_, id);
  return line ? line->GetDirection() : 0;
}

void GEWindowMembers::LineSetDirection(int32_t id, int32_t direction) {
  if (auto* line = FindAs<GELine>(session_, id)) line->SetDirection(direction);
}

int32_t GEWindowMembers::LineGetWeight(int32_t id) const {
  const auto* line = FindAs<GELine>(session_, id);
  return line ? line->GetWeight() : 0;
}

void GEWindowMembers::LineSetWeight(int32_t id, int32_t weight) {
  if (auto* line = FindAs<GELine>(session_, id)) line->SetWeight(weight);
}

namespace {


}  // namespace

// 0 stands both for an identifier that is no line and for a line whose start is null, since IdOf
// accepts null.
int32_t GEWindowMembers::LineGetStartBox(int32_t id) const {
  const auto* line = FindAs<GELine>(session_, id);
  return line ? IdOf(line->GetStart()) : 0;
}

int32_t GEWindowMembers::LineGetEndBox(int32_t id) const {
  const auto* line = FindAs<GELine>(session_, id);
  return line ? IdOf(line->GetEnd()) : 0;
}

// Both results are written on every path, so the caller never reads old values. They are
// independent: a line with a start but no start pin gives the box's identifier and pin 0.
void GEWindowMembers::LineGetStartPin(int32_t id, int32_t& box, int32_t& pin) const {
  const auto* line = FindAs<GELine>(session_, id);
  box = line ? IdOf(line->GetStart()) : 0;
  pin = line ? IdOf(line->GetStartPin()) : 0;
}

void GEWindowMembers::LineGetEndPin(int32_t id, int32_t& box, int32_t& pin) const {
  const auto* line = FindAs<GELine>(session_, id);
  box = line ? IdOf(line->GetEnd()) : 0;
  pin = line ? IdOf(line->GetEndPin()) : 0;
}

// Unknown identifiers and bad counts throw before the kind is looked at. A box with a valid count
// is therefore passed over silently, while the same box with count -1 throws.
void GEWindowMembers::LineSetPoints(int32_t id, int32_t count, const int32_t* xy) {
  GEObject* object = session_.FindObject(id);
  if (!object) throw LinePointsRefused("no symbol with this identifier");
  // The limit itself is accepted: 1048576 points pass and 1048577 are refused. A null xy is
  // allowed only with count 0.
  if (count < 0 || count > kMaxLinePoints || (count > 0 && !xy)) throw LinePointsRefused("invalid point count");
  if (!object->IsLine()) return;
  auto* line = static_cast<GELine*>(object);
  line->SetPoints(count, xy);
  // A line the layout routes already takes the points as its route at the next refresh, rather
  // than reading its former route back over them.
  if (line->GetPath()) line->SetFlag(kChangedPosition);
}

int32_t GEWindowMembers::ForkGetType(int32_t id) const {
  const auto* fork = FindAs<GEFork>(session_, id);
  return fork ? fork->GetType() : 0;
}

void GEWindowMembers::ForkSetType(int32_t id, int32_t type) {
  if (auto* fork = FindAs<GEFork>(session_, id)) fork->SetType(type);
}

// A fork without a root answers 0, as does an identifier that is no fork.
int32_t GEWindowMembers::ForkGetRoot(int32_t id) const {
  const auto* fork = FindAs<GEFork>(session_, id);
  return fork ? IdOf(fork->GetRoot()) : 0;
}
