/*
 * Holds what drawn objects share: position, size, visibility, a picture and a shape. The object is
 * saved and loaded field by field, and loading ends with a range check before the shape is read.
 * AssignTo copies the fields as they are, while CopyFrom goes through the virtual CopyStyleTo and
 * copies only appearance. Changes made through the setters leave a flag in Flags that says what
 * kind of change it was.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <typeinfo>

#include "plano/coordinate_range.h"
#include "plano/diagram_owner.h"
#include "plano/graphical.h"
#include "plano/mem_stream.h"
#include "model/store_differing.h"
#include "pictures/picture_reading.h"

namespace {

// Positions are checked together with their sizes, since X and Width can each be in range while
// their sum is not.
bool GeometryInCoordinateRange(const GEGraphicalObject& o) {
  for (const int32_t value : {o.DW, o.DH, o.PicWidth, o.PicHeight, o.PicPositX, o.PicPositY}) {
    if (!InCoordinateRange(value)) return false;
  }
  return SpanInCoordinateRange(o.X, o.Width) && SpanInCoordinateRange(o.Y, o.Height);
}

}  // namespace

GEGraphicalObject::GEGraphicalObject(uint8_t classCode)
    : GEObject(classCode), shape_(std::make_unique<GEShape>(this, 1)) {}

GEGraphicalObject::~GEGraphicalObject() = default;

void GEGraphicalObject::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  GEObject::SaveToStream(stream, counter);
  for (const int32_t value : {ExtId1, ExtId2, Width, Height, DW, DH, X, Y}) stream.WriteInt32(value);
  stream.WriteByte(IsVisible);
  stream.WriteWideString(RefObjectId);
  stream.WriteWideString(Picture);
  // The six picture fields are written only when there is a picture name. LoadFromStream makes the
  // same choice from the name it has just read, so the name must come first.
  if (!Picture.empty()) {
    for (const int32_t value : {PicStyle, PicPosition, PicWidth, PicHeight, PicPositX, PicPositY}) {
      stream.WriteInt32(value);
    }
  }
  shape_->WriteToStream(stream);
}

// On failure the fields read so far keep their new values, so an object that returns false here is
// only partly loaded.
bool GEGraphicalObject::LoadFromStream(TSingleMemStream& stream) {
  if (!GEObject::LoadFromStream(stream)) return false;
  for (int32_t* field : {&ExtId1, &ExtId2, &Width, &Height, &DW, &DH, &X, &Y}) {
    if (!stream.ReadInt32(*field)) return false;
  }
  if (!stream.ReadByte(IsVisible)) return false;
  SetFlag(kChangedPosition);
  if (!stream.ReadWideString(RefObjectId) || !stream.ReadWideString(Picture)) return false;
  if (!Picture.empty()) {
    for (int32_t* field : {&PicStyle, &PicPosition, &PicWidth, &PicHeight, &PicPositX, &PicPositY}) {
      if (!stream.ReadInt32(*field)) return false;
    }
  }
  // Geometry beyond the coordinate range makes the stream unreadable, as a short one does.
  if (!GeometryInCoordinateRange(*this)) {
    stream.MarkBadData();
    return false;
  }
  return shape_->ReadFromStream(stream);
}

void GEGraphicalObject::AssignTo(GEObject& target) {
  GEObject::AssignTo(target);
  // The cast is unchecked, so the target must be a graphical object. ExtId1 and ExtId2 are not
  // copied here, and no change flag is set for the copied fields.
  auto& t = static_cast<GEGraphicalObject&>(target);
  t.Width = Width;
  t.Height = Height;
  t.DW = DW;
  t.DH = DH;
  t.X = X;
  t.Y = Y;
  t.IsVisible = IsVisible;
  t.RefObjectId = RefObjectId;
  t.Picture = Picture;
  t.PicStyle = PicStyle;
  t.PicPosition = PicPosition;
  t.PicWidth = PicWidth;
  t.PicHeight = PicHeight;
  t.PicPositX = PicPositX;
  t.PicPositY = PicPositY;
  shape_->CopyTo(*t.shape_);
}

void GEGraphicalObject::CopyPictureAndShapeTo(GEGraphicalObject& target) const {
  bool changed = StoreDiffering(target.Picture, Picture);
  // The results are gathered with separate statements because a chain of || would stop at the
  // first difference and leave the later fields uncopied.
  changed |= StoreDiffering(target.PicStyle, PicStyle);
  changed |= StoreDiffering(target.PicPosition, PicPosition);
  if (changed) target.SetFlag(kChangedAppearance);
  // The picture's size and offset are copied without counting as a change of appearance.
  target.PicWidth = PicWidth;
  target.PicHeight = PicHeight;
  target.PicPositX = PicPositX;
  target.PicPositY = PicPositY;
  shape_->CopyStyleTo(*target.shape_);
}

void GEGraphicalObject::CopyStyleTo(GEGraphicalObject& target, bool) { CopyPictureAndShapeTo(target); }

void GEGraphicalObject::MoveBy(int32_t dx, int32_t dy) {
  // A move by nothing must not mark the object as changed.
  if (dx == 0 && dy == 0) return;
  X += dx;
  Y += dy;
  SetFlag(kChangedPosition);
}

// Only ever widens the rectangle, so the caller must start it from real bounds; GetBounds
// overwrites it instead.
void GEGraphicalObject::AddToBounds(GERect& rect) {
  rect.left = std::min(rect.left, X);
  rect.top = std::min(rect.top, Y);
  rect.right = std::max(rect.right, X + Width);
  rect.bottom = std::max(rect.bottom, Y + Height);
}

void GEGraphicalObject::GetBounds(GERect& rect) { rect = {X, Y, X + Width, Y + Height}; }

// ExtId1 wins unless it is 0. Otherwise the leading digits of RefObjectId are used: "12a7" gives
// 12, while "a12" and an empty id give 0.
int32_t GEGraphicalObject::GetOwnNumber() const {
  if (ExtId1 != 0) return ExtId1;
  int64_t number = 0;
  for (const char16_t c : RefObjectId) {
    if (c < u'0' || c > u'9') break;
    // A digit run longer than a number holds stays at the largest number.
    number = std::min<int64_t>(number * 10 + (c - u'0'), std::numeric_limits<int32_t>::max());
  }
  return int32_t(number);
}

// Returns 1 if the visibility changed and 0 if not, so that callers can add up or test the
// changes.
int32_t GEGraphicalObject::SetVisible(bool visible) {
  if (IsVisible == uint8_t(visible)) return 0;
  IsVisible = visible;
  if (GetClassCode() == kClassCompartment) {
    // Flags is assigned outright, dropping what was set before. GELine::ArrangeCompartments lays
    // out again just those labels that carry kChangedContents.
    Flags = kChangedContents;
  } else {
    SetFlag(kChangedAppearance);
  }
  return 1;
}

// PicWidth and PicHeight still belong to the former picture until UpdatePictureSize reads the new
// one.
void GEGraphicalObject::SetPicture(const WideString& fileName) {
  Picture = fileName;
  PicStyle = 2;
  PicPosition = 3;
  SetFlag(kChangedSize);
}

void GEGraphicalObject::SetPictureStyle(int32_t style, int32_t position, int32_t positX, int32_t positY,
                                        int32_t width, int32_t height) {
  PicStyle = style;
  PicPosition = position;
  // Clamping keeps the values within what GeometryInCoordinateRange accepts, so that a saved
  // object can be loaded again.
  PicPositX = ClampedToCoordinateRange(positX);
  PicPositY = ClampedToCoordinateRange(positY);
  PicWidth = ClampedToCoordinateRange(width);
  PicHeight = ClampedToCoordinateRange(height);
  SetFlag(kChangedSize);
}

void GEGraphicalObject::UpdatePictureSize(const GEDiagramOwner& owner) {
  UpdatePictureSize(owner.Settings().picturePath);
}

void GEGraphicalObject::UpdatePictureSize(const WideString& pictureFolder) {
  const std::filesystem::path name(Picture);
  // The folder and the name are simply joined, so a relative name needs a folder that ends in a
  // separator.
  const WideString file = name.is_absolute() ? Picture : pictureFolder + Picture;
  const std::optional<QSize> size = ReadPictureSize(file);
  // A picture that cannot be read leaves the last known size in place.
  if (!size) return;
  PicWidth = size->width();
  PicHeight = size->height();
}

// A style is copied only between objects of one class: each class's copy writes its own fields
// into the target, so a template of another class would write past the object.
void GEGraphicalObject::CopyFrom(GEGraphicalObject* source, bool withCompartments) {
  if (source && typeid(*source) == typeid(*this)) source->CopyStyleTo(*this, withCompartments);
}

bool GEGraphicalObject::Intersects(int32_t l, int32_t t, int32_t r, int32_t b) const {
  // Touching edges count as meeting: an object from 0 to 10 intersects an area that starts at 10.
  return !(Y + Height < t || b < Y || X + Width < l || r < X);
}

bool GEGraphicalObject::IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const {
  return X >= l && Y >= t && X + Width <= r && Y + Height <= b;
}
