#include "html/sense_records.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "host/my_parser.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/link_markup.h"

namespace pexo {
namespace {

class SenseCollector {
 public:
  SenseCollector(GEDiagram& diagram, CompartmentTextEngine& text, const DiagramOfElementFn& diagramOf)
      : diagram_(diagram), text_(text), diagramOf_(diagramOf) {}

  std::vector<TSenseRecord> Collect() {
    for (const auto& box : diagram_.Boxes())
      if (box->GetOwner() == &diagram_) CollectBox(*box);
    for (const auto& line : diagram_.Lines()) CollectCompartments(*line);
    return std::move(records_);
  }

 private:
  // The boxes inside a box come before it, each with the boxes inside it: the first area that
  // holds a point is the innermost. The open boxes wait on a work list with the next box to visit
  // inside each, so that a nesting however deep costs no call per level.
  void CollectBox(GEBox& outermost) {
    std::vector<std::pair<GEBox*, size_t>> open{{&outermost, 0}};
    while (!open.empty()) {
      auto& [box, next] = open.back();
      if (next < box->ContainedBoxes().size()) {
        GEBox* inner = box->ContainedBoxes()[next++];
        open.emplace_back(inner, 0);
        continue;
      }
      CollectOwnAreas(*box);
      open.pop_back();
    }
  }

  void CollectOwnAreas(GEBox& box) {
    CollectCompartments(box);
    if (box.GetOwnNumber() <= 0) return;
    records_.push_back({box.X, box.Y, box.X + box.Width, box.Y + box.Height, diagramOf_(box.GetOwnNumber()), {}});
  }

  void CollectCompartments(GEGraphicalSymbol& symbol) {
    for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) CollectLinks(*symbol.GetCompartment(i));
  }

  void CollectLinks(GECompartment& compartment) {
    if (!compartment.IsVisible || compartment.GetText().empty()) return;
    const TMyParser parser(compartment.GetText());
    for (const LinkPiece& piece : text_.LinkPieces(compartment)) {
      TSenseRecord record{piece.rect.left, piece.rect.top, piece.rect.right, piece.rect.bottom, 0, {}};
      if (Target(parser, parser.Items()[size_t(piece.item)], record)) records_.push_back(std::move(record));
    }
  }

  // Addresses lead where they say; the other links lead to the diagram of their number, and
  // nowhere without one, since no page is written for anything else.
  static bool Target(const TMyParser& parser, const MarkupItem& item, TSenseRecord& record) {
    if (item.kind == host::TMyParser::kHyperlink || item.kind == host::TMyParser::kAnchor) {
      record.targetText = parser.ValueOf(item);
      return true;
    }
    record.targetDiagram = item.number;
    return item.number > 0;
  }

  GEDiagram& diagram_;
  CompartmentTextEngine& text_;
  const DiagramOfElementFn& diagramOf_;
  std::vector<TSenseRecord> records_;
};

int32_t Narrow(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

int64_t ToPicturePixel(int32_t value, int32_t corner, int32_t zoom) {
  return ((int64_t(value) - corner) * zoom + 500) / 1000;
}

std::vector<TSenseRecord> CollectSenseRecords(GEDiagram& diagram, CompartmentTextEngine& text,
                                              const DiagramOfElementFn& diagramOf) {
  text.DefaultFont = &diagram.DefaultFont();
  std::vector<TSenseRecord> records = SenseCollector(diagram, text, diagramOf).Collect();
  const GERect extent = diagram.GetContentsRect();
  const int32_t zoom = diagram.GetScreenZoom() > 0 ? diagram.GetScreenZoom() : 1000;
  for (TSenseRecord& r : records) {
    r.left = Narrow(ToPicturePixel(r.left, extent.left, zoom));
    r.right = Narrow(ToPicturePixel(r.right, extent.left, zoom));
    r.top = Narrow(ToPicturePixel(r.top, extent.top, zoom));
    r.bottom = Narrow(ToPicturePixel(r.bottom, extent.top, zoom));
  }
  return records;
}

}  // namespace pexo
