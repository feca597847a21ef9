// A whole diagram in the object stream, for undo states and the clipboard. Clipboard contents
// come from any process: every count, father index, end number and pin index is checked, and a
// stream that fails a check is refused whole.
#include <algorithm>
#include <vector>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"

namespace {

// No symbol record is shorter than this many bytes.
constexpr int32_t kShortestSymbolRecord = 60;

bool EndsNeedSupports(const GELine& line) {
  for (const GEGraphicalSymbol* end : {line.StartBox, line.EndBox}) {
    if (!end || end->IsLine()) return true;
  }
  return false;
}

bool EndsWrittenBefore(const GELine& line, const std::vector<const GELine*>& written) {
  for (const GEGraphicalSymbol* end : {line.StartBox, line.EndBox}) {
    if (end && end->IsLine() && std::find(written.begin(), written.end(), end) == written.end()) return false;
  }
  return true;
}

}  // namespace

void GEDiagram::WriteStream(TSingleMemStream& stream) {
  for (const int32_t value : {ScreenZoomCoeff, PrintZoomCoeff, LayoutType, Layout}) stream.WriteInt32(value);
  int32_t counter = 0;
  stream.WriteInt32(GetBoxCount());
  for (auto& box : boxes_) {
    if (box->GetOwner() != this) continue;
    box->FatherSaveIndex = 0;
    box->SaveToStream(stream, counter);
  }
  stream.WriteInt32(GetForkCount());
  for (auto& fork : forks_) fork->SaveToStream(stream, counter);
  stream.WriteInt32(GetLineCount());
  // Lines on lines come after the lines they end on, so that their end numbers are known.
  std::vector<const GELine*> written;
  std::vector<GELine*> later;
  for (auto& line : lines_) {
    line->SaveIndex = 0;
    if (EndsNeedSupports(*line)) {
      later.push_back(line.get());
    } else {
      line->SaveToStream(stream, counter);
      written.push_back(line.get());
    }
  }
  while (!later.empty()) {
    auto next = std::find_if(later.begin(), later.end(), [&](GELine* l) { return EndsWrittenBefore(*l, written); });
    if (next == later.end()) next = later.begin();  // a loop of lines: written as it stands
    (*next)->SaveToStream(stream, counter);
    written.push_back(*next);
    later.erase(next);
  }
  stream.WriteInt32(int32_t(freeComments_.size()));
  counter = 0;
  for (auto& comment : freeComments_) comment->SaveToStream(stream, counter);
  stream.WriteInt32(active_ ? active_->GetId() : 0);
}

// Reads a diagram stream into an emptied diagram.
class DiagramStreamReader {
 public:
  DiagramStreamReader(GEDiagram& diagram, TSingleMemStream& stream, bool enterIds)
      : d_(diagram), s_(stream), enterIds_(enterIds) {}

  bool Read() {
    for (int32_t* value : {&d_.ScreenZoomCoeff, &d_.PrintZoomCoeff, &d_.LayoutType, &d_.Layout}) {
      if (!s_.ReadInt32(*value)) return false;
    }
    return ReadBoxes() && ReadForks() && ReadLines() && ReadFreeComments() && s_.ReadInt32(activeId_) &&
           !s_.Failed();
  }
  int32_t ActiveId() const { return activeId_; }

 private:
  bool ReadCount(int32_t& count) {
    if (!s_.ReadInt32(count)) return false;
    if (count >= 0 && count <= s_.Remaining() / kShortestSymbolRecord) return true;
    s_.MarkBadData();
    return false;
  }

  void Enter(GEGraphicalSymbol& symbol) {
    if (!enterIds_) return;
    ObjectTable& table = d_.Owner().Objects();
    table.RegisterObjectAs(symbol, symbol.GetId());
    for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
      table.RegisterObjectAs(*symbol.GetCompartment(i), symbol.GetCompartment(i)->GetId());
    }
  }

  bool ReadBoxes() {
    if (!ReadCount(boxCount_)) return false;
    d_.boxes_.reserve(size_t(boxCount_));
    for (int32_t i = 0; i < boxCount_; ++i) {
      GEBox* box = d_.CreateBox(nullptr);
      if (!box->LoadFromStream(s_)) return false;
      const int32_t father = box->FatherSaveIndex;
      // A father is a box read before this one: owner chains end.
      if (father < 0 || father > i) return false;
      if (father != 0) box->SetFather(d_.boxes_[father - 1].get());
      Enter(*box);
      for (int32_t k = 0; k < box->GetPinCount(); ++k) Enter(*box->GetPin(k));
    }
    return true;
  }

  bool ReadForks() {
    if (!ReadCount(forkCount_)) return false;
    for (int32_t i = 0; i < forkCount_; ++i) {
      GEFork* fork = d_.CreateFork();
      if (!fork->LoadFromStream(s_)) return false;
      Enter(*fork);
    }
    return true;
  }

  GEGraphicalSymbol* SymbolNumbered(int32_t n, int32_t lineCount) const {
    if (n >= 1 && n <= boxCount_) return d_.boxes_[n - 1].get();
    if (n > boxCount_ && n <= boxCount_ + forkCount_) return d_.forks_[n - boxCount_ - 1].get();
    if (n > boxCount_ + forkCount_ && n <= boxCount_ + forkCount_ + lineCount) {
      return d_.lines_[n - boxCount_ - forkCount_ - 1].get();
    }
    return nullptr;
  }

  // The end symbol, or its pin; false when the number or the pin index names nothing.
  bool ResolveEnd(int32_t n, int32_t pinIndex, int32_t lineCount, GEGraphicalSymbol*& end) {
    end = nullptr;
    if (n == 0) return pinIndex == 0;
    end = SymbolNumbered(n, lineCount);
    if (!end) return false;
    if (pinIndex == 0) return true;
    if (pinIndex < 0 || !end->IsBox()) return false;
    GEPin* pin = static_cast<GEBox*>(end)->GetPin(pinIndex - 1);
    end = pin;
    return pin != nullptr;
  }

  bool ReadLines() {
    int32_t count = 0;
    if (!ReadCount(count)) return false;
    for (int32_t i = 0; i < count; ++i) {
      GELine* line = d_.CreateLine(nullptr);
      if (!line->LoadFromStream(s_)) return false;
      Enter(*line);
    }
    for (auto& line : d_.lines_) {
      GEGraphicalSymbol* start = nullptr;
      GEGraphicalSymbol* end = nullptr;
      if (!ResolveEnd(line->StartSaveIndex, line->StartPinIndex, count, start) ||
          !ResolveEnd(line->EndSaveIndex, line->EndPinIndex, count, end)) {
        return false;
      }
      line->SetStart(start);
      line->SetEnd(end);
      // No diagram holds a line from a fork to the same fork: the layout library routes none.
      if (line->JoinsAForkToItself()) return false;
    }
    return NoLoopOfLines();
  }

  // A ring of lines, through forks too, would never end a cascade of deletions.
  bool NoLoopOfLines() const {
    std::vector<LineEnds> ends;
    ends.reserve(d_.lines_.size());
    for (const auto& line : d_.lines_) ends.push_back({line.get(), line->StartBox, line->EndBox});
    return !HoldsARing(ends);
  }

  bool ReadFreeComments() {
    int32_t count = 0;
    if (!ReadCount(count)) return false;
    for (int32_t i = 0; i < count; ++i) {
      GEFreeComment* comment = d_.CreateFreeComment(nullptr);
      if (!comment->LoadFromStream(s_)) return false;
      Enter(*comment);
      if (enterIds_) comment->SetFlag(kChangedFather);
    }
    return true;
  }

  GEDiagram& d_;
  TSingleMemStream& s_;
  bool enterIds_;
  int32_t boxCount_ = 0;
  int32_t forkCount_ = 0;
  int32_t activeId_ = 0;
};

bool GEDiagram::ReadStream(TSingleMemStream& stream) {
  DiagramStreamReader reader(*this, stream, true);
  if (!reader.Read()) {
    // Half-read symbols could point at nothing; none of them stays.
    Clean();
    return false;
  }
  LinkForksAfterLoad();
  auto* active = dynamic_cast<GEGraphicalSymbol*>(owner_.Objects().FindObject(reader.ActiveId()));
  SetActiveSymbol(active && active->FindDiagram() == this ? active : nullptr);
  return true;
}

std::unique_ptr<GEDiagram> GEDiagram::ReadStreamForPaste(GEDiagramOwner& owner, TSingleMemStream& stream) {
  auto diagram = std::make_unique<GEDiagram>(owner);
  DiagramStreamReader reader(*diagram, stream, false);
  if (!reader.Read()) return nullptr;
  diagram->LinkForksAfterLoad();
  return diagram;
}
