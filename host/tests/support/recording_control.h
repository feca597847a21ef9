#pragma once
// An editor control for the tests: keeps what the window gives it (options, diagrams, colours,
// names, boxes and their compartments) and records what it is asked to do.
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "control/editor_control.h"

namespace host_testing {

class RecordingControl final : public host::EditorControl {
 public:
  RecordingControl();
  ~RecordingControl() override;

  // Every control made since the last clear, in order of creation; destroyed ones are null.
  static std::vector<RecordingControl*>& made();
  // Diagram ids of the controls destroyed since the last clear, in order of destruction.
  static std::vector<int32_t>& destroyedWithActiveDiagram();
  static std::unique_ptr<host::EditorControl> create();

  // A box in the diagram with that many compartments, all visible.
  int32_t addBox(int32_t diagram, int32_t compartments);

  QWidget* widget() override { return &widget_; }
  void GESetOption(int32_t option, intptr_t value) override;
  int32_t GEGetOption(int32_t option) override;
  void GESetPicturePath(const WideString& path) override { picturePath = path; }
  void GECancelUserNew() override { ++cancels; }
  int32_t GECreateDiagram(int32_t) override;
  void GESetActiveDiagram(int32_t diagram) override { activeDiagram = diagram; }
  void GEDiagramSetFont(int32_t, int32_t, int32_t, int32_t, int32_t, const WideString&) override {}
  void GEDiagramReposition(int32_t, int32_t) override {}
  int32_t GEDiagramGetLayout(int32_t) override { return 3; }
  void GEDiagramSetLayoutStyle(int32_t, int32_t) override {}
  int32_t GEDiagramGetLayoutStyle(int32_t) override { return 0; }
  void GEDiagramClean(int32_t diagram) override;
  void GEDiagramRefresh(int32_t diagram) override { refreshed.push_back(diagram); }
  void GEDiagramStretch(int32_t diagram, double quotient) override { stretched.push_back({diagram, quotient}); }
  bool GEDiagramGetModified(int32_t, int32_t) override { return false; }
  void GEDiagramSetBkgColor(int32_t diagram, int32_t color) override { backgrounds[diagram] = color; }
  int32_t GEDiagramGetBkgColor(int32_t diagram) override { return backgrounds[diagram]; }
  void GEDiagramSetSelected(int32_t, int32_t, int32_t) override {}
  void GEDiagramPrint(int32_t) override {}
  void GEDiagramSaveAsPicture(int32_t, const WideString&) override {}
  int32_t GEDiagramCreateBox(int32_t diagram, int32_t) override { return addBox(diagram, 0); }
  int32_t GEDiagramGetBoxCount(int32_t diagram) override { return static_cast<int32_t>(boxes[diagram].size()); }
  int32_t GEDiagramGetLineCount(int32_t diagram) override { return static_cast<int32_t>(lines[diagram].size()); }
  int32_t GEDiagramGetBox(int32_t diagram, int32_t index) override;
  int32_t GEDiagramGetLine(int32_t diagram, int32_t index) override;
  int32_t GEDiagramGetActiveSymbol() override { return activeSymbol; }
  void GESymbolSetName(int32_t symbol, const WideString& name) override { names[symbol] = name; }
  int32_t GESymbolGetExtId(int32_t symbol) override { return extIds[symbol]; }
  bool GESymbolSetVisible(int32_t symbol, bool visible) override;
  int32_t GESymbolGetCompartmentCount(int32_t symbol) override;
  int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) override;
  void GESymbolRearrangeCompartments(int32_t symbol) override { rearranged.push_back(symbol); }
  int32_t GEDiagramGetZoom(int32_t diagram) override;
  void GEDiagramSetZoom(int32_t diagram, int32_t operation) override;
  int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                              int32_t lineType) override;
  void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) override;
  void GESymbolSetFather(int32_t symbol, int32_t father) override { symbols[symbol].father = father; }
  void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) override {
    symbols[symbol].shapeCodes[shape] = code;
  }
  void GESymbolSetColors(int32_t symbol, int32_t shape, int32_t background, int32_t line) override {
    symbols[symbol].colours[shape] = {background, line};
  }
  void GESymbolSetLineWidth(int32_t symbol, int32_t shape, int32_t width) override {
    symbols[symbol].widths[shape] = width;
  }
  void GESymbolSetDashBreak(int32_t symbol, int32_t shape, int32_t dash, int32_t gap) override {
    symbols[symbol].dashes[shape] = {dash, gap};
  }
  void GESymbolSetAdornment(int32_t symbol, int32_t shape, int32_t adornment) override {
    symbols[symbol].adornments[shape] = adornment;
  }
  void GEBoxSetSize(int32_t box, int32_t width, int32_t height) override { symbols[box].size = {width, height}; }
  int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) override;
  void GECompartmentSetText(int32_t compartment, const WideString& text) override { symbols[compartment].text = text; }
  WideString GECompartmentGetText(int32_t compartment) override { return symbols[compartment].text; }
  void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) override {
    symbols[compartment].alignment = alignment;
  }
  void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) override {
    symbols[compartment].adjustment = adjustment;
  }
  void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t, int32_t, int32_t,
                            const WideString& faceName) override {
    symbols[compartment].font = {height, faceName};
  }
  int32_t GESymbolGetClassCode(int32_t symbol) override { return symbols[symbol].classCode; }
  void GEDiagramSetActiveSymbol(int32_t symbol) override { activeSymbol = symbol; }
  void GEDiagramScrollToCurrent() override { ++scrolls; }
  bool GESymbolStyleDialog(int32_t symbol) override {
    styleDialogs.push_back(symbol);
    return styleDialogAnswer;
  }

  // What the built symbols were given, by symbol (boxes, lines and compartments).
  struct Symbol {
    int32_t classCode = 0;
    int32_t father = 0;
    int32_t start = 0;
    int32_t end = 0;
    int32_t lineType = 0;
    std::map<int32_t, int32_t> shapeCodes;  // by shape
    std::map<int32_t, std::pair<int32_t, int32_t>> colours;
    std::map<int32_t, int32_t> widths;
    std::map<int32_t, std::pair<int32_t, int32_t>> dashes;
    std::map<int32_t, int32_t> adornments;
    std::pair<int32_t, int32_t> size;
    WideString text;
    int32_t alignment = -1;
    int32_t adjustment = -1;
    std::pair<int32_t, WideString> font;
  };
  // The zoom "fit the window" comes to.
  int32_t fittedZoom = 730;
  bool styleDialogAnswer = false;
  std::map<int32_t, Symbol> symbols;
  std::map<int32_t, std::vector<int32_t>> lines;  // by diagram
  std::map<int32_t, int32_t> zooms;                // by diagram; 1000 when not set
  std::vector<int32_t> styleDialogs;
  int32_t scrolls = 0;

  std::map<int32_t, intptr_t> options;
  std::vector<std::pair<int32_t, intptr_t>> optionLog;
  WideString picturePath;
  int32_t cancels = 0;
  int32_t activeDiagram = 0;
  int32_t activeSymbol = 0;
  std::map<int32_t, int32_t> backgrounds;
  std::map<int32_t, WideString> names;
  std::map<int32_t, int32_t> extIds;
  std::map<int32_t, std::vector<int32_t>> boxes;         // by diagram
  std::map<int32_t, std::vector<int32_t>> compartments;  // by symbol
  std::map<int32_t, bool> visible;
  std::vector<int32_t> refreshed;
  std::vector<int32_t> rearranged;
  std::vector<std::pair<int32_t, double>> stretched;

 private:
  int32_t next() { return ++lastId_; }

  QWidget widget_;
  int32_t lastId_ = 0;
};

}  // namespace host_testing
