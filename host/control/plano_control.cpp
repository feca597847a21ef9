// The editor control as the module plano.so creates it, reached through its interface: each
// member of the host's view passes on to the control's member of the same name.
#include <QWidget>

#include "control/editor_control.h"
#include "platform/bstr.h"
#include "platform/com/class_factory.h"
#include "plano/igewindow.h"

namespace host {
namespace {

// A wide argument as the control receives it: a BSTR the caller frees.
class BstrArgument {
 public:
  explicit BstrArgument(const WideString& text) : text_(platform::allocBstr(text)) {}
  BstrArgument(const BstrArgument&) = delete;
  BstrArgument& operator=(const BstrArgument&) = delete;
  ~BstrArgument() { SysFreeString(text_); }
  operator BSTR() const { return text_; }

 private:
  BSTR text_;
};

class PlanoControl final : public EditorControl {
 public:
  PlanoControl(IGEWindow* window, IGEWidget* widget) : window_(window), widget_(widget) {}
  PlanoControl(const PlanoControl&) = delete;
  PlanoControl& operator=(const PlanoControl&) = delete;
  ~PlanoControl() override {
    widget_->Release();
    window_->Release();
  }

  QWidget* widget() override { return widget_->Widget(); }
  void GESetOption(int32_t option, intptr_t value) override { window_->GESetOption(option, value); }
  int32_t GEGetOption(int32_t option) override { return answer(&IGEWindow::GEGetOption, option); }
  void GESetPicturePath(const WideString& path) override { window_->GESetPicturePath(BstrArgument(path)); }
  void GECancelUserNew() override { window_->GECancelUserNew(); }
  int32_t GECreateDiagram(int32_t templateId) override { return answer(&IGEWindow::GECreateDiagram, templateId); }
  void GESetActiveDiagram(int32_t diagram) override { window_->GESetActiveDiagram(diagram); }
  void GEDiagramSetFont(int32_t diagram, int32_t height, int32_t style, int32_t charset, int32_t color,
                        const WideString& faceName) override {
    window_->GEDiagramSetFont(diagram, height, style, charset, color, BstrArgument(faceName));
  }
  void GEDiagramReposition(int32_t diagram, int32_t algorithm) override {
    window_->GEDiagramReposition(diagram, algorithm);
  }
  int32_t GEDiagramGetLayout(int32_t diagram) override { return answer(&IGEWindow::GEDiagramGetLayout, diagram); }
  void GEDiagramSetLayoutStyle(int32_t diagram, int32_t style) override {
    window_->GEDiagramSetLayoutStyle(diagram, style);
  }
  int32_t GEDiagramGetLayoutStyle(int32_t diagram) override {
    return answer(&IGEWindow::GEDiagramGetLayoutStyle, diagram);
  }
  void GEDiagramClean(int32_t diagram) override { window_->GEDiagramClean(diagram); }
  void GEDiagramRefresh(int32_t diagram) override { window_->GEDiagramRefresh(diagram); }
  void GEDiagramStretch(int32_t diagram, double quotient) override {
    window_->GEDiagramStretch(diagram, static_cast<float>(quotient));
  }
  bool GEDiagramGetModified(int32_t diagram, int32_t clearFlag) override {
    VARIANT_BOOL modified = VARIANT_FALSE;
    window_->GEDiagramGetModified(diagram, clearFlag, &modified);
    return modified != VARIANT_FALSE;
  }
  void GEDiagramSetBkgColor(int32_t diagram, int32_t color) override { window_->GEDiagramSetBkgColor(diagram, color); }
  int32_t GEDiagramGetBkgColor(int32_t diagram) override { return answer(&IGEWindow::GEDiagramGetBkgColor, diagram); }
  void GEDiagramSetSelected(int32_t diagram, int32_t classCode, int32_t symbol) override {
    window_->GEDiagramSetSelected(diagram, classCode, symbol);
  }
  void GEDiagramPrint(int32_t diagram) override { window_->GEDiagramPrint(diagram); }
  void GEDiagramSaveAsPicture(int32_t diagram, const WideString& fileSpec) override {
    window_->GEDiagramSaveAsPicture(diagram, BstrArgument(fileSpec));
  }
  int32_t GEDiagramCreateBox(int32_t diagram, int32_t templateId) override {
    return answer(&IGEWindow::GEDiagramCreateBox, diagram, templateId);
  }
  int32_t GEDiagramGetBoxCount(int32_t diagram) override { return answer(&IGEWindow::GEDiagramGetBoxCount, diagram); }
  int32_t GEDiagramGetLineCount(int32_t diagram) override {
    return answer(&IGEWindow::GEDiagramGetLineCount, diagram);
  }
  int32_t GEDiagramGetBox(int32_t diagram, int32_t index) override {
    return answer(&IGEWindow::GEDiagramGetBox, diagram, index);
  }
  int32_t GEDiagramGetLine(int32_t diagram, int32_t index) override {
    return answer(&IGEWindow::GEDiagramGetLine, diagram, index);
  }
  int32_t GEDiagramGetActiveSymbol() override { return answer(&IGEWindow::GEDiagramGetActiveSymbol); }
  void GESymbolSetName(int32_t symbol, const WideString& name) override {
    window_->GESymbolSetName(symbol, BstrArgument(name));
  }
  int32_t GESymbolGetExtId(int32_t symbol) override {
    int32_t first = 0;
    int32_t second = 0;
    window_->GESymbolGetExtId(symbol, &first, &second);
    return first;
  }
  bool GESymbolSetVisible(int32_t symbol, bool visible) override {
    VARIANT_BOOL before = VARIANT_FALSE;
    window_->GESymbolSetVisible(symbol, visible ? VARIANT_TRUE : VARIANT_FALSE, &before);
    return before != VARIANT_FALSE;
  }
  int32_t GESymbolGetCompartmentCount(int32_t symbol) override {
    return answer(&IGEWindow::GESymbolGetCompartmentCount, symbol);
  }
  int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) override {
    return answer(&IGEWindow::GESymbolGetCompartment, symbol, index);
  }
  void GESymbolRearrangeCompartments(int32_t symbol) override { window_->GESymbolRearrangeCompartments(symbol); }
  int32_t GEDiagramGetZoom(int32_t diagram) override { return answer(&IGEWindow::GEDiagramGetZoom, diagram); }
  void GEDiagramSetZoom(int32_t diagram, int32_t operation) override { window_->GEDiagramSetZoom(diagram, operation); }
  int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                              int32_t lineType) override {
    return answer(&IGEWindow::GEDiagramCreateLine, diagram, templateId, start, end, lineType);
  }
  void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) override {
    window_->GESymbolSetExtId(symbol, first, second);
  }
  void GESymbolSetFather(int32_t symbol, int32_t father) override { window_->GESymbolSetFather(symbol, father); }
  void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) override {
    window_->GESymbolSetShapeCode(symbol, shape, code);
  }
  void GESymbolSetColors(int32_t symbol, int32_t shape, int32_t background, int32_t line) override {
    window_->GESymbolSetColors(symbol, shape, background, line);
  }
  void GESymbolSetLineWidth(int32_t symbol, int32_t shape, int32_t width) override {
    window_->GESymbolSetLineWidth(symbol, shape, width);
  }
  void GESymbolSetDashBreak(int32_t symbol, int32_t shape, int32_t dash, int32_t gap) override {
    window_->GESymbolSetDashBreak(symbol, shape, dash, gap);
  }
  void GESymbolSetAdornment(int32_t symbol, int32_t shape, int32_t adornment) override {
    window_->GESymbolSetAdornment(symbol, shape, adornment);
  }
  void GEBoxSetSize(int32_t box, int32_t width, int32_t height) override { window_->GEBoxSetSize(box, width, height); }
  int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) override {
    return answer(&IGEWindow::GESymbolCreateCompartment, symbol, templateId);
  }
  void GECompartmentSetText(int32_t compartment, const WideString& text) override {
    window_->GECompartmentSetText(compartment, BstrArgument(text));
  }
  WideString GECompartmentGetText(int32_t compartment) override {
    BSTR text = nullptr;
    window_->GECompartmentGetText(compartment, &text);
    platform::BstrHolder holder(text);
    return WideString(holder.text());
  }
  void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) override {
    window_->GECompartmentSetAlignment(compartment, alignment);
  }
  void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) override {
    window_->GECompartmentSetAdjustment(compartment, adjustment);
  }
  void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t style, int32_t charset, int32_t color,
                            const WideString& faceName) override {
    window_->GECompartmentSetFont(compartment, height, style, charset, color, BstrArgument(faceName));
  }
  int32_t GESymbolGetClassCode(int32_t symbol) override { return answer(&IGEWindow::GESymbolGetClassCode, symbol); }
  void GEDiagramSetActiveSymbol(int32_t symbol) override { window_->GEDiagramSetActiveSymbol(symbol); }
  void GEDiagramScrollToCurrent() override { window_->GEDiagramScrollToCurrent(); }
  bool GESymbolStyleDialog(int32_t symbol) override {
    VARIANT_BOOL answered = VARIANT_FALSE;
    window_->GESymbolStyleDialog(symbol, &answered);
    return answered != VARIANT_FALSE;
  }

 private:
  // A member answering through its last parameter; 0 when it answers nothing.
  template <typename... Params, typename... Args>
  int32_t answer(HRESULT (IGEWindow::*member)(Params...), Args... args) {
    int32_t result = 0;
    (window_->*member)(args..., &result);
    return result;
  }

  IGEWindow* window_;
  IGEWidget* widget_;
};

EditorControlFactory gFactory = nullptr;

std::unique_ptr<EditorControl> createPlanoControl() {
  void* window = nullptr;
  if (FAILED(CoCreateInstance(CLSID_GEWindow, nullptr, CLSCTX_INPROC_SERVER, IID_IGEWindow, &window)) || !window) {
    return nullptr;
  }
  auto* control = static_cast<IGEWindow*>(window);
  void* widget = nullptr;
  if (FAILED(control->QueryInterface(IID_IGEWidget, &widget)) || !widget) {
    control->Release();
    return nullptr;
  }
  return std::make_unique<PlanoControl>(control, static_cast<IGEWidget*>(widget));
}

}  // namespace

std::unique_ptr<EditorControl> createEditorControl() { return gFactory ? gFactory() : createPlanoControl(); }

void setEditorControlFactory(EditorControlFactory factory) { gFactory = factory; }

}  // namespace host
