// The control's public operations, in any order a host may call them, on a diagram the control
// read. The input is a diagram text (its bytes taken as 8-bit characters) and, after a line
// "%%", operations of one letter each, with the numbers it takes (a comma between two):
//   b n    remove box n            l n    remove line n            k n    remove fork n
//   f n m  put box n into box m - 1, or into the diagram for m = 0
//   s n m  move line n's start onto target m; e n m its end: target 0 is a free point, then come
//          the boxes, the lines and the boxes' pins in list order
//   S      save for undo           u      undo                     r      redo
//   R      refresh
// A number counts in its list as the list stands, modulo its length; an operation on an empty
// list is passed over. After every operation no line or fork may name a symbol that went, nor
// any symbol a layout object that went; otherwise the process stops, as a fuzz target does on a
// fault.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/ge_window_impl.h"
#include "default_answers.h"
#include "diagram_take_apart.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/warnings.h"
#include "platform/bstr.h"
#include "offscreen_application.h"
#include "reader_entries.h"

namespace fuzzentry {

namespace {

// Made once per process and never released: it would outlive the application at the exit.
IGEWindow& Control() {
  static IGEWindow* control = [] {
    MakeOffscreenApplication();
    return TGEWindowImpl::Create();
  }();
  return *control;
}

// Reads the numbers an operation takes from `ops` at `at`; a missing number is 0.
class OperationReader {
 public:
  explicit OperationReader(std::string_view ops) : ops_(ops) {}

  bool More() const { return at_ < ops_.size(); }
  char Letter() { return ops_[at_++]; }
  size_t Number() {
    size_t value = 0;
    for (int digits = 0; at_ < ops_.size() && IsDigit(ops_[at_]); ++at_) {
      if (++digits <= 6) value = value * 10 + size_t(ops_[at_] - '0');
    }
    if (at_ < ops_.size() && ops_[at_] == ',') ++at_;
    return value;
  }
  std::pair<size_t, size_t> Pair() {
    const size_t first = Number();
    return {first, Number()};
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view ops_;
  size_t at_ = 0;
};

template <typename T>
int32_t IdAt(const std::vector<T*>& list, size_t index) {
  return list.empty() ? 0 : list[index % list.size()]->GetId();
}

template <typename T>
std::vector<T*> Listed(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> listed;
  for (const auto& item : list) listed.push_back(item.get());
  return listed;
}

// A free point, the boxes, the lines and the pins of the boxes.
std::vector<GEGraphicalSymbol*> LineEndTargets(const GEDiagram& diagram) {
  std::vector<GEGraphicalSymbol*> targets{nullptr};
  for (const auto& box : diagram.Boxes()) targets.push_back(box.get());
  for (const auto& line : diagram.Lines()) targets.push_back(line.get());
  for (const auto& box : diagram.Boxes()) {
    for (int32_t i = 0; i < box->GetPinCount(); ++i) targets.push_back(box->GetPin(i));
  }
  return targets;
}

int32_t IdOf(const GEObject* object) { return object ? object->GetId() : 0; }

// Where a line's end stands for a change of its ends: its pin, else its symbol.
int32_t EndId(const GELine& line, bool start) {
  if (GEPin* pin = start ? line.GetStartPin() : line.GetEndPin()) return pin->GetId();
  return IdOf(start ? line.GetStart() : line.GetEnd());
}

class Operations {
 public:
  Operations(IGEWindow& control, int32_t diagramId)
      : control_(control), diagramId_(diagramId), diagram_(*control.GEGetSession()->FindDiagram(diagramId)) {}

  void Run(OperationReader& reader) {
    while (reader.More()) {
      Apply(reader.Letter(), reader);
      Check();
    }
  }

 private:
  void Apply(char letter, OperationReader& reader) {
    switch (letter) {
      case 'b': return Remove(IdAt(Listed(diagram_.Boxes()), reader.Number()));
      case 'l': return Remove(IdAt(Listed(diagram_.Lines()), reader.Number()));
      case 'k': return Remove(IdAt(Listed(diagram_.Forks()), reader.Number()));
      case 'f': return SetFather(reader.Pair());
      case 's': return MoveLineEnd(reader.Pair(), true);
      case 'e': return MoveLineEnd(reader.Pair(), false);
      case 'S': control_.GESaveForUndo(ut_Reposition); return;
      case 'u': control_.GEMakeUndo(); return;
      case 'r': control_.GEMakeRedo(); return;
      case 'R': control_.GEDiagramRefresh(diagramId_); return;
      default: return;
    }
  }

  void Remove(int32_t id) {
    int32_t answer = 0;
    if (id != 0) control_.GEDiagramRemoveSymbol(diagramId_, id, &answer);
  }

  // `boxAndFather`: the box's place in the list, and the father's place plus one.
  void SetFather(std::pair<size_t, size_t> boxAndFather) {
    const std::vector<GEBox*> boxes = Listed(diagram_.Boxes());
    if (boxes.empty()) return;
    const auto [box, father] = boxAndFather;
    control_.GESymbolSetFather(IdAt(boxes, box), father == 0 ? 0 : IdAt(boxes, father - 1));
  }

  void MoveLineEnd(std::pair<size_t, size_t> lineAndTarget, bool start) {
    const std::vector<GELine*> lines = Listed(diagram_.Lines());
    if (lines.empty()) return;
    const GELine& moved = *lines[lineAndTarget.first % lines.size()];
    const std::vector<GEGraphicalSymbol*> targets = LineEndTargets(diagram_);
    const int32_t to = IdOf(targets[lineAndTarget.second % targets.size()]);
    const int32_t startId = start ? to : EndId(moved, true);
    const int32_t endId = start ? EndId(moved, false) : to;
    control_.GELineChangeEnds(moved.GetId(), startId, endId);
  }

  void Check() const {
    if (NamesOnlyWhatIsThere(diagram_)) return;
    std::fputs("an operation left a symbol or a layout object named that is gone\n", stderr);
    std::abort();
  }

  IGEWindow& control_;
  int32_t diagramId_;
  const GEDiagram& diagram_;
};

constexpr std::string_view kSeparator = "\n%%\n";

}  // namespace

int FeedControlOperations(const uint8_t* data, size_t size) {
  IGEWindow& control = Control();
  DefaultAnswers answers;
  plano::SetWarningSink([](std::string_view) {});
  const std::string input(data, data + size);
  const size_t split = input.find(kSeparator);
  const std::string text = input.substr(0, split);
  const platform::BstrHolder stream(platform::allocBstr(WideString(text.begin(), text.end())));
  int32_t diagram = 0;
  control.GEDiagramLoadFromStream(stream.get(), &diagram);
  if (diagram != 0) {
    control.GESetActiveDiagram(diagram);
    OperationReader reader(split == std::string::npos ? std::string_view() :
                                                        std::string_view(input).substr(split + kSeparator.size()));
    Operations(control, diagram).Run(reader);
    control.GERemoveDiagram(diagram);
  }
  plano::SetWarningSink({});
  return 0;
}

}  // namespace fuzzentry
