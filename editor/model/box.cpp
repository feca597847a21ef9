#include <algorithm>

#include "plano/boxes.h"
#include "plano/mem_stream.h"

namespace {

// The smallest pin record: empty texts, no picture, no compartments.
constexpr int64_t kShortestPinRecord = 76;

}  // namespace

GEBox::GEBox() : GEAbstractBox(kClassBox, 150, 25) {}

GEBox::~GEBox() {
  // The pins go while this box is whole: leaving their father reads its list of contained boxes.
  pins_.clear();
  // The contained boxes belong to the diagram; they must not reach back into this one.
  for (GEBox* child : contained_) child->SetOwner(nullptr);
}

namespace {

// Outside compartments stand where the layout library put them; inside ones lie relative to
// their symbol.
void MoveOutsideLabels(GEGraphicalSymbol& symbol, int32_t dx, int32_t dy) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    GECompartment& c = *symbol.GetCompartment(i);
    if (c.GetAdjustment() <= 0) continue;
    c.X += dx;
    c.Y += dy;
  }
}

}  // namespace

void GEBox::MoveBy(int32_t dx, int32_t dy) {
  GEAbstractBox::MoveBy(dx, dy);
  MoveOutsideLabels(*this, dx, dy);
  for (auto& pin : pins_) {
    pin->X += dx;
    pin->Y += dy;
    MoveOutsideLabels(*pin, dx, dy);
  }
}

// A box and the boxes inside it share their diagram: the change goes down on a work list however
// deep they nest, and stops at boxes that have it already.
void GEBox::TakeOwnersDiagram() {
  GEDiagram* const diagram = GetOwner() ? GetOwner()->FindDiagram() : nullptr;
  if (diagram == boxDiagram_) return;
  boxDiagram_ = diagram;
  std::vector<GEBox*> boxes(contained_.begin(), contained_.end());
  while (!boxes.empty()) {
    GEBox* box = boxes.back();
    boxes.pop_back();
    if (box->boxDiagram_ == diagram) continue;
    box->boxDiagram_ = diagram;
    boxes.insert(boxes.end(), box->contained_.begin(), box->contained_.end());
  }
}

// Two walks in step: down through the boxes inside this one, and up the chain of boxes around
// the object. Either answers alone, and the shorter ends first, so that a nesting costs its depth
// once whether it is linked outermost first (nothing inside the box yet) or innermost first
// (nothing around the father yet), where either walk alone would cost the square of the depth.
bool GEBox::Holds(const GEObject& object) const {
  std::vector<const GEBox*> inside(contained_.begin(), contained_.end());
  const GEObject* around = object.IsBox() ? object.GetOwner() : nullptr;
  for (;;) {
    if (inside.empty()) return false;
    const GEBox* box = inside.back();
    inside.pop_back();
    if (box == &object) return true;
    inside.insert(inside.end(), box->contained_.begin(), box->contained_.end());
    if (!around || !around->IsBox()) return false;
    if (around == this) return true;
    around = around->GetOwner();
  }
}

GEPin* GEBox::NewPin() {
  pins_.push_back(std::make_unique<GEPin>());
  pins_.back()->SetOwner(this);
  return pins_.back().get();
}

GEPin* GEBox::AdoptPin(std::unique_ptr<GEPin> pin) {
  pin->SetOwner(this);
  pins_.push_back(std::move(pin));
  return pins_.back().get();
}

GEPin* GEBox::AddPin(GEGraphicalObject* templ) {
  GEPin* pin = NewPin();
  pin->RegisterInSession();
  if (templ) {
    pin->CopyFrom(templ, true);
    pin->SetSize(templ->Width, templ->Height);
  }
  return pin;
}

GEPin* GEBox::GetPin(int32_t index) const {
  return index >= 0 && index < GetPinCount() ? pins_[index].get() : nullptr;
}

std::unique_ptr<GEPin> GEBox::TakePin(GEPin* pin) {
  const auto found = std::find_if(pins_.begin(), pins_.end(), [pin](const auto& p) { return p.get() == pin; });
  if (found == pins_.end()) return nullptr;
  std::unique_ptr<GEPin> taken = std::move(*found);
  pins_.erase(found);
  return taken;
}

void GEBox::SetAlignment(int32_t value) {
  if (value == alignment_) return;
  alignment_ = value;
  SetFlag(kChangedLayoutAttributes);
}

int32_t GEBox::RegionOf(const GEGraphicalObject& symbol) const {
  const int32_t x = symbol.X + symbol.Width / 2;
  const int32_t y = symbol.Y + symbol.Height / 2;
  const int32_t left = X, top = Y, right = X + Width, bottom = Y + Height;
  if (x < left) return y < top ? 16 : (y < bottom ? 1 : 64);
  if (x > right) return y < top ? 32 : (y < bottom ? 4 : 128);
  if (y < top) return 2;
  return y > bottom ? 8 : 0;
}

// Contained boxes follow their father, depth first, from a work list however deep they nest.
void GEBox::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  WriteOwnRecord(stream, counter);
  std::vector<GEBox*> boxes(contained_.rbegin(), contained_.rend());
  while (!boxes.empty()) {
    GEBox* box = boxes.back();
    boxes.pop_back();
    box->WriteOwnRecord(stream, counter);
    boxes.insert(boxes.end(), box->contained_.rbegin(), box->contained_.rend());
  }
}

void GEBox::WriteOwnRecord(TSingleMemStream& stream, int32_t& counter) {
  GEGraphicalSymbol::SaveToStream(stream, counter);
  GEObject* owner = GetOwner();
  FatherSaveIndex = owner && owner->IsBox() ? static_cast<GEBox*>(owner)->SaveIndex : 0;
  stream.WriteInt32(FatherSaveIndex);
  stream.WriteByte(uint8_t(alignment_));
  stream.WriteInt32(GetPinCount());
  for (int32_t i = 0; i < GetPinCount(); ++i) {
    pins_[i]->PinIndex = i + 1;
    pins_[i]->SaveToStream(stream, counter);
  }
}

bool GEBox::LoadFromStream(TSingleMemStream& stream) {
  int32_t pinCount = 0;
  if (!GEGraphicalSymbol::LoadFromStream(stream) || !stream.ReadInt32(FatherSaveIndex) ||
      !stream.ReadLowByte(alignment_) || !stream.ReadInt32(pinCount)) {
    return false;
  }
  if (pinCount < 0 || pinCount * kShortestPinRecord > stream.Remaining()) {
    stream.MarkBadData();
    return false;
  }
  pins_.clear();
  pins_.reserve(pinCount);
  for (int32_t i = 0; i < pinCount; ++i) {
    if (!NewPin()->LoadFromStream(stream)) return false;
  }
  return true;
}

void GEBox::AssignTo(GEObject& target) {
  GEGraphicalSymbol::AssignTo(target);
  auto& box = static_cast<GEBox&>(target);
  box.alignment_ = alignment_;
  for (auto& pin : pins_) pin->AssignTo(*box.AddPin(nullptr));
}

void GEBox::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  GEGraphicalSymbol::CopyStyleTo(target, withCompartments);
  static_cast<GEBox&>(target).alignment_ = alignment_;
}

void GEBox::AddToBounds(GERect& rect) {
  GEAbstractBox::AddToBounds(rect);
  for (auto& pin : pins_) pin->AddToBounds(rect);
}

void GEBox::Invalidate(RepaintSink& window) {
  GEGraphicalSymbol::Invalidate(window);
  for (auto& pin : pins_) pin->Invalidate(window);
}

GEFreeComment::GEFreeComment() : GEAbstractBox(kClassFreeComment, 150, 40) {}
