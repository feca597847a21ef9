// The session's options by code, and the members that hand their work to the session's workers:
// pictures, printing, the clipboard, the control's dialogs and animation.
#include "control/entries/member_barrier.h"
#include "control/entries/member_values.h"
#include "control/ge_window_impl.h"
#include "plano/session.h"

using plano::control::Answer;
using plano::control::Guarded;

// Session() throws when the window is gone. Guarded logs that and still answers S_OK, so the
// caller can't tell that the option was not set.
HRESULT TGEWindowImpl::GESetOption(int32_t Option, intptr_t Value) {
  return Guarded("GESetOption", [&] { Session().SetOption(Option, Value); });
}

// Value is set to 0 first and keeps it on failure, which looks the same as an option whose value
// is 0.
HRESULT TGEWindowImpl::GEGetOption(int32_t Option, int32_t* Value) {
  return Answer("GEGetOption", Value, [&] { return Session().GetOption(Option); });
}

HRESULT TGEWindowImpl::GEDiagramSaveAsPicture(int32_t DiagramId, BSTR FileSpec) {
  return Guarded("GEDiagramSaveAsPicture", [&] {
    // An id without a diagram is skipped: nothing is saved, nothing is logged and the answer is
    // S_OK.
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().SaveAsPicture(diagram, platform::bstrText(FileSpec));
  });
}

HRESULT TGEWindowImpl::GEDiagramPrint(int32_t DiagramId) {
  return Guarded("GEDiagramPrint", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().PrintDiagram(diagram);
  });
}

HRESULT TGEWindowImpl::GEDiagramCopyToClipboard(int32_t DiagramId, int32_t ContentsFlag, int32_t ClipFormat) {
  return Guarded("GEDiagramCopyToClipboard", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().CopyToClipboard(diagram, ContentsFlag, ClipFormat);
  });
}

HRESULT TGEWindowImpl::GEDiagramPasteFromClipboard(int32_t DiagramId, int32_t ClipFormat) {
  return Guarded("GEDiagramPasteFromClipboard", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().PasteFromClipboard(diagram, ClipFormat);
  });
}

// The dialog's number is reduced to a yes or no: each nonzero result becomes VARIANT_TRUE. An
// exception leaves VARIANT_FALSE, the same answer as a result of 0.
HRESULT TGEWindowImpl::GESymbolStyleDialog(int32_t SymbolId, VARIANT_BOOL* answer) {
  return Answer("GESymbolStyleDialog", answer,
                [&] { return AsVariantBool(Session().SymbolStyleDialog(SymbolId) != 0); });
}

HRESULT TGEWindowImpl::GEAlignSizeDialog(VARIANT_BOOL* answer) {
  return Answer("GEAlignSizeDialog", answer, [&] { return AsVariantBool(Session().AlignSizeDialog() != 0); });
}

// The compartment id goes to the session as it came, with no lookup here.
HRESULT TGEWindowImpl::GECompartmentFontDialog(int32_t CompartmentId, VARIANT_BOOL* answer) {
  return Answer("GECompartmentFontDialog", answer,
                [&] { return AsVariantBool(Session().CompartmentFontDialog(CompartmentId) != 0); });
}

// Unlike the diagram members above, this one doesn't resolve the id first, so an unknown symbol is
// left to the session.
HRESULT TGEWindowImpl::GESymbolStartAnimation(int32_t SymbolId, int32_t StartTime, int32_t Interval) {
  return Guarded("GESymbolStartAnimation", [&] { Session().StartAnimation(SymbolId, StartTime, Interval); });
}
