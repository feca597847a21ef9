// Reads records one unit at a time. Objects made by headers wait in a pool until a list attaches
// them; what no list attached is dropped at the end, with every reference to it, so that no
// object is left half linked. Fonts join the diagram at the end, when it is known which record
// became the default font; lines too, when their ends are known.
#include "persistence/text_reader.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "persistence/keywords.h"
#include "persistence/text_scanner.h"
#include "platform/ui_services.h"
#include "plano/boxes.h"
#include "plano/coordinate_range.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "plano/warnings.h"
#include "repository/my_hash_table.h"

using namespace textformat;

namespace {

constexpr size_t kShownWordLength = 800;

std::string Narrow(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) out.push_back(c < 0x80 ? char(c) : '?');
  return out;
}

WideString Wide(const std::string& text) { return WideString(text.begin(), text.end()); }

bool ParseInt(std::u16string_view text, int32_t& value) {
  const std::string narrow = Narrow(text);
  const char* begin = narrow.data();
  if (!narrow.empty() && narrow[0] == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, narrow.data() + narrow.size(), value);
  return error == std::errc() && end == narrow.data() + narrow.size() && begin != end;
}

int32_t NumberOr(std::u16string_view text, int32_t fallback) {
  int32_t value = 0;
  return ParseInt(text, value) ? value : fallback;
}

// The writer's "P", a decimal comma and a decimal point all read as the decimal point.
float ParseFloatP(std::u16string_view text) {
  std::string narrow = Narrow(text);
  const size_t mark = narrow.find_first_of("P,");
  if (mark != std::string::npos) narrow[mark] = '.';
  double value = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return float(value);
}

// Each "x,y\" of the text appends a point; text after the last backslash is ignored. False, and
// no point appended, when a point lies beyond the coordinate range.
bool ParsePointList(std::u16string_view text, PointCollection& points) {
  std::vector<GPoint> read;
  for (size_t end = text.find(u'\\'); end != std::u16string_view::npos; end = text.find(u'\\')) {
    const std::u16string_view point = text.substr(0, end);
    const size_t comma = point.find(u',');
    const GPoint p{NumberOr(point.substr(0, comma), 0),
                   comma == std::u16string_view::npos ? 0 : NumberOr(point.substr(comma + 1), 0)};
    if (!InCoordinateRange(p.x) || !InCoordinateRange(p.y)) return false;
    read.push_back(p);
    text.remove_prefix(end + 1);
  }
  for (const GPoint& p : read) points.AddPoint(p.x, p.y);
  return true;
}

// A position or size that keeps the object's edges in the coordinate range; a picture's size
// and offsets lie in it too.
bool GeometryInRange(const GEGraphicalObject& g, int token, int32_t n) {
  switch (token) {
    case kWidth: return SpanInCoordinateRange(g.X, n);
    case kHeight: return SpanInCoordinateRange(g.Y, n);
    case kX: return SpanInCoordinateRange(n, g.Width);
    case kY: return SpanInCoordinateRange(n, g.Height);
    case kDefaultWidth: case kDefaultHeight: case kPicWidth: case kPicHeight: case kPicPositX: case kPicPositY:
      return InCoordinateRange(n);
    default:
      return true;
  }
}

// The kind of object each list takes.
int ItemClassOf(int listToken) {
  switch (listToken) {
    case kBoxes: return kClassBox;
    case kLines: return kClassLine;
    case kForks: return kClassFork;
    case kFreeComments: return kClassFreeComment;
    case kFonts: return kClassFont;
    case kCompartments: return kClassCompartment;
    case kPins: return kClassPin;
    default: return 0;
  }
}

bool IsShapeValue(int token) {
  switch (token) {
    case kShapeCode: case kShapeStyle: case kLineWidth: case kDash: case kBreak: case kBkg: case kLineColor:
    case kAdornment:
      return true;
    default:
      return false;
  }
}

void SetShapeValue(GEShape& shape, int token, int32_t v) {
  int32_t code = shape.GetShapeCode(), style = shape.GetShapeStyle(), width = shape.GetLineWidth();
  int32_t dash = 0, brk = 0, bkg = 0, line = 0, adornment = shape.GetAdornment();
  shape.GetDashBreak(dash, brk);
  shape.GetColors(bkg, line);
  int32_t* const fields[] = {&code, &style, &width, &dash, &brk, &bkg, &line, &adornment};
  const int tokens[] = {kShapeCode, kShapeStyle, kLineWidth, kDash, kBreak, kBkg, kLineColor, kAdornment};
  for (int i = 0; i < 8; ++i) {
    if (tokens[i] == token) *fields[i] = v;
  }
  shape.LoadValues(code, style, width, dash, brk, adornment, bkg, line);
}

std::unique_ptr<GEObject> NewObject(int classToken) {
  switch (classToken) {
    case kBox: return std::make_unique<GEBox>();
    case kCompartment: return std::make_unique<GECompartment>();
    case kLine: return std::make_unique<GELine>();
    case kFontRecord: return std::make_unique<GEFont>();
    case kFreeComment: return std::make_unique<GEFreeComment>();
    case kFork: return std::make_unique<GEFork>();
    case kPin: return std::make_unique<GEPin>();
    default: return nullptr;
  }
}

class TextReader {
 public:
  explicit TextReader(GEDiagram& diagram) : diagram_(diagram) {}

  TextLoadResult Read(std::u16string_view text) {
    TextScanner scanner(text);
    TextUnit unit;
    while (!stopped_ && scanner.Next(unit)) Handle(unit);
    if (scanner.Unterminated()) {
      platform::showMessage(u"Error", u"Unexpected end after double quote", platform::MessageIcon::Warning);
      Log("Unexpected end after double quote");
    }
    if (!stopped_) ResolvePendingEnds();
    AttachLines();
    AttachFonts();
    DropUnattached();
    LeaveOutPinsOffTheirBoxes();
    return stopped_ ? TextLoadResult::Stopped : TextLoadResult::Read;
  }

 private:
  // --- errors -----------------------------------------------------------------------------

  void Log(const std::string& message) {
    plano::LogWarning("Diagram text: reading stopped: " + message);
    stopped_ = true;
  }

  void Stop(const std::u16string& message) {
    platform::showMessage(u"Error", message, platform::MessageIcon::Warning);
    Log(Narrow(message));
  }

  static void ShowWord(const char* format, const TextWord& word) {
    const std::string shown = Narrow(std::u16string_view(word.text).substr(0, kShownWordLength));
    std::string text(shown.size() + 40, '\0');
    text.resize(size_t(std::snprintf(text.data(), text.size(), format, shown.c_str(), word.token)));
    platform::showMessage(u"GEDiagram:: LoadContentsInt", Wide(text),
                          platform::MessageIcon::Warning);
  }

  // The message and the unit's words.
  bool Refuse(const std::u16string& message, const TextUnit& unit) {
    Stop(message);
    if (unit.wordCount >= 1) ShowWord("value1=|%s| key1=%d", unit.first);
    if (unit.wordCount >= 2) ShowWord("value2=|%s| key2=%d", unit.second);
    return false;
  }

  // --- units ------------------------------------------------------------------------------

  void Handle(const TextUnit& unit) {
    if (unit.wordCount == 0) {
      Delimiter(unit);
    } else if (unit.wordCount == 2 && unit.second.token != 0 && unit.first.token == 0) {
      Header(unit);
    } else if (unit.wordCount <= 2 && unit.first.token != 0) {
      Attribute(unit);
    } else if (unit.wordCount == 1 && listClass_ != 0) {
      ListItem(unit);
    } else {
      Refuse(u"Invalid attribute name.", unit);
    }
  }

  void Delimiter(const TextUnit& unit) {
    if (unit.delimiter == u'}') {
      CloseOpen();
    } else if (unit.delimiter != u',') {
      Refuse(u"Invalid delimiter: code=" + Wide(std::to_string(int(unit.delimiter))), unit);
    }
  }

  void CloseOpen() {
    group_ = nullptr;
    listClass_ = 0;
    listToken_ = 0;
  }

  void Header(const TextUnit& unit) {
    const int classToken = unit.second.token;
    int32_t id = 0;
    if (!ParseInt(unit.first.text, id)) {
      Stop(u"Invalid object identifier.");
      return;
    }
    GEObject* object = &diagram_;
    if (classToken != kDiagram) {
      std::unique_ptr<GEObject> made = NewObject(classToken);
      if (!made) {
        Stop(u"Invalid object class: key=" + Wide(std::to_string(classToken)));
        return;
      }
      object = made.get();
      diagram_.Owner().Objects().RegisterObjectAs(*object, id);
      pool_.emplace(object, std::move(made));
    }
    table_.AddString(unit.first.text, classToken, object);
    current_ = object;
    currentClass_ = classToken;
    CloseOpen();
  }

  // --- lists ------------------------------------------------------------------------------

  GEObject* Lookup(const WideString& idText, int32_t* kind) const {
    void* data = nullptr;
    return table_.FindString(idText, kind, &data) ? static_cast<GEObject*>(data) : nullptr;
  }

  void ListItem(const TextUnit& unit) {
    int32_t kind = 0;
    GEObject* object = Lookup(unit.first.text, &kind);
    // The default font is the diagram's own; listing it as well adds nothing.
    if (object == &diagram_.DefaultFont() && listClass_ == kClassFont) {
      if (unit.delimiter == u'}') CloseOpen();
      return;
    }
    const auto owned = object ? pool_.find(object) : pool_.end();
    // An object already in a list cannot go into a second one.
    if (!object || kind != listClass_ || owned == pool_.end()) {
      Refuse(u"Invalid attribute value.", unit);
      return;
    }
    std::unique_ptr<GEObject> item = std::move(owned->second);
    pool_.erase(owned);
    Attach(std::move(item));
    if (unit.delimiter == u'}') CloseOpen();
  }

  template <typename T>
  static std::unique_ptr<T> As(std::unique_ptr<GEObject> object) {
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
  }

  void Attach(std::unique_ptr<GEObject> item) {
    switch (listToken_) {
      case kBoxes: diagram_.AddBox(As<GEBox>(std::move(item))); break;
      case kLines: listedLines_.push_back(As<GELine>(std::move(item))); break;
      case kForks: diagram_.AddFork(As<GEFork>(std::move(item))); break;
      case kFreeComments: diagram_.AddFreeComment(As<GEFreeComment>(std::move(item))); break;
      case kFonts: listedFonts_.push_back(As<GEFont>(std::move(item))); break;
      case kCompartments:
        static_cast<GEGraphicalSymbol*>(current_)->AdoptCompartment(As<GECompartment>(std::move(item)));
        break;
      case kPins: static_cast<GEBox*>(current_)->AdoptPin(As<GEPin>(std::move(item))); break;
      default: break;
    }
  }

  bool IsSymbolRecord() const {
    return currentClass_ == kBox || currentClass_ == kFreeComment || currentClass_ == kLine ||
           currentClass_ == kPin || currentClass_ == kFork;
  }

  void OpenList(const TextUnit& unit) {
    const int token = unit.first.token;
    const bool allowed = token == kCompartments ? IsSymbolRecord()
                         : token == kPins       ? currentClass_ == kBox
                                                : currentClass_ == kDiagram;
    if (!allowed) {
      Refuse(u"Invalid list name.", unit);
      return;
    }
    listToken_ = token;
    listClass_ = ItemClassOf(token);
  }

  // --- attributes -------------------------------------------------------------------------

  GEGraphicalObject* Graphical() const {
    return current_ && currentClass_ != kFontRecord ? static_cast<GEGraphicalObject*>(current_) : nullptr;
  }

  void Attribute(const TextUnit& unit) {
    const int token = unit.first.token;
    if (!current_) {
      Refuse(u"Invalid attribute name.", unit);
      return;
    }
    if (IsShapeValue(token) && !(token == kBkg && !group_ && currentClass_ == kDiagram)) {
      ShapeValue(unit);
      return;
    }
    CloseOpen();
    if (ItemClassOf(token) != 0) {
      OpenList(unit);
    } else if (!Apply(token, unit.second.text)) {
      Refuse(refusal_, unit);
    }
  }

  void ShapeValue(const TextUnit& unit) {
    const int token = unit.first.token;
    GEGraphicalObject* graphical = Graphical();
    if (!group_ && token == kShapeCode && graphical && currentClass_ != kDiagram) group_ = &graphical->GetShape();
    if (!group_) {
      Refuse(u"Invalid attribute name.", unit);
      return;
    }
    SetShapeValue(*group_, token, NumberOr(unit.second.text, 0));
  }

  bool OpenGroup(int token) {
    GEGraphicalObject* graphical = Graphical();
    if (token == kShape && graphical) {
      group_ = &graphical->GetShape();
      return true;
    }
    if (currentClass_ != kLine) return false;
    auto& line = *static_cast<GELine*>(current_);
    group_ = token == kStartPicture ? &line.GetStartShape()
             : token == kEndPicture ? &line.GetEndShape()
                                    : &line.GetMiddleShape();
    return true;
  }

  // False refuses the attribute with `refusal_`.
  bool Apply(int token, const WideString& value) {
    refusal_ = u"Invalid attribute name.";
    switch (token) {
      case kName:
      case kShortName:
        return Names(token, value);
      case kColor: case kStyle: case kCharSet: case kPitch:
        return FontValue(token, value);
      case kHeight:
        return currentClass_ == kFontRecord ? FontValue(token, value) : GraphicalValue(token, value);
      case kBelongsTo: return Father(value);
      case kFont: return Font(value);
      case kShape: case kStartPicture: case kEndPicture: case kMiddlePicture: return OpenGroup(token);
      case kStartBox: case kEndBox: case kStartPin: case kEndPin: return LineEnd(token, value);
      case kText: case kAdjustment: case kAlignment: return CompartmentOrPinValue(token, value);
      case kLineType: case kLineDirection: case kLineWeight: case kCorners: return LineValue(token, value);
      case kForkType:
        if (currentClass_ != kFork) return false;
        static_cast<GEFork*>(current_)->SetType(NumberOr(value, 0));
        return true;
      case kRX: case kRY:
        if (currentClass_ != kPin) return false;
        (token == kRX ? static_cast<GEPin*>(current_)->RX : static_cast<GEPin*>(current_)->RY) = ParseFloatP(value);
        return true;
      case kLayoutType: case kLayout: case kStatus: case kScreenZoom: case kPrintZoom: case kBkg:
        return DiagramValue(token, value);
      default:
        return GraphicalValue(token, value);
    }
  }

  bool Names(int token, const WideString& value) {
    if (token == kShortName) {
      current_->SetShortName(value);
    } else if (currentClass_ == kFontRecord) {
      static_cast<GEFont*>(current_)->SetFaceName(value);
    } else {
      static_cast<GEGraphicalObject*>(current_)->SetName(value);
    }
    return true;
  }

  bool FontValue(int token, const WideString& value) {
    if (currentClass_ != kFontRecord) return false;
    auto& font = *static_cast<GEFont*>(current_);
    const int32_t n = NumberOr(value, 0);
    switch (token) {
      case kColor: font.Color = uint32_t(n); break;
      case kStyle: font.Style = n; break;
      case kCharSet: font.CharSet = uint8_t(n); break;
      case kPitch: font.Pitch = uint8_t(n); break;
      default: font.Height = n; break;
    }
    return true;
  }

  bool GraphicalValue(int token, const WideString& value) {
    GEGraphicalObject* g = Graphical();
    if (!g) return false;
    const int32_t n = NumberOr(value, 0);
    if (!GeometryInRange(*g, token, n)) {
      refusal_ = u"Invalid attribute value.";
      return false;
    }
    switch (token) {
      case kWidth: g->Width = n; if (g->DW == 0) g->DW = n; break;
      case kHeight: g->Height = n; if (g->DH == 0) g->DH = n; break;
      case kDefaultWidth: g->DW = n; break;
      case kDefaultHeight: g->DH = n; break;
      case kX: g->X = n; g->SetFlag(kChangedPosition); break;
      case kY: g->Y = n; g->SetFlag(kChangedPosition); break;
      case kRefObjectId: g->RefObjectId = value; break;
      case kVisible: g->IsVisible = NumberOr(value, 1) != 0; break;
      case kPicture: g->Picture = value; break;
      case kPicStyle: g->PicStyle = n; break;
      case kPicPosition: g->PicPosition = n; break;
      case kPicWidth: g->PicWidth = n; break;
      case kPicHeight: g->PicHeight = n; break;
      case kPicPositX: g->PicPositX = n; break;
      case kPicPositY: g->PicPositY = n; break;
      default: return false;  // the keywords kept in the table only, and class keywords
    }
    return true;
  }

  // A box inside a box; a father that is the box itself or lies inside it is refused. The boxes
  // inside are looked through, not the chain above the father, which is as long as the nesting
  // read so far is deep.
  bool Father(const WideString& value) {
    if (currentClass_ != kBox) return true;
    int32_t kind = 0;
    GEObject* father = Lookup(value, &kind);
    if (!father || kind != kBox) return true;
    auto& box = *static_cast<GEBox*>(current_);
    if (father == &box || box.Holds(*father)) {
      refusal_ = u"Invalid attribute value.";
      return false;
    }
    // Entered in the father's contents at once: whoever destroys the diagram next finds the two
    // linked both ways, read to the end or not.
    box.LeaveFather();
    box.SetFather(father);
    return true;
  }

  bool Font(const WideString& value) {
    if (currentClass_ != kCompartment && currentClass_ != kDiagram) return true;
    int32_t kind = 0;
    GEObject* font = Lookup(value, &kind);
    if (!font || kind != kFontRecord) {
      refusal_ = u"Invalid attribute value.";
      return false;
    }
    if (currentClass_ == kDiagram) {
      TakeAsDefaultFont(*static_cast<GEFont*>(font), value);
    } else {
      auto& compartment = *static_cast<GECompartment*>(current_);
      compartment.SetLoadedFont(font == &diagram_.DefaultFont() ? nullptr : static_cast<GEFont*>(font));
      fontUsers_.push_back(&compartment);
    }
    return true;
  }

  // The default font takes over the record's values and identifier, so that the text reads back
  // as written. The record itself goes at the end: a compartment that named it follows the
  // default font, as one without a font of its own does.
  void TakeAsDefaultFont(GEFont& font, const WideString& idText) {
    GEFont& defaultFont = diagram_.DefaultFont();
    if (&font == &defaultFont) return;
    defaultRecords_.insert(&font);
    diagram_.SetDefaultFont(font);
    const int32_t id = font.GetId();
    ObjectTable& objects = diagram_.Owner().Objects();
    objects.Forget(font);
    font.SetId(0);
    objects.RegisterObjectAs(defaultFont, id);
    table_.SetEntry(MyHashKey::String(idText), &defaultFont, kFontRecord);
  }

  bool LineEnd(int token, const WideString& value) {
    if (currentClass_ != kLine) return false;
    auto& line = *static_cast<GELine*>(current_);
    int32_t kind = 0;
    GEObject* end = Lookup(value, &kind);
    if (!end) {
      // A line may end on a line whose record comes later.
      pendingEnds_.push_back({&line, token, value});
      return true;
    }
    return SetLineEnd(line, token, end, kind);
  }

  bool SetLineEnd(GELine& line, int token, GEObject* end, int32_t kind) {
    refusal_ = u"Invalid attribute value.";
    if (token == kStartPin || token == kEndPin) {
      if (!end || kind != kPin) return false;
      (token == kStartPin ? line.SPin : line.EPin) = static_cast<GEPin*>(end);
      return true;
    }
    if (!end || (kind != kBox && kind != kFork && kind != kLine)) return false;
    auto* symbol = static_cast<GEGraphicalSymbol*>(end);
    token == kStartBox ? line.SetStartBox(symbol) : line.SetEndBox(symbol);
    return true;
  }

  bool CompartmentOrPinValue(int token, const WideString& value) {
    if (currentClass_ == kPin && token == kAlignment) {
      static_cast<GEPin*>(current_)->SetAlignment(NumberOr(value, 0));
      return true;
    }
    if (currentClass_ != kCompartment) return false;
    auto& c = *static_cast<GECompartment*>(current_);
    if (token == kText) c.SetText(value);
    if (token == kAdjustment) c.SetAdjustment(NumberOr(value, 0));
    if (token == kAlignment) c.SetAlignment(NumberOr(value, 0));
    return true;
  }

  bool LineValue(int token, const WideString& value) {
    if (currentClass_ != kLine) return false;
    auto& line = *static_cast<GELine*>(current_);
    const int32_t n = NumberOr(value, 0);
    if (token == kLineType) line.SetLineType(n & 127);
    if (token == kLineDirection) line.SetDirection(uint8_t(n));
    if (token == kLineWeight) line.SetWeight(n);
    if (token == kCorners && !ParsePointList(value, line.Points())) {
      refusal_ = u"Invalid attribute value.";
      return false;
    }
    return true;
  }

  bool DiagramValue(int token, const WideString& value) {
    if (currentClass_ != kDiagram) return false;
    switch (token) {
      case kLayoutType: diagram_.LayoutType = NumberOr(value, 0); break;
      case kLayout: diagram_.Layout = NumberOr(value, 3); break;
      case kStatus: diagram_.Status = NumberOr(value, 3); break;
      case kScreenZoom: diagram_.ScreenZoomCoeff = NumberOr(value, 1000); break;
      case kPrintZoom: diagram_.PrintZoomCoeff = NumberOr(value, 1000); break;
      default: diagram_.Bkg = NumberOr(value, 0); break;
    }
    return true;
  }

  // --- the end ----------------------------------------------------------------------------

  // A reference that names no record of the whole text is refused as it would have been at once.
  void ResolvePendingEnds() {
    for (const PendingEnd& pending : pendingEnds_) {
      int32_t kind = 0;
      GEObject* end = Lookup(pending.idText, &kind);
      if (end && SetLineEnd(*pending.line, pending.token, end, kind)) continue;
      TextUnit unit;
      unit.wordCount = 2;
      unit.first = {WideString(platform::fromUtf8(WrittenKeyword(pending.token))), pending.token};
      unit.second = {pending.idText, 0};
      Refuse(u"Invalid attribute value.", unit);
      return;
    }
  }

  // Listed lines in list order. A line from a fork to the same fork, and a line that would close
  // a ring of the lines before it, go back to the pool, to be dropped with the objects no list
  // took; the rest of the diagram stays, and one message for each kind tells how many lines were
  // left out.
  void AttachLines() {
    std::vector<std::unique_ptr<GELine>> kept;
    int32_t toItself = 0;
    for (auto& line : listedLines_) {
      if (line->JoinsAForkToItself()) {
        ++toItself;
        LeaveOut(std::move(line));
      } else {
        kept.push_back(std::move(line));
      }
    }
    listedLines_.clear();
    const int32_t inRings = LeaveOutRings(kept);
    for (auto& line : kept) {
      if (line) diagram_.AddLine(std::move(line));
    }
    TellLeftOut(toItself, " from a fork to the same fork.");
    TellLeftOut(inRings, " closing a ring of lines.");
  }

  void LeaveOut(std::unique_ptr<GELine> line) {
    GELine* const object = line.get();
    pool_.emplace(object, std::move(line));
  }

  // Each line in turn joins those before it, unless it would close a ring with them.
  int32_t LeaveOutRings(std::vector<std::unique_ptr<GELine>>& lines) {
    std::vector<LineEnds> ends;
    for (const auto& line : lines) ends.push_back({line.get(), line->StartBox, line->EndBox});
    int32_t leftOut = 0;
    TakeLinesBreakingRings(ends, [&](size_t index) -> std::optional<LineEnds> {
      ++leftOut;
      LeaveOut(std::move(lines[index]));
      return std::nullopt;
    });
    return leftOut;
  }

  static void TellLeftOut(int32_t leftOut, const std::string& kind) {
    if (leftOut == 0) return;
    Tell("Left out " + std::to_string(leftOut) + (leftOut == 1 ? " line" : " lines") + kind);
  }

  static void Tell(const std::string& text) {
    platform::showMessage(u"Error", Wide(text), platform::MessageIcon::Warning);
    plano::LogWarning("Diagram text: " + text);
  }

  // Listed fonts in list order, then those no list took, which still serve their compartments.
  // The records taken as the default font go.
  void AttachFonts() {
    for (GECompartment* compartment : fontUsers_) {
      if (defaultRecords_.count(compartment->GetFont())) compartment->SetLoadedFont(nullptr);
    }
    for (auto& [object, owned] : pool_) {
      if (object->GetClassCode() == kClassFont) listedFonts_.push_back(As<GEFont>(std::move(owned)));
    }
    std::erase_if(pool_, [](const auto& entry) { return !entry.second; });
    for (auto& font : listedFonts_) {
      if (!defaultRecords_.count(font.get())) diagram_.AddLoadedFont(std::move(font));
    }
    listedFonts_.clear();
  }

  // Every object no list took goes, and what pointed at it forgets it.
  void DropUnattached() {
    std::unordered_set<const GEObject*> gone;
    for (auto& [object, owned] : pool_) {
      gone.insert(object);
      if (object->IsBox()) {
        const auto& box = *static_cast<const GEBox*>(object);
        for (int32_t i = 0; i < box.GetPinCount(); ++i) gone.insert(box.GetPin(i));
      }
    }
    for (const auto& line : diagram_.Lines()) {
      if (gone.count(line->StartBox)) line->SetStartBox(nullptr);
      if (gone.count(line->EndBox)) line->SetEndBox(nullptr);
      for (GEPin** pin : {&line->SPin, &line->EPin}) {
        if (gone.count(*pin)) *pin = nullptr;
      }
    }
    for (const auto& box : diagram_.Boxes()) {
      if (!gone.count(box->GetOwner())) continue;
      box->LeaveFather();
      box->SetOwner(&diagram_);
    }
    // A box that goes must not reach back into a father that went before it.
    for (auto& [object, owned] : pool_) {
      if (!gone.count(object->GetOwner())) continue;
      if (object->IsBox()) static_cast<GEBox*>(object)->LeaveFather();
      object->SetOwner(nullptr);
    }
    pool_.clear();
  }

  // A line ends on a pin only at the pin's box: a pin of another box would have the layout
  // library join the line's path to a box the line does not end on, which it refuses at every
  // refresh. Such a pin goes from the line, and one message tells how many went.
  void LeaveOutPinsOffTheirBoxes() {
    int32_t leftOut = 0;
    for (const auto& line : diagram_.Lines()) {
      leftOut += LeaveOutPinOffItsBox(line->SPin, line->StartBox) + LeaveOutPinOffItsBox(line->EPin, line->EndBox);
    }
    if (leftOut == 0) return;
    Tell("Left out " + std::to_string(leftOut) +
         (leftOut == 1 ? " pin not on its line end's box." : " pins not on their line ends' boxes."));
  }

  // 1 when the pin goes.
  static int32_t LeaveOutPinOffItsBox(GEPin*& pin, const GEGraphicalSymbol* end) {
    if (!pin || pin->GetOwner() == end) return 0;
    pin = nullptr;
    return 1;
  }

  GEDiagram& diagram_;
  // Sized for a small diagram and grown with the diagram it reads: most diagrams are small, and
  // a table sized for a large one is zeroed memory taken and given back each time.
  MyHashTable table_{u"LoadDiagram ObjTable", 256, 3, 1000000};
  std::unordered_map<GEObject*, std::unique_ptr<GEObject>> pool_;
  std::vector<std::unique_ptr<GELine>> listedLines_;
  std::vector<std::unique_ptr<GEFont>> listedFonts_;
  std::unordered_set<const GEObject*> defaultRecords_;
  std::vector<GECompartment*> fontUsers_;
  struct PendingEnd {
    GELine* line;
    int token;
    WideString idText;
  };
  std::vector<PendingEnd> pendingEnds_;
  GEObject* current_ = nullptr;
  int currentClass_ = 0;
  GEShape* group_ = nullptr;
  int listToken_ = 0;
  int listClass_ = 0;
  bool stopped_ = false;
  std::u16string refusal_;
};

}  // namespace

TextLoadResult ReadDiagramText(GEDiagram& diagram, std::u16string_view text) {
  return TextReader(diagram).Read(text);
}
