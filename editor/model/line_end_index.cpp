#include "plano/line_end_index.h"

#include <algorithm>
#include <utility>

#include "plano/diagram.h"
#include "plano/lines.h"

namespace {

LineEndIndexCheck& IndexCheck() {
  static LineEndIndexCheck check;
  return check;
}

}  // namespace

void SetLineEndIndexCheck(LineEndIndexCheck check) { IndexCheck() = std::move(check); }

void CheckLineEndIndex(const GEDiagram& diagram, const char* where) {
  if (const LineEndIndexCheck& check = IndexCheck()) check(diagram, where);
}

// A line from a symbol to itself is listed under it once.
void LineEndIndex::Add(GELine& line) {
  line.listedIn_ = this;
  Enter(line, line.StartBox);
  if (line.EndBox != line.StartBox) Enter(line, line.EndBox);
}

void LineEndIndex::Remove(GELine& line) {
  if (line.listedIn_ != this) return;
  line.listedIn_ = nullptr;
  Leave(line, line.StartBox);
  if (line.EndBox != line.StartBox) Leave(line, line.EndBox);
}

const std::vector<const GELine*>& LineEndIndex::LinesOn(const GEGraphicalSymbol* symbol) const {
  static const std::vector<const GELine*> kNone;
  const auto found = linesOn_.find(symbol);
  return found == linesOn_.end() ? kNone : found->second;
}

// Only the symbols the line leaves or comes to are touched: a symbol that many lines end on is
// not searched each time one of them moves its other end.
void LineEndIndex::EndMoved(const GELine& line, const GEGraphicalSymbol* from, const GEGraphicalSymbol* to,
                            const GEGraphicalSymbol* other) {
  if (from == to) return;
  if (from != other) Leave(line, from);
  if (to != other) Enter(line, to);
}

// Boxes and pins are left out: nothing asks for the lines on them, and a box may hold many.
void LineEndIndex::Enter(const GELine& line, const GEGraphicalSymbol* symbol) {
  if (symbol && (symbol->IsLine() || symbol->IsFork())) linesOn_[symbol].push_back(&line);
}

// The order within a symbol's list means nothing: the last entry takes the place of the one
// that goes. The symbol is not asked what it is: it may be on its way out.
void LineEndIndex::Leave(const GELine& line, const GEGraphicalSymbol* symbol) {
  const auto found = linesOn_.find(symbol);
  if (found == linesOn_.end()) return;
  std::vector<const GELine*>& lines = found->second;
  const auto at = std::find(lines.begin(), lines.end(), &line);
  if (at != lines.end()) {
    *at = lines.back();
    lines.pop_back();
  }
  if (lines.empty()) linesOn_.erase(found);
}

bool LineEndIndex::Agrees(const GEDiagram& diagram) const {
  std::unordered_map<const GEGraphicalSymbol*, std::vector<const GELine*>> expected;
  for (const auto& fork : diagram.Forks()) expected[fork.get()];
  for (const auto& line : diagram.Lines()) expected[line.get()];
  for (const auto& line : diagram.Lines()) {
    const GEGraphicalSymbol* start = line->StartBox;
    const GEGraphicalSymbol* end = line->EndBox == start ? nullptr : line->EndBox;
    for (const GEGraphicalSymbol* symbol : {start, end}) {
      if (const auto held = expected.find(symbol); held != expected.end()) held->second.push_back(line.get());
    }
  }
  for (auto& [symbol, lines] : expected) {
    std::vector<const GELine*> listed = LinesOn(symbol);
    std::sort(listed.begin(), listed.end());
    std::sort(lines.begin(), lines.end());
    if (listed != lines) return false;
  }
  return true;
}
