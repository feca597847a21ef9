#pragma once
// The undo history of the connected project: one linear sequence of check points, whatever
// diagram their changes touched. A check point keeps only what changed after it (the model
// reports each change) and the editor steps the diagrams reported meanwhile. Undo takes back
// the latest check point, Redo makes the latest undone one again; a data change or an editor
// step after an undo ends what could be redone.
//
// Commands and their links are not recorded: the head library's chain runs them, and undo must
// neither run one again nor stop the chain.
//
// A check point that leaves no trace (apart from event objects) and reports no editor step an
// editor could go back from makes no step: its reports join the
// check point before it, so each step of the history is one user action that Undo shows. A
// click that only selects adds none, nor does a window closed while undoing (-1), the first step
// of a window just opened, or the storing of what a window shows. What such a check point
// changed is taken back as Undo or Redo replays a step, which was made on the data without it,
// or kept with the next step.
//
// The history starts empty on connecting and ends on disconnecting; it is never saved. Reading
// a file and deleting a type that data use end it too, with the rest of the check point they
// fell in. The metamodel changes a tool's definition makes through the interface (classes,
// their attributes and generalizations, pairs of link types no link uses) are steps like data,
// which a save after their Undo or Redo writes; an Undo or Redo that would take a type or member
// whose values, links or objects were made while nothing recorded them changes nothing and ends
// the history: what check points that made no step changed since stays too.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "repository/my_change_log.h"

class MyModel;

namespace repif {

// Pairs of 32-bit items: diagram, editor step. The step kShowModel asks the diagram's open
// window to show the model as it is now: the editor that made the step is gone.
using StepPairs = std::vector<int32_t>;
constexpr int32_t kShowModel = -2;
// The step of a report whose editor state was dropped for room: its window shows the model anew
// too, as a window shows a step for which its editor kept no state.
constexpr int32_t kStateGone = 0;

class UndoHistory final : public MyChangeLog {
 public:
  void Record(const MyChange& change) override;
  bool Records() const override { return recording_; }
  void Forget() override;

  // Empty and recording, heard by the model when there is one.
  void Restart(MyModel* model);
  void SetRecording(bool on) { recording_ = on; }
  // While set, the changes store what the editors show: they are kept, so that later steps
  // replay on the data they were made on, but make no step of their own.
  void SetStoring(bool on) { storing_ = on; }

  void CreateCheckPoint(const MyModel& model);
  void DiagramChanged(int32_t diagram, int32_t step);
  // The diagram's editor shows the state the history stands at in the step: a window that
  // showed the model anew after an undo or a redo.
  void DiagramShows(int32_t diagram, int32_t step);
  bool DiagramAlreadyChanged(int32_t diagram) const;
  StepPairs Undo(MyModel& model);
  StepPairs Redo(MyModel& model);
  bool CanUndo(const MyModel& model) const;
  bool CanRedo(const MyModel& model) const;
  StepPairs ClearOldHistory(int32_t diagram, int32_t step);
  // The diagram's editor, showing its state `shown`, has no room for a new one among its states 1
  // to `highest`: answers the state it is to drop, one that no step returns to or else the one the
  // steps return to farthest from where the history stands, and forgets it: the steps that
  // returned to it show the model anew. The history itself keeps every step.
  int32_t DropEditorState(int32_t diagram, int32_t shown, int32_t highest);

 private:
  // An editor step as reported: diagram, step (-1: its window was closed) and the generation of
  // the diagram's windows, which a closed window ends.
  struct Report {
    int32_t diagram;
    int32_t step;
    int32_t generation;
    bool operator==(const Report&) const = default;
  };
  using Reports = std::vector<Report>;

  struct CheckPoint {
    // In blocks: a large step grows without copying what it holds.
    std::deque<MyChange> changes;
    // Which of the changes are stored texts, for the open check point.
    std::vector<bool> stored;
    Reports reports;
    bool real = false;
  };

  void Clear();
  bool OpenIsReal(const MyModel& model) const;
  void CloseOpen(const MyModel& model);
  int32_t GenerationOf(int32_t diagram) const;
  bool Shown(int32_t diagram) const;
  void AddReport(Reports& reports, int32_t diagram, int32_t step);
  // The step the diagram's editor was in before the check points still to be undone.
  std::optional<Report> StepBefore(int32_t diagram) const;
  // The diagrams of the reports with the steps their editors go back to when the check point
  // they belong to, the newest, is undone: none when it only holds first steps of windows.
  StepPairs StepsToGoBackTo(const Reports& reports) const;
  bool GoesBack(const Reports& reports) const;
  StepPairs Trim(size_t count, int32_t diagram);
  // Calls the visit with each list of reports and how far its check point lies from where the
  // history stands: the newest done one at 0, what was done before and is to be redone farther.
  template <typename Visit>
  void ForEachReports(Visit visit);

  // Commands run the host's and the transformations' answer to an action through a chain the
  // head library keeps too: taken back, they would run again or stop the chain.
  bool Queued(const MyChange& change);
  bool IsCommandType(int32_t typeId);

  MyModel* model_ = nullptr;
  // Object types by whether they are commands, as asked.
  std::unordered_map<int32_t, bool> commandTypes_;
  bool recording_ = true;
  bool storing_ = false;
  // The history ended within the open check point; it starts again at the next one.
  bool ended_ = false;
  CheckPoint open_;
  std::vector<CheckPoint> done_;
  std::vector<CheckPoint> undone_;
  // Changes of check points that made no step, since the last step, undo or redo: taken back
  // before the history moves, or kept with the next step.
  std::deque<MyChange> loose_;
  // The last step of each diagram in check points that were trimmed away.
  Reports base_;
  // Per diagram: the generation of its windows, and whether one is open in it.
  std::unordered_map<int32_t, int32_t> generations_;
  std::unordered_map<int32_t, bool> shown_;
  mutable size_t analysedChanges_ = 0;
  mutable bool openLeavesTrace_ = false;
};

UndoHistory& History();
// Called on connecting and disconnecting: the history starts anew, heard by the connected model.
void ResetUndoHistory();

}  // namespace repif
