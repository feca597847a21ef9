#include "interface/session/undo_history.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "interface/session/check_point_effect.h"
#include "interface/session/session.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

template <typename Report>
std::optional<Report> LastStep(const std::vector<Report>& reports, int32_t diagram) {
  const auto found = std::find_if(reports.rbegin(), reports.rend(), [&](const Report& report) { return report.diagram == diagram; });
  return found == reports.rend() ? std::nullopt : std::optional<Report>(*found);
}

// Each diagram once, in the order of its first report.
template <typename Report>
std::vector<int32_t> Diagrams(const std::vector<Report>& reports) {
  std::vector<int32_t> diagrams;
  for (const Report& report : reports) {
    if (std::find(diagrams.begin(), diagrams.end(), report.diagram) == diagrams.end()) diagrams.push_back(report.diagram);
  }
  return diagrams;
}

// Each diagram once, with its last report.
template <typename Report>
std::vector<Report> LastSteps(const std::vector<Report>& reports) {
  std::vector<Report> last;
  for (const int32_t diagram : Diagrams(reports)) last.push_back(*LastStep(reports, diagram));
  return last;
}

void AddPair(StepPairs& pairs, int32_t diagram, int32_t step) {
  pairs.push_back(diagram);
  pairs.push_back(step);
}

// Replays changes, each in its direction, all or none: where one would take what data made
// outside the history hold, those made so far are made again the other way.
using Replay = std::vector<std::pair<const MyChange*, bool>>;

bool ReplayWhole(MyModel& model, const Replay& replay) {
  const auto apply = [&](const MyChange& change, bool ahead) {
    return ahead ? ReapplyChange(model, change) : RevertChange(model, change);
  };
  for (size_t done = 0; done < replay.size(); ++done) {
    if (apply(*replay[done].first, replay[done].second)) continue;
    while (done > 0) {
      --done;
      apply(*replay[done].first, !replay[done].second);
    }
    return false;
  }
  return true;
}

// The loose changes taken back, newest first, then the step's changes in the direction: one
// replay, so that a refused change leaves the loose ones as they were too.
Replay StepReplay(const std::deque<MyChange>& loose, const std::deque<MyChange>& changes, bool forward) {
  Replay replay;
  replay.reserve(loose.size() + changes.size());
  for (auto change = loose.rbegin(); change != loose.rend(); ++change) replay.emplace_back(&*change, false);
  const size_t count = changes.size();
  for (size_t index = 0; index < count; ++index) replay.emplace_back(&changes[forward ? index : count - 1 - index], forward);
  return replay;
}

// What a save writes: the data always, the metamodel when the step changed it.
void CountReplayed(MyModel& model, const std::deque<MyChange>& changes) {
  ++model.dataChanges;
  if (std::any_of(changes.begin(), changes.end(), IsMetamodelChange)) ++model.metamodelChanges;
}

template <typename Changes>
void Append(std::deque<MyChange>& to, Changes&& changes) {
  to.insert(to.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
}

}  // namespace

UndoHistory& History() {
  static UndoHistory history;
  return history;
}

void ResetUndoHistory() { History().Restart(ConnectedModel()); }

void UndoHistory::Record(const MyChange& change) {
  if (!recording_ || ended_ || Queued(change)) return;
  open_.changes.push_back(change);
  open_.stored.push_back(storing_);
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
  loose_.clear();
  analysedChanges_ = 0;
  openLeavesTrace_ = false;
}

void UndoHistory::Restart(MyModel* model) {
  Clear();
  base_.clear();
  generations_.clear();
  shown_.clear();
  ended_ = false;
  recording_ = true;
  storing_ = false;
  model_ = model;
  commandTypes_.clear();
  if (model != nullptr) model->SetChangeLog(this);
}

bool UndoHistory::IsCommandType(int32_t typeId) {
  const auto [known, added] = commandTypes_.try_emplace(typeId, false);
  if (!added || model_ == nullptr) return known->second;
  const auto* type = static_cast<const MyObjType*>(model_->GetTypeById(myCat_ObjType, typeId));
  const auto* command = static_cast<const MyObjType*>(model_->GetTypeById(myCat_ObjType, GetObjectTypeIdByName(u"Command")));
  known->second = type != nullptr && command != nullptr && (type == command || type->ExtendsExtends(command));
  return known->second;
}

bool UndoHistory::Queued(const MyChange& change) {
  const auto isCommand = [&](int32_t objectId) {
    const MyObject* object = model_ != nullptr ? model_->GetObjectById(0, objectId) : nullptr;
    return object != nullptr && object->type() != nullptr && IsCommandType(object->type()->id());
  };
  switch (change.kind) {
    case MyChangeKind::ObjectCreated:
    case MyChangeKind::ObjectDestroyed: return IsCommandType(change.type);
    case MyChangeKind::ValueAdded:
    case MyChangeKind::ValueRemoved:
    case MyChangeKind::ReadSet:
    case MyChangeKind::TypeExtended: return isCommand(change.object);
    case MyChangeKind::LinkAdded:
    case MyChangeKind::LinkRemoved: return isCommand(change.object) || isCommand(change.other);
    default: return false;
  }
}

int32_t UndoHistory::GenerationOf(int32_t diagram) const {
  const auto found = generations_.find(diagram);
  return found == generations_.end() ? 0 : found->second;
}

bool UndoHistory::Shown(int32_t diagram) const {
  const auto found = shown_.find(diagram);
  return found != shown_.end() && found->second;
}

// A closed window ends its generation: the steps of its editor are no state of the next one.
void UndoHistory::AddReport(Reports& reports, int32_t diagram, int32_t step) {
  reports.push_back({diagram, step, GenerationOf(diagram)});
  shown_[diagram] = step >= 0;
  if (step < 0) ++generations_[diagram];
}

// Stored texts alone leave no trace: they show what the last step left.
bool UndoHistory::OpenIsReal(const MyModel& model) const {
  if (GoesBack(open_.reports)) return true;
  if (analysedChanges_ != open_.changes.size()) {
    if (std::find(open_.stored.begin(), open_.stored.end(), true) == open_.stored.end()) {
      openLeavesTrace_ = LeavesTrace(model, open_.changes);
    } else {
      std::deque<MyChange> made;
      for (size_t i = 0; i < open_.changes.size(); ++i) {
        if (!open_.stored[i]) made.push_back(open_.changes[i]);
      }
      openLeavesTrace_ = LeavesTrace(model, made);
    }
    analysedChanges_ = open_.changes.size();
  }
  return openLeavesTrace_;
}

// A real check point ends what could be redone and keeps the loose changes before its own; one
// that is not leaves its changes loose and joins its reports to the check point before it.
void UndoHistory::CloseOpen(const MyModel& model) {
  ended_ = false;
  const bool real = OpenIsReal(model);
  CheckPoint point = std::exchange(open_, {});
  analysedChanges_ = 0;
  openLeavesTrace_ = false;
  point.stored.clear();
  if (real) {
    undone_.clear();
    point.real = true;
    Append(loose_, std::move(point.changes));
    point.changes = std::exchange(loose_, {});
    done_.push_back(std::move(point));
    return;
  }
  Append(loose_, std::move(point.changes));
  point.changes.clear();
  if (point.reports.empty()) return;
  if (done_.empty()) {
    done_.push_back(std::move(point));
  } else {
    CheckPoint& previous = done_.back();
    previous.reports.insert(previous.reports.end(), point.reports.begin(), point.reports.end());
  }
}

void UndoHistory::CreateCheckPoint(const MyModel& model) { CloseOpen(model); }

void UndoHistory::DiagramChanged(int32_t diagram, int32_t step) {
  if (!recording_) return;
  if (ended_) {
    AddReport(base_, diagram, step);
    base_ = LastSteps(base_);
    return;
  }
  AddReport(open_.reports, diagram, step);
}

void UndoHistory::DiagramShows(int32_t diagram, int32_t step) {
  if (step < 0) return;
  if (ended_ || done_.empty()) {
    AddReport(base_, diagram, step);
    base_ = LastSteps(base_);
    return;
  }
  AddReport(done_.back().reports, diagram, step);
}

bool UndoHistory::DiagramAlreadyChanged(int32_t diagram) const {
  const std::optional<Report> report = LastStep(open_.reports, diagram);
  return report && report->step >= 0;
}

std::optional<UndoHistory::Report> UndoHistory::StepBefore(int32_t diagram) const {
  for (auto point = done_.rbegin(); point != done_.rend(); ++point) {
    if (std::optional<Report> report = LastStep(point->reports, diagram)) return report;
  }
  return LastStep(base_, diagram);
}

StepPairs UndoHistory::Undo(MyModel& model) {
  CloseOpen(model);
  if (done_.empty() || !done_.back().real) return {};
  if (!ReplayWhole(model, StepReplay(loose_, done_.back().changes, false))) {
    Forget();
    return {};
  }
  loose_.clear();
  CheckPoint point = std::move(done_.back());
  done_.pop_back();
  CountReplayed(model, point.changes);
  StepPairs pairs = StepsToGoBackTo(point.reports);
  undone_.push_back(std::move(point));
  return pairs;
}

// An editor goes back to its step before the check point when it is the editor that made it;
// a window opened since shows the model anew. A window's first step has no step before it.
StepPairs UndoHistory::StepsToGoBackTo(const Reports& reports) const {
  StepPairs pairs;
  for (const int32_t diagram : Diagrams(reports)) {
    const int32_t generation = GenerationOf(diagram);
    const std::optional<Report> before = StepBefore(diagram);
    if (before && before->step >= 0 && before->generation == generation) {
      AddPair(pairs, diagram, before->step);
      continue;
    }
    const bool ownFirstSteps = !before && std::all_of(reports.begin(), reports.end(), [&](const Report& report) {
      return report.diagram != diagram || report.generation == generation;
    });
    if (!ownFirstSteps && Shown(diagram)) AddPair(pairs, diagram, kShowModel);
  }
  return pairs;
}

// Whether undoing the check point takes an editor back to a step of its own.
bool UndoHistory::GoesBack(const Reports& reports) const {
  const StepPairs pairs = StepsToGoBackTo(reports);
  for (size_t index = 1; index < pairs.size(); index += 2) {
    if (pairs[index] >= 0) return true;
  }
  return false;
}

StepPairs UndoHistory::Redo(MyModel& model) {
  CloseOpen(model);
  if (undone_.empty()) return {};
  if (!ReplayWhole(model, StepReplay(loose_, undone_.back().changes, true))) {
    Forget();
    return {};
  }
  loose_.clear();
  CheckPoint point = std::move(undone_.back());
  undone_.pop_back();
  CountReplayed(model, point.changes);
  StepPairs pairs;
  for (const int32_t diagram : Diagrams(point.reports)) {
    const Report last = *LastStep(point.reports, diagram);
    if (last.step >= 0 && last.generation == GenerationOf(diagram)) {
      AddPair(pairs, diagram, last.step);
    } else if (Shown(diagram)) {
      AddPair(pairs, diagram, kShowModel);
    }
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
  const Report wanted{diagram, step, GenerationOf(diagram)};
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
// the last step they hold, the calling diagram first. Editors that are gone keep nothing.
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
    const Report kept = *LastStep(dropped, each);
    if (kept.step >= 0 && kept.generation == GenerationOf(each)) AddPair(pairs, each, kept.step);
  }
  return pairs;
}

template <typename Visit>
void UndoHistory::ForEachReports(Visit visit) {
  const size_t done = done_.size();
  visit(base_, done + 1);
  for (size_t index = 0; index < done; ++index) visit(done_[index].reports, done - 1 - index);
  visit(open_.reports, size_t{0});
  for (size_t index = 0; index < undone_.size(); ++index) visit(undone_[index].reports, undone_.size() - index);
}

int32_t UndoHistory::DropEditorState(int32_t diagram, int32_t shown, int32_t highest) {
  if (highest < 1) return 0;
  const int32_t generation = GenerationOf(diagram);
  const auto ofEditor = [&](const Report& report) {
    return report.diagram == diagram && report.generation == generation && report.step >= 1 &&
           report.step <= highest;
  };
  constexpr size_t kNeverReturnedTo = std::numeric_limits<size_t>::max();
  std::vector<size_t> nearest(static_cast<size_t>(highest) + 1, kNeverReturnedTo);
  ForEachReports([&](const Reports& reports, size_t distance) {
    // Undo and Redo return an editor to the last state its diagram reported in a check point.
    const std::optional<Report> last = LastStep(reports, diagram);
    if (last && ofEditor(*last)) nearest[last->step] = std::min(nearest[last->step], distance);
  });
  int32_t dropped = 0;
  for (int32_t state = 1; state <= highest; ++state) {
    if (state != shown && (dropped == 0 || nearest[state] > nearest[dropped])) dropped = state;
  }
  if (dropped == 0) return 0;
  ForEachReports([&](Reports& reports, size_t) {
    for (Report& report : reports) {
      if (ofEditor(report) && report.step == dropped) report.step = kStateGone;
    }
  });
  return dropped;
}

}  // namespace repif
