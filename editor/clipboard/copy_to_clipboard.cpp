// Copying symbols to the clipboard: the whole diagram, or a temporary diagram of copies of the
// active symbol or of the selection.
#include <memory>
#include <unordered_map>

#include "clipboard/clipboard_transfer.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "plano/session.h"

namespace {

constexpr int32_t kWholeDiagram = 1;
constexpr int32_t kSelectedSymbols = 0;

// Fills a temporary diagram with copies, remembering which copy belongs to which original;
// the pins of a copied box map to the pins of its copy.
class SelectionCopier {
 public:
  SelectionCopier(GEDiagram& source, GEDiagram& target) : source_(source), target_(target) {}

  void CopyActive(GEGraphicalSymbol& active) {
    if (active.IsBox()) CopyBox(static_cast<GEBox&>(active));
    if (active.IsFreeComment()) CopyComment(static_cast<GEFreeComment&>(active));
  }

  void CopySelection() {
    for (auto& box : source_.Boxes()) {
      if (box->Selected) CopyBox(*box);
    }
    for (auto& box : source_.Boxes()) {
      if (box->Selected) NestUnderSelectedFather(*box);
    }
    for (auto& fork : source_.Forks()) {
      if (fork->Selected) CopyFork(*fork);
    }
    CopyLines();
    target_.LinkForksAfterLoad();
    for (auto& comment : source_.FreeComments()) {
      if (comment->Selected) CopyComment(*comment);
    }
  }

 private:
  void CopyBox(GEBox& box) {
    GEBox* copy = target_.CreateBox(nullptr);
    box.AssignTo(*copy);
    copies_[&box] = copy;
    for (int32_t i = 0; i < box.GetPinCount(); ++i) copies_[box.GetPin(i)] = copy->GetPin(i);
  }

  void CopyComment(GEFreeComment& comment) {
    GEFreeComment* copy = target_.CreateFreeComment(nullptr);
    comment.AssignTo(*copy);
  }

  void CopyFork(GEFork& fork) {
    GEFork* copy = target_.CreateFork();
    fork.AssignTo(*copy);
    copies_[&fork] = copy;
  }

  // The nearest selected box up the chain of fathers becomes the copy's father.
  void NestUnderSelectedFather(GEBox& box) {
    for (GEObject* father = box.GetOwner(); father && father->IsBox(); father = father->GetOwner()) {
      auto* fatherBox = static_cast<GEBox*>(father);
      if (!fatherBox->Selected) continue;
      static_cast<GEBox*>(copies_[&box])->ChangeFather(copies_[fatherBox]);
      return;
    }
  }

  // Lines between copied ends: those ending on a fork, the other closed ones, then those
  // with a free end; their ends are wired once every line has its copy.
  void CopyLines() {
    std::vector<std::pair<GELine*, GELine*>> copied;
    auto pass = [&](auto wanted) {
      for (auto& line : source_.Lines()) {
        if (!line->Selected || !line->EndsCopied()) continue;
        if (!wanted(*line)) continue;
        GELine* copy = target_.CreateLine(nullptr);
        line->AssignTo(*copy);
        copies_[line.get()] = copy;
        copied.emplace_back(line.get(), copy);
      }
    };
    auto closed = [](const GELine& l) { return l.GetStart() && l.GetEnd(); };
    pass([&](const GELine& l) { return closed(l) && l.GetEnd()->IsFork(); });
    pass([&](const GELine& l) { return closed(l) && !l.GetEnd()->IsFork(); });
    pass([&](const GELine& l) { return !closed(l); });
    for (auto& [line, copy] : copied) {
      copy->SetStart(static_cast<GEGraphicalSymbol*>(CopyOf(line->GetStart())));
      copy->SetEnd(static_cast<GEGraphicalSymbol*>(CopyOf(line->GetEnd())));
      copy->SPin = static_cast<GEPin*>(CopyOf(line->GetStartPin()));
      copy->EPin = static_cast<GEPin*>(CopyOf(line->GetEndPin()));
    }
  }

  GEObject* CopyOf(const GEObject* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? nullptr : found->second;
  }

  GEDiagram& source_;
  GEDiagram& target_;
  std::unordered_map<const GEObject*, GEObject*> copies_;
};

}  // namespace

int32_t GESession::CopyToClipboard(GEDiagram* diagram, int32_t contentsFlag, int32_t format) {
  if (!diagram || format != 0) return 0;
  if (contentsFlag != kWholeDiagram && contentsFlag != kSelectedSymbols) return 0;
  std::unique_ptr<GEDiagram> copies;
  if (contentsFlag == kSelectedSymbols) {
    copies = std::make_unique<GEDiagram>(*this);
    SelectionCopier copier(*diagram, *copies);
    if (GEGraphicalSymbol* active = diagram->GetActiveSymbol()) {
      copier.CopyActive(*active);
    } else {
      copier.CopySelection();
    }
  }
  TSingleMemStream stream;
  stream.Open();
  (copies ? *copies : *diagram).WriteStream(stream);
  return plano_clipboard::PutStream(stream) ? 1 : 0;
}
