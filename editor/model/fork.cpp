/*
 * Gives a fork, a symbol of fixed size, its stored type, its bounds, its hit test and its list of
 * branches; bounds and hits both come from X and Y alone, so Width and Height have no say in them.
 */
#include <algorithm>

#include "model/store_differing.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"

GEFork::GEFork() : GEGraphicalSymbol(kClassFork) {}

void GEFork::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  GEGraphicalSymbol::SaveToStream(stream, counter);
  stream.WriteInt32(forkType_);
}

bool GEFork::LoadFromStream(TSingleMemStream& stream) {
  // The type follows the base fields, as SaveToStream writes it, and is not read if they fail.
  return GEGraphicalSymbol::LoadFromStream(stream) && stream.ReadInt32(forkType_);
}

void GEFork::AssignTo(GEObject& target) {
  GEGraphicalSymbol::AssignTo(target);
  static_cast<GEFork&>(target).forkType_ = forkType_;
}

void GEFork::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  GEGraphicalSymbol::CopyStyleTo(target, withCompartments);
  // Only a new fork takes the template's orientation.
  if (target.Flags & kChangedContents) static_cast<GEFork&>(target).forkType_ = forkType_;
}

// A fork covers the square of 4 units around its point.
void GEFork::AddToBounds(GERect& rect) { rect = UnionOf(rect, {X - 4, Y - 4, X + 4, Y + 4}); }

// Replaces the rectangle, where AddToBounds widens it.
void GEFork::GetBounds(GERect& rect) { rect = {X - 4, Y - 4, X + 4, Y + 4}; }

void GEFork::SetType(int32_t type) {
  if (StoreDiffering(forkType_, type)) SetFlag(kChangedLayoutAttributes);
}

// Drops one entry at most and leaves the line itself alive; a line that is not listed is ignored.
void GEFork::RemoveBranch(GELine* line) {
  const auto found = std::find(branches_.begin(), branches_.end(), line);
  if (found != branches_.end()) branches_.erase(found);
}

// The edges count as hits: with X at 10, 6 and 14 are inside and 15 is not.
bool GEFork::HitTest(int32_t x, int32_t y) const { return X - 4 <= x && x <= X + 4 && Y - 4 <= y && y <= Y + 4; }
