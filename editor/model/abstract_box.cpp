#include <algorithm>

#include "model/box_margins.h"
#include "plano/boxes.h"
#include "plano/coordinate_range.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"

GEAbstractBox::GEAbstractBox(uint8_t classCode, int32_t width, int32_t height) : GEGraphicalSymbol(classCode) {
  Width = DW = width;
  Height = DH = height;
}

GEAbstractBox::~GEAbstractBox() { LeaveFather(); }

// A size or place beyond the coordinate range is cut at its edge: the box keeps its place when
// it grows, and its size when it moves.
void GEAbstractBox::SetSize(int32_t width, int32_t height) {
  if (width == Width && height == Height) return;
  Width = DW = SpanPartInCoordinateRange(std::max(width, 12), X);
  Height = DH = SpanPartInCoordinateRange(std::max(height, 12), Y);
  SetFlag(kChangedSize);
}

void GEAbstractBox::SetStoredSize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || (width == Width && height == Height)) return;
  Width = DW = SpanPartInCoordinateRange(width, X);
  Height = DH = SpanPartInCoordinateRange(height, Y);
  SetFlag(kChangedSize);
}

void GEAbstractBox::SetPosition(int32_t x, int32_t y) {
  if (x == X && y == Y) return;
  X = SpanPartInCoordinateRange(x, Width);
  Y = SpanPartInCoordinateRange(y, Height);
  SetFlag(kChangedPosition);
}

void GEAbstractBox::SetFather(GEObject* father) {
  SetOwner(father);
  SetFlag(kChangedFather);
  if (!father || !father->IsBox()) return;
  // Readers enter a box as they meet its father, and the after-load link passes over it again.
  auto& siblings = static_cast<GEBox*>(father)->contained_;
  if (std::find(siblings.begin(), siblings.end(), this) == siblings.end()) {
    siblings.push_back(static_cast<GEBox*>(this));
  }
}

void GEAbstractBox::LeaveFather() {
  GEObject* owner = GetOwner();
  if (!owner || !owner->IsBox()) return;
  auto& siblings = static_cast<GEBox*>(owner)->contained_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

void GEAbstractBox::ChangeFather(GEObject* father) {
  if (GetClassCode() != kClassBox) return;
  if (!father) father = FindDiagram();
  if (!father || !(father->IsBox() || father->IsDiagram())) return;
  // A box cannot go into itself or into a box it contains: its owner chain would never end. The
  // boxes inside it are looked through rather than the chain above the father, which is as long
  // as the nesting is deep.
  if (father == this || static_cast<const GEBox*>(this)->Holds(*father)) return;
  if (father == GetOwner()) return;
  LeaveFather();
  SetFather(father);
  if (GEDiagram* diagram = FindDiagram()) diagram->HangNodeUnderFather(static_cast<GEBox&>(*this));
}

int32_t GEAbstractBox::LeftMargin() const { return MarginsOf(GetShape().GetShapeCode(), Width, Height).left; }
int32_t GEAbstractBox::RightMargin() const { return MarginsOf(GetShape().GetShapeCode(), Width, Height).right; }
int32_t GEAbstractBox::TopMargin() const { return MarginsOf(GetShape().GetShapeCode(), Width, Height).top; }
int32_t GEAbstractBox::BottomMargin() const { return MarginsOf(GetShape().GetShapeCode(), Width, Height).bottom; }

namespace {

bool LiesInside(const GECompartment& c) { return c.IsVisible && c.GetAdjustment() <= 0; }

}  // namespace

int32_t GEAbstractBox::CompartmentsBottom() const {
  int32_t bottom = 2;
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    const GECompartment& c = *GetCompartment(i);
    if (LiesInside(c)) bottom = std::max(bottom, c.Y + c.Height);
  }
  return bottom + 2;
}

void GEAbstractBox::WidenCompartments(int32_t delta) {
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    if (GetCompartment(i)->Width != 0) GetCompartment(i)->Width += delta;
  }
}

void GEAbstractBox::AddToBounds(GERect& rect) {
  GEGraphicalObject::AddToBounds(rect);
  const int32_t style = GetShape().GetShapeStyle();
  if ((style & kStyle3D) && (style & kStyleShadow)) rect.right = std::max(rect.right, X + Width + 4);
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    const GECompartment& c = *GetCompartment(i);
    if (!c.LayoutObject) continue;
    rect = UnionOf(rect, c.GetRect());
  }
}

// What one pass over the inside compartments found.
struct GEAbstractBox::Arrangement {
  BoxMargins m;
  int32_t maxNeed = 0;      // the widest text
  int32_t lastWidened = -1;  // the last compartment that needed more than the room it had
  int32_t bottom = 0;       // below the last inside compartment
  int32_t needWidth = 0;
  int32_t needHeight = 0;
  bool textChanged = false;
  bool adjustmentChanged = false;
  bool grewWidth = false;
  bool grewHeight = false;
};

void GEAbstractBox::StackCompartments(TextLayout& layout, Arrangement& a) {
  int32_t avail = Width - a.m.left - a.m.right;
  a.bottom = a.m.top;
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& c = *GetCompartment(i);
    if (c.Flags != 0) SetFlag(kChangedAppearance);
    if (c.Flags & kChangedContents) a.textChanged = true;
    if (!c.IsVisible) continue;
    if (c.Flags & kChangedAdjustment) a.adjustmentChanged = true;
    if (c.GetAdjustment() > 0) {
      layout.LayOut(c, c.Width);
      continue;
    }
    const int32_t need = layout.LayOut(c, avail);
    c.X = a.m.left;
    c.Y = a.bottom;
    c.Width = std::max(avail, need);
    if (need > avail) a.lastWidened = i;
    a.bottom += c.Height;
    a.maxNeed = std::max(a.maxNeed, need);
    avail = std::max(avail, need);
  }
}

// The compartments laid out before the widest one wrapped in less room: they are laid out
// again in the full width and stacked anew.
void GEAbstractBox::RestackInWidestRoom(TextLayout& layout, Arrangement& a) {
  a.bottom = a.m.top;
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& c = *GetCompartment(i);
    if (!LiesInside(c)) continue;
    if (i < a.lastWidened) layout.LayOut(c, a.maxNeed);
    c.Y = a.bottom;
    c.Width = a.maxNeed;
    a.bottom += c.Height;
  }
}

void GEAbstractBox::LayOutInside(TextLayout& layout, Arrangement& a) {
  StackCompartments(layout, a);
  a.needWidth = a.m.left + a.maxNeed + a.m.right;
  if (Width < a.needWidth) {
    Width = a.needWidth;
    SetFlag(kChangedSize);
    a.grewWidth = true;
    RestackInWidestRoom(layout, a);
  } else if (a.needWidth < Width && a.textChanged) {
    a.needWidth = std::max(a.needWidth, DW);
    if (a.needWidth < Width) {
      for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
        if (LiesInside(*GetCompartment(i))) GetCompartment(i)->Width = a.needWidth - a.m.left - a.m.right;
      }
    }
  }
  a.needHeight = a.bottom + a.m.bottom;
  if (Height < a.needHeight) {
    Height = a.needHeight;
    SetFlag(kChangedSize);
    a.grewHeight = true;
  } else {
    a.needHeight = std::max(a.needHeight, DH);
  }
}

void GEAbstractBox::ArrangeCompartments(GEDiagram& diagram) {
  TextLayout* layout = diagram.Owner().GetTextLayout();
  if (!layout) return;
  Arrangement a{MarginsOf(GetShape().GetShapeCode(), Width, Height)};
  LayOutInside(*layout, a);
  if (NeverShrinks() || !a.textChanged) return;
  if (a.needWidth < Width) {
    Width = a.needWidth;
    SetFlag(kChangedSize);
  }
  if (a.needHeight < Height) {
    Height = a.needHeight;
    SetFlag(kChangedSize);
  }
}

bool GEAbstractBox::CompartmentsArranged(GEDiagram& diagram) {
  TextLayout* layout = diagram.Owner().GetTextLayout();
  if (!layout) return true;
  Arrangement a{MarginsOf(GetShape().GetShapeCode(), Width, Height)};
  LayOutInside(*layout, a);
  return !a.adjustmentChanged && !a.grewWidth && !a.grewHeight;
}
