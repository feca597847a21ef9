/*
 * Stores, copies, edits and places one label with its text, picture settings and optional font.
 * The setters do nothing for an equal value and otherwise raise change flags, which the owning
 * symbol reads when it arranges its compartments. Fonts are shared objects of the diagram, so a
 * compartment must be able to reach a diagram through its owner before it can be given one. For
 * labels on lines, the bits of adjustment_ choose the side of a segment or the end of the line.
 */
#include "darvik/objects.h"
#include "platform/muldiv.h"
#include "plano/diagram.h"
#include "plano/graphical.h"
#include "plano/mem_stream.h"
#include "plano/point_collection.h"
#include "model/store_differing.h"

GECompartment::GECompartment() : GEGraphicalObject(kClassCompartment) {}

void GECompartment::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  GEGraphicalObject::SaveToStream(stream, counter);
  stream.WriteWideString(text_);
  stream.WriteAnsiString(CachedLayoutText);
  // This byte says whether a font record follows. LoadFromStream reads the fields in the same
  // order, so the two must change together.
  stream.WriteByte(font_ ? 1 : 0);
  if (font_) font_->WriteToStream(stream);
  stream.WriteInt32(adjustment_);
  stream.WriteByte(uint8_t(alignment_));
  stream.WriteByte(LabelSide);
}

bool GECompartment::LoadFromStream(TSingleMemStream& stream) {
  uint8_t ownFont = 0;
  if (!GEGraphicalObject::LoadFromStream(stream) || !stream.ReadWideString(text_) ||
      !stream.ReadAnsiString(CachedLayoutText) || !stream.ReadByte(ownFont)) {
    return false;
  }
  // The local font serves only as a model: SetFontObject looks up or creates an equal one in the
  // diagram, so the local one may go at the end of the block.
  if (ownFont == 1) {
    GEFont font;
    if (!font.ReadFromStream(stream)) return false;
    SetFontObject(&font);
  }
  return stream.ReadInt32(adjustment_) && stream.ReadLowByte(alignment_) && stream.ReadByte(LabelSide);
}

void GECompartment::AssignTo(GEObject& target) {
  GEGraphicalObject::AssignTo(target);
  auto& copy = static_cast<GECompartment&>(target);
  copy.text_ = text_;
  copy.CachedLayoutText = CachedLayoutText;
  // The target takes the font through its own diagram, because a font belongs to the diagram that
  // lists it and may be purged there.
  if (!copy.font_ || !copy.font_->Equals(font_)) copy.SetFontObject(font_);
  copy.adjustment_ = adjustment_;
  copy.alignment_ = alignment_;
  copy.LabelSide = LabelSide;
}

void GECompartment::CopyStyleTo(GEGraphicalObject& target, bool) {
  auto& copy = static_cast<GECompartment&>(target);
  copy.name_ = name_;
  bool contentsChanged = StoreDiffering(copy.IsVisible, IsVisible);
  // The |= operator makes each StoreDiffering call run; with || the copying would stop at the
  // first difference.
  contentsChanged |= StoreDiffering(copy.Picture, Picture);
  contentsChanged |= StoreDiffering(copy.PicStyle, PicStyle);
  contentsChanged |= StoreDiffering(copy.PicPosition, PicPosition);
  copy.PicWidth = PicWidth;
  copy.PicHeight = PicHeight;
  copy.PicPositX = PicPositX;
  copy.PicPositY = PicPositY;
  GetShape().CopyStyleTo(copy.GetShape());
  if (!copy.font_ || !copy.font_->Equals(font_)) {
    copy.SetFontObject(font_);
    contentsChanged = true;
  }
  contentsChanged |= StoreDiffering(copy.alignment_, alignment_);
  if (contentsChanged) copy.SetFlag(kChangedContents);
  if (StoreDiffering(copy.adjustment_, adjustment_)) copy.SetFlag(kChangedAdjustment);
}

void GECompartment::Invalidate(RepaintSink& window) { window.RepaintRect(GetRect(), 3, true); }

void GECompartment::SetText(const WideString& text) {
  if (text == text_) return;
  text_ = text;
  SetFlag(kChangedContents);
  // The cached text was made for the old wording and would otherwise be saved beside the new one.
  CachedLayoutText.clear();
  if (GEDiagram* diagram = FindDiagram()) diagram->SetModified(true);
}

void GECompartment::SetAlignment(int32_t value) {
  if (value == alignment_) return;
  alignment_ = value;
  SetFlag(kChangedContents);
}

void GECompartment::SetAdjustment(int32_t value) {
  if (value == adjustment_) return;
  SetFlag(kChangedAdjustment);
  const bool onPin = GetOwner() && GetOwner()->IsPin();
  // On a pin, positive values other than 1 and 4 become 255: 8 is stored as 255, while 4, 0 and
  // negative values stay as given.
  adjustment_ = value > 0 && onPin && value != 1 && value != 4 ? 255 : value;
}

void GECompartment::SetFontObject(const GEFont* font) {
  if (!font) {
    font_ = nullptr;
    return;
  }
  GEDiagram* diagram = FindDiagram();
  // Without a diagram there is no font list to share from, and the compartment is left with no
  // font of its own.
  font_ = diagram ? diagram->FindOrCopyFont(*font) : nullptr;
}

void GECompartment::SetFontPixels(int32_t height, int32_t style, uint8_t charSet, uint32_t color,
                                  const WideString& faceName) {
  GEDiagram* diagram = FindDiagram();
  if (diagram) font_ = diagram->FindOrAddFont(height, style, charSet, color, faceName);
}

void GECompartment::SetFont(int32_t points, int32_t style, uint8_t charSet, uint32_t color,
                            const WideString& faceName) {
  // A point is 1/72 inch, so at 96 pixels per inch 12 points would become a height of -16.
  SetFontPixels(-platform::MulDiv(points, platform::kScreenPixelsPerInch, 72), style, charSet, color, faceName);
}

GERect GECompartment::GetRect() const {
  GERect rect{X, Y, X + Width, Y + Height};
  const auto* owner = dynamic_cast<const GEGraphicalObject*>(GetOwner());
  // Without a layout object the position is relative to the owner: X 4 in an owner at 100 gives a
  // left edge of 104. With one, X and Y are already absolute.
  if (!LayoutObject && owner) {
    rect.left += owner->X;
    rect.right += owner->X;
    rect.top += owner->Y;
    rect.bottom += owner->Y;
  }
  return rect;
}

bool GECompartment::HitTest(int32_t x, int32_t y) const {
  if (Width == 0) return false;
  const GERect r = GetRect();
  // The hit area is wider than the label by a few units at each side but not in height: for edges
  // at 100 and 150, x from 96 to 154 hits.
  return r.left < x + 5 && x - 5 < r.right && r.top <= y && y <= r.bottom;
}

GBaseLabel* GECompartment::GetLabel() const { return static_cast<GBaseLabel*>(LayoutObject); }

namespace {

enum LineLabelBit : int32_t { kAtStart = 1, kAtEnd = 2, kLeft = 4, kRight = 8, kCentredOnEnd = 32 };

}  // namespace

void GECompartment::SetSideFromSegment(int32_t dx, int32_t dy) {
  const bool right = adjustment_ & kRight;
  // The horizontal direction decides whenever there is one, even on a slanted segment. With dx 40
  // the side is 5 if kRight is set and 1 if not; a segment of no length keeps the old side.
  if (dx != 0) {
    LabelSide = right ? (dx < 0 ? 4 : 5) : (dx > 0 ? 1 : 0);
  } else if (dy != 0) {
    LabelSide = right ? (dy < 0 ? 7 : 6) : (dy < 0 ? 3 : 2);
  }
}

bool GECompartment::SnapToLineEnd(const PointCollection& points) {
  // Labels set to a side of the line are not snapped to its ends.
  if (adjustment_ & (kLeft | kRight)) return false;
  const int32_t n = points.Count();
  if (n < 2) return false;
  GPoint end, neighbour;
  if (adjustment_ & kAtStart) {
    end = points.At(0);
    neighbour = points.At(1);
  } else if (adjustment_ & kAtEnd) {
    end = points.At(n - 1);
    neighbour = points.At(n - 2);
  } else {
    return false;
  }
  const bool centred = adjustment_ & kCentredOnEnd;
  if (end.x == neighbour.x) {
    X = end.x - Width / 2;
    // Unless centred, the label stays on the side of the end where it already lies: with the end
    // at 100 and a height of 20, a Y of 90 becomes 80, and a Y of 105 becomes 100.
    Y = centred ? end.y - Height / 2 : (Y < end.y ? end.y - Height : end.y);
  } else if (end.y == neighbour.y) {
    Y = end.y - Height / 2;
    X = centred ? end.x - Width / 2 : (X < end.x ? end.x - Width : end.x);
  } else {
    // A slanted last segment gives no axis to align with, so the position stays untouched.
    return false;
  }
  return true;
}
