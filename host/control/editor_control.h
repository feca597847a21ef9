#pragma once
// The editor control as a diagram window uses it: the members of the control's interface that
// the window, its menus and its palette call, under the control's own names. Diagram 0 means
// the control's active diagram.
#include <cstdint>
#include <memory>

#include "platform/wide_string.h"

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

  virtual int32_t GEDiagramCreateBox(int32_t diagram, int32_t templateId) = 0;
  virtual int32_t GEDiagramGetBoxCount(int32_t diagram) = 0;
  virtual int32_t GEDiagramGetLineCount(int32_t diagram) = 0;
  virtual int32_t GEDiagramGetBox(int32_t diagram, int32_t index) = 0;
  virtual int32_t GEDiagramGetLine(int32_t diagram, int32_t index) = 0;
  virtual int32_t GEDiagramGetActiveSymbol() = 0;

  virtual void GESymbolSetName(int32_t symbol, const WideString& name) = 0;
  virtual int32_t GESymbolGetExtId(int32_t symbol) = 0;
  // The previous visibility.
  virtual bool GESymbolSetVisible(int32_t symbol, bool visible) = 0;
  virtual int32_t GESymbolGetCompartmentCount(int32_t symbol) = 0;
  virtual int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) = 0;
  virtual void GESymbolRearrangeCompartments(int32_t symbol) = 0;

  // Zoom in promille; the operation sets a zoom, or -2 fits the diagram to the window.
  virtual int32_t GEDiagramGetZoom(int32_t diagram) = 0;
  virtual void GEDiagramSetZoom(int32_t diagram, int32_t operation) = 0;

  // Symbols built directly, as the metamodel and profile windows do. Shape 1 is a symbol's own
  // shape; a line's start and end shapes are 3 and 4.
  virtual int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                                      int32_t lineType) = 0;
  virtual void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) = 0;
  virtual void GESymbolSetFather(int32_t symbol, int32_t father) = 0;
  virtual void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) = 0;
  virtual void GESymbolSetColors(int32_t symbol, int32_t shape, int32_t background, int32_t line) = 0;
  virtual void GESymbolSetLineWidth(int32_t symbol, int32_t shape, int32_t width) = 0;
  virtual void GESymbolSetDashBreak(int32_t symbol, int32_t shape, int32_t dash, int32_t gap) = 0;
  virtual void GESymbolSetAdornment(int32_t symbol, int32_t shape, int32_t adornment) = 0;
  virtual void GEBoxSetSize(int32_t box, int32_t width, int32_t height) = 0;
  virtual int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) = 0;
  virtual void GECompartmentSetText(int32_t compartment, const WideString& text) = 0;
  virtual WideString GECompartmentGetText(int32_t compartment) = 0;
  virtual void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) = 0;
  virtual void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) = 0;
  virtual void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t style, int32_t charset, int32_t color,
                                    const WideString& faceName) = 0;
  // 9 for a box.
  virtual int32_t GESymbolGetClassCode(int32_t symbol) = 0;
  virtual void GEDiagramSetActiveSymbol(int32_t symbol) = 0;
  virtual void GEDiagramScrollToCurrent() = 0;
  // True when the user closed the dialog with OK.
  virtual bool GESymbolStyleDialog(int32_t symbol) = 0;
};

// Makes the control of a new diagram window: the registered editor control, created through
// its class identifier; null when it cannot be created.
using EditorControlFactory = std::unique_ptr<EditorControl> (*)();
std::unique_ptr<EditorControl> createEditorControl();
// Replaces the way controls are made (null restores it).
void setEditorControlFactory(EditorControlFactory factory);

}  // namespace host
