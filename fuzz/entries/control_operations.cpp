// The control's public operations, in any order a host may call them, on a diagram the control
// read, with a host that answers the control's questions as the input says. The input is a
// diagram text (its bytes taken as 8-bit characters), after a line "%%" operations of one
// letter each, with the numbers it takes (a comma between two), and after each further line
// "%%" a paste block of the host's load layout (bytes as they are):
//   b n    remove box n            l n    remove line n            k n    remove fork n
//   f n m  put box n into box m - 1, or into the diagram for m = 0
//   s n m  move line n's start onto target m; e n m its end: target 0 is a free point, then come
//          the boxes, the lines and the boxes' pins in list order
//   S      save for undo           u      undo                     r      redo
//   R      refresh                 p n    paste block n
//   n c    the host answers no to the next question of code c (each n to one more)
//   N c    it answers no to every question of code c from now on, to every question for c = 0
//   y c    it answers yes again to the questions of code c, to every question for c = 0 (every
//          question is answered yes at first)
// A number counts in its list as the list stands, modulo its length; an operation on an empty
// list is passed over. After every operation no line or fork may name a symbol that went, nor
// any symbol a layout object that went, and the index of line ends must list what the lines
// end on; otherwise the process stops, as a fuzz target does on a fault.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/ge_window_impl.h"
#include "default_answers.h"
#include "diagram_take_apart.h"
#include "plano/boxes.h"
#include "plano/callbacks.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/warnings.h"
#include "platform/bstr.h"
#include "platform/memory_block.h"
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

// The host's answers, by the code of the question: yes unless the input said no to the next
// questions of the code or to all of them. The control calls a plain function.
class HostAnswers {
 public:
  explicit HostAnswers(IGEWindow& control) : control_(control) {
    current_ = this;
    control_.GESetCallbackAddress(&Answer);
  }
  ~HostAnswers() {
    control_.GESetCallbackAddress(nullptr);
    current_ = nullptr;
  }
  HostAnswers(const HostAnswers&) = delete;
  HostAnswers& operator=(const HostAnswers&) = delete;

  void NoToNext(size_t code) {
    if (code < kCodes) ++refusedNext_[code];
  }
  void NoToAll(size_t code) { Each(code, [this](size_t c) { refusedAll_[c] = true; }); }
  void Yes(size_t code) {
    Each(code, [this](size_t c) {
      refusedAll_[c] = false;
      refusedNext_[c] = 0;
    });
  }

 private:
  static constexpr size_t kCodes = 256;

  template <typename Change>
  static void Each(size_t code, Change change) {
    if (code == 0) {
      for (size_t c = 0; c < kCodes; ++c) change(c);
    } else if (code < kCodes) {
      change(code);
    }
  }

  static void Answer(GECallbackRecord* record) {
    if (!current_) return;
    const size_t code = record->EventType;
    if (current_->refusedAll_[code]) {
      record->SymbolId = 0;
    } else if (current_->refusedNext_[code] > 0) {
      --current_->refusedNext_[code];
      record->SymbolId = 0;
    }
  }

  static inline HostAnswers* current_ = nullptr;
  IGEWindow& control_;
  std::array<bool, kCodes> refusedAll_{};
  std::array<size_t, kCodes> refusedNext_{};
};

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
  Operations(IGEWindow& control, int32_t diagramId, std::vector<std::string_view> blocks)
      : control_(control),
        diagramId_(diagramId),
        diagram_(*control.GEGetSession()->FindDiagram(diagramId)),
        blocks_(std::move(blocks)),
        answers_(control) {}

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
      case 'p': return Paste(reader.Number());
      case 'n': return answers_.NoToNext(reader.Number());
      case 'N': return answers_.NoToAll(reader.Number());
      case 'y': return answers_.Yes(reader.Number());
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

  void Paste(size_t block) {
    if (blocks_.empty()) return;
    const std::string_view bytes = blocks_[block % blocks_.size()];
    platform::MemoryBlockPtr pasted = platform::MemoryBlock::allocate(bytes.size());
    if (!bytes.empty()) std::memcpy(pasted->data(), bytes.data(), bytes.size());
    control_.GEDiagramPasteForVL(diagramId_, pasted.release());
  }

  void Check() const {
    if (NamesOnlyWhatIsThere(diagram_)) return;
    std::fputs("an operation left a symbol or a layout object named that is gone\n", stderr);
    std::abort();
  }

  IGEWindow& control_;
  int32_t diagramId_;
  const GEDiagram& diagram_;
  const std::vector<std::string_view> blocks_;
  HostAnswers answers_;
};

constexpr std::string_view kSeparator = "\n%%\n";

// The parts of the input between separators.
std::vector<std::string_view> PartsOf(std::string_view input) {
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t split = input.find(kSeparator, from);
    parts.push_back(input.substr(from, split == std::string_view::npos ? std::string_view::npos : split - from));
    if (split == std::string_view::npos) return parts;
    from = split + kSeparator.size();
  }
}

}  // namespace

int FeedControlOperations(const uint8_t* data, size_t size) {
  IGEWindow& control = Control();
  DefaultAnswers answers;
  plano::SetWarningSink([](std::string_view) {});
  const std::vector<std::string_view> parts = PartsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view text = parts.front();
  const platform::BstrHolder stream(platform::allocBstr(WideString(text.begin(), text.end())));
  int32_t diagram = 0;
  control.GEDiagramLoadFromStream(stream.get(), &diagram);
  if (diagram != 0) {
    control.GESetActiveDiagram(diagram);
    OperationReader reader(parts.size() > 1 ? parts[1] : std::string_view());
    const std::vector<std::string_view> blocks(parts.begin() + std::min<size_t>(parts.size(), 2), parts.end());
    Operations(control, diagram, blocks).Run(reader);
    control.GERemoveDiagram(diagram);
  }
  plano::SetWarningSink({});
  return 0;
}

}  // namespace fuzzentry
