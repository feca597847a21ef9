/*
 * Gives out ids from one rising counter and files what is created under them in maps, so a later
 * getter answers from what an earlier call stored. Boxes and lines are listed by diagram and
 * compartments by symbol, in order of creation, and 0 is the answer when nothing fits. Three
 * function-level statics are shared by all controls, so they carry over from one test to the next
 * unless a test clears them.
 */
#include "support/recording_control.h"

#include <algorithm>

namespace host_testing {

RecordingControl::RecordingControl() { made().push_back(this); }

// The slot in made() is nulled rather than erased, so the indexes of the other controls stay the
// same. The cast is needed because std::replace deduces one type from both values.
RecordingControl::~RecordingControl() {
  destroyedWithActiveDiagram().push_back(activeDiagram);
  std::replace(made().begin(), made().end(), this, static_cast<RecordingControl*>(nullptr));
}

std::vector<RecordingControl*>& RecordingControl::made() {
  static std::vector<RecordingControl*> controls;
  return controls;
}

std::vector<int32_t>& RecordingControl::destroyedWithActiveDiagram() {
  static std::vector<int32_t> diagrams;
  return diagrams;
}

std::unique_ptr<host::EditorControl> RecordingControl::create() { return std::make_unique<RecordingControl>(); }

// Setting an option to 1 and then to 0 leaves 0 in options but both calls in optionLog.
void RecordingControl::GESetOption(int32_t option, intptr_t value) {
  options[option] = value;
  optionLog.emplace_back(option, value);
}

// Looks up with find() so that asking adds no entry; an option never set reads as 0.
int32_t RecordingControl::GEGetOption(int32_t option) {
  const auto found = options.find(option);
  return found == options.end() ? 0 : static_cast<int32_t>(found->second);
}

int32_t RecordingControl::GECreateDiagram(int32_t) {
  const int32_t diagram = next();
  boxes[diagram];
  return diagram;
}

bool& RecordingControl::refuseLoads() {
  static bool refuse = false;
  return refuse;
}

// The block is kept before the refusal is looked at, so refused loads are recorded too.
int32_t RecordingControl::GEDiagramLoadForVL(platform::MemoryBlockPtr block) {
  loaded.push_back(std::move(block));
  return refuseLoads() ? 0 : GECreateDiagram(0);
}

// Only the box list is emptied; lines and everything recorded by symbol stay.
void RecordingControl::GEDiagramClean(int32_t diagram) { boxes[diagram].clear(); }

// With 1 as the last id given out, addBox(1, 2) returns 2 and makes compartments 3 and 4.
int32_t RecordingControl::addBox(int32_t diagram, int32_t count) {
  const int32_t box = next();
  boxes[diagram].push_back(box);
  symbols[box].classCode = 9;
  for (int32_t index = 0; index < count; ++index) GESymbolCreateCompartment(box, 0);
  return box;
}

int32_t RecordingControl::GESymbolCreateCompartment(int32_t symbol, int32_t) {
  const int32_t compartment = next();
  compartments[symbol].push_back(compartment);
  visible[compartment] = true;
  return compartment;
}

int32_t RecordingControl::GEDiagramCreateLine(int32_t diagram, int32_t, int32_t start, int32_t end, int32_t lineType) {
  const int32_t line = next();
  lines[diagram].push_back(line);
  Symbol& symbol = symbols[line];
  symbol.classCode = 10;
  symbol.start = start;
  symbol.end = end;
  symbol.lineType = lineType;
  return line;
}

int32_t RecordingControl::GEDiagramGetLine(int32_t diagram, int32_t index) {
  const auto& list = lines[diagram];
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

int32_t RecordingControl::GEDiagramGetZoom(int32_t diagram) {
  const auto found = zooms.find(diagram == 0 ? activeDiagram : diagram);
  return found == zooms.end() ? 1000 : found->second;
}

// Diagram 0 means the active one, and operation -2 stores fittedZoom; with diagram 4 active, (0,
// -2) sets zooms[4] to 730.
void RecordingControl::GEDiagramSetZoom(int32_t diagram, int32_t operation) {
  zooms[diagram == 0 ? activeDiagram : diagram] = operation == -2 ? fittedZoom : operation;
}

int32_t RecordingControl::GEDiagramGetBox(int32_t diagram, int32_t index) {
  const auto& list = boxes[diagram];
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

bool RecordingControl::GESymbolSetVisible(int32_t symbol, bool shown) {
  // Symbols start visible in the control.
  bool& now = visible.try_emplace(symbol, true).first->second;
  const bool changed = now != shown;
  now = shown;
  return changed;
}

int32_t RecordingControl::GESymbolGetCompartmentCount(int32_t symbol) {
  return static_cast<int32_t>(compartments[symbol].size());
}

int32_t RecordingControl::GESymbolGetCompartment(int32_t symbol, int32_t index) {
  const auto& list = compartments[symbol];
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

// Class code 0 searches boxes and then lines; other codes search boxes only. External id 0 never
// matches, because symbols without an id read as 0.
int32_t RecordingControl::GEDiagramGetSymbolByExtId(int32_t diagram, int32_t extId, int32_t classCode) {
  const int32_t shown = diagram == 0 ? activeDiagram : diagram;
  std::vector<int32_t> symbols = boxes[shown];
  if (classCode == 0) symbols.insert(symbols.end(), lines[shown].begin(), lines[shown].end());
  for (int32_t symbol : symbols) {
    if (extId != 0 && extIds[symbol] == extId) return symbol;
  }
  return 0;
}

// The parameter is returned after the call, so a handler that can change it passes its answer back
// this way.
int32_t RecordingControl::report(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t symbolId) {
  if (callback) callback(eventType, mouseX, mouseY, symbolId);
  return symbolId;
}

int32_t RecordingControl::addLine(int32_t diagram) { return GEDiagramCreateLine(diagram, 0, 0, 0, 0); }

}  // namespace host_testing
