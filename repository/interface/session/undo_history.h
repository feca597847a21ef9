#pragma once
// The undo history of the connected project: one linear sequence of check points, whatever
// diagram their changes touched. A check point keeps only what changed after it (the model
// reports each change) and the editor steps the diagrams reported meanwhile. Undo takes back
// the latest check point, Redo makes the latest undone one again; a data change or an editor
// step after an undo ends what could be redone.
//
// A check point that leaves no trace (apart from event objects) and reports no editor step an
// editor could go back from is folded into the one before it when the next begins, so each
// step of the history is one user action that Undo shows; a click that only selects adds none,
// nor does a window closed while undoing (-1) or the first step of a window just opened.
//
// The history starts empty on connecting and ends on disconnecting; it is never saved. Reading
// a file and deleting a type end it too, with the rest of the check point they fell in; metamodel
// changes are not undone.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "repository/my_change_log.h"

class MyModel;

namespace repif {

// Pairs of 32-bit items: diagram, editor step.
using StepPairs = std::vector<int32_t>;

class UndoHistory final : public MyChangeLog {
 public:
  void Record(const MyChange& change) override;
  void Forget() override;

  // Empty and recording, heard by the model when there is one.
  void Restart(MyModel* model);
  void SetRecording(bool on) { recording_ = on; }

  void CreateCheckPoint(const MyModel& model);
  void DiagramChanged(int32_t diagram, int32_t step);
  bool DiagramAlreadyChanged(int32_t diagram) const;
  StepPairs Undo(MyModel& model);
  StepPairs Redo(MyModel& model);
  bool CanUndo(const MyModel& model) const;
  bool CanRedo(const MyModel& model) const;
  StepPairs ClearOldHistory(int32_t diagram, int32_t step);

 private:
  // Editor steps in the order reported: diagram, step (-1: its window was closed).
  using Reports = std::vector<std::pair<int32_t, int32_t>>;

  struct CheckPoint {
    // In blocks: a large step grows without copying what it holds.
    std::deque<MyChange> changes;
    Reports reports;
    bool real = false;
  };

  void Clear();
  bool OpenIsReal(const MyModel& model) const;
  void CloseOpen(const MyModel& model);
  // The step the diagram's editor was in before the check points still to be undone.
  int32_t StepBefore(int32_t diagram) const;
  // The diagrams of the reports with the steps their editors go back to when the check point
  // they belong to, the newest, is undone: none when it only holds first steps of windows.
  StepPairs StepsToGoBackTo(const Reports& reports) const;
  StepPairs Trim(size_t count, int32_t diagram);

  bool recording_ = true;
  // The history ended within the open check point; it starts again at the next one.
  bool ended_ = false;
  CheckPoint open_;
  std::vector<CheckPoint> done_;
  std::vector<CheckPoint> undone_;
  // The last step of each diagram in check points that were trimmed away.
  Reports base_;
  mutable size_t analysedChanges_ = 0;
  mutable bool openLeavesTrace_ = false;
};

UndoHistory& History();
// Called on connecting and disconnecting: the history starts anew, heard by the connected model.
void ResetUndoHistory();

}  // namespace repif
