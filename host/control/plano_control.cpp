// The editor control as the module plano.so creates it, reached through its interface: each
// member of the host's view passes on to the control's member of the same name.
#include <QWidget>

#include "control/editor_control.h"
#include "platform/bstr.h"
#include "platform/com/class_factory.h"
#include "platform/com/connection_points.h"
#include "plano/igewindow.h"
#include "plano/stored_size.h"

namespace host {
namespace {

// A wide argument as the control receives it: a BSTR the caller frees.
class BstrArgument {
 public:
  // Allocates a BSTR copy of the text, which this object owns until its destructor frees it.
  explicit BstrArgument(const WideString& text) : text_(platform::allocBstr(text)) {}
  // Copying is ruled out because two objects holding the same BSTR would free it twice.
  BstrArgument(const BstrArgument&) = delete;
  BstrArgument& operator=(const BstrArgument&) = delete;
  ~BstrArgument() { SysFreeString(text_); }
  // Lets a temporary stand directly in a call's argument list. The temporary lives until the end
  // of the full expression, so the string is still there while the control's member runs and is
  // freed once it has returned.
  operator BSTR() const { return text_; }

 private:
  BSTR text_;
};

// The sink connected to the control's events: passes OnCallback on to the host's handler.
// It lives inside the control's wrapper, so the connection holds no reference of its own.
class CallbackSink final : public IDispatch {
 public:
  // Hands out the pointer without counting a reference, which fits AddRef and Release below. The
  // out pointer is cleared first, so a refused interface leaves null and not an old value.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The event interface is answered with the same IDispatch pointer, because its events arrive
    // through Invoke.
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != DIID_IGEWindowEvents) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  // The count is a constant: PlanoControl alone decides how long the sink lives, and Release never
  // deletes it. This holds as long as the control is disconnected before the wrapper goes.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  // Reports no type information, in agreement with GetTypeInfo below. A caller has to know the
  // event's DISPID beforehand, since names are not resolved either.
  HRESULT GetTypeInfoCount(uint32_t* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t, uint32_t, void**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, char16_t**, uint32_t, uint32_t, DISPID*) override { return E_NOTIMPL; }
  // The arguments stand in reverse order: SymbolId by reference first, the event type last.
  HRESULT Invoke(DISPID member, const IID&, uint32_t, uint16_t, DISPPARAMS* params, VARIANT*, void*,
                 uint32_t*) override {
    // Other events, calls with a different number of arguments and events arriving before a
    // handler is set are answered with S_OK and dropped. The count must be tested before args[3]
    // is read.
    if (member != ev_OnCallback || !params || params->cArgs != 4 || !handler) return S_OK;
    const VARIANT* args = params->rgvarg;
    // The handler may replace itself while it runs.
    const EditorControl::CallbackHandler running = handler;
    // Index 3 holds the first argument and index 0 the fourth, so counting down gives the handler
    // the order in which the event declares them. The fourth is reached through its pointer, the
    // others are read by value.
    running(args[3].lVal, args[2].lVal, args[1].lVal, *args[0].plVal);
    return S_OK;
  }

  // Empty until SetCallbackHandler fills it; Invoke drops events as long as it is empty.
  EditorControl::CallbackHandler handler;
};

// Owns one reference to each of the control's two interfaces, and the sink that its events reach.
// Members with an out parameter go through answer, confirmed or pinOrBox, or set a start value
// themselves, so a call that writes nothing yields zero, false or empty. The HRESULTs of the
// forwarded calls are not passed on to the host.
class PlanoControl final : public EditorControl {
 public:
  // Takes over the caller's references without adding its own. The sink is connected in the body,
  // when all members, sink_ among them, have been constructed.
  PlanoControl(IGEWindow* window, IGEWidget* widget) : window_(window), widget_(widget) { connectSink(); }
  // A copy would release both interfaces a second time, and the connection knows the address of
  // one sink only.
  PlanoControl(const PlanoControl&) = delete;
  PlanoControl& operator=(const PlanoControl&) = delete;
  ~PlanoControl() override {
    // Disconnects first, while sink_ still exists: members are destroyed after this body, and the
    // sink's constant count would not keep it alive for a late event. The pointer is null when
    // connectSink did not succeed, and then there is nothing to undo.
    if (events_) {
      events_->Unadvise(cookie_);
      events_->Release();
    }
    // Gives back the two references that createPlanoControl obtained, one from CoCreateInstance
    // and one from QueryInterface.
    widget_->Release();
    window_->Release();
  }

  // The pointer is lent without AddRef, so it must not be used after this wrapper is destroyed
  // unless the user takes a reference.
  IGEWindow* Interface() const { return window_; }
  QWidget* widget() override { return widget_->Widget(); }
  // The value is as wide as a pointer, which GEBoxSetStoredSize relies on to pass the address of a
  // struct.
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
    // The control takes single precision, so a quotient such as 0.1 arrives as the nearest float.
    window_->GEDiagramStretch(diagram, static_cast<float>(quotient));
  }
  bool GEDiagramGetModified(int32_t diagram, int32_t clearFlag) override {
    VARIANT_BOOL modified = VARIANT_FALSE;
    window_->GEDiagramGetModified(diagram, clearFlag, &modified);
    // VARIANT_TRUE is -1 and not 1, so the test is against VARIANT_FALSE and takes any other value
    // as true.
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
  int32_t GEDiagramLoadForVL(platform::MemoryBlockPtr block) override {
    // Releasing the pointer gives up the host's ownership before the call; the block is no longer
    // freed on this side, and the caller's block must not be used again.
    return answer(&IGEWindow::GEDiagramLoadForVL, block.release());
  }
  platform::MemoryBlockPtr GEDiagramSaveForVL(int32_t diagram) override {
    // Starts as null, so the result is an empty pointer when the control supplies no block.
    MemHandle block = nullptr;
    window_->GEDiagramSaveForVL(diagram, &block);
    // From here the host owns the block the control wrote, and it is freed with the returned
    // pointer.
    return platform::MemoryBlockPtr(block);
  }
  void GEDiagramPasteForVL(int32_t diagram, platform::MemoryBlockPtr block) override {
    // As in GEDiagramLoadForVL, the host gives up the block with the call.
    window_->GEDiagramPasteForVL(diagram, block.release());
  }
  int32_t GEGetMousePositionX() override { return answer(&IGEWindow::GEGetMousePositionX); }
  int32_t GEGetMousePositionY() override { return answer(&IGEWindow::GEGetMousePositionY); }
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
    // The control writes two ids in one call, so both need storage although this overload returns
    // the first alone. The overload with reference parameters gives both.
    int32_t first = 0;
    int32_t second = 0;
    window_->GESymbolGetExtId(symbol, &first, &second);
    return first;
  }
  bool GESymbolSetVisible(int32_t symbol, bool visible) override {
    VARIANT_BOOL changed = VARIANT_FALSE;
    // The flag is translated to VARIANT_TRUE, since a plain true would arrive as 1 and not as -1.
    // What is returned is the control's own answer, not the visibility asked for.
    window_->GESymbolSetVisible(symbol, visible ? VARIANT_TRUE : VARIANT_FALSE, &changed);
    return changed != VARIANT_FALSE;
  }
  int32_t GESymbolGetCompartmentCount(int32_t symbol) override {
    return answer(&IGEWindow::GESymbolGetCompartmentCount, symbol);
  }
  int32_t GESymbolGetCompartment(int32_t symbol, int32_t index) override {
    return answer(&IGEWindow::GESymbolGetCompartment, symbol, index);
  }
  void GESymbolRearrangeCompartments(int32_t symbol) override { window_->GESymbolRearrangeCompartments(symbol); }
  // Changes the handler inside the sink and leaves the connection as it is. An empty handler
  // therefore silences the events without disconnecting.
  void SetCallbackHandler(CallbackHandler handler) override { sink_.handler = std::move(handler); }
  void GEDiagramSetActiveSymbol(int32_t symbol) override { window_->GEDiagramSetActiveSymbol(symbol); }
  void GEDiagramScrollToCurrent() override { window_->GEDiagramScrollToCurrent(); }
  int32_t GEDiagramGetSymbolByExtId(int32_t diagram, int32_t extId, int32_t classCode) override {
    return answer(&IGEWindow::GEDiagramGetSymbolByExtId, diagram, extId, classCode);
  }
  int32_t GEDiagramGetSelectedCount(int32_t diagram, int32_t classCode) override {
    return answer(&IGEWindow::GEDiagramGetSelectedCount, diagram, classCode);
  }
  int32_t GEDiagramGetSelected(int32_t diagram, int32_t classCode, int32_t index) override {
    return answer(&IGEWindow::GEDiagramGetSelected, diagram, classCode, index);
  }
  bool GESymbolStyleDialog(int32_t symbol) override { return confirmed(&IGEWindow::GESymbolStyleDialog, symbol); }
  bool GEAlignSizeDialog() override { return confirmed(&IGEWindow::GEAlignSizeDialog); }
  int32_t GESymbolGetPositionX(int32_t symbol) override { return answer(&IGEWindow::GESymbolGetPositionX, symbol); }
  int32_t GESymbolGetPositionY(int32_t symbol) override { return answer(&IGEWindow::GESymbolGetPositionY, symbol); }
  int32_t GEBoxGetSizeX(int32_t box) override { return answer(&IGEWindow::GEBoxGetSizeX, box); }
  int32_t GEBoxGetSizeY(int32_t box) override { return answer(&IGEWindow::GEBoxGetSizeY, box); }
  int32_t GELineGetStartBox(int32_t line) override { return answer(&IGEWindow::GELineGetStartBox, line); }
  int32_t GELineGetEndBox(int32_t line) override { return answer(&IGEWindow::GELineGetEndBox, line); }

  int32_t GEDiagramCreateLine(int32_t diagram, int32_t templateId, int32_t start, int32_t end,
                              int32_t lineType) override {
    return answer(&IGEWindow::GEDiagramCreateLine, diagram, templateId, start, end, lineType);
  }
  int32_t GEBoxCreatePin(int32_t boxOrDiagram, int32_t templateId) override {
    return answer(&IGEWindow::GEBoxCreatePin, boxOrDiagram, templateId);
  }
  int32_t GESymbolCreateCompartment(int32_t symbol, int32_t templateId) override {
    return answer(&IGEWindow::GESymbolCreateCompartment, symbol, templateId);
  }
  int32_t GEUserBoxCreate(int32_t templateId) override { return answer(&IGEWindow::GEUserBoxCreate, templateId); }
  int32_t GEUserPinCreate(int32_t templateId) override { return answer(&IGEWindow::GEUserPinCreate, templateId); }
  int32_t GEUserLineCreate(int32_t templateId) override { return answer(&IGEWindow::GEUserLineCreate, templateId); }
  int32_t GENewLineStartBox() override { return answer(&IGEWindow::GENewLineStartBox); }
  int32_t GENewLineEndBox() override { return answer(&IGEWindow::GENewLineEndBox); }
  int32_t GEDiagramRemoveSymbol(int32_t diagram, int32_t symbol) override {
    return answer(&IGEWindow::GEDiagramRemoveSymbol, diagram, symbol);
  }
  void GESaveForUndo(int32_t undoType) override { window_->GESaveForUndo(undoType); }
  void GESymbolSetShape(int32_t symbol, int32_t templateId) override { window_->GESymbolSetShape(symbol, templateId); }
  void GESymbolSetShapeCode(int32_t symbol, int32_t shape, int32_t code) override {
    window_->GESymbolSetShapeCode(symbol, shape, code);
  }
  void GESymbolSetShapeStyle(int32_t symbol, int32_t shape, int32_t style) override {
    window_->GESymbolSetShapeStyle(symbol, shape, style);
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
  void GESymbolSetAlignment(int32_t symbol, int32_t alignment) override {
    window_->GESymbolSetAlignment(symbol, alignment);
  }
  void GESymbolSetPicture(int32_t symbol, const WideString& fileName) override {
    window_->GESymbolSetPicture(symbol, BstrArgument(fileName));
  }
  void GESymbolSetPictureStyle(int32_t symbol, int32_t style, int32_t position, int32_t offsetX, int32_t offsetY,
                               int32_t width, int32_t height) override {
    window_->GESymbolSetPictureStyle(symbol, style, position, offsetX, offsetY, width, height);
  }
  void GESymbolSetExtInfo(int32_t symbol, const WideString& text) override {
    window_->GESymbolSetExtInfo(symbol, BstrArgument(text));
  }
  void GESymbolSetExtId(int32_t symbol, int32_t first, int32_t second) override {
    window_->GESymbolSetExtId(symbol, first, second);
  }
  void GESymbolGetExtId(int32_t symbol, int32_t& first, int32_t& second) override {
    // Both are cleared first, so the caller gets 0 and not its own earlier values if the control
    // writes nothing.
    first = 0;
    second = 0;
    window_->GESymbolGetExtId(symbol, &first, &second);
  }
  void GESymbolSetPosition(int32_t box, int32_t x, int32_t y) override { window_->GESymbolSetPosition(box, x, y); }
  int32_t GESymbolGetFather(int32_t symbol) override { return answer(&IGEWindow::GESymbolGetFather, symbol); }
  void GESymbolSetFather(int32_t symbol, int32_t father) override { window_->GESymbolSetFather(symbol, father); }
  void GESymbolRemoveCompartment(int32_t symbol, int32_t index) override {
    // The control's member has an out parameter, for which answer provides the storage; the host's
    // interface returns nothing, so the value is dropped.
    answer(&IGEWindow::GESymbolRemoveCompartment, symbol, index);
  }
  void GEBoxSetSize(int32_t box, int32_t width, int32_t height) override { window_->GEBoxSetSize(box, width, height); }
  void GEBoxSetStoredSize(int32_t box, int32_t width, int32_t height) override {
    // The three values travel as one struct whose address is the option's value. The struct lives
    // on this stack frame, so the address is good only until GESetOption returns.
    const GEStoredBoxSize size{box, width, height};
    window_->GESetOption(kOptionStoredBoxSize, reinterpret_cast<intptr_t>(&size));
  }
  int32_t GEBoxGetPinCount(int32_t box) override { return answer(&IGEWindow::GEBoxGetPinCount, box); }
  int32_t GEBoxGetPin(int32_t box, int32_t index) override { return answer(&IGEWindow::GEBoxGetPin, box, index); }
  // The result may be a pin or a box, so a caller that needs to know which must ask about the
  // symbol itself.
  int32_t GELineGetStartPin(int32_t line) override { return pinOrBox(&IGEWindow::GELineGetStartPin, line); }
  int32_t GELineGetEndPin(int32_t line) override { return pinOrBox(&IGEWindow::GELineGetEndPin, line); }
  void GELineChangeEnds(int32_t line, int32_t start, int32_t end) override {
    window_->GELineChangeEnds(line, start, end);
  }
  void GELineSetPoints(int32_t line, const std::vector<int32_t>& points) override {
    // The vector holds two numbers for each point and the control wants the number of points: 6
    // values make 3 points. With 5 values the division gives 2, and the last value is not counted.
    window_->GELineSetPoints(line, static_cast<int32_t>(points.size() / 2), points.data());
  }
  WideString GECompartmentGetText(int32_t compartment) override {
    BSTR text = nullptr;
    window_->GECompartmentGetText(compartment, &text);
    // The length comes from the BSTR and not from a search for a terminator, so text with embedded
    // zero characters is kept whole. Null is tested because a string cannot be built from a null
    // pointer.
    WideString result = text ? WideString(text, SysStringLen(text)) : WideString();
    // A BSTR received through an out parameter belongs to the caller, so it is freed here, after
    // the copy is made. SysFreeString accepts null.
    SysFreeString(text);
    return result;
  }
  void GECompartmentSetText(int32_t compartment, const WideString& text) override {
    window_->GECompartmentSetText(compartment, BstrArgument(text));
  }
  void GECompartmentSetFont(int32_t compartment, int32_t height, int32_t style, int32_t charset, int32_t color,
                            const WideString& faceName) override {
    window_->GECompartmentSetFont(compartment, height, style, charset, color, BstrArgument(faceName));
  }
  void GECompartmentSetAlignment(int32_t compartment, int32_t alignment) override {
    window_->GECompartmentSetAlignment(compartment, alignment);
  }
  void GECompartmentSetAdjustment(int32_t compartment, int32_t adjustment) override {
    window_->GECompartmentSetAdjustment(compartment, adjustment);
  }

  int32_t GEDiagramGetZoom(int32_t diagram) override { return answer(&IGEWindow::GEDiagramGetZoom, diagram); }
  void GEDiagramSetZoom(int32_t diagram, int32_t operation) override { window_->GEDiagramSetZoom(diagram, operation); }
  int32_t GESymbolGetClassCode(int32_t symbol) override { return answer(&IGEWindow::GESymbolGetClassCode, symbol); }

 private:
  // Goes from the window to its connection point container, from there to the point for the event
  // interface, and then registers the sink. If a step fails the control still works, but without
  // events, and events_ stays null for the destructor.
  void connectSink() {
    IConnectionPointContainer* container = nullptr;
    if (FAILED(window_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))) return;
    // On success events_ holds a reference, which the destructor returns. The reset on failure
    // keeps null as the one sign of not being connected.
    if (FAILED(container->FindConnectionPoint(DIID_IGEWindowEvents, &events_))) events_ = nullptr;
    // The container serves the lookup alone; the connection point found has a reference of its
    // own.
    container->Release();
    // Advise writes the cookie that Unadvise needs later to name this connection.
    if (events_ && FAILED(events_->Advise(&sink_, &cookie_))) {
      // Without a registration there is no valid cookie, so the point is dropped here and the
      // destructor will not call Unadvise.
      events_->Release();
      events_ = nullptr;
    }
  }

  // A dialog member answering whether the user pressed OK.
  template <typename... Params, typename... Args>
  bool confirmed(HRESULT (IGEWindow::*member)(Params...), Args... args) {
    // Starts as false, so a dialog that fails before writing its answer counts as not confirmed.
    VARIANT_BOOL result = VARIANT_FALSE;
    (window_->*member)(args..., &result);
    return result != VARIANT_FALSE;
  }

  // A member answering through its last parameter; 0 when it answers nothing.
  template <typename... Params, typename... Args>
  int32_t answer(HRESULT (IGEWindow::*member)(Params...), Args... args) {
    // The address of this variable is appended to the arguments:
    // answer(&IGEWindow::GEDiagramGetBox, 5, 2) calls GEDiagramGetBox(5, 2, &result). The member's
    // parameter types and the argument types are deduced separately, so an argument may convert to
    // what the member expects.
    int32_t result = 0;
    (window_->*member)(args..., &result);
    return result;
  }

  // A line end as the control reports it: its pin when it has one, else its box.
  int32_t pinOrBox(HRESULT (IGEWindow::*member)(int32_t, int32_t*, int32_t*), int32_t line) {
    // Both start at 0, which stands for no symbol.
    int32_t box = 0;
    int32_t pin = 0;
    (window_->*member)(line, &box, &pin);
    // Box 12 with pin 0 gives 12; box 12 with pin 30 gives 30.
    return pin != 0 ? pin : box;
  }

  // Both interface pointers are set once by the constructor and never null, since
  // createPlanoControl checks them before it builds the wrapper.
  IGEWindow* window_;
  IGEWidget* widget_;
  // The connection is given this member's address, so the wrapper must stay at one place in memory
  // while it is connected.
  CallbackSink sink_;
  // After construction, not null exactly when the sink is registered.
  IConnectionPoint* events_ = nullptr;
  // Has a meaning only while events_ is not null.
  uint32_t cookie_ = 0;
};

// Null selects the control of the module. The value is read at each creation, so a change affects
// later controls and not those already made.
EditorControlFactory gFactory = nullptr;

// Obtains both interfaces before it builds a wrapper, so a PlanoControl never exists with one of
// them missing. Each failure is reported as null.
std::unique_ptr<EditorControl> createPlanoControl() {
  void* window = nullptr;
  if (FAILED(CoCreateInstance(CLSID_GEWindow, nullptr, CLSCTX_INPROC_SERVER, IID_IGEWindow, &window)) || !window) {
    return nullptr;
  }
  auto* control = static_cast<IGEWindow*>(window);
  void* widget = nullptr;
  // The same object must also offer the widget interface, without which the host has nothing to
  // show. Success brings a second reference.
  if (FAILED(control->QueryInterface(IID_IGEWidget, &widget)) || !widget) {
    // No wrapper exists yet to do this, so the first reference has to be given back by hand.
    control->Release();
    return nullptr;
  }
  // Both references pass to the wrapper, whose destructor releases them; they must not be released
  // here as well.
  return std::make_unique<PlanoControl>(control, static_cast<IGEWidget*>(widget));
}

}  // namespace

// A factory that is set replaces the module entirely: if it returns null, the module is not tried
// instead.
std::unique_ptr<EditorControl> createEditorControl() { return gFactory ? gFactory() : createPlanoControl(); }

// Passing null brings back the module's control.
void setEditorControlFactory(EditorControlFactory factory) { gFactory = factory; }

// Gives null for a control that a replacement factory made as another class, so callers must test
// the result. The pointer is lent and lasts no longer than the control.
IGEWindow* planoInterface(EditorControl& control) {
  auto* plano = dynamic_cast<PlanoControl*>(&control);
  return plano ? plano->Interface() : nullptr;
}

}  // namespace host
