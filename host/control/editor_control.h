#pragma once
// The editor control as a diagram window uses it: the members of the control's interface that
// the window, its menus and its palette call, under the control's own names. Diagram 0 means
// the control's active diagram.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/memory_block.h"
#include "platform/wide_string.h"

class IGEWindow;
class QWidget;

namespace host {

class EditorControl {
 public:
  virtual ~EditorControl() = default;

  // The control's widget, which the window shows.
  virtual QWidget* widget() = 0;

  // Option 55 carries the owner window, 56 an icon: values are pointer-sized.
  virtual void GESetOption(int32_t option, intptr_t value) = 0;
  virtual int32_t GEGetOption(int32_t option) = 0;
  virtual void GESetPicturePath(const WideString& path) = 0;
  virtual void GECancelUserNew() = 0;

  virtual int32_t GECreateDiagram(int32_t templateId) = 0;
  virtual void GESetActiveDiagram(int32_t diagram) = 0;
  virtual void GEDiagramSetFont(int32_t diagram, int32_t height, int32_t style, int32_t charset, int32_t color,
                                const WideString& faceName) = 0;
  virtual void GEDiagramReposition(int32_t diagram, int32_t algorithm) = 0;
  virtual int32_t GEDiagramGetLayout(int32_t diagram) = 0;
  virtual void GEDiagramSetLayoutStyle(int32_t diagram, int32_t layoutStyle) = 0;
  virtual int32_t GEDiagramGetLayoutStyle(int32_t diagram) = 0;
  virtual void GEDiagramClean(int32_t diagram) = 0;
  virtual void GEDiagramRefresh(int32_t diagram) = 0;
  virtual void GEDiagramStretch(int32_t diagram, double quotient) = 0;
  virtual bool GEDiagramGetModified(int32_t diagram, int32_t clearFlag) = 0;
  virtual void GEDiagramSetBkgColor(int32_t diagram, int32_t color) = 0;
  virtual int32_t GEDiagramGetBkgColor(int32_t diagram) = 0;
  virtual void GEDiagramSetSelected(int32_t diagram, int32_t classCode, int32_t symbol) = 0;
  virtual void GEDiagramPrint(int32_t diagram) = 0;
  virtual void GEDiagramSaveAsPicture(int32_t diagram, const WideString& fileSpec) = 0;

  // Host blocks: the control takes over a block it is given; 0 or null when it refuses one.
  virtual int32_t GEDiagramLoadForVL(platform::MemoryBlockPtr block) = 0;
  virtual platform::MemoryBlockPtr GEDiagramSaveForVL(int32_t diagram) = 0;
  virtual void GEDiagramPasteForVL(int32_t diagram, platform::MemoryBlockPtr block) = 0;
  virtual int32_t GEGetMousePositionX() = 0;
  virtual int32_t GEGetMousePositionY() = 0;

  virtual int32_t GEDiagramCreateBox(int32_t diagram, int32_t templateId) = 0;
  virtual int32_t GEDiagramGetBoxCount(int32_t diagram) = 0;
  virtual int32_t GEDiagramGetLineCount(int32_t diagram) = 0;
  virtual int32_t GEDiagramGetBox(int32_t diagram, int32_t index) = 0;
  virtual int32_t GEDiagramGetLine(int32_t diagram, int32_t index) = 0;
  virtual int32_t GEDiagramGetActiveSymbol() = 0;

  virtual void GESymbolSetName(int32_t symbol, const WideString& name) = 0;
  virtual int32_t GESymbolGetExtId(int32_t symbol) = 0;
  // Whether the call changed the visibility.
  virtual bool GESymbolSetVisible(int32_t symbol, bool visible) = 0;
  virtual int32_t GESymbolGetCompartmentCount(int32_t symbol) = 0;
  virtual int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) = 0;
  virtual void GESymbolRearrangeCompartments(int32_t symbol) = 0;

  // Symbols made and kept in line with the repository's elements; a shape argument names the
  // part of a symbol (1 a box's shape, 2 a line, 3 and 4 its ends, 5 a compartment, 6 its middle).
  virtual int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                                      int32_t lineType) = 0;
  virtual int32_t GEBoxCreatePin(int32_t boxOrDiagram, int32_t templateId) = 0;
  virtual int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) = 0;
  virtual int32_t GEUserBoxCreate(int32_t templateId) = 0;
  virtual int32_t GEUserPinCreate(int32_t templateId) = 0;
  virtual int32_t GEUserLineCreate(int32_t templateId) = 0;
  virtual int32_t GENewLineStartBox() = 0;
  virtual int32_t GENewLineEndBox() = 0;
  virtual int32_t GEDiagramRemoveSymbol(int32_t diagram, int32_t symbol) = 0;
  virtual void GESaveForUndo(int32_t undoType) = 0;
  virtual void GESymbolSetShape(int32_t symbol, int32_t templateId) = 0;
  virtual void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) = 0;
  virtual void GESymbolSetShapeStyle(int32_t symbol, int32_t shape, int32_t style) = 0;
  virtual void GESymbolSetColors(int32_t symbol, int32_t shape, int32_t background, int32_t line) = 0;
  virtual void GESymbolSetLineWidth(int32_t symbol, int32_t shape, int32_t width) = 0;
  virtual void GESymbolSetDashBreak(int32_t symbol, int32_t shape, int32_t dash, int32_t gap) = 0;
  virtual void GESymbolSetAdornment(int32_t symbol, int32_t shape, int32_t adornment) = 0;
  virtual void GESymbolSetAlignment(int32_t symbol, int32_t alignment) = 0;
  virtual void GESymbolSetPicture(int32_t symbol, const WideString& fileName) = 0;
  virtual void GESymbolSetPictureStyle(int32_t symbol, int32_t style, int32_t position, int32_t offsetX,
                                       int32_t offsetY, int32_t width, int32_t height) = 0;
  virtual void GESymbolSetExtInfo(int32_t symbol, const WideString& text) = 0;
  virtual void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) = 0;
  virtual void GESymbolGetExtId(int32_t symbol, int32_t& first, int32_t& second) = 0;
  virtual void GESymbolSetPosition(int32_t box, int32_t x, int32_t y) = 0;
  virtual int32_t GESymbolGetFather(int32_t symbol) = 0;
  virtual void GESymbolSetFather(int32_t symbol, int32_t father) = 0;
  virtual void GESymbolRemoveCompartment(int32_t symbol, int32_t index) = 0;
  virtual void GEBoxSetSize(int32_t box, int32_t width, int32_t height) = 0;
  // The size a step stored for the box, as the window showed it: below GEBoxSetSize's least
  // size too (the control's option 69).
  virtual void GEBoxSetStoredSize(int32_t box, int32_t width, int32_t height) = 0;
  virtual int32_t GEBoxGetPinCount(int32_t box) = 0;
  virtual int32_t GEBoxGetPin(int32_t box, int32_t index) = 0;
  // The pin at the line's end when there is one, else its box.
  virtual int32_t GELineGetStartPin(int32_t line) = 0;
  virtual int32_t GELineGetEndPin(int32_t line) = 0;
  virtual void GELineChangeEnds(int32_t line, int32_t start, int32_t end) = 0;
  // Points as x, y pairs.
  virtual void GELineSetPoints(int32_t line, const std::vector<int32_t>& points) = 0;
  virtual WideString GECompartmentGetText(int32_t compartment) = 0;
  virtual void GECompartmentSetText(int32_t compartment, const WideString& text) = 0;
  virtual void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t style, int32_t charset,
                                    int32_t color, const WideString& faceName) = 0;
  virtual void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) = 0;
  virtual void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) = 0;

  // Every report of the control goes to the one handler set last; the handler writes its
  // answer into symbolId.
  using CallbackHandler = std::function<void(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId)>;
  virtual void SetCallbackHandler(CallbackHandler handler) = 0;
  virtual void GEDiagramSetActiveSymbol(int32_t symbol) = 0;
  virtual void GEDiagramScrollToCurrent() = 0;
  // Class code 0: any symbol.
  virtual int32_t GEDiagramGetSymbolByExtId(int32_t diagram, int32_t extId, int32_t classCode) = 0;
  virtual int32_t GEDiagramGetSelectedCount(int32_t diagram, int32_t classCode) = 0;
  // The selected symbol of the class at the index, in the order of selection; 0 for none.
  virtual int32_t GEDiagramGetSelected(int32_t diagram, int32_t classCode, int32_t index) = 0;
  // True when the user closed the dialog with OK.
  virtual bool GESymbolStyleDialog(int32_t symbol) = 0;
  virtual bool GEAlignSizeDialog() = 0;
  virtual int32_t GESymbolGetPositionX(int32_t symbol) = 0;
  virtual int32_t GESymbolGetPositionY(int32_t symbol) = 0;
  virtual int32_t GEBoxGetSizeX(int32_t box) = 0;
  virtual int32_t GEBoxGetSizeY(int32_t box) = 0;
  virtual int32_t GELineGetStartBox(int32_t line) = 0;
  virtual int32_t GELineGetEndBox(int32_t line) = 0;

  // Zoom in promille; the operation sets a zoom, or -2 fits the diagram to the window.
  virtual int32_t GEDiagramGetZoom(int32_t diagram) = 0;
  virtual void GEDiagramSetZoom(int32_t diagram, int32_t operation) = 0;
  // 9 for a box.
  virtual int32_t GESymbolGetClassCode(int32_t symbol) = 0;
};

// Makes the control of a new diagram window: the registered editor control, created through
// its class identifier; null when it cannot be created.
using EditorControlFactory = std::unique_ptr<EditorControl> (*)();
std::unique_ptr<EditorControl> createEditorControl();
// Replaces the way controls are made (null restores it).
void setEditorControlFactory(EditorControlFactory factory);
// The registered control's own interface, for callers that read what this view leaves out; null
// for a control made otherwise.
IGEWindow* planoInterface(EditorControl& control);

}  // namespace host
