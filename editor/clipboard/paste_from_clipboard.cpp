// Pasting: the clipboard's diagram is read into the paste buffer through the checked reader,
// placed by the user, and inserted at the release, the host keeping or refusing each symbol.
#include <QGuiApplication>
#include <unordered_map>

#include "clipboard/clipboard_transfer.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "plano/session.h"
#include "platform/ui_services.h"

namespace {

// Inserts the buffer's symbols into the diagram. Copies are remembered by identifier, so a
// symbol the host deletes from inside a callback is simply not found again.
class PasteInserter {
 public:
  // The session's active diagram must be target, or TargetAlive fails from the first symbol on and
  // nothing goes in. dx and dy shift the copies, while the left and top of rect are the point
  // reported with each offer.
  PasteInserter(GESession& session, GEDiagram& target, int32_t dx, int32_t dy, const GERect& rect)
      : session_(session), target_(target), dx_(dx), dy_(dy), rect_(rect) {}

  // Boxes go in before forks and lines because a line finds its ends among the copies made
  // earlier. Fathers need a second pass over the boxes, since a box may stand in the buffer before
  // its owner. The end is reported even if the target was closed halfway, the remaining steps then
  // returning at once.
  void Insert(GEDiagram& buffer) {
    // Looked up before the first copy exists, so that no copy can be taken for the father. Only
    // the identifier is kept, because a callback may delete that box.
    GEBox* father = target_.FatherFor(rect_.left, rect_.top, rect_.right, rect_.bottom);
    const int32_t dropFatherId = father ? father->GetId() : 0;
    Report(cbt_StartPaste, 0, 0, 0);
    for (auto& box : buffer.Boxes()) PasteBox(*box);
    for (auto& box : buffer.Boxes()) SetFather(*box, dropFatherId);
    for (auto& fork : buffer.Forks()) PasteFork(*fork);
    for (auto& comment : buffer.FreeComments()) PasteComment(*comment);
    for (auto& line : buffer.Lines()) PasteLine(*line);
    Report(cbt_EndPaste, 0, 0, 0);
  }

 private:
  // Returns id as it stands after the callback, and Offer takes 0 for a refusal. The caller's own
  // identifier is a separate copy and still serves to look the symbol up again.
  int32_t Report(int32_t code, int32_t x, int32_t y, int32_t id) {
    session_.FireCallback(code, x, y, id);
    return id;
  }
  bool Offer(int32_t code, int32_t id) { return Report(code, rect_.left, rect_.top, id) != 0; }
  // Compares addresses without following target_, so it may be asked after a callback has closed
  // the diagram. It also fails when the host has merely made another diagram active.
  bool TargetAlive() const { return session_.GetActiveDiagram() == &target_; }

  template <typename T>
  T* Find(int32_t id) const {
    // The cast gives null for a missing object and for one of another type. The second test
    // rejects an object that now belongs to another diagram.
    auto* found = dynamic_cast<T*>(session_.FindObject(id));
    return found && found->FindDiagram() == &target_ ? found : nullptr;
  }
  int32_t CopyIdOf(const GEObject* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? 0 : found->second;
  }
  template <typename T>
  T* CopyOf(const GEObject* original) const {
    const int32_t id = CopyIdOf(original);
    return id ? Find<T>(id) : nullptr;
  }

  void PasteBox(GEBox& original) {
    if (!TargetAlive()) return;
    GEBox* box = target_.CreateBoxFrom(nullptr);
    original.AssignTo(*box);
    box->MoveBy(dx_, dy_);
    // Identifiers of the box and its pins are taken before the host is asked, as its callback may
    // delete the box or change its pins.
    const int32_t id = box->GetId();
    std::vector<int32_t> pinIds;
    for (int32_t i = 0; i < box->GetPinCount(); ++i) pinIds.push_back(box->GetPin(i)->GetId());
    const bool kept = Offer(cbt_PasteBox, id);
    // The old pointer may dangle after the callback, so the box is fetched again by identifier.
    box = Find<GEBox>(id);
    if (!box || !TargetAlive()) return;
    if (!kept) {
      // A refused box gets no entry in copies_, which is what later leaves out the lines attached
      // to it.
      target_.DeleteBox(box, 0, true);
      return;
    }
    copies_[&original] = id;
    // Pins are paired by position up to the shorter list: with 3 original pins and 2 in the copy,
    // the third gets no entry and CopyOf answers null for it.
    for (int32_t i = 0; i < original.GetPinCount() && i < int32_t(pinIds.size()); ++i) copies_[original.GetPin(i)] = pinIds[i];
    target_.Select(box);
  }

  // A box inside a pasted box goes into that box's copy; a box at the top goes into the box
  // it was dropped on. A box whose father was refused stays at the top.
  void SetFather(GEBox& original, int32_t dropFatherId) {
    if (!TargetAlive() || !CopyOf<GEBox>(&original)) return;
    GEObject* owner = original.GetOwner();
    const int32_t fatherId = owner && owner->IsBox() ? CopyIdOf(owner) : dropFatherId;
    if (!fatherId) return;
    const int32_t id = CopyIdOf(&original);
    Report(cbt_ChangeParent, 0, fatherId, id);
    // Both boxes are looked up only after the report, since the host may have deleted either one
    // during it.
    GEBox* box = CopyOf<GEBox>(&original);
    GEBox* father = Find<GEBox>(fatherId);
    if (box && father) box->ChangeFather(father);
  }

  void PasteFork(GEFork& original) {
    if (!TargetAlive()) return;
    GEFork* fork = target_.CreateForkFrom(nullptr);
    original.AssignTo(*fork);
    fork->MoveBy(dx_, dy_);
    const int32_t id = fork->GetId();
    // Recorded before the host is asked. If the callback deletes the fork, Find no longer resolves
    // this identifier and the fork's lines are left out.
    copies_[&original] = id;
    Offer(cbt_PasteFork, id);
    fork = Find<GEFork>(id);
    if (!fork || !TargetAlive()) return;
    fork->SetFlag(kChangedFather);
    target_.Select(fork);
  }

  void PasteComment(GEFreeComment& original) {
    if (!TargetAlive()) return;
    GEFreeComment* comment = target_.CreateFreeCommentFrom(nullptr);
    original.AssignTo(*comment);
    comment->MoveBy(dx_, dy_);
    target_.Select(comment);
  }

  // A line whose start or end was not pasted, or that no diagram may hold, is left out.
  void PasteLine(GELine& original) {
    if (!TargetAlive()) return;
    auto* start = CopyOf<GEGraphicalSymbol>(original.GetStart());
    auto* end = CopyOf<GEGraphicalSymbol>(original.GetEnd());
    // An end that is already null in the buffer is allowed and stays null. Only an end that
    // existed there and has no copy now drops the line.
    if ((original.GetStart() && !start) || (original.GetEnd() && !end)) return;
    GELine* line = target_.CreateLineBetween(nullptr, start, end, 0);
    if (!line) return;
    original.AssignTo(*line);
    line->SPin = CopyOf<GEPin>(original.GetStartPin());
    line->EPin = CopyOf<GEPin>(original.GetEndPin());
    // A line that starts at a fork is one of its branches, and a line that ends there is its root.
    if (start && start->IsFork()) static_cast<GEFork*>(start)->AddBranch(line);
    if (end && end->IsFork()) static_cast<GEFork*>(end)->Root = line;
    line->MoveBy(dx_, dy_);
    const int32_t id = line->GetId();
    const bool kept = Offer(cbt_PasteLine, id);
    line = Find<GELine>(id);
    if (!line || !TargetAlive()) return;
    if (kept) {
      copies_[&original] = id;
      target_.Select(line);
      return;
    }
    target_.DeleteLine(line, 0, true);
  }

  GESession& session_;
  GEDiagram& target_;
  const int32_t dx_;
  const int32_t dy_;
  const GERect rect_;
  // Keys are addresses in the buffer, which must outlive Insert. Values are identifiers and not
  // pointers, so an entry for a deleted copy does no harm.
  std::unordered_map<const GEObject*, int32_t> copies_;
};

}  // namespace

// Answers 1 once a buffer has been read, when nothing is in the diagram yet. The diagram argument
// is only tested for null, as PastePlaced inserts into the one active at the release.
int32_t GESession::PasteFromClipboard(GEDiagram* diagram, int32_t format) {
  if (!diagram) return 0;
  // Dropped before any other check, so a failed request cannot leave earlier contents to be
  // placed.
  pasteBuffer_.reset();
  if (format != 0) return 0;
  platform::MemoryBlockPtr block = plano_clipboard::ReadBlock();
  if (!block) return 0;
  TSingleMemStream stream;
  stream.Attach(std::move(block));
  try {
    pasteBuffer_ = GEDiagram::ReadStreamForPaste(*this, stream);
  } catch (const std::exception&) {
    pasteBuffer_.reset();
  }
  if (!pasteBuffer_) return 0;
  if (window_) window_->ArmPastePlacement(pasteBuffer_->GetContentsRect());
  return 1;
}

void GESession::PastePlaced(int32_t dx, int32_t dy, const GERect& rect) {
  GEDiagram* diagram = active_;
  // Each read of the clipboard is placed once.
  std::unique_ptr<GEDiagram> buffer = std::move(pasteBuffer_);
  if (!diagram || !buffer) return;
  {
    platform::WaitCursor wait;
    ClearSelectionArea();
    diagram->SetActiveSymbol(nullptr);
    if (active_ != diagram) return;
    PasteInserter(*this, *diagram, dx, dy, rect).Insert(*buffer);
  }
  // Callbacks during the paste may have closed or switched the diagram, so the pointer is compared
  // before it is used again.
  if (active_ != diagram) return;
  diagram->Refresh();
  // Saved after the last symbol, so the whole paste makes one undo step.
  diagram->SaveForUndo(ut_PasteBox);
  InvalidateSelection();
  diagram->ActivateSingleSelection();
}
