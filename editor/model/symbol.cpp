/*
 * Manages the list of compartments that a symbol owns: creating, copying, streaming, hit testing
 * and repainting them. AppendCompartment and AdoptCompartment set the owner before storing,
 * CreateCompartment also registers, and removals pass through DestroyCompartment so that a label
 * leaves the layout diagram first. Registration and label removal both find the diagram through
 * FindDiagram, so the owner links must be in place when they run.
 */
#include "darvik/diagram.h"
#include "plano/diagram.h"
#include "plano/graphical.h"
#include "plano/mem_stream.h"

namespace {

// The smallest compartment record: empty texts, no picture, no own font.
constexpr int64_t kShortestCompartmentRecord = 70;

}  // namespace

GEGraphicalSymbol::~GEGraphicalSymbol() {
  for (auto& compartment : compartments_) DestroyCompartment(compartment);
}

void GEGraphicalSymbol::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  GEGraphicalObject::SaveToStream(stream, counter);
  // The symbol takes its number before its compartments are written: with counter at 4 it becomes
  // 5, and anything the compartments take comes after.
  SaveIndex = ++counter;
  WriteCompartments(stream, counter);
}

bool GEGraphicalSymbol::LoadFromStream(TSingleMemStream& stream) {
  return GEGraphicalObject::LoadFromStream(stream) && ReadCompartments(stream);
}

void GEGraphicalSymbol::WriteCompartments(TSingleMemStream& stream, int32_t& counter) {
  stream.WriteInt32(GetCompartmentCount());
  for (auto& compartment : compartments_) compartment->SaveToStream(stream, counter);
}

bool GEGraphicalSymbol::ReadCompartments(TSingleMemStream& stream) {
  int32_t count = 0;
  if (!stream.ReadInt32(count)) return false;
  // Each record takes at least 70 bytes, so a count of 3 with 200 bytes left is rejected before
  // any compartment is made. The constant makes the product 64-bit, so a huge count cannot
  // overflow it.
  if (count < 0 || count * kShortestCompartmentRecord > stream.Remaining()) {
    stream.MarkBadData();
    return false;
  }
  // Loading replaces what the symbol had. Each record goes into an appended compartment that is
  // neither registered nor filled from a template.
  MatchCompartmentCount(0);
  for (int32_t i = 0; i < count; ++i) {
    if (!AppendCompartment()->LoadFromStream(stream)) return false;
  }
  return true;
}

void GEGraphicalSymbol::AssignTo(GEObject& target) {
  GEGraphicalObject::AssignTo(target);
  auto& symbol = static_cast<GEGraphicalSymbol&>(target);
  copyTarget_ = &symbol;
  // CreateCompartment adds to the target's list, so copies come after compartments it already has.
  for (auto& compartment : compartments_) compartment->AssignTo(*symbol.CreateCompartment(nullptr));
}

void GEGraphicalSymbol::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  CopyPictureAndShapeTo(target);
  if (!withCompartments) return;
  auto& symbol = static_cast<GEGraphicalSymbol&>(target);
  // The counts must agree before the loop, which pairs compartments by index.
  if (symbol.GetCompartmentCount() != GetCompartmentCount()) {
    symbol.MatchCompartmentCount(GetCompartmentCount());
    symbol.SetFlag(kChangedAppearance);
  }
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& copy = *symbol.compartments_[i];
    compartments_[i]->CopyStyleTo(copy, true);
    // Any flag on the copy, new or still pending, marks the symbol too.
    if (copy.Flags != 0) symbol.SetFlag(kChangedAppearance);
  }
}

void GEGraphicalSymbol::MatchCompartmentCount(int32_t count) {
  while (GetCompartmentCount() > count) {
    // DestroyCompartment only empties the pointer; the slot still has to be popped.
    DestroyCompartment(compartments_.back());
    compartments_.pop_back();
  }
  while (GetCompartmentCount() < count) CreateCompartment(nullptr);
  compartments_.shrink_to_fit();
}

GECompartment* GEGraphicalSymbol::GetCompartment(int32_t index) const {
  return index >= 0 && index < GetCompartmentCount() ? compartments_[index].get() : nullptr;
}

GECompartment* GEGraphicalSymbol::AppendCompartment() {
  auto compartment = std::make_unique<GECompartment>();
  compartment->SetOwner(this);
  compartments_.push_back(std::move(compartment));
  return compartments_.back().get();
}

GECompartment* GEGraphicalSymbol::AdoptCompartment(std::unique_ptr<GECompartment> compartment) {
  compartment->SetOwner(this);
  compartments_.push_back(std::move(compartment));
  return compartments_.back().get();
}

GECompartment* GEGraphicalSymbol::CreateCompartment(GECompartment* templ) {
  GECompartment* compartment = AppendCompartment();
  // Registration needs the owner that AppendCompartment has just set.
  compartment->RegisterInSession();
  compartment->CopyFrom(templ, true);
  return compartment;
}

void GEGraphicalSymbol::DestroyCompartment(std::unique_ptr<GECompartment>& compartment) {
  GEDiagram* diagram = FindDiagram();
  // The label is handed to DelLabel while the compartment it came from still exists, so this must
  // stay ahead of the reset.
  if (GBaseLabel* label = compartment->GetLabel(); label && diagram && diagram->LayoutDiagram()) {
    diagram->LayoutDiagram()->DelLabel(label);
  }
  compartment.reset();
}

int32_t GEGraphicalSymbol::RemoveCompartment(int32_t index) {
  if (!GetCompartment(index)) return 0;
  DestroyCompartment(compartments_[index]);
  compartments_.erase(compartments_.begin() + index);
  compartments_.shrink_to_fit();
  if (GEDiagram* diagram = FindDiagram()) diagram->SetModified(true);
  return 1;
}

int32_t GEGraphicalSymbol::CompartmentAt(int32_t x, int32_t y) const {
  // Where compartments overlap, the lowest index wins.
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    if (compartments_[i]->HitTest(x, y)) return i;
  }
  return -1;
}

void GEGraphicalSymbol::CountFontUses() {
  for (auto& compartment : compartments_) {
    if (GEFont* font = compartment->GetFont()) ++font->UseCount;
  }
}

void GEGraphicalSymbol::InvalidateLabels(RepaintSink& window) {
  for (auto& compartment : compartments_) {
    // Compartments with a LayoutObject may lie outside the symbol's bounds, so they are repainted
    // on their own.
    if (compartment->LayoutObject) compartment->Invalidate(window);
  }
}

void GEGraphicalSymbol::Invalidate(RepaintSink& window) {
  GERect bounds;
  GetBounds(bounds);
  const bool insideBox = GetOwner() && GetOwner()->IsBox();
  window.RepaintRect(bounds, 5, !insideBox);
  InvalidateLabels(window);
}

void GEGraphicalSymbol::InvalidateFrame(RepaintSink& window) {
  GERect bounds;
  GetBounds(bounds);
  window.RepaintRing(bounds, 5);
  InvalidateLabels(window);
}
