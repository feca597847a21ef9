/*
 * Turns a block of records into bytes and back, in two layouts that share one set of routines.
 * WriteBlock and ReadBlock handle the head of the block and its two lists, and Writer and Reader
 * go down from there through boxes, pins and lines to symbols, compartments and shapes. A Reader
 * method takes its fields in the order its Writer namesake puts them, so a change to one needs the
 * same change to the other. The Save layout counts a symbol's compartments, while the Load layout
 * gives each a key, closes them with a marker and allows empty entries.
 */
#include "plano/host_records.h"

#include <cmath>
#include <cstdint>

#include "plano/coordinate_range.h"
#include "plano/mem_stream.h"

namespace hostblock {
namespace {

// The fewest bytes each counted item can take; a count that cannot fit the bytes left is refused
// before anything is allocated for it.
constexpr int32_t kShortestCompartment = 56;
// First identifier 4, shape 14, rectangle 16 and compartment count 4 make 38.
constexpr int32_t kShortestSaveSymbol = 38;
// An empty picture name of 2, two offsets of 4 and the alignment byte add 11, so a saved pin takes
// at least 49.
constexpr int32_t kShortestSavePin = kShortestSaveSymbol + 11;
// An empty picture name of 2, two default sizes of 4, the alignment byte and a pin count of 4 add
// 15, which makes 53.
constexpr int32_t kShortestSaveBox = kShortestSaveSymbol + 15;
// Line type and point count take 8 and the three shapes 14 each, 42 together, which makes 88 for a
// line without points.
constexpr int32_t kShortestSaveLine = kShortestSaveSymbol + 50;
// An empty entry is just its zero identifier, so no more can be assumed for a box, pin or line of
// the Load layout.
constexpr int32_t kShortestLoadEntry = 4;
constexpr int32_t kPointBytes = 8;

// Holds the caller's stream by reference and checks no write itself; the caller of WriteBlock asks
// the stream afterwards whether it failed.
class Writer {
 public:
  Writer(TSingleMemStream& stream, BlockLayout layout) : s_(stream), load_(layout == BlockLayout::Load) {}

  void Shape(const ShapeRecord& r) {
    for (const uint8_t b : {r.shapeCode, r.shapeStyle, r.lineWidth, r.dashLength, r.breakLength, r.adornment}) {
      s_.WriteByte(b);
    }
    s_.WriteInt32(r.bkgColor);
    s_.WriteInt32(r.lineColor);
  }

  void Font(const FontRecord& r) {
    s_.WriteByte(r.charSet);
    s_.WriteByte(r.pitch);
    for (const int32_t v : {r.height, r.style, r.color}) s_.WriteInt32(v);
    s_.WriteWideString(r.faceName);
  }

  void Picture(const PictureRecord& r) {
    s_.WriteWideString(r.file);
    // An empty file name ends the record, and the reader makes the same test. The style, position
    // and size of a picture without a file are therefore not kept.
    if (r.file.empty()) return;
    for (const int32_t v : {r.style, r.position, r.width, r.height}) s_.WriteInt32(v);
  }

  void Compartment(const CompartmentRecord& r) {
    s_.WriteWideString(r.name);
    s_.WriteByte(r.alignment);
    s_.WriteInt32(r.adjustment);
    Shape(r.shape);
    for (const int32_t v : {r.width, r.height, r.x, r.y}) s_.WriteInt32(v);
    s_.WriteByte(r.visible);
    Font(r.font);
    Picture(r.picture);
    if (load_) s_.WriteWideString(r.text);
  }

  void Symbol(const SymbolRecord& r) {
    // In the Load layout EntryStart has already written both identifiers; the Save layout carries
    // only the first.
    if (!load_) s_.WriteInt32(r.extId1);
    Shape(r.shape);
    for (const int32_t v : {r.width, r.height, r.x, r.y}) s_.WriteInt32(v);
    if (!load_) s_.WriteInt32(int32_t(r.compartments.size()));
    for (const auto& c : r.compartments) {
      if (load_) s_.WriteInt32(c.key);
      Compartment(c);
    }
    // The reader compares each key with this marker, so a compartment whose key equals it would
    // end the list early.
    if (load_) s_.WriteInt32(kEndOfCompartments);
  }

  // Load layout: the identifiers that open an entry; false for an empty entry.
  bool EntryStart(const SymbolRecord& r) {
    if (!load_) return true;
    s_.WriteInt32(r.extId1);
    // An empty entry takes just these 4 bytes but still counts in its list, so the list's count
    // stays the number of records.
    if (r.extId1 == 0) return false;
    s_.WriteInt32(r.extId2);
    return true;
  }

  void Pin(const PinRecord& r) {
    if (!EntryStart(r.symbol)) return;
    Symbol(r.symbol);
    Picture(r.picture);
    s_.WriteFloat(r.rx);
    s_.WriteFloat(r.ry);
    s_.WriteByte(r.alignment);
  }

  void Box(const BoxRecord& r) {
    if (!EntryStart(r.symbol)) return;
    // The container comes after the two identifiers and before the symbol; the Save layout leaves
    // it out, as it does the ends of lines.
    if (load_) s_.WriteInt32(r.container);
    Symbol(r.symbol);
    Picture(r.picture);
    s_.WriteInt32(r.defaultWidth);
    s_.WriteInt32(r.defaultHeight);
    s_.WriteByte(r.alignment);
    s_.WriteInt32(int32_t(r.pins.size()));
    for (const auto& pin : r.pins) Pin(pin);
  }

  void Line(const LineRecord& r) {
    if (!EntryStart(r.symbol)) return;
    Symbol(r.symbol);
    if (load_) {
      s_.WriteInt32(r.startRef);
      s_.WriteInt32(r.endRef);
    }
    s_.WriteInt32(r.lineType);
    s_.WriteInt32(int32_t(r.points.size()));
    for (const GPoint& p : r.points) {
      s_.WriteInt32(p.x);
      s_.WriteInt32(p.y);
    }
    for (const ShapeRecord* shape : {&r.startShape, &r.endShape, &r.middleShape}) Shape(*shape);
  }

 private:
  TSingleMemStream& s_;
  bool load_;
};

class Reader {
 public:
  Reader(TSingleMemStream& stream, BlockLayout layout) : s_(stream), load_(layout == BlockLayout::Load) {}

  const std::string& Failure() const { return failure_; }

  // Returns false in every case, so that it can close a chain of conditions. Only the first
  // message is kept, because it names the place where the reading went wrong.
  bool Fail(const char* what) {
    if (failure_.empty()) failure_ = std::string(what) + " at offset " + std::to_string(s_.GetPosition());
    s_.MarkBadData();
    return false;
  }

  bool Int(int32_t& v, const char* what) { return s_.ReadInt32(v) || Fail(what); }
  bool Byte(uint8_t& v, const char* what) { return s_.ReadByte(v) || Fail(what); }
  bool Text(WideString& v, const char* what) { return s_.ReadWideString(v) || Fail(what); }

  // With 100 bytes left and a shortest item of 53 bytes, 100 / 53 gives 1, so a count of 2 is
  // refused. Dividing the bytes left instead of multiplying the count keeps a huge count from
  // overflowing.
  bool Count(int32_t& count, int32_t shortest, const char* what) {
    if (!Int(count, what)) return false;
    return (count >= 0 && count <= s_.Remaining() / shortest) || Fail(what);
  }

  bool Shape(ShapeRecord& r) {
    for (uint8_t* b : {&r.shapeCode, &r.shapeStyle, &r.lineWidth, &r.dashLength, &r.breakLength, &r.adornment}) {
      if (!Byte(*b, "shape record")) return false;
    }
    return Int(r.bkgColor, "shape record") && Int(r.lineColor, "shape record");
  }

  bool Font(FontRecord& r) {
    return Byte(r.charSet, "font record") && Byte(r.pitch, "font record") && Int(r.height, "font record") &&
           Int(r.style, "font record") && Int(r.color, "font record") && Text(r.faceName, "font face name");
  }

  bool Coordinate(int32_t& v, const char* what) { return Int(v, what) && (InCoordinateRange(v) || Fail(what)); }

  bool Picture(PictureRecord& r) {
    if (!Text(r.file, "picture file name")) return false;
    if (r.file.empty()) return true;
    return Int(r.style, "picture values") && Int(r.position, "picture values") &&
           Coordinate(r.width, "picture values") && Coordinate(r.height, "picture values");
  }

  // The far edges must be in the coordinate range too: the editor places and draws by them.
  bool Rectangle(int32_t& w, int32_t& h, int32_t& x, int32_t& y, const char* what) {
    // All four values are read before the check, since a far edge needs both the place and the
    // size.
    return Int(w, what) && Int(h, what) && Int(x, what) && Int(y, what) &&
           ((SpanInCoordinateRange(x, w) && SpanInCoordinateRange(y, h)) || Fail(what));
  }

  bool Compartment(CompartmentRecord& r) {
    // The chain is the format's field order, and it stops at the first field that fails. The text
    // comes last and only in the Load layout.
    return Text(r.name, "compartment name") && Byte(r.alignment, "compartment") &&
           Int(r.adjustment, "compartment") && Shape(r.shape) &&
           Rectangle(r.width, r.height, r.x, r.y, "compartment") && Byte(r.visible, "compartment") && Font(r.font) &&
           Picture(r.picture) && (!load_ || Text(r.text, "compartment text"));
  }

  bool Symbol(SymbolRecord& r) {
    if (!load_ && !Int(r.extId1, "symbol")) return false;
    if (!Shape(r.shape) || !Rectangle(r.width, r.height, r.x, r.y, "symbol")) return false;
    return load_ ? KeyedCompartments(r) : CountedCompartments(r);
  }

  // A host's box spans from its place to the right and down: one of a negative size would reach
  // the layout library as a rectangle turned inside out, which its router cannot cut.
  bool Size(const SymbolRecord& r, const char* what) { return !load_ || (r.width >= 0 && r.height >= 0) || Fail(what); }

  bool CountedCompartments(SymbolRecord& r) {
    int32_t count = 0;
    if (!Count(count, kShortestCompartment, "compartment count")) return false;
    // Count has bounded the number by the bytes left, so this allocation stays in proportion to
    // the block.
    r.compartments.resize(count);
    for (auto& c : r.compartments) {
      if (!Compartment(c)) return false;
    }
    return true;
  }

  bool KeyedCompartments(SymbolRecord& r) {
    // The list carries no count: it ends at the marker or at the first failed read. Each turn uses
    // up bytes, so the loop ends even when the marker is absent.
    for (;;) {
      int32_t key = 0;
      if (!Int(key, "compartment list")) return false;
      if (key == kEndOfCompartments) return true;
      // Checked before the record is added. A compartment here also has a text, so 56 is a lower
      // bound and Compartment still checks each field.
      if (s_.Remaining() < kShortestCompartment) return Fail("compartment list");
      r.compartments.emplace_back().key = key;
      if (!Compartment(r.compartments.back())) return false;
    }
  }

  // Load layout: false on failure; `empty` tells an entry whose first identifier is 0.
  bool EntryStart(SymbolRecord& r, bool& empty) {
    empty = false;
    if (!load_) return true;
    if (!Int(r.extId1, "entry identifier")) return false;
    // An empty entry is a success with nothing after it, so callers test the result first and then
    // `empty`, and must read no further field of that entry.
    empty = r.extId1 == 0;
    return empty || Int(r.extId2, "entry identifier");
  }

  bool Pin(PinRecord& r) {
    bool empty = false;
    if (!EntryStart(r.symbol, empty)) return false;
    if (empty) return true;
    float rx = 0, ry = 0;
    // The offsets place the pin on its box's border: they must be numbers.
    const bool read = Symbol(r.symbol) && Picture(r.picture) && (s_.ReadFloat(rx) || Fail("pin")) &&
                      (s_.ReadFloat(ry) || Fail("pin")) && ((std::isfinite(rx) && std::isfinite(ry)) || Fail("pin")) &&
                      Byte(r.alignment, "pin");
    // Copied even when the read failed; the false result then makes ReadBlock refuse the whole
    // block.
    r.rx = rx;
    r.ry = ry;
    return read;
  }

  bool Box(BoxRecord& r) {
    bool empty = false;
    if (!EntryStart(r.symbol, empty)) return false;
    if (empty) return true;
    if (load_ && !Int(r.container, "box")) return false;
    int32_t pins = 0;
    // Symbol must come before Size, which looks at the width and height it has read. The pin count
    // is read last because the pins follow it directly.
    if (!Symbol(r.symbol) || !Size(r.symbol, "box size") || !Picture(r.picture) || !Coordinate(r.defaultWidth, "box") ||
        !Coordinate(r.defaultHeight, "box") || !Byte(r.alignment, "box") ||
        !Count(pins, load_ ? kShortestLoadEntry : kShortestSavePin, "pin count")) {
      return false;
    }
    r.pins.resize(pins);
    for (auto& pin : r.pins) {
      if (!Pin(pin)) return false;
    }
    return true;
  }

  bool Line(LineRecord& r) {
    bool empty = false;
    if (!EntryStart(r.symbol, empty)) return false;
    if (empty) return true;
    if (!Symbol(r.symbol)) return false;
    // The Save layout has no references, so there both ends keep the record's initial values.
    if (load_ && !(Int(r.startRef, "line ends") && Int(r.endRef, "line ends"))) return false;
    int32_t points = 0;
    if (!Int(r.lineType, "line") || !Count(points, kPointBytes, "point count")) return false;
    r.points.resize(points);
    for (GPoint& p : r.points) {
      if (!Coordinate(p.x, "points") || !Coordinate(p.y, "points")) return false;
    }
    return Shape(r.startShape) && Shape(r.endShape) && Shape(r.middleShape);
  }

  // Reads a count and then that many records; the overloads of Read lead to Box or Line by the
  // record's type. The shortest saved size applies to the Save layout only, since a Load entry may
  // be empty.
  template <typename Record>
  bool List(std::vector<Record>& list, int32_t shortestSaved, const char* what) {
    int32_t count = 0;
    if (!Count(count, load_ ? kShortestLoadEntry : shortestSaved, what)) return false;
    list.resize(count);
    for (auto& record : list) {
      if (!Read(record)) return false;
    }
    return true;
  }

  bool Read(BoxRecord& r) { return Box(r); }
  bool Read(LineRecord& r) { return Line(r); }

 private:
  TSingleMemStream& s_;
  bool load_;
  std::string failure_;
};

}  // namespace

// A paste block leaves out the five diagram values. Nothing in the bytes tells the two kinds
// apart, so the reader must be given the same layout and the same `paste`.
void WriteBlock(TSingleMemStream& stream, const BlockRecord& block, BlockLayout layout, bool paste) {
  Writer writer(stream, layout);
  stream.WriteInt32(block.version);
  if (!paste) {
    for (const int32_t v : {block.bkg, block.screenZoom, block.printZoom, block.layoutType, block.layout}) {
      stream.WriteInt32(v);
    }
  }
  stream.WriteInt32(int32_t(block.boxes.size()));
  for (const auto& box : block.boxes) writer.Box(box);
  stream.WriteInt32(int32_t(block.lines.size()));
  for (const auto& line : block.lines) writer.Line(line);
}

ReadResult ReadBlock(TSingleMemStream& stream, BlockRecord& block, BlockLayout layout, bool paste,
                     std::string& reason) {
  Reader reader(stream, layout);
  // Clears what an earlier read left. After a failure the block may be partly filled, so its
  // records count only when the result is Read.
  block = BlockRecord{};
  if (!reader.Int(block.version, "version")) {
    reason = reader.Failure();
    return ReadResult::Malformed;
  }
  // Nothing beyond the version is read, as the rest may be laid out differently; `reason` stays
  // untouched for this result.
  if (block.version != kVersion) return ReadResult::OtherVersion;
  bool read = true;
  if (!paste) {
    for (int32_t* v : {&block.bkg, &block.screenZoom, &block.printZoom, &block.layoutType, &block.layout}) {
      // Once one value has failed, the others and both lists are skipped.
      read = read && reader.Int(*v, "diagram values");
    }
  }
  read = read && reader.List(block.boxes, kShortestSaveBox, "box count") &&
         reader.List(block.lines, kShortestSaveLine, "line count");
  if (read) return ReadResult::Read;
  reason = reader.Failure();
  return ReadResult::Malformed;
}

}  // namespace hostblock
