// Loading and pasting a block of the load layout. The whole block is read into records first,
// so that a malformed block is refused before any object exists; the objects are then built,
// entered under their first external identifiers and linked through them.
#include <string>

#include "darvik/diagram.h"
#include "persistence/after_load.h"
#include "platform/ui_services.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/host_format.h"
#include "plano/host_records.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "plano/warnings.h"
#include "repository/my_hash_table.h"

using namespace hostblock;

namespace {

// The class codes under which the identifier table keeps the block's symbols.
enum EntryKind : int32_t { kEntryBox = kClassBox, kEntryLine = kClassLine, kEntryPin = kClassPin };

void Apply(const ShapeRecord& r, GEShape& shape) {
  shape.LoadValues(r.shapeCode, r.shapeStyle, r.lineWidth, r.dashLength, r.breakLength, r.adornment, r.bkgColor,
                   r.lineColor);
}

void Apply(const PictureRecord& r, GEGraphicalObject& object) {
  object.Picture = r.file;
  object.PicStyle = r.style;
  object.PicPosition = r.position;
  object.PicWidth = r.width;
  object.PicHeight = r.height;
}

void Apply(const CompartmentRecord& r, GECompartment& c, GEDiagram& diagram) {
  c.SetName(r.name);
  c.SetAlignment(r.alignment);
  c.SetAdjustment(r.adjustment);
  Apply(r.shape, c.GetShape());
  c.Width = r.width, c.Height = r.height, c.X = r.x, c.Y = r.y;
  c.IsVisible = r.visible ? 1 : 0;
  // The block gives every compartment a font; the default font's values stand for none of its own.
  const FontRecord& f = r.font;
  if (!diagram.DefaultFont().Matches(f.height, f.style, f.charSet, uint32_t(f.color), f.faceName)) {
    c.SetFontPixels(f.height, f.style, f.charSet, uint32_t(f.color), f.faceName);
  }
  Apply(r.picture, c);
  c.SetText(r.text);
  c.ExtId1 = 0;
  c.ExtId2 = r.key;
  c.SetFlag(kChangedPosition);
}

void Apply(const SymbolRecord& r, GEGraphicalSymbol& symbol, GEDiagram& diagram) {
  symbol.ExtId1 = r.extId1;
  symbol.ExtId2 = r.extId2;
  Apply(r.shape, symbol.GetShape());
  symbol.Width = r.width, symbol.Height = r.height, symbol.X = r.x, symbol.Y = r.y;
  for (const auto& c : r.compartments) Apply(c, *symbol.CreateCompartment(nullptr), diagram);
  symbol.SetFlag(kChangedPosition);
}

class Builder {
 public:
  explicit Builder(GEDiagram& diagram) : diagram_(diagram) {}

  // A paste links what it brings, and of the symbols an earlier load or paste made only the
  // references that found nothing then: a box without a box around it, a line's end on nothing.
  // What such a symbol is linked to stays, whatever identifiers the paste repeats.
  void Build(const BlockRecord& block) {
    const size_t oldBoxes = diagram_.Boxes().size();
    const size_t oldLines = diagram_.Lines().size();
    for (const auto& r : block.boxes) {
      if (r.symbol.extId1 != 0) diagram_.AddBox(NewBox(r));
    }
    for (size_t i = 0; i < diagram_.Boxes().size(); ++i) {
      GEBox& box = *diagram_.Boxes()[i];
      if (i >= oldBoxes || !InABox(box)) LinkFather(box);
    }
    for (const auto& r : block.lines) {
      if (r.symbol.extId1 != 0) diagram_.AddLine(NewLine(r));
    }
    for (size_t i = 0; i < diagram_.Lines().size(); ++i) {
      GELine& line = *diagram_.Lines()[i];
      i >= oldLines ? LinkEnds(line) : LinkOpenEnds(line);
    }
    FreeEndsClosingRings();
  }

 private:
  void Enter(const SymbolRecord& r, EntryKind kind, GEGraphicalSymbol& symbol) {
    table_.AddInteger(r.extId1, kind, &symbol);
  }

  std::unique_ptr<GEBox> NewBox(const BoxRecord& r) {
    auto box = std::make_unique<GEBox>();
    box->SetOwner(&diagram_);
    box->RegisterInSession();
    Enter(r.symbol, kEntryBox, *box);
    box->ContainerRef = r.container;
    Apply(r.symbol, *box, diagram_);
    Apply(r.picture, *box);
    box->DW = r.defaultWidth;
    box->DH = r.defaultHeight;
    box->SetAlignment(r.alignment);
    for (const auto& p : r.pins) {
      if (p.symbol.extId1 != 0) AddPin(p, *box);
    }
    return box;
  }

  void AddPin(const PinRecord& r, GEBox& box) {
    GEPin& pin = *box.AddPin(nullptr);
    Enter(r.symbol, kEntryPin, pin);
    Apply(r.symbol, pin, diagram_);
    Apply(r.picture, pin);
    pin.RX = r.rx;
    pin.RY = r.ry;
    pin.SetAlignment(r.alignment);
  }

  std::unique_ptr<GELine> NewLine(const LineRecord& r) {
    auto line = std::make_unique<GELine>();
    line->SetOwner(&diagram_);
    line->RegisterInSession();
    Enter(r.symbol, kEntryLine, *line);
    Apply(r.symbol, *line, diagram_);
    line->StartRef = r.startRef;
    line->EndRef = r.endRef;
    line->SetLineType(r.lineType);
    for (const GPoint& p : r.points) line->Points().AddPoint(p.x, p.y);
    Apply(r.startShape, line->GetStartShape());
    Apply(r.endShape, line->GetEndShape());
    Apply(r.middleShape, line->GetMiddleShape());
    return line;
  }

  GEGraphicalSymbol* Find(int32_t ref, int32_t* kind) const {
    void* data = nullptr;
    if (ref == 0 || !table_.FindInteger(ref, kind, &data)) return nullptr;
    return static_cast<GEGraphicalSymbol*>(data);
  }

  // A box moved into a box takes its layout node along (a box of an earlier load has one).
  void LinkFather(GEBox& box) {
    int32_t kind = 0;
    GEGraphicalSymbol* father = Find(box.ContainerRef, &kind);
    if (father && kind == kEntryBox) box.ChangeFather(father);
  }

  static bool InABox(const GEBox& box) { return box.GetOwner() && box.GetOwner()->IsBox(); }

  void LinkEnds(GELine& line) {
    int32_t kind = 0;
    if (GEGraphicalSymbol* start = Find(line.StartRef, &kind)) line.SetStart(start);
    if (GEGraphicalSymbol* end = Find(line.EndRef, &kind)) line.SetEnd(end);
  }

  // An end found now of a line that has a path: the path, made with a free end there, goes with
  // that end's support, and the next refresh makes it anew between the line's ends.
  void LinkOpenEnds(GELine& line) {
    int32_t kind = 0;
    GEGraphicalSymbol* start = line.GetStart() ? nullptr : Find(line.StartRef, &kind);
    GEGraphicalSymbol* end = line.GetEnd() ? nullptr : Find(line.EndRef, &kind);
    if (!start && !end) return;
    DropPath(line);
    if (start) {
      DropSupport(line.StartSupport);
      line.SetStart(start);
    }
    if (end) {
      DropSupport(line.EndSupport);
      line.SetEnd(end);
    }
  }

  void DropPath(GELine& line) {
    GDiagram* layout = diagram_.LayoutDiagram();
    if (!layout || !line.GetPath()) return;
    layout->DelPath(line.GetPath());
    line.LayoutObject = nullptr;
    line.SetFlag(kChangedPosition);
    for (int32_t i = 0; i < line.GetCompartmentCount(); ++i) {
      GECompartment& c = *line.GetCompartment(i);
      c.LayoutObject = nullptr;
      c.SetFlag(kChangedPosition);
    }
  }

  void DropSupport(GSupport*& support) {
    if (support && diagram_.LayoutDiagram()) diagram_.LayoutDiagram()->DelSupport(support);
    support = nullptr;
  }

  // Each line in turn joins those before it; one that would close a ring of lines with them
  // keeps its ends on lines free, as an end whose reference names nothing is.
  void FreeEndsClosingRings() {
    std::vector<LineEnds> ends;
    for (const auto& line : diagram_.Lines()) ends.push_back({line.get(), line->StartBox, line->EndBox});
    TakeLinesBreakingRings(ends, [&](size_t index) -> std::optional<LineEnds> {
      GELine& line = *diagram_.Lines()[index];
      if (line.StartBox && line.StartBox->IsLine()) line.SetStartBox(nullptr);
      if (line.EndBox && line.EndBox->IsLine()) line.SetEndBox(nullptr);
      return LineEnds{&line, line.StartBox, line.EndBox};
    });
  }

  GEDiagram& diagram_;
  // Sized for a small diagram and grown with the diagram it reads: most diagrams are small, and
  // a table sized for a large one is zeroed memory taken and given back each time.
  MyHashTable table_{u"LoadForVeltra", 256, 3, 1000000};
};

// The block's records, or false when it cannot be taken: the user is told of another version,
// the log of a malformed block.
bool ReadRecords(platform::MemoryBlockPtr block, bool paste, BlockRecord& records) {
  TSingleMemStream stream;
  stream.Attach(std::move(block));
  std::string reason = "no block";
  const ReadResult result =
      stream.Failed() ? ReadResult::Malformed : ReadBlock(stream, records, BlockLayout::Load, paste, reason);
  if (result == ReadResult::OtherVersion) {
    platform::showMessage(u"Veltra", u"Incompatibile libraries", platform::MessageIcon::None, platform::ButtonOk);
  } else if (result == ReadResult::Malformed) {
    plano::LogWarning("Diagram block refused: " + reason);
  }
  return result == ReadResult::Read;
}

}  // namespace

std::unique_ptr<GEDiagram> LoadDiagramForVL(GEDiagramOwner& owner, platform::MemoryBlockPtr block) {
  BlockRecord records;
  if (!ReadRecords(std::move(block), false, records)) return nullptr;
  auto diagram = std::make_unique<GEDiagram>(owner);
  owner.Objects().RegisterObject(*diagram);
  diagram->Bkg = records.bkg;
  diagram->ScreenZoomCoeff = records.screenZoom;
  diagram->PrintZoomCoeff = records.printZoom;
  diagram->LayoutType = records.layoutType;
  diagram->Layout = records.layout;
  Builder(*diagram).Build(records);
  RefreshKeepingGeometry(*diagram);
  return diagram;
}

bool PasteDiagramForVL(GEDiagram& diagram, platform::MemoryBlockPtr block) {
  BlockRecord records;
  if (!ReadRecords(std::move(block), true, records)) return false;
  Builder(diagram).Build(records);
  return true;
}
