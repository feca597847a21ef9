/*
 * Keeps a font as plain fields and turns them into a stream record, a readable description, a
 * LogFont or a QFont. The Style bits feed the last three. SetDefault stores the height as a
 * negative pixel count, so GetDescription negates it and ApplyTo takes its absolute value. A field
 * added to the stream must go into the writer and the reader at the same place.
 */
#include <QFont>
#include <QString>
#include <cstdlib>
#include <string>

#include "platform/muldiv.h"
#include "plano/mem_stream.h"
#include "plano/objects.h"

void GEFont::AssignTo(GEObject& target) {
  GEObject::AssignTo(target);
  // The cast is unchecked: the target must already be a GEFont.
  auto& font = static_cast<GEFont&>(target);
  font.CharSet = CharSet;
  font.Pitch = Pitch;
  font.Height = Height;
  font.Style = Style;
  font.Color = Color;
}

void GEFont::WriteToStream(TSingleMemStream& stream) {
  int32_t unused = 0;
  GEObject::SaveToStream(stream, unused);
  stream.WriteByte(CharSet);
  stream.WriteByte(Pitch);
  stream.WriteInt32(Height);
  stream.WriteInt32(Style);
  stream.WriteInt32(int32_t(Color));
}

bool GEFont::ReadFromStream(TSingleMemStream& stream) {
  // Color is unsigned while the stream yields signed values, so it is read into a local and stored
  // only once every read has succeeded. The other fields may already be overwritten when this
  // returns false.
  int32_t color = 0;
  if (!GEObject::LoadFromStream(stream) || !stream.ReadByte(CharSet) || !stream.ReadByte(Pitch) ||
      !stream.ReadInt32(Height) || !stream.ReadInt32(Style) || !stream.ReadInt32(color)) {
    return false;
  }
  Color = uint32_t(color);
  return true;
}

void GEFont::SetDefault() {
  name_ = u"Arial";
  Color = 0;
  // A size of 10 points as pixels: at 96 pixels per inch, 10 * 96 / 72 is 13.33, stored as -13.
  Height = -platform::MulDiv(10, platform::kScreenPixelsPerInch, 72);
  Pitch = 0;
  Style = 0;
  CharSet = 1;
}

bool GEFont::Equals(const GEFont* other) const {
  // Pitch takes no part: fonts that differ only in it count as equal. A null font equals none.
  return other && other->CharSet == CharSet && other->Color == Color && other->Height == Height &&
         other->name_ == name_ && other->Style == Style;
}

bool GEFont::Matches(int32_t height, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName) const {
  return Height == height && Style == style && CharSet == charSet && Color == color && name_ == faceName;
}

WideString GEFont::GetDescription() const {
  // Undoes SetDefault's conversion; a positive Height would print with a minus sign.
  const int32_t points = -platform::MulDiv(Height, 72, platform::kScreenPixelsPerInch);
  const std::string size = std::to_string(points);
  WideString text = name_ + u" " + WideString(size.begin(), size.end());
  if (Style & kFontBold) text += u"-Bold";
  if (Style & kFontItalic) text += u"-Italic";
  if (Style & kFontUnderline) text += u"-Underline";
  if (Style & kFontStrikeOut) text += u"-StrikeOut";
  return text;
}

LogFont GEFont::GetLogFont(uint8_t defaultCharSet) const {
  LogFont font;
  font.height = Height;
  font.weight = (Style & kFontBold) ? 700 : 400;
  font.italic = Style & kFontItalic;
  font.underline = Style & kFontUnderline;
  font.strikeOut = Style & kFontStrikeOut;
  // Character set 0 means "use the caller's"; the 1 from SetDefault is kept.
  font.charSet = CharSet ? CharSet : defaultCharSet;
  font.faceName = name_;
  return font;
}

LogFont GEFont::CreateVerticalFont(int32_t height) const {
  LogFont font = GetLogFont(0);
  font.height = height;
  // Angles are in tenths of a degree, so 900 is a quarter turn.
  font.escapement = font.orientation = 900;
  font.charSet = FontMachineryCharSet();
  return font;
}

QFont GEFont::CreateQFont() const {
  QFont font;
  ApplyTo(font);
  return font;
}

void GEFont::ApplyTo(QFont& font) const {
  // The colour is the painter's pen; the character set only chooses a code page.
  font.setFamily(QString::fromStdU16String(name_));
  // Qt accepts only pixel sizes above zero, so the sign is dropped, and a height of 0 leaves the
  // size the QFont already has.
  if (Height != 0) font.setPixelSize(std::abs(Height));
  font.setBold(Style & kFontBold);
  font.setItalic(Style & kFontItalic);
  font.setUnderline(Style & kFontUnderline);
  font.setStrikeOut(Style & kFontStrikeOut);
  font.setFixedPitch(Pitch == 1);
}
