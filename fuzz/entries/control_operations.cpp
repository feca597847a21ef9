// The control's public operations, in any order a host may call them, on a diagram the control
// read, with a host that answers the control's questions as the input says. The input is a
// diagram text (its bytes taken as 8-bit characters), after a line "%%" operations of one
// letter each, with the numbers it takes (a comma between two), and after each further line
// "%%" a paste block of the host's load layout (bytes as they are):
//   b n    remove box n            l n    remove line n            k n    remove fork n
//   f n m  put box n into box m - 1, or into the diagram for m = 0
//   s n m  move line n's start onto target m; e n m its end: target 0 is a free point, then come
//          the boxes, the lines and the boxes' pins in list order
//   c n m o  move line n's start onto symbol m and its end onto symbol o in one change: symbol 0
//          is a free point, then come the boxes, the forks, the lines and the boxes' pins
//   w n    name line n's ends the other way round in one change
//   L m o t  make a line of type t from symbol m to symbol o (0 leaves an end free)
//   B x y  make a box at x, y          F x y  make a fork at x, y
//   o n m  make a root of fork n from symbol m    h n m  make a branch of fork n onto symbol m
//   g n x y  put box or fork n (boxes first) at x, y
//   G n x y  the same anywhere in the coordinate range      T n x y u v  give line n the two
//          points x, y and u, v anywhere in the coordinate range
//   i n x y  make a pin on box n at the proportional place x, y (in hundredths)
//   x n    select box, fork or line n (boxes, forks, lines)    X c  select a class of them: c
//          counts in all, boxes, lines, forks and free comments
//   a n    make symbol n active (0: none, then boxes, forks, lines)    v n  make pin n active
//          (the pins of the boxes in list order)
//   K x y  the user clicks pixel x, y of the shown window   D x y u v  drags from pixel x, y to
//          pixel u, v with the left button
//   W k    the user presses a key: k counts in Left, Up, Right, Down, Return, Escape and Delete
//   Z z    zoom operation z - 2 for z below 4 (fit, out, 100 %, in), else a zoom of 10 to 9998
//   V      the window is painted
//   C c    copy the selection (c even) or the whole diagram (c odd) to the clipboard
//   P x y  paste the clipboard and place it with a click at pixel x, y of the control's window
//   Q      reroute the paths         q      reroute the selected paths
//   A n    lay the diagram out with algorithm n    M n  set its layout style n
//   O      refresh keeping the places (option 68)
//   S      save for undo           u      undo                     r      redo
//   R      refresh                 p n    paste block n
//   n c    the host answers no to the next question of code c (each n to one more)
//   N c    it answers no to every question of code c from now on, to every question for c = 0
//   y c    it answers yes again to the questions of code c, to every question for c = 0 (every
//          question is answered yes at first)
// A number counts in its list as the list stands, modulo its length; an operation on an empty
// list is passed over; places are taken modulo 1000 (pixels modulo the window's size), those
// anywhere in the coordinate range as (value modulo 1000001 - 500000) times 537, the setters
// clamping what lies beyond it. After every operation no line or fork may name a symbol that
// went, nor any symbol a layout object that went, nor the diagram as its active or a selected
// symbol one that went, a fork may name as its root only a line ending on it and as branches
// only lines starting at it, and the index of line ends must list what the lines end on; no
// member or user event may fail on a list index. Otherwise the process stops, as a fuzz target
// does on a fault. The operations stop where the layout library logs a failure.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/objects.h"
#include "plano/session.h"
#include "plano/warnings.h"
#include "platform/bstr.h"
#include "platform/memory_block.h"
#include "offscreen_application.h"
#include "reader_entries.h"

namespace fuzzentry {

namespace {

constexpr int32_t kWindowWidth = 500;
constexpr int32_t kWindowHeight = 400;
constexpr int32_t kPlaces = 1000;
constexpr size_t kFarValues = 1000001;
constexpr int64_t kFarStep = 537;

// Made once per process and never released: it would outlive the application at the exit.
IGEWindow& Control() {
  static IGEWindow* control = [] {
    MakeOffscreenApplication();
    IGEWindow* made = TGEWindowImpl::Create();
    // Shown, as the user's window is when the user clicks, drags and types in it.
    TGEWindow* window = made->GEGetSession()->EditorWindow();
    window->resize(kWindowWidth, kWindowHeight);
    window->show();
    return made;
  }();
  return *control;
}

// Whether the layout library logged a failure since the input's diagram was read.
bool layoutFailed = false;

// A member or a user event that failed on a list index let an exception of the list classes
// reach its catch barrier: a fault, as an uncaught one would be. A layout-library failure ends
// the input: the mirror is rebuilt at the next refresh, and what follows lays out anew.
void WatchLog(std::string_view line) {
  if (line.find("layout library failed") != std::string_view::npos) layoutFailed = true;
  if (line.find("List index out of bounds") == std::string_view::npos) return;
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  std::abort();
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

// A free point, the boxes, the forks, the lines and the pins of the boxes.
std::vector<GEGraphicalSymbol*> Symbols(const GEDiagram& diagram) {
  std::vector<GEGraphicalSymbol*> symbols{nullptr};
  for (const auto& box : diagram.Boxes()) symbols.push_back(box.get());
  for (const auto& fork : diagram.Forks()) symbols.push_back(fork.get());
  for (const auto& line : diagram.Lines()) symbols.push_back(line.get());
  for (const auto& box : diagram.Boxes()) {
    for (int32_t i = 0; i < box->GetPinCount(); ++i) symbols.push_back(box->GetPin(i));
  }
  return symbols;
}

// The boxes, the forks and the lines.
std::vector<GEGraphicalSymbol*> Selectable(const GEDiagram& diagram) {
  std::vector<GEGraphicalSymbol*> symbols;
  for (const auto& box : diagram.Boxes()) symbols.push_back(box.get());
  for (const auto& fork : diagram.Forks()) symbols.push_back(fork.get());
  for (const auto& line : diagram.Lines()) symbols.push_back(line.get());
  return symbols;
}

int32_t IdOf(const GEObject* object) { return object ? object->GetId() : 0; }

template <typename T>
int32_t IdIn(const std::vector<T*>& list, size_t index) {
  return list.empty() ? 0 : IdOf(list[index % list.size()]);
}

int32_t Place(size_t value) { return int32_t(value % kPlaces); }

// Up to the coordinate limit and a little beyond it, which the setters clamp.
int32_t FarPlace(size_t value) {
  return int32_t((int64_t(value % kFarValues) - int64_t(kFarValues / 2)) * kFarStep);
}

// The pins of the boxes in list order.
std::vector<GEPin*> PinsOfBoxes(const GEDiagram& diagram) {
  std::vector<GEPin*> pins;
  for (const auto& box : diagram.Boxes()) {
    for (int32_t i = 0; i < box->GetPinCount(); ++i) pins.push_back(box->GetPin(i));
  }
  return pins;
}

// The keys a user event may press, by number.
constexpr Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Up,     Qt::Key_Right, Qt::Key_Down,
                             Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete};

// A fork names as its root only a line that ends on it, and as branches only lines that start
// at it: deleting a line takes it off the forks its ends are on.
bool ForksNameOnlyTheirLines(const GEDiagram& diagram) {
  for (const auto& fork : diagram.Forks()) {
    if (fork->Root && fork->Root->EndBox != fork.get()) return false;
    for (const GELine* branch : fork->Branches()) {
      if (branch->StartBox != fork.get()) return false;
    }
  }
  return true;
}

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
    while (reader.More() && !layoutFailed) {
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
      case 'c': return ChangeEnds(reader);
      case 'w': return Reverse(reader.Number());
      case 'L': return MakeLine(reader);
      case 'B': return MakeBox(reader.Pair());
      case 'F': return MakeFork(reader.Pair());
      case 'o': return MakeForkLine(reader.Pair(), true);
      case 'h': return MakeForkLine(reader.Pair(), false);
      case 'g': return Move(reader, Place);
      case 'G': return Move(reader, FarPlace);
      case 'T': return PlaceLineFar(reader);
      case 'i': return MakePin(reader);
      case 'x': return Select(reader.Number());
      case 'X': return SelectClass(reader.Number());
      case 'a': return Activate(reader.Number());
      case 'v': return ActivatePin(reader.Number());
      case 'K': return Click(reader.Pair());
      case 'D': return Drag(reader);
      case 'W': return Key(reader.Number());
      case 'Z': return Zoom(reader.Number());
      case 'V': return Paint();
      case 'C': control_.GEDiagramCopyToClipboard(diagramId_, int32_t(reader.Number() % 2), 0); return;
      case 'P': return PasteFromClipboard(reader.Pair());
      case 'Q': control_.GEDiagramReroutePaths(diagramId_); return;
      case 'q': control_.GEDiagramRerouteSelectedPaths(diagramId_); return;
      case 'A': control_.GEDiagramReposition(diagramId_, int32_t(reader.Number() % 12)); return;
      case 'M': control_.GEDiagramSetLayoutStyle(diagramId_, int32_t(reader.Number() % 3)); return;
      case 'O': control_.GESetOption(68, diagramId_); return;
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

  // `lineAndEnds`: the line's place in the list, and the places of its new start and end among
  // the symbols.
  void ChangeEnds(OperationReader& reader) {
    const std::vector<GELine*> lines = Listed(diagram_.Lines());
    const size_t line = reader.Number();
    const auto [start, end] = reader.Pair();
    if (lines.empty()) return;
    const std::vector<GEGraphicalSymbol*> symbols = Symbols(diagram_);
    control_.GELineChangeEnds(IdAt(lines, line), IdIn(symbols, start), IdIn(symbols, end));
  }

  void Reverse(size_t line) {
    const std::vector<GELine*> lines = Listed(diagram_.Lines());
    if (lines.empty()) return;
    const GELine& reversed = *lines[line % lines.size()];
    control_.GELineChangeEnds(reversed.GetId(), EndId(reversed, false), EndId(reversed, true));
  }

  void MakeLine(OperationReader& reader) {
    const auto [start, end] = reader.Pair();
    const auto type = int32_t(reader.Number());
    const std::vector<GEGraphicalSymbol*> symbols = Symbols(diagram_);
    int32_t made = 0;
    control_.GEDiagramCreateLine(diagramId_, 0, IdIn(symbols, start), IdIn(symbols, end), type, &made);
  }

  void MakeBox(std::pair<size_t, size_t> at) {
    int32_t made = 0;
    control_.GEDiagramCreateBox(diagramId_, 0, &made);
    if (made != 0) control_.GESymbolSetPosition(made, Place(at.first), Place(at.second));
  }

  void MakeFork(std::pair<size_t, size_t> at) {
    int32_t made = 0;
    control_.GEDiagramCreateFork(diagramId_, 0, &made);
    if (made != 0) control_.GESymbolSetPosition(made, Place(at.first), Place(at.second));
  }

  // `forkAndSymbol`: the fork's place in its list and the other end's among the symbols.
  void MakeForkLine(std::pair<size_t, size_t> forkAndSymbol, bool root) {
    const std::vector<GEFork*> forks = Listed(diagram_.Forks());
    if (forks.empty()) return;
    const int32_t fork = IdAt(forks, forkAndSymbol.first);
    const int32_t other = IdIn(Symbols(diagram_), forkAndSymbol.second);
    int32_t made = 0;
    if (root) {
      control_.GEDiagramCreateRoot(diagramId_, 0, other, fork, 1, &made);
    } else {
      control_.GEDiagramCreateBranch(diagramId_, 0, fork, other, 1, &made);
    }
  }

  void Move(OperationReader& reader, int32_t (*place)(size_t)) {
    const size_t symbol = reader.Number();
    const auto [x, y] = reader.Pair();
    std::vector<GEGraphicalSymbol*> placed;
    for (const auto& box : diagram_.Boxes()) placed.push_back(box.get());
    for (const auto& fork : diagram_.Forks()) placed.push_back(fork.get());
    if (!placed.empty()) control_.GESymbolSetPosition(IdIn(placed, symbol), place(x), place(y));
  }

  void PlaceLineFar(OperationReader& reader) {
    const size_t line = reader.Number();
    const auto [x1, y1] = reader.Pair();
    const auto [x2, y2] = reader.Pair();
    const std::vector<GELine*> lines = Listed(diagram_.Lines());
    if (lines.empty()) return;
    const int32_t points[] = {FarPlace(x1), FarPlace(y1), FarPlace(x2), FarPlace(y2)};
    control_.GELineSetPoints(IdAt(lines, line), 2, points);
  }

  void MakePin(OperationReader& reader) {
    const size_t box = reader.Number();
    const auto [x, y] = reader.Pair();
    const std::vector<GEBox*> boxes = Listed(diagram_.Boxes());
    if (boxes.empty()) return;
    int32_t pin = 0;
    control_.GEBoxCreatePin(IdAt(boxes, box), 0, &pin);
    if (pin != 0) control_.GEPinSetProportional(pin, float(x % 101) / 100, float(y % 101) / 100);
  }

  void ActivatePin(size_t pin) {
    const std::vector<GEPin*> pins = PinsOfBoxes(diagram_);
    if (!pins.empty()) control_.GEDiagramSetActiveSymbol(IdAt(pins, pin));
  }

  TGEWindow& Window() const { return *control_.GEGetSession()->EditorWindow(); }

  // Rendered as the window paints itself, whether or not the offscreen screen shows it yet.
  void Paint() const { Window().viewport()->grab(); }

  static QPointF Pixel(std::pair<size_t, size_t> pixel) {
    return QPointF(double(pixel.first % kWindowWidth), double(pixel.second % kWindowHeight));
  }

  void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) const {
    QWidget* viewport = Window().viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }

  void Click(std::pair<size_t, size_t> pixel) const {
    SendMouse(QEvent::MouseButtonPress, Pixel(pixel), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, Pixel(pixel), Qt::NoButton);
  }

  void Drag(OperationReader& reader) const {
    const QPointF from = Pixel(reader.Pair());
    const QPointF to = Pixel(reader.Pair());
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }

  void Key(size_t key) const {
    const Qt::Key pressed = kKeys[key % std::size(kKeys)];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, pressed, Qt::NoModifier);
      QApplication::sendEvent(&Window(), &event);
    }
  }

  void Zoom(size_t zoom) {
    control_.GEDiagramSetZoom(diagramId_, zoom < 4 ? int32_t(zoom) - 2 : int32_t(zoom % 9989) + 10);
  }

  void Select(size_t symbol) {
    const std::vector<GEGraphicalSymbol*> symbols = Selectable(diagram_);
    if (!symbols.empty()) control_.GEDiagramSetSelected(diagramId_, 0, IdIn(symbols, symbol));
  }

  void SelectClass(size_t kind) {
    constexpr int32_t kClasses[] = {0, kClassBox, kClassLine, kClassFork, kClassFreeComment};
    control_.GEDiagramSetSelected(diagramId_, kClasses[kind % std::size(kClasses)], 0);
  }

  void Activate(size_t symbol) {
    const std::vector<GEGraphicalSymbol*> symbols = Selectable(diagram_);
    control_.GEDiagramSetActiveSymbol(symbol == 0 || symbols.empty() ? 0 : IdIn(symbols, symbol - 1));
  }

  // The clipboard's diagram waits to be placed: a press and a release at the pixel place it, as
  // the user's click does.
  void PasteFromClipboard(std::pair<size_t, size_t> pixel) {
    control_.GEDiagramPasteFromClipboard(diagramId_, 0);
    if (Window().State() == ws_WaitPaste) Click(pixel);
  }

  void Check() const {
    if (NamesOnlyWhatIsThere(diagram_) && ForksNameOnlyTheirLines(diagram_)) return;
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
  plano::SetWarningSink(WatchLog);
  layoutFailed = false;
  // Each input starts with an empty clipboard, the window idle.
  QGuiApplication::clipboard()->clear();
  control.GECancelUserNew();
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
    control.GECancelUserNew();
    control.GERemoveDiagram(diagram);
  }
  plano::SetWarningSink({});
  return 0;
}

}  // namespace fuzzentry
