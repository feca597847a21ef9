#include "interface/session/undo_history.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "interface/session/check_point_effect.h"
#include "interface/session/session.h"
#include "repository/my_model.h"

namespace repif {

namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;

std::optional<int32_t> LastStep(const Reports& reports, int32_t diagram) {
  const auto found = std::find_if(reports.rbegin(), reports.rend(), [&](const auto& report) { return report.first == diagram; });
  return found == reports.rend() ? std::nullopt : std::optional<int32_t>(found->second);
}

bool ClosedWithin(const Reports& reports, int32_t diagram) {
  return std::any_of(reports.begin(), reports.end(),
                     [&](const auto& report) { return report.first == diagram && report.second < 0; });
}

// Each diagram once, in the order of its first report.
std::vector<int32_t> Diagrams(const Reports& reports) {
  std::vector<int32_t> diagrams;
  for (const auto& report : reports) {
    if (std::find(diagrams.begin(), diagrams.end(), report.first) == diagrams.end()) diagrams.push_back(report.first);
  }
  return diagrams;
}

// Each diagram once, with its last step.
Reports LastSteps(const Reports& reports) {
  Reports last;
  for (const int32_t diagram : Diagrams(reports)) last.emplace_back(diagram, *LastStep(reports, diagram));
  return last;
}

void AddPair(StepPairs& pairs, int32_t diagram, int32_t step) {
  pairs.push_back(diagram);
  pairs.push_back(step);
}

}  // namespace

UndoHistory& History() {
  static UndoHistory history;
  return history;
}

void ResetUndoHistory() { History().Restart(ConnectedModel()); }

void UndoHistory::Record(const MyChange& change) {
  if (recording_ && !ended_) open_.changes.push_back(change);
}

// The editors keep their states: the step each reached last is where a later step's undo
// takes it back to. What the open check point did before and does after can no longer be
// taken back whole, so none of it is kept, up to the next check point.
void UndoHistory::Forget() {
  for (const CheckPoint& point : done_) base_.insert(base_.end(), point.reports.begin(), point.reports.end());
  base_.insert(base_.end(), open_.reports.begin(), open_.reports.end());
  base_ = LastSteps(base_);
  Clear();
  ended_ = true;
}

void UndoHistory::Clear() {
  open_ = {};
  done_.clear();
  undone_.clear();
  analysedChanges_ = 0;
  openLeavesTrace_ = false;
}

void UndoHistory::Restart(MyModel* model) {
  Clear();
  base_.clear();
  ended_ = false;
  recording_ = true;
  if (model != nullptr) model->SetChangeLog(this);
}

bool UndoHistory::OpenIsReal(const MyModel& model) const {
  if (!StepsToGoBackTo(open_.reports).empty()) return true;
  if (analysedChanges_ != open_.changes.size()) {
    openLeavesTrace_ = LeavesTrace(model, open_.changes);
    analysedChanges_ = open_.changes.size();
  }
  return openLeavesTrace_;
}

// A real check point ends what could be redone; one that is not joins the check point before it.
void UndoHistory::CloseOpen(const MyModel& model) {
  ended_ = false;
  const bool real = OpenIsReal(model);
  CheckPoint point = std::exchange(open_, {});
  analysedChanges_ = 0;
  openLeavesTrace_ = false;
  if (real) {
    undone_.clear();
    point.real = true;
    done_.push_back(std::move(point));
  } else if (point.changes.empty() && point.reports.empty()) {
    return;
  } else if (done_.empty()) {
    done_.push_back(std::move(point));
  } else {
    CheckPoint& previous = done_.back();
    previous.changes.insert(previous.changes.end(), std::make_move_iterator(point.changes.begin()),
                            std::make_move_iterator(point.changes.end()));
    previous.reports.insert(previous.reports.end(), point.reports.begin(), point.reports.end());
  }
}

void UndoHistory::CreateCheckPoint(const MyModel& model) { CloseOpen(model); }

void UndoHistory::DiagramChanged(int32_t diagram, int32_t step) {
  if (!recording_) return;
  if (ended_) {
    base_.emplace_back(diagram, step);
    base_ = LastSteps(base_);
    return;
  }
  open_.reports.emplace_back(diagram, step);
}

bool UndoHistory::DiagramAlreadyChanged(int32_t diagram) const {
  const std::optional<int32_t> step = LastStep(open_.reports, diagram);
  return step && *step >= 0;
}

int32_t UndoHistory::StepBefore(int32_t diagram) const {
  for (auto point = done_.rbegin(); point != done_.rend(); ++point) {
    if (const std::optional<int32_t> step = LastStep(point->reports, diagram)) return *step;
  }
  return LastStep(base_, diagram).value_or(-1);
}

StepPairs UndoHistory::Undo(MyModel& model) {
  CloseOpen(model);
  if (done_.empty() || !done_.back().real) return {};
  CheckPoint point = std::move(done_.back());
  done_.pop_back();
  for (auto change = point.changes.rbegin(); change != point.changes.rend(); ++change) RevertChange(model, *change);
  ++model.dataChanges;
  StepPairs pairs = StepsToGoBackTo(point.reports);
  undone_.push_back(std::move(point));
  return pairs;
}

// A diagram whose window closed within the check point answers nothing: a window open now
// shows it in another editor. A window's first step has no step before it.
StepPairs UndoHistory::StepsToGoBackTo(const Reports& reports) const {
  StepPairs pairs;
  for (const int32_t diagram : Diagrams(reports)) {
    if (ClosedWithin(reports, diagram)) continue;
    const int32_t step = StepBefore(diagram);
    if (step >= 0) AddPair(pairs, diagram, step);
  }
  return pairs;
}

StepPairs UndoHistory::Redo(MyModel& model) {
  CloseOpen(model);
  if (undone_.empty()) return {};
  CheckPoint point = std::move(undone_.back());
  undone_.pop_back();
  for (const MyChange& change : point.changes) ReapplyChange(model, change);
  ++model.dataChanges;
  StepPairs pairs;
  for (const int32_t diagram : Diagrams(point.reports)) {
    const int32_t step = LastStep(point.reports, diagram).value_or(-1);
    if (step >= 0) AddPair(pairs, diagram, step);
  }
  done_.push_back(std::move(point));
  return pairs;
}

bool UndoHistory::CanUndo(const MyModel& model) const {
  return OpenIsReal(model) || (!done_.empty() && done_.back().real);
}

bool UndoHistory::CanRedo(const MyModel& model) const { return !undone_.empty() && !OpenIsReal(model); }

// The newest check point in which the diagram reached the step can no longer be undone, nor
// can any before it. A step the history does not hold (it was cleared, or the step came while
// undo was off) ties no check point: the editor drops its states up to it, as it asked, so
// that an editor whose states are all taken can save new ones.
StepPairs UndoHistory::ClearOldHistory(int32_t diagram, int32_t step) {
  if (step < 0) return {};
  const std::pair<int32_t, int32_t> wanted(diagram, step);
  auto reached = [&](const CheckPoint& point) {
    return std::find(point.reports.begin(), point.reports.end(), wanted) != point.reports.end();
  };
  for (size_t count = done_.size(); count > 0; --count) {
    if (reached(done_[count - 1])) return Trim(count, diagram);
  }
  if (reached(open_) || std::any_of(undone_.begin(), undone_.end(), reached)) return {};
  return {diagram, step};
}

// Drops the oldest check points; every diagram they reported keeps its editor's states from
// the last step they hold, the calling diagram first.
StepPairs UndoHistory::Trim(size_t count, int32_t diagram) {
  Reports dropped;
  for (size_t i = 0; i < count; ++i) dropped.insert(dropped.end(), done_[i].reports.begin(), done_[i].reports.end());
  done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(count));
  base_.insert(base_.end(), dropped.begin(), dropped.end());
  base_ = LastSteps(base_);
  std::vector<int32_t> diagrams = Diagrams(dropped);
  std::stable_partition(diagrams.begin(), diagrams.end(), [&](int32_t each) { return each == diagram; });
  StepPairs pairs;
  for (const int32_t each : diagrams) {
    const int32_t kept = LastStep(dropped, each).value_or(-1);
    if (kept >= 0) AddPair(pairs, each, kept);
  }
  return pairs;
}

}  // namespace repif
