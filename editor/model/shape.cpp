/*
 * Holds the outline, line and colour settings of a symbol and passes changes on to the owning
 * symbol. Style records and style copies compare field by field and mark the owner once if
 * anything differed, while CopyTo, ReadFromStream and LoadValues store without marking.
 * WriteToStream and ReadFromStream must keep the same field order.
 */
#include <algorithm>
#include <string>

#include "platform/ui_services.h"
#include "plano/graphical.h"
#include "plano/mem_stream.h"
#include "model/store_differing.h"

// A shape without an owner changes silently.
void GEShape::MarkOwner() const {
  if (owner_) owner_->SetFlag(kChangedAppearance);
}

// True means the value is out of range and a message has been shown; both ends are allowed, so 0
// and highest pass.
bool GEShape::Refuses(int32_t value, int32_t highest, const char16_t* text) const {
  if (value >= 0 && value <= highest) return false;
  const std::string caption = std::to_string(value);
  platform::showMessage(WideString(caption.begin(), caption.end()), text);
  return true;
}

void GEShape::SetShapeCode(int32_t code) {
  if (code == shapeCode_) return;
  if (!Refuses(code, 25, u"invalid shape code")) shapeCode_ = code;
  MarkOwner();
}

void GEShape::SetShapeStyle(int32_t style) {
  if (style == shapeStyle_) return;
  if (!Refuses(style, 47, u"invalid shape style")) shapeStyle_ = style;
  MarkOwner();
}

void GEShape::SetLineWidth(int32_t width) {
  if (width == lineWidth_) return;
  if (!Refuses(width, 10, u"invalid line width")) lineWidth_ = width;
  MarkOwner();
}

// A negative argument leaves its length alone, and a zero in either clears both. Lengths are
// capped at 30: dash 40 with brk -1 stores 30 and keeps the old break.
void GEShape::SetDashBreak(int32_t dash, int32_t brk) {
  if (dash >= 0 && dash != dashLength_) {
    if (dash == 0) {
      dashLength_ = breakLength_ = 0;
      return;
    }
    dashLength_ = std::min(dash, 30);
    MarkOwner();
  }
  if (brk >= 0 && brk != breakLength_) {
    if (brk == 0) {
      dashLength_ = breakLength_ = 0;
      return;
    }
    breakLength_ = std::min(brk, 30);
    MarkOwner();
  }
}

void GEShape::SetColors(int32_t bkg, int32_t line) {
  bool changed = false;
  // -1 stands for no change, so one colour can be set without knowing the other. A new colour
  // raises ColorChanged on the owner and not kChangedAppearance.
  if (bkg != -1 && bkg != bkgColor_) {
    bkgColor_ = bkg;
    changed = true;
  }
  if (line != -1 && line != lineColor_) {
    lineColor_ = line;
    changed = true;
  }
  if (changed && owner_) owner_->ColorChanged = 1;
}

void GEShape::SetAdornment(int32_t adornment) {
  if (adornment == adornment_) return;
  adornment_ = adornment;
  MarkOwner();
}

// adornment_ is not put in the record, and SetStyle does not touch it.
void GEShape::GetStyle(TSymbolStyleRecord& record) const {
  record.isBox = owner_ && owner_->IsBox() ? 1 : 0;
  record.shapeCode = shapeCode_;
  record.lineWidth = lineWidth_;
  record.dashLength = dashLength_;
  record.breakLength = breakLength_;
  record.shapeStyle = shapeStyle_;
  record.lineColor = lineColor_;
  record.bkgColor = bkgColor_;
}


void GEShape::SetStyle(const TSymbolStyleRecord& record) {
  bool changed = StoreDiffering(shapeCode_, record.shapeCode);
  // The |= runs each StoreDiffering call; a short-circuit || would skip the remaining fields after
  // the first difference.
  changed |= StoreDiffering(lineWidth_, record.lineWidth);
  changed |= StoreDiffering(dashLength_, record.dashLength);
  changed |= StoreDiffering(breakLength_, record.breakLength);
  changed |= StoreDiffering(shapeStyle_, record.shapeStyle);
  changed |= StoreDiffering(lineColor_, record.lineColor);
  changed |= StoreDiffering(bkgColor_, record.bkgColor);
  if (changed) MarkOwner();
}

void GEShape::CopyTo(GEShape& target) const {
  target.shapeCode_ = shapeCode_;
  target.shapeStyle_ = shapeStyle_;
  target.lineWidth_ = lineWidth_;
  target.dashLength_ = dashLength_;
  target.breakLength_ = breakLength_;
  target.bkgColor_ = bkgColor_;
  target.lineColor_ = lineColor_;
  target.adornment_ = adornment_;
}

void GEShape::CopyStyleTo(GEShape& target) const {
  bool changed = StoreDiffering(target.shapeCode_, shapeCode_);
  changed |= StoreDiffering(target.shapeStyle_, shapeStyle_);
  changed |= StoreDiffering(target.lineWidth_, lineWidth_);
  changed |= StoreDiffering(target.dashLength_, dashLength_);
  changed |= StoreDiffering(target.breakLength_, breakLength_);
  changed |= StoreDiffering(target.bkgColor_, bkgColor_);
  changed |= StoreDiffering(target.lineColor_, lineColor_);
  changed |= StoreDiffering(target.adornment_, adornment_);
  if (changed) target.MarkOwner();
}

void GEShape::WriteToStream(TSingleMemStream& stream) const {
  // One byte holds the setters' limits of 25, 47, 10 and 30; adornment_ has no such limit and
  // keeps only its low 8 bits.
  for (const int32_t value : {shapeCode_, shapeStyle_, lineWidth_, dashLength_, breakLength_, adornment_}) {
    stream.WriteByte(uint8_t(value));
  }
  stream.WriteInt32(bkgColor_);
  stream.WriteInt32(lineColor_);
}

bool GEShape::ReadFromStream(TSingleMemStream& stream) {
  // The && chain stops at the first failed read, and fields read before it keep their new values.
  return stream.ReadLowByte(shapeCode_) && stream.ReadLowByte(shapeStyle_) && stream.ReadLowByte(lineWidth_) &&
         stream.ReadLowByte(dashLength_) && stream.ReadLowByte(breakLength_) && stream.ReadLowByte(adornment_) &&
         stream.ReadInt32(bkgColor_) && stream.ReadInt32(lineColor_);
}

// Values are taken as given, without range checks, messages or marks.
void GEShape::LoadValues(int32_t code, int32_t style, int32_t width, int32_t dash, int32_t brk, int32_t adornment,
                         int32_t bkg, int32_t line) {
  shapeCode_ = code;
  shapeStyle_ = style;
  lineWidth_ = width;
  dashLength_ = dash;
  breakLength_ = brk;
  adornment_ = adornment;
  bkgColor_ = bkg;
  lineColor_ = line;
}
