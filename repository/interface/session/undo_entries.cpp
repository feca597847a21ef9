// Save transactions and the undo interface. Before a project is connected the undo entries
// change nothing and answer empty lists or 0.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "interface/session/undo_history.h"
#include "repository/messages.h"
#include "repository/oxu_rep.h"
#include "repository/shown_state.h"

using repif::ConnectedModel;
using repif::Guarded;
using repif::GuardedVoid;
using repif::History;
using repif::NewIdList;
using repif::StepPairs;

namespace {

// Step lists are never none: the host reads them without a test.
template <typename Body>
OxuIdList* StepList(const char* entry, Body body) {
  // The list is flat, a diagram followed by its step: diagrams 5 and 8 going to steps 2 and 4 read
  // 5, 2, 8, 4.
  OxuIdList* list = Guarded<OxuIdList*>(entry, nullptr, [&] {
    MyModel* model = ConnectedModel();
    return NewIdList(model != nullptr ? body(*model) : StepPairs());
  });
  return list != nullptr ? list : NewIdList();
}

// The body runs just with a connected model, so its callers need no test for null.
template <typename Body>
int32_t Answer(const char* entry, Body body) {
  return Guarded(entry, 0, [&] {
    const MyModel* model = ConnectedModel();
    return model != nullptr && body(*model) ? 1 : 0;
  });
}

}  // namespace

extern "C" {

int32_t StartSaveTransaction1(int32_t, int32_t, const char16_t*) {
  return Guarded("StartSaveTransaction1", 0, [] {
    PXXW(u"StartSaveTransaction1");
    return 1;
  });
}

int32_t CommitSaveTransaction() {
  return Guarded("CommitSaveTransaction", 0, [] {
    PXXW(u"CommitSaveTransaction");
    return 1;
  });
}

// Closes what was recorded since the last check point. If that leaves no trace, no new step to
// undo arises and the changes wait for the next real one.
void CreateCheckPoint() {
  GuardedVoid("CreateCheckPoint", [] {
    if (const MyModel* model = ConnectedModel()) History().CreateCheckPoint(*model);
  });
}

// A negative step reports that the diagram's window closed; steps reported earlier then no longer
// count as states of its next editor.
void DiagramChanged(int32_t diagramId, int32_t editorStep) {
  GuardedVoid("DiagramChanged", [&] {
    if (ConnectedModel() != nullptr) History().DiagramChanged(diagramId, editorStep);
  });
}

// Joins the step to the newest closed check point, so showing it does not by itself make something
// to undo.
void DiagramShowsStep(int32_t diagramId, int32_t editorStep) {
  GuardedVoid("DiagramShowsStep", [&] {
    if (ConnectedModel() != nullptr) History().DiagramShows(diagramId, editorStep);
  });
}

// Changes recorded while this is on are kept for replay but do not alone make a check point real.
void StoringDiagram(int32_t on) {
  GuardedVoid("StoringDiagram", [&] { History().SetStoring(on != 0); });
}

int32_t DiagramAlreadyChanged(int32_t diagramId) {
  return Answer("DiagramAlreadyChanged", [&](const MyModel&) { return History().DiagramAlreadyChanged(diagramId); });
}

OxuIdList* Undo(int32_t) {
  return StepList("Undo", [](MyModel& model) { return History().Undo(model); });
}

OxuIdList* Redo(int32_t) {
  return StepList("Redo", [](MyModel& model) { return History().Redo(model); });
}

int32_t CanUndo(int32_t) {
  return Answer("CanUndo", [](const MyModel& model) { return History().CanUndo(model); });
}

// Answers 0 as soon as the open changes leave a trace, since closing them discards what could be
// redone.
int32_t CanRedo(int32_t) {
  return Answer("CanRedo", [](const MyModel& model) { return History().CanRedo(model); });
}

// This is a switch, not a count: one EnableUndo ends several DisableUndo calls, and connecting
// turns recording on again.
void DisableUndo() {
  GuardedVoid("DisableUndo", [] { History().SetRecording(false); });
}

void EnableUndo() {
  GuardedVoid("EnableUndo", [] { History().SetRecording(true); });
}

// Picks the state from 1 to highestState, other than the shown one, that undo or redo would reach
// last, and answers 0 if there is none.
int32_t DropEditorState(int32_t diagramId, int32_t shownState, int32_t highestState) {
  return Guarded("DropEditorState", 0, [&] {
    return ConnectedModel() != nullptr ? History().DropEditorState(diagramId, shownState, highestState) : 0;
  });
}

OxuIdList* ClearOldHistory(int32_t diagramId, int32_t editorStep) {
  return StepList("ClearOldHistory",
                  [&](MyModel&) { return History().ClearOldHistory(diagramId, editorStep); });
}
}
