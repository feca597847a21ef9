/*
 * Run advances the step on top of a stack until the stack is empty; a step finishes, fails, pushes
 * another or turns into another. A line's step first pushes one for the lines ending on it, then
 * has the diagram delete the line or becomes the step of its fork. The diagram shares the state:
 * clearing_ and forksGoing_ mark what is on its way, and cascade_ heads the chain of running
 * cascades, through which each hears of deleted lines.
 */
#include "diagram/deletion_cascade.h"

#include <utility>

#include "plano/diagram.h"
#include "plano/lines.h"

namespace {

bool EndsOn(const GELine& line, const GEGraphicalSymbol* symbol) {
  return line.StartBox == symbol || line.EndBox == symbol;
}

// The first look-ups of a cascade go through the lines: the single line or box that most
// deletions take needs one or two, fewer than making the index would cost. A cascade that goes
// on makes the index.
constexpr int32_t kPassesBeforeIndex = 16;

}  // namespace

DeletionCascade::DeletionCascade(GEDiagram& diagram, bool quiet)
    : diagram_(diagram), quiet_(quiet), outer_(diagram.cascade_) {
  diagram.cascade_ = this;
}

// Cascades have to end in the reverse order of their start, or cascade_ would name one that is
// gone.
DeletionCascade::~DeletionCascade() { diagram_.cascade_ = outer_; }

int32_t DeletionCascade::LinesOn(GEGraphicalSymbol* symbol) {
  PushLinesOn(symbol, nullptr);
  return Run();
}

int32_t DeletionCascade::Line(GELine* line, int32_t cascaded) {
  steps_.emplace_back(Kind::kLine, line, cascaded);
  return Run();
}

int32_t DeletionCascade::Fork(GEFork* fork) {
  steps_.emplace_back(Kind::kFork, fork);
  return Run();
}

void DeletionCascade::Forget(const GELine* line) { gone_.insert(line); }

std::vector<GELine*> DeletionCascade::LinesEndingOn(const GEGraphicalSymbol* symbol) {
  std::vector<GELine*> lines;
  // Look-ups 1 to 16 scan the lines; the 17th makes the index.
  if (++lookUps_ <= kPassesBeforeIndex) {
    for (const auto& line : diagram_.Lines()) {
      if (EndsOn(*line, symbol)) lines.push_back(line.get());
    }
    return lines;
  }
  if (!indexed_) Index();
  const auto found = linesOn_.find(symbol);
  if (found == linesOn_.end()) return lines;
  // The index is not updated afterwards: deleted lines are filtered out here, and a line that has
  // since left the symbol may still be listed, so the steps compare the ends again.
  for (GELine* line : found->second) {
    if (!Gone(line)) lines.push_back(line);
  }
  return lines;
}

void DeletionCascade::Index() {
  indexed_ = true;
  for (const auto& line : diagram_.Lines()) {
    if (line->StartBox) linesOn_[line->StartBox].push_back(line.get());
    // A line with both ends on one symbol is listed once.
    if (line->EndBox && line->EndBox != line->StartBox) linesOn_[line->EndBox].push_back(line.get());
  }
}

int32_t DeletionCascade::Run() {
  while (!steps_.empty()) {
    const Outcome outcome = Advance(steps_.back());
    if (outcome == Outcome::kMore) continue;
    if (outcome == Outcome::kFailed) {
      // The marks live in the diagram, which outlasts the cascade: one left behind would make
      // later deletions pass over that line or fork.
      for (; !steps_.empty(); steps_.pop_back()) Unmark(steps_.back());
      return 0;
    }
    Unmark(steps_.back());
    steps_.pop_back();
  }
  return 1;
}

void DeletionCascade::Unmark(const Step& step) {
  if (step.markedFork) diagram_.forksGoing_.erase(step.markedFork);
  if (step.markedLine) diagram_.clearing_.erase(step.markedLine);
}

DeletionCascade::Outcome DeletionCascade::Advance(Step& step) {
  switch (step.kind) {
    case Kind::kLinesOn: return AdvanceLinesOn(step);
    case Kind::kLine: return AdvanceLine(step);
    case Kind::kFork: return AdvanceFork(step);
  }
  return Outcome::kFailed;
}

// A line marked as on its way is not deleted from here while its own lines go: the deletion on
// its way takes it afterwards, so that a ring of lines ends.
void DeletionCascade::PushLinesOn(GEGraphicalSymbol* symbol, GELine* marked) {
  if (marked) diagram_.clearing_.insert(marked);
  Step& step = steps_.emplace_back(Kind::kLinesOn, symbol);
  step.markedLine = marked;
  step.lines = LinesEndingOn(symbol);
}

GELine* DeletionCascade::NextLine(Step& step) {
  while (!step.lines.empty()) {
    GELine* line = step.lines.back();
    step.lines.pop_back();
    if (!Gone(line)) return line;
  }
  return nullptr;
}

DeletionCascade::Outcome DeletionCascade::AdvanceLinesOn(Step& step) {
  while (GELine* line = NextLine(step)) {
    // The line may have left the symbol since the list was made.
    if (!EndsOn(*line, step.symbol)) continue;
    steps_.emplace_back(Kind::kLine, line, 1);
    return Outcome::kMore;
  }
  return Outcome::kDone;
}

DeletionCascade::Outcome DeletionCascade::AdvanceLine(Step& step) {
  auto* line = static_cast<GELine*>(step.symbol);
  if (step.stage == 0) {
    if (diagram_.clearing_.count(line)) return Outcome::kDone;
    // Set before the push, which may move the steps in memory and leave `step` dangling.
    step.stage = 1;
    PushLinesOn(line, line);
    return Outcome::kMore;
  }
  GEGraphicalSymbol* start = line->StartBox;
  GEGraphicalSymbol* end = line->EndBox;
  if (start && start->IsFork()) {
    // The fork is noted first, as DeleteLine destroys the line and takes it off the fork's
    // branches. Of two branches, the first to go leaves one and the fork stays; the second leaves
    // none and the fork follows.
    auto* fork = static_cast<GEFork*>(start);
    if (!diagram_.DeleteLine(line, step.cascaded, quiet_)) return Outcome::kFailed;
    if (!fork->Branches().empty()) return Outcome::kDone;
    BecomeFork(step, fork);
    return Outcome::kMore;
  }
  // A line ending on a fork is left to the fork's step, which deletes it after the branches. If
  // that fork is already going, the line is deleted alone, or the two steps would wait on each
  // other.
  if (end && end->IsFork() && !diagram_.forksGoing_.count(static_cast<GEFork*>(end))) {
    BecomeFork(step, static_cast<GEFork*>(end));
    return Outcome::kMore;
  }
  return diagram_.DeleteLine(line, step.cascaded, quiet_) ? Outcome::kDone : Outcome::kFailed;
}

// Nothing needs unmarking: a line's mark belongs to the step pushed for the lines on it, which has
// finished by now.
void DeletionCascade::BecomeFork(Step& step, GEFork* fork) { step = Step(Kind::kFork, fork); }

// Branches first, then the lines ending on the fork; a line whose own lines are still going
// only leaves the fork.
DeletionCascade::Outcome DeletionCascade::AdvanceFork(Step& step) {
  auto* fork = static_cast<GEFork*>(step.symbol);
  if (step.stage == 0) {
    if (diagram_.forksGoing_.count(fork)) return Outcome::kDone;
    diagram_.forksGoing_.insert(fork);
    step.markedFork = fork;
    step.stage = 1;
    step.lines = LinesEndingOn(fork);
  }
  // Back from the step pushed below: the lines on this one are gone, so it can go itself before
  // the next is looked at.
  if (GELine* cleared = std::exchange(step.clearing, nullptr)) {
    if (!diagram_.DeleteLine(cleared, 1, quiet_)) return Outcome::kFailed;
  }
  for (;;) {
    const bool branches = step.stage == 1;
    while (GELine* line = NextLine(step)) {
      if ((branches ? line->StartBox : line->EndBox) != fork) continue;
      if (diagram_.clearing_.count(line)) {
        diagram_.LeaveGoingFork(*line, *fork, branches);
        continue;
      }
      step.clearing = line;
      PushLinesOn(line, line);
      return Outcome::kMore;
    }
    if (!branches) break;
    step.stage = 2;
    // The first pass used up the list, skipping lines that only end here, so they are looked up
    // again.
    step.lines = LinesEndingOn(fork);
  }
  diagram_.RemoveFork(fork);
  return Outcome::kDone;
}
