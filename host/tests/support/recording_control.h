/*
 * Stands in for the editor so that window code can run against it and a test can then read the
 * public fields. Setters store by id or append to a log, some getters read the same maps, and the
 * remaining calls do nothing or give a fixed answer. A test steers the window by filling fields
 * such as toSave, activeSymbol or lineStart before the window asks, and report() runs the handler
 * that the window installed. Ids are counted per control, while made(),
 * destroyedWithActiveDiagram() and refuseLoads() are shared by all controls.
 */
#pragma once
// An editor control for the tests: keeps what the window gives it (options, diagrams, colours,
// names, boxes and their compartments) and records what it is asked to do.
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "control/editor_control.h"

namespace host_testing {

// Holds a QWidget by value, so a QApplication must exist before a control is made.
class RecordingControl final : public host::EditorControl {
 public:
  RecordingControl();
  ~RecordingControl() override;

  // Every control made since the last clear, in order of creation; destroyed ones are null.
  static std::vector<RecordingControl*>& made();
  // Diagram ids of the controls destroyed since the last clear, in order of destruction.
  static std::vector<int32_t>& destroyedWithActiveDiagram();
  // The caller owns the control; a test reaches the same object through made(), which holds plain
  // pointers and owns nothing.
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
  // Answers false whatever was changed before, so a test cannot use it to detect edits.
  bool GEDiagramGetModified(int32_t, int32_t) override { return false; }
  void GEDiagramSetBkgColor(int32_t diagram, int32_t color) override { backgrounds[diagram] = color; }
  // A colour never set reads as 0, and the lookup leaves an entry for that diagram in backgrounds.
  int32_t GEDiagramGetBkgColor(int32_t diagram) override { return backgrounds[diagram]; }
  void GEDiagramSetSelected(int32_t, int32_t, int32_t) override {}
  void GEDiagramPrint(int32_t) override {}
  void GEDiagramSaveAsPicture(int32_t, const WideString&) override {}
  // Host blocks: a load gives a new diagram unless loads are refused; blocks given are kept; a
  // save answers the block put in `toSave`, once.
  int32_t GEDiagramLoadForVL(platform::MemoryBlockPtr block) override;
  // The block is moved out to the caller, so a test that expects a second save has to fill toSave
  // again.
  platform::MemoryBlockPtr GEDiagramSaveForVL(int32_t) override { return std::move(toSave); }
  void GEDiagramPasteForVL(int32_t, platform::MemoryBlockPtr block) override { pasted.push_back(std::move(block)); }
  int32_t GEGetMousePositionX() override { return mouseX; }
  int32_t GEGetMousePositionY() override { return mouseY; }
  // Boxes made by the window start without compartments; a test that needs some calls addBox()
  // with a count.
  int32_t GEDiagramCreateBox(int32_t diagram, int32_t) override { return addBox(diagram, 0); }
  // Diagram 0 is not turned into the active diagram here, unlike in the zoom calls and the search
  // by external id.
  int32_t GEDiagramGetBoxCount(int32_t diagram) override { return static_cast<int32_t>(boxes[diagram].size()); }
  int32_t GEDiagramGetLineCount(int32_t diagram) override { return static_cast<int32_t>(lines[diagram].size()); }
  int32_t GEDiagramGetBox(int32_t diagram, int32_t index) override;
  int32_t GEDiagramGetLine(int32_t diagram, int32_t index) override;
  // One value for the whole control, not one per diagram; it stays when the active diagram
  // changes.
  int32_t GEDiagramGetActiveSymbol() override { return activeSymbol; }
  void GESymbolSetName(int32_t symbol, const WideString& name) override { names[symbol] = name; }
  // Gives 0 for a symbol that was never given an id, which is why the search by external id
  // refuses to match 0.
  int32_t GESymbolGetExtId(int32_t symbol) override { return extIds[symbol]; }
  bool GESymbolSetVisible(int32_t symbol, bool visible) override;
  int32_t GESymbolGetCompartmentCount(int32_t symbol) override;
  int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) override;
  // Logs the call only; the order in compartments stays as created.
  void GESymbolRearrangeCompartments(int32_t symbol) override { rearranged.push_back(symbol); }
  int32_t GEDiagramGetZoom(int32_t diagram) override;
  void GEDiagramSetZoom(int32_t diagram, int32_t operation) override;
  // What consolidation and the metamodel and profile windows build is recorded by symbol.
  int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                              int32_t lineType) override;
  // The pin gets an id but is not stored, so GEBoxGetPinCount() still answers 0. The id comes from
  // the common counter, so the next box or line is numbered one higher.
  int32_t GEBoxCreatePin(int32_t, int32_t) override { return next(); }
  int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) override;
  int32_t GEUserBoxCreate(int32_t) override { return 0; }
  int32_t GEUserPinCreate(int32_t) override { return 0; }
  int32_t GEUserLineCreate(int32_t) override { return 0; }
  // Nothing is taken out of boxes or lines, so a symbol "removed" this way is still counted and
  // found.
  int32_t GEDiagramRemoveSymbol(int32_t, int32_t) override { return 0; }
  // Kept by shape within the symbol; a second call for the same shape replaces the first, as in
  // the other shape setters below.
  void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) override {
    symbols[symbol].shapeCodes[shape] = code;
  }
  void GESymbolSetShapeStyle(int32_t, int32_t, int32_t) override {}
  // The pair holds the background first and the line colour second.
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
  void GESymbolSetAlignment(int32_t, int32_t) override {}
  void GESymbolSetPicture(int32_t, const WideString&) override {}
  // The two unnamed arguments between position and width are dropped, so in the stored vector
  // index 2 is the width and index 3 the height.
  void GESymbolSetPictureStyle(int32_t symbol, int32_t style, int32_t position, int32_t, int32_t, int32_t width,
                               int32_t height) override {
    pictureStyles[symbol] = {style, position, width, height};
  }
  void GESymbolSetExtInfo(int32_t, const WideString&) override {}
  // Reads back both numbers given to GESymbolSetExtId(): the first from extIds, the second from
  // styles.
  void GESymbolGetExtId(int32_t symbol, int32_t& first, int32_t& second) override {
    first = extIds[symbol];
    second = styles[symbol];
  }
  void GESymbolSetPosition(int32_t, int32_t, int32_t) override {}
  // A symbol without a father gives 0. The lookup adds a default Symbol for an unknown id, so the
  // size of symbols is no count of what was built.
  int32_t GESymbolGetFather(int32_t symbol) override { return symbols[symbol].father; }
  void GESymbolSetFather(int32_t symbol, int32_t father) override { symbols[symbol].father = father; }
  void GESymbolRemoveCompartment(int32_t, int32_t) override {}
  void GEBoxSetSize(int32_t box, int32_t width, int32_t height) override { symbols[box].size = {width, height}; }
  // Writes the same field as GEBoxSetSize(), so the last call wins and a test cannot tell which of
  // the two set the size.
  void GEBoxSetStoredSize(int32_t box, int32_t width, int32_t height) override { symbols[box].size = {width, height}; }
  int32_t GEBoxGetPinCount(int32_t) override { return 0; }
  int32_t GEBoxGetPin(int32_t, int32_t) override { return 0; }
  int32_t GELineGetStartPin(int32_t) override { return 0; }
  int32_t GELineGetEndPin(int32_t) override { return 0; }
  void GELineChangeEnds(int32_t, int32_t, int32_t) override {}
  void GELineSetPoints(int32_t, const std::vector<int32_t>&) override {}
  void GECompartmentSetText(int32_t compartment, const WideString& text) override { texts[compartment] = text; }
  // Height and character set go to fonts, while the face name goes to the compartment's entry in
  // symbols; the other two arguments are not kept.
  void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t, int32_t charset, int32_t,
                            const WideString& faceName) override {
    fonts[compartment] = {height, charset};
    symbols[compartment].face = faceName;
  }
  void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) override {
    symbols[compartment].alignment = alignment;
  }
  void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) override {
    symbols[compartment].adjustment = adjustment;
  }
  // Answers 9 for a box and 10 for a line; compartments and unknown ids keep the default 0.
  int32_t GESymbolGetClassCode(int32_t symbol) override { return symbols[symbol].classCode; }

  // Holds one handler; a later call replaces it, and report() does nothing but return the id while
  // none is set.
  void SetCallbackHandler(CallbackHandler handler) override { callback = std::move(handler); }
  int32_t GENewLineStartBox() override { return lineStart; }
  int32_t GENewLineEndBox() override { return lineEnd; }
  void GEDiagramSetActiveSymbol(int32_t symbol) override { activeSymbol = symbol; }
  // Records the symbol that is active at this moment, so the window must set the active symbol
  // before it scrolls for the right id to appear.
  void GEDiagramScrollToCurrent() override { scrolledTo.push_back(activeSymbol); }
  int32_t GEDiagramGetSymbolByExtId(int32_t diagram, int32_t extId, int32_t classCode) override;
  // The test chooses this number through selectedBoxes; it is not worked out from boxes or from
  // GEDiagramSetSelected().
  int32_t GEDiagramGetSelectedCount(int32_t, int32_t) override { return selectedBoxes; }
  // The selected boxes are counted, not named.
  int32_t GEDiagramGetSelected(int32_t, int32_t, int32_t) override { return 0; }
  void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) override {
    extIds[symbol] = first;
    styles[symbol] = second;
  }
  // A log in call order, so a symbol whose shape is set twice appears twice.
  void GESymbolSetShape(int32_t symbol, int32_t templateId) override { shapes.push_back({symbol, templateId}); }
  // A compartment that was never given a text reads as an empty one.
  WideString GECompartmentGetText(int32_t compartment) override { return texts[compartment]; }
  void GESaveForUndo(int32_t undoType) override { undoSaves.push_back(undoType); }
  // The answer is false unless the test sets styleDialogAnswer first; the symbol is logged either
  // way.
  bool GESymbolStyleDialog(int32_t symbol) override {
    styleDialogs.push_back(symbol);
    return styleDialogAnswer;
  }
  bool GEAlignSizeDialog() override {
    ++alignDialogs;
    return true;
  }

  // Positions and sizes read as 0 even after GEBoxSetSize(); a test that checks a size reads
  // symbols[box].size.
  int32_t GESymbolGetPositionX(int32_t) override { return 0; }
  int32_t GESymbolGetPositionY(int32_t) override { return 0; }
  int32_t GEBoxGetSizeX(int32_t) override { return 0; }
  int32_t GEBoxGetSizeY(int32_t) override { return 0; }
  // The ends given to GEDiagramCreateLine() are not answered here; they are in symbols[line].start
  // and symbols[line].end.
  int32_t GELineGetStartBox(int32_t) override { return 0; }
  int32_t GELineGetEndBox(int32_t) override { return 0; }

  // Sends a report to the window as the control would; answers what the window left in SymbolId.
  int32_t report(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t symbolId);
  // A line in the diagram: a symbol that is not a box.
  int32_t addLine(int32_t diagram);

  // What the built symbols were given, by symbol (boxes, lines and compartments).
  struct Symbol {
    // Set when a box or line is created; 0 marks an entry that came about in another way, such as
    // a compartment's.
    int32_t classCode = 0;
    int32_t father = 0;
    // Both ends are kept as passed, without a check that such symbols exist; addLine() leaves them
    // 0.
    int32_t start = 0;
    int32_t end = 0;
    int32_t lineType = 0;
    std::map<int32_t, int32_t> shapeCodes;  // by shape
    // By shape: background, line.
    std::map<int32_t, std::pair<int32_t, int32_t>> colours;
    std::map<int32_t, int32_t> widths;
    // By shape: dash, gap.
    std::map<int32_t, std::pair<int32_t, int32_t>> dashes;
    std::map<int32_t, int32_t> adornments;
    // Width, height; both 0 until a size is set.
    std::pair<int32_t, int32_t> size;
    // The -1 here and in adjustment means "never set", so a test can tell that from a call that
    // passed 0.
    int32_t alignment = -1;
    int32_t adjustment = -1;
    WideString face;
  };
  // The zoom "fit the window" comes to.
  int32_t fittedZoom = 730;
  std::map<int32_t, Symbol> symbols;
  std::map<int32_t, int32_t> zooms;  // by diagram; 1000 when not set

  // The last value of each option; optionLog keeps every call, in order.
  std::map<int32_t, intptr_t> options;
  std::vector<std::pair<int32_t, intptr_t>> optionLog;
  WideString picturePath;
  int32_t cancels = 0;
  // Stays 0 until GESetActiveDiagram() is called; creating or loading a diagram does not make it
  // active. Its value when the control dies goes into destroyedWithActiveDiagram().
  int32_t activeDiagram = 0;
  int32_t activeSymbol = 0;
  std::map<int32_t, int32_t> backgrounds;
  std::map<int32_t, WideString> names;
  std::map<int32_t, int32_t> extIds;
  std::map<int32_t, std::vector<int32_t>> boxes;         // by diagram
  std::map<int32_t, std::vector<int32_t>> compartments;  // by symbol
  // Compartments get an entry when they are made, but boxes and lines only once
  // GESymbolSetVisible() is called. A missing entry therefore means shown, not hidden.
  std::map<int32_t, bool> visible;
  // One entry for each call, repeats included, so a test can count refreshes.
  std::vector<int32_t> refreshed;
  std::vector<int32_t> rearranged;
  std::vector<std::pair<int32_t, double>> stretched;
  CallbackHandler callback;
  // Set both ends before report() when the handler is going to ask which boxes a new line joins.
  int32_t lineStart = 0;
  int32_t lineEnd = 0;
  int32_t selectedBoxes = 0;
  bool styleDialogAnswer = false;
  int32_t alignDialogs = 0;
  // The second number of GESymbolSetExtId(), by symbol.
  std::map<int32_t, int32_t> styles;
  std::map<int32_t, WideString> texts;  // by compartment
  std::map<int32_t, std::vector<int32_t>> lines;  // by diagram
  std::vector<int32_t> scrolledTo;
  std::vector<std::pair<int32_t, int32_t>> shapes;
  std::vector<int32_t> undoSaves;
  std::vector<int32_t> styleDialogs;
  std::map<int32_t, std::vector<int32_t>> pictureStyles;  // style, position, width, height
  std::map<int32_t, std::pair<int32_t, int32_t>> fonts;   // height, character set
  // Shared by all controls and not reset by any of them, so a test that sets it to true must put
  // it back to false.
  static bool& refuseLoads();
  std::vector<platform::MemoryBlockPtr> loaded;
  std::vector<platform::MemoryBlockPtr> pasted;
  platform::MemoryBlockPtr toSave;
  int32_t mouseX = 0, mouseY = 0;

 private:
  // Counts up before it answers, so the first id is 1 and 0 stays free to mean "none". Diagrams,
  // boxes, lines, compartments and pins share the counter, which lets maps such as symbols and
  // visible hold several kinds without a clash. Two controls both start at 1, so an id means
  // something only together with its control.
  int32_t next() { return ++lastId_; }

  // Lives exactly as long as the control; widget() lends out its address and passes on no
  // ownership.
  QWidget widget_;
  int32_t lastId_ = 0;
};

}  // namespace host_testing
