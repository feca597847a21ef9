// The diagram as keyword text: every record after the records it refers to, each written once.
#include <charconv>
#include <string>
#include <vector>

#include "persistence/keywords.h"
#include "persistence/text_writer.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/lines.h"
#include "repository/my_hash_table.h"

using namespace textformat;

namespace {

// A string attribute longer than this starts a new line.
constexpr size_t kLongText = 24;
// A list breaks its line before every ninth item.
constexpr int kItemsPerLine = 9;

class TextWriter {
 public:
  explicit TextWriter(GEDiagram& diagram) : diagram_(diagram) {}

  WideString Write() {
    Font(diagram_.DefaultFont());
    for (const auto& font : diagram_.Fonts()) Font(*font);
    for (const auto& box : diagram_.Boxes()) Box(*box);
    for (const auto& fork : diagram_.Forks()) Fork(*fork);
    for (const auto& comment : diagram_.FreeComments()) FreeComment(*comment);
    for (const bool tied : {true, false}) {
      for (const auto& line : diagram_.Lines()) {
        if (BothEndsTied(*line) == tied) Line(*line);
      }
    }
    Diagram();
    return std::move(out_);
  }

 private:
  static bool Tied(const GEGraphicalSymbol* end) { return end && (end->IsBox() || end->IsFork()); }
  static bool BothEndsTied(const GELine& line) { return Tied(line.StartBox) && Tied(line.EndBox); }

  void Ascii(std::string_view text) { out_.append(text.begin(), text.end()); }
  void Number(int32_t value) { Ascii(std::to_string(value)); }

  int32_t IdOf(GEObject& object) {
    if (object.GetId() == 0) diagram_.Owner().Objects().RegisterObject(object);
    return object.GetId();
  }

  // Marks the object written; true when it was already.
  bool AlreadySaved(GEObject& object) {
    if (saved_.FindInteger(IdOf(object))) return true;
    saved_.AddInteger(object.GetId(), object.GetClassCode(), &object);
    return false;
  }

  void Header(GEObject& object, int token) {
    Ascii("\r\n\"");
    Number(IdOf(object));
    Ascii("\" ");
    Ascii(WrittenKeyword(token));
    Ascii("{");
    items_ = 0;
  }

  void End() {
    Ascii("}\r\n");
    items_ = 0;
  }

  // The keyword of an attribute and the blank before its value.
  void Key(int token) {
    Ascii(WrittenKeyword(token));
    Ascii(" ");
  }

  void Int(int token, int32_t value) {
    Key(token);
    Number(value);
    Ascii(",");
  }

  void IntIfSet(int token, int32_t value) {
    if (value != 0) Int(token, value);
  }

  void String(int token, const WideString& text) {
    WideString doubled;
    for (const char16_t c : text) {
      doubled.push_back(c);
      if (c == u'"') doubled.push_back(c);
    }
    if (doubled.size() > kLongText) Ascii("\r\n");
    Key(token);
    Ascii("\"");
    out_.append(doubled);
    Ascii("\",");
  }

  void StringIfSet(int token, const WideString& text) {
    if (!text.empty()) String(token, text);
  }

  void Float(int token, float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, double(value), std::chars_format::general, 15).ptr;
    Key(token);
    Ascii(std::string_view(text, size_t(end - text)));
    Ascii(",");
  }

  void Open(int token) {
    Ascii(WrittenKeyword(token));
    Ascii("{");
    items_ = 0;
  }

  void Close() {
    Ascii("},");
    items_ = 0;
  }

  void Item(GEObject& object) {
    if (++items_ % kItemsPerLine == 0) Ascii("\r\n");
    Number(IdOf(object));
    Ascii(",");
  }

  template <typename List>
  void ListOf(int token, const List& list) {
    if (list.empty()) return;
    Open(token);
    for (const auto& item : list) Item(*item);
    Close();
  }

  void ShapeGroup(int token, const GEShape& shape) {
    int32_t dash = 0, brk = 0, bkg = 0, line = 0;
    shape.GetDashBreak(dash, brk);
    shape.GetColors(bkg, line);
    Open(token);
    Int(kShapeCode, shape.GetShapeCode());
    IntIfSet(kShapeStyle, shape.GetShapeStyle());
    // Always written: a reader gives a shape without it the width 1, so a width of 0 left out
    // would come back as 1.
    Int(kLineWidth, shape.GetLineWidth());
    IntIfSet(kDash, dash);
    IntIfSet(kBreak, brk);
    Int(kBkg, bkg);
    IntIfSet(kLineColor, line);
    IntIfSet(kAdornment, shape.GetAdornment());
    Close();
  }

  void Font(GEFont& font) {
    if (AlreadySaved(font)) return;
    Header(font, kFontRecord);
    StringIfSet(kName, font.GetFaceName());
    StringIfSet(kShortName, font.GetShortName());
    Int(kCharSet, font.CharSet);
    Int(kColor, int32_t(font.Color));
    Int(kHeight, font.Height);
    Int(kPitch, font.Pitch);
    Int(kStyle, font.Style);
    End();
  }

  void Common(GEGraphicalObject& object) {
    StringIfSet(kName, object.GetName());
    StringIfSet(kShortName, object.GetShortName());
    if (GEObject* owner = object.GetOwner(); owner && owner->GetId() != 0) Int(kBelongsTo, owner->GetId());
    IntIfSet(kWidth, object.Width);
    IntIfSet(kHeight, object.Height);
    // A reader takes the width as the default width when none is given: a default of 0 beside
    // a width is written, or it would come back as the width.
    if (object.DW != 0 || object.Width != 0) Int(kDefaultWidth, object.DW);
    if (object.DH != 0 || object.Height != 0) Int(kDefaultHeight, object.DH);
    Int(kX, object.X);
    Int(kY, object.Y);
    ShapeGroup(kShape, object.GetShape());
    StringIfSet(kRefObjectId, object.RefObjectId);
    if (!object.IsVisible) Int(kVisible, 0);
    if (object.Picture.empty()) return;
    String(kPicture, object.Picture);
    IntIfSet(kPicHeight, object.PicHeight);
    IntIfSet(kPicPosition, object.PicPosition);
    IntIfSet(kPicPositX, object.PicPositX);
    IntIfSet(kPicPositY, object.PicPositY);
    IntIfSet(kPicStyle, object.PicStyle);
    IntIfSet(kPicWidth, object.PicWidth);
  }

  // Writes the compartments' records; true when the symbol itself is still to be written.
  bool StartSymbol(GEGraphicalSymbol& symbol) {
    for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) Compartment(*symbol.GetCompartment(i));
    return !AlreadySaved(symbol);
  }

  void SymbolAttributes(GEGraphicalSymbol& symbol) {
    Common(symbol);
    if (symbol.GetCompartmentCount() == 0) return;
    Open(kCompartments);
    for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) Item(*symbol.GetCompartment(i));
    Close();
  }

  void Compartment(GECompartment& c) {
    if (AlreadySaved(c)) return;
    Header(c, kCompartment);
    Common(c);
    if (c.GetAdjustment() > 0) Int(kAdjustment, c.GetAdjustment());
    IntIfSet(kAlignment, c.GetAlignment());
    if (GEFont* font = c.GetFont()) Int(kFont, IdOf(*font));
    StringIfSet(kText, c.GetText());
    End();
  }

  // True when the object's record is written; unlike AlreadySaved, neither marks nor registers it.
  bool Written(const GEObject& object) const { return object.GetId() != 0 && saved_.FindInteger(object.GetId()); }

  static GEBox* FatherBox(const GEBox& box) {
    GEObject* father = box.GetOwner();
    return father && father->IsBox() ? static_cast<GEBox*>(father) : nullptr;
  }

  // A box comes after the box it lies in. The fathers still to be written are collected on the
  // way up and written on the way down, one pass over them: each level costs neither a call nor a
  // walk over the levels above it. The compartments of each go first, from the box itself up.
  void Box(GEBox& box) {
    unwritten_.clear();
    for (GEBox* b = &box; b && !Written(*b); b = FatherBox(*b)) unwritten_.push_back(b);
    for (GEBox* b : unwritten_) {
      for (int32_t i = 0; i < b->GetCompartmentCount(); ++i) Compartment(*b->GetCompartment(i));
    }
    for (auto b = unwritten_.rbegin(); b != unwritten_.rend(); ++b) BoxRecord(**b);
  }

  void BoxRecord(GEBox& box) {
    for (int32_t i = 0; i < box.GetPinCount(); ++i) Pin(*box.GetPin(i));
    if (AlreadySaved(box)) return;
    Header(box, kBox);
    SymbolAttributes(box);
    if (box.GetPinCount() > 0) {
      Open(kPins);
      for (int32_t i = 0; i < box.GetPinCount(); ++i) Item(*box.GetPin(i));
      Close();
    }
    End();
  }

  void Pin(GEPin& pin) {
    if (!StartSymbol(pin)) return;
    Header(pin, kPin);
    SymbolAttributes(pin);
    IntIfSet(kAlignment, pin.GetAlignment());
    Float(kRX, pin.RX);
    Float(kRY, pin.RY);
    End();
  }

  void FreeComment(GEFreeComment& comment) {
    if (!StartSymbol(comment)) return;
    Header(comment, kFreeComment);
    SymbolAttributes(comment);
    End();
  }

  void Fork(GEFork& fork) {
    if (!StartSymbol(fork)) return;
    Header(fork, kFork);
    SymbolAttributes(fork);
    Int(kForkType, fork.GetType());
    End();
  }

  // A line ending on a line comes after it, so the reader meets no reference to a later record;
  // only two lines ending on each other leave one. The lines still to be written wait on a list,
  // each with the end it looks at next, so that a chain of lines on lines costs no stack.
  void Line(GELine& line) {
    if (!StartSymbol(line)) return;
    waiting_.push_back({&line, 0});
    while (!waiting_.empty()) {
      WaitingLine& top = waiting_.back();
      if (top.end == 2) {
        LineRecord(*top.line);
        waiting_.pop_back();
        continue;
      }
      GEGraphicalSymbol* end = top.end++ == 0 ? top.line->StartBox : top.line->EndBox;
      if (end && end->IsLine() && StartSymbol(*end)) waiting_.push_back({static_cast<GELine*>(end), 0});
    }
  }

  void LineRecord(GELine& line) {
    Header(line, kLine);
    SymbolAttributes(line);
    if (line.StartBox) Int(kStartBox, IdOf(*line.StartBox));
    if (line.EndBox) Int(kEndBox, IdOf(*line.EndBox));
    if (line.SPin) Int(kStartPin, IdOf(*line.SPin));
    if (line.EPin) Int(kEndPin, IdOf(*line.EPin));
    IntIfSet(kLineDirection, line.GetDirection());
    if (line.GetWeight() != 1) Int(kLineWeight, line.GetWeight());
    Int(kLineType, line.GetLineType());
    ShapeGroup(kStartPicture, line.GetStartShape());
    ShapeGroup(kEndPicture, line.GetEndShape());
    ShapeGroup(kMiddlePicture, line.GetMiddleShape());
    if (line.Points().Count() > 0) String(kCorners, PointsText(line.Points()));
    End();
  }

  static WideString PointsText(const PointCollection& points) {
    std::string text;
    for (int32_t i = 0; i < points.Count(); ++i) {
      text += std::to_string(points.At(i).x) + "," + std::to_string(points.At(i).y) + "\\";
    }
    return WideString(text.begin(), text.end());
  }

  void Diagram() {
    Header(diagram_, kDiagram);
    Common(diagram_);
    Int(kLayoutType, diagram_.LayoutType);
    Int(kLayout, diagram_.Layout);
    Int(kStatus, diagram_.Status);
    if (diagram_.ScreenZoomCoeff != 1000) Int(kScreenZoom, diagram_.ScreenZoomCoeff);
    if (diagram_.PrintZoomCoeff != 1000) Int(kPrintZoom, diagram_.PrintZoomCoeff);
    Int(kBkg, diagram_.Bkg);
    Int(kFont, IdOf(diagram_.DefaultFont()));
    ListOf(kFonts, diagram_.Fonts());
    ListOf(kBoxes, diagram_.Boxes());
    ListOf(kForks, diagram_.Forks());
    ListOf(kFreeComments, diagram_.FreeComments());
    ListOf(kLines, diagram_.Lines());
    End();
  }

  GEDiagram& diagram_;
  WideString out_;
  int items_ = 0;
  // The work lists of Box and Line, kept for the next record.
  std::vector<GEBox*> unwritten_;
  struct WaitingLine {
    GELine* line;
    int end;  // 0 the start, 1 the end, 2 both looked at
  };
  std::vector<WaitingLine> waiting_;
  // Sized for a small diagram and grown with the diagram it writes: most diagrams are small, and
  // a table sized for a large one is zeroed memory taken and given back each time.
  MyHashTable saved_{u"SaveDiagram ObjTable", 256, 3, 1000000};
};

}  // namespace

WideString WriteDiagramText(GEDiagram& diagram) { return TextWriter(diagram).Write(); }
