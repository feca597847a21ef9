/*
 * Converts between the control's records and the texts the repository keeps for looks and places.
 * The texts carry no field names, so each reader must take the fields in exactly the order its
 * writer puts them. Styles are nested groups in square brackets with ";" after each value; bend
 * points have a form of their own, with a scanner to match. Positions are shifted after reading,
 * through Less.
 */
#include "storage/stored_texts.h"

#include <charconv>
#include <string_view>

#include "platform/vcl.h"
#include "storage/text_reader.h"

namespace host {

using hostblock::BoxRecord;
using hostblock::CompartmentRecord;
using hostblock::FontRecord;
using hostblock::LineRecord;
using hostblock::PictureRecord;
using hostblock::PinRecord;
using hostblock::ShapeRecord;
using hostblock::SymbolRecord;

namespace {

// Texts end each number with ";".
class TextWriter {
 public:
  TextWriter() { text_.reserve(128); }
  // Every editor step writes the texts of the whole diagram: a number goes straight into the text.
  TextWriter& Number(int64_t value) {
    platform::AppendInt(text_, value);
    return Raw(u";");
  }
  TextWriter& String(const WideString& text) { return Raw(text).Raw(u";"); }
  TextWriter& Raw(std::u16string_view text) {
    text_ += text;
    return *this;
  }
  // Six small numbers, then the two colours, for example "[1;0;2;0;0;0;255;0;]". ReadShape depends
  // on this order.
  TextWriter& Shape(const ShapeRecord& r) {
    Raw(u"[");
    for (const uint8_t b : {r.shapeCode, r.shapeStyle, r.lineWidth, r.dashLength, r.breakLength, r.adornment})
      Number(b);
    return Number(r.bkgColor).Number(r.lineColor).Raw(u"]");
  }
  TextWriter& Picture(const PictureRecord& r) {
    // Without a file the group is just "[;]". ReadPicture makes the same test on the file name, so
    // both must change together.
    Raw(u"[").String(r.file);
    if (!r.file.empty()) Number(r.style).Number(r.position).Number(r.width).Number(r.height);
    return Raw(u"]");
  }
  TextWriter& Font(const FontRecord& r) {
    return Raw(u"[")
        .Number(r.charSet)
        .Number(r.pitch)
        .Number(r.height)
        .Number(r.style)
        .Number(r.color)
        .String(r.faceName)
        .Raw(u"]");
  }
  TextWriter& Geometry(const SymbolRecord& r) { return Number(r.width).Number(r.height).Number(r.x).Number(r.y); }
  // Moves the text out, so this is the last call on a writer.
  WideString Text() { return std::move(text_); }

 private:
  WideString text_;
};

// The two Skip calls stand where the writer puts the brackets; dropping one would shift every
// later field.
void ReadShape(StoredTextReader& in, ShapeRecord& r) {
  in.Skip();
  for (uint8_t* b : {&r.shapeCode, &r.shapeStyle, &r.lineWidth, &r.dashLength, &r.breakLength, &r.adornment}) {
    *b = in.ReadByte();
  }
  r.bkgColor = in.ReadNumber();
  r.lineColor = in.ReadNumber();
  in.Skip();
}

void ReadPicture(StoredTextReader& in, PictureRecord& r) {
  in.Skip();
  r.file = in.ReadString();
  if (!r.file.empty()) {
    r.style = in.ReadNumber();
    r.position = in.ReadNumber();
    r.width = in.ReadNumber();
    r.height = in.ReadNumber();
  }
  in.Skip();
}

void ReadFont(StoredTextReader& in, FontRecord& r) {
  in.Skip();
  r.charSet = in.ReadByte();
  r.pitch = in.ReadByte();
  r.height = in.ReadNumber();
  r.style = in.ReadNumber();
  r.color = in.ReadNumber();
  r.faceName = in.ReadString();
  in.Skip();
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Numbers separated by any one character.
class BendPointScanner {
 public:
  // Keeps a reference, so the text must outlive the scanner.
  explicit BendPointScanner(const WideString& text) : text_(text) {}
  bool AtEnd() const { return position_ >= text_.size(); }

  // Takes an optional minus, the digits and then one separator: "10,-20\" gives 10 and then -20.
  // At the end of the text it gives 0.
  int32_t Next() {
    const bool negative = !AtEnd() && text_[position_] == u'-';
    if (negative) ++position_;
    // Wraps as 32-bit arithmetic does rather than overflowing.
    uint32_t magnitude = 0;
    while (!AtEnd() && isDigit(text_[position_])) magnitude = magnitude * 10u + uint32_t(text_[position_++] - u'0');
    // Stepping over one character even when no digit was found guarantees progress on unexpected
    // text.
    if (!AtEnd()) ++position_;
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
  }

 private:
  const WideString& text_;
  size_t position_ = 0;
};

}  // namespace

// The first Skip passes the outer bracket; ReadShape and ReadPicture pass their own.
void ReadSymbolStyle(const WideString& text, ShapeRecord& shape, PictureRecord& picture) {
  StoredTextReader in(text);
  in.Skip();
  ReadShape(in, shape);
  ReadPicture(in, picture);
}

WideString SymbolStyleText(const ShapeRecord& shape, const PictureRecord& picture) {
  return TextWriter().Raw(u"[").Shape(shape).Picture(picture).Raw(u"]").Text();
}

// The line type sits between the line's own shape and those of its start, end and middle.
void ReadLineStyle(const WideString& text, LineRecord& line) {
  StoredTextReader in(text);
  in.Skip();
  ReadShape(in, line.symbol.shape);
  line.lineType = in.ReadNumber();
  ReadShape(in, line.startShape);
  ReadShape(in, line.endShape);
  ReadShape(in, line.middleShape);
}

WideString LineStyleText(const LineRecord& line) {
  return TextWriter()
      .Raw(u"[")
      .Shape(line.symbol.shape)
      .Number(line.lineType)
      .Shape(line.startShape)
      .Shape(line.endShape)
      .Shape(line.middleShape)
      .Raw(u"]")
      .Text();
}

void ReadCompartmentStyle(const WideString& text, CompartmentRecord& r) {
  StoredTextReader in(text);
  in.Skip();
  r.name = in.ReadString();
  r.alignment = in.ReadByte();
  r.adjustment = in.ReadNumber();
  ReadShape(in, r.shape);
  r.width = in.ReadNumber();
  r.height = in.ReadNumber();
  r.x = in.ReadNumber();
  r.y = in.ReadNumber();
  // The visibility number may be absent. After y, a "[" means the font group has already begun and
  // the compartment counts as visible; with "0;[" the 0 is read and hides it.
  r.visible = in.Peek() == u'[' ? 1 : in.ReadByte();
  ReadFont(in, r.font);
  ReadPicture(in, r.picture);
}

// Neither the key nor the compartment's text is part of the look. This always writes the
// visibility number, even if the text read earlier had none.
WideString CompartmentStyleText(const CompartmentRecord& r) {
  return TextWriter()
      .Raw(u"[")
      .String(r.name)
      .Number(r.alignment)
      .Number(r.adjustment)
      .Shape(r.shape)
      .Number(r.width)
      .Number(r.height)
      .Number(r.x)
      .Number(r.y)
      .Number(r.visible)
      .Font(r.font)
      .Picture(r.picture)
      .Raw(u"]")
      .Text();
}

// Size comes before position: "80;40;10;20;" is width 80, height 40, x 10, y 20. Boxes and pins
// both begin with these four, which lets StoredPosition read either.
void ReadGeometry(StoredTextReader& in, SymbolRecord& r) {
  r.width = in.ReadNumber();
  r.height = in.ReadNumber();
  r.x = in.ReadNumber();
  r.y = in.ReadNumber();
}

void ReadBoxLocation(const WideString& text, BoxRecord& box) {
  StoredTextReader in(text);
  ReadGeometry(in, box.symbol);
  box.defaultWidth = in.ReadNumber();
  box.defaultHeight = in.ReadNumber();
  box.alignment = in.ReadByte();
}

WideString BoxLocationText(const BoxRecord& box) {
  return TextWriter()
      .Geometry(box.symbol)
      .Number(box.defaultWidth)
      .Number(box.defaultHeight)
      .Number(box.alignment)
      .Text();
}

void ReadPinLocation(const WideString& text, PinRecord& pin) {
  StoredTextReader in(text);
  ReadGeometry(in, pin.symbol);
  // The two fractions follow the shared geometry, in the comma form that FractionText writes.
  pin.rx = in.ReadFloat();
  pin.ry = in.ReadFloat();
  pin.alignment = in.ReadByte();
}

WideString PinLocationText(const PinRecord& pin) {
  return TextWriter()
      .Geometry(pin.symbol)
      .String(FractionText(pin.rx))
      .String(FractionText(pin.ry))
      .Number(pin.alignment)
      .Text();
}

std::vector<GPoint> ReadBendPointsLess(const WideString& text, GPoint offset) {
  std::vector<GPoint> points = ReadBendPoints(text);
  for (GPoint& p : points) p = Less(p, offset);
  return points;
}

// The first number is the count of points: "2\10,20\30,40\" gives (10, 20) and (30, 40). An empty
// text, or a count of 0 or less, gives no points.
std::vector<GPoint> ReadBendPoints(const WideString& text) {
  std::vector<GPoint> points;
  BendPointScanner scanner(text);
  if (scanner.AtEnd()) return points;
  const int32_t count = scanner.Next();
  // A count beyond the text's numbers stops at the text's end.
  for (int32_t i = 0; i < count && !scanner.AtEnd(); ++i) {
    const int32_t x = scanner.Next();
    points.push_back({x, scanner.Next()});
  }
  return points;
}

// An empty list still writes its count, "0\", so the location is not empty and the edge is not
// left out on the next load.
WideString BendPointsText(const std::vector<GPoint>& points) {
  WideString text = platform::IntToStr(int64_t(points.size())) + u'\\';
  for (const GPoint& p : points) {
    platform::AppendInt(text, p.x);
    text += u',';
    platform::AppendInt(text, p.y);
    text += u'\\';
  }
  return text;
}

// Subtracts in unsigned arithmetic, where wrapping is defined, while signed overflow would not be.
// Ordinary values are unaffected: 10 less 30 is -20.
GPoint Less(GPoint point, GPoint offset) {
  const auto less = [](int32_t value, int32_t by) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(by));
  };
  return {less(point.x, offset.x), less(point.y, offset.y)};
}

WideString FractionText(float value) {
  // The shortest form that reads back as the same 32-bit value.
  char digits[32] = {};
  // to_chars ignores the locale and writes a point, which the loop turns into the stored comma:
  // 0.5 becomes "0,5". The 32 characters are ample for the shortest form of a float.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  WideString text;
  for (const char* c = digits; c != end; ++c) text += *c == '.' ? u',' : char16_t(*c);
  return text;
}

}  // namespace host
