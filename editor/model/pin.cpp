/*
 * Stores a pin's relative place and label alignment and works out which side it sits on. RX and RY
 * give the side, and LabelSideTowards combines that side with the centres of pin and symbol to
 * pick a label position.
 */
#include <cmath>

#include "plano/boxes.h"
#include "plano/mem_stream.h"

GEPin::GEPin() : GEAbstractBox(kClassPin, 10, 10) {}

void GEPin::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  // A pin takes no number from the counter: lines find it by its place on its box.
  GEGraphicalObject::SaveToStream(stream, counter);
  WriteCompartments(stream, counter);
  stream.WriteInt32(PinIndex);
  stream.WriteFloat(RX);
  stream.WriteFloat(RY);
  stream.WriteByte(uint8_t(alignment_));
}

bool GEPin::LoadFromStream(TSingleMemStream& stream) {
  return GEGraphicalObject::LoadFromStream(stream) && ReadCompartments(stream) && stream.ReadInt32(PinIndex) &&
         stream.ReadFloat(RX) && stream.ReadFloat(RY) && stream.ReadLowByte(alignment_);
}

// PinIndex is not copied, so the target keeps its own place number.
void GEPin::AssignTo(GEObject& target) {
  GEGraphicalSymbol::AssignTo(target);
  auto& pin = static_cast<GEPin&>(target);
  pin.RX = RX;
  pin.RY = RY;
  pin.alignment_ = alignment_;
}

void GEPin::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  GEGraphicalSymbol::CopyStyleTo(target, withCompartments);
  static_cast<GEPin&>(target).SetAlignment(alignment_);
}

void GEPin::SetProportional(float rx, float ry) {
  RX = rx;
  RY = ry;
  SetFlag(kChangedContents);
}

void GEPin::SetAlignment(int32_t value) {
  if (value == alignment_) return;
  alignment_ = value;
  SetFlag(kChangedLayoutAttributes);
}

int32_t GEPin::GetSide() const {
  if (std::fabs(RY) >= std::fabs(RX)) return RY > 0 ? 8 : 2;
  return RX > 0 ? 4 : 1;
}

// On sides 1 and 4 the heights of the centres decide, on 2 and 8 their horizontal places. A pin on
// side 4 at height 50 facing a symbol at 30 yields 1; equal centres yield 4.
int32_t GEPin::LabelSideTowards(const GEGraphicalObject& symbol) const {
  const int32_t px = X + Width / 2, py = Y + Height / 2;
  const int32_t sx = symbol.X + symbol.Width / 2, sy = symbol.Y + symbol.Height / 2;
  switch (GetSide()) {
    case 1: return py < sy ? 1 : 4;
    case 2: return sx < px ? 1 : 4;
    case 4: return sy < py ? 1 : 4;
    case 8: return px < sx ? 1 : 4;
    default: return 4;
  }
}
