// The members for symbols the user points to, the mouse point, the active symbol and the
// selection.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/entries/member_values.h"
#include "control/ge_window_impl.h"
#include "control/member_work/window_members.h"

using plano::control::Answer;
using plano::control::Guarded;

// The GEWindowMembers object is a temporary that lives for this one call, so whatever must last
// until the next member call has to be kept outside it. If Form() throws, the answer stays
// VARIANT_FALSE.
HRESULT TGEWindowImpl::GEUserNewBox(VARIANT_BOOL* answer) {
  return Answer("GEUserNewBox", answer, [&] { return AsVariantBool(GEWindowMembers(Form()).UserNewBox()); });
}

HRESULT TGEWindowImpl::GEUserNewLine(int32_t Type, VARIANT_BOOL* answer) {
  return Answer("GEUserNewLine", answer, [&] { return AsVariantBool(GEWindowMembers(Form()).UserNewLine(Type)); });
}

// With no result to fill, a failure shows only in the log.
HRESULT TGEWindowImpl::GECancelUserNew() {
  return Guarded("GECancelUserNew", [&] { GEWindowMembers(Form()).CancelUserNew(); });
}

// The id is set to 0 before the work starts, so a caller reads 0 and not an old value when the
// call fails.
HRESULT TGEWindowImpl::GESymbolHitted(int32_t* SymbolId) {
  return Answer("GESymbolHitted", SymbolId, [&] { return GEWindowMembers(Form()).SymbolHitted(); });
}

// The two ends of the line are read by separate calls, and each falls back to 0 by itself.
HRESULT TGEWindowImpl::GENewLineStartBox(int32_t* BoxId) {
  return Answer("GENewLineStartBox", BoxId, [&] { return GEWindowMembers(Form()).NewLineStartBox(); });
}

HRESULT TGEWindowImpl::GENewLineEndBox(int32_t* BoxId) {
  return Answer("GENewLineEndBox", BoxId, [&] { return GEWindowMembers(Form()).NewLineEndBox(); });
}

// The template id is passed on unresolved. A failed creation comes back as S_OK with id 0, so the
// caller must test the id and not the HRESULT.
HRESULT TGEWindowImpl::GEUserBoxCreate(int32_t TemplateId, int32_t* BoxId) {
  return Answer("GEUserBoxCreate", BoxId, [&] { return GEWindowMembers(Form()).UserBoxCreate(TemplateId); });
}

HRESULT TGEWindowImpl::GEUserPinCreate(int32_t TemplateId, int32_t* PinId) {
  return Answer("GEUserPinCreate", PinId, [&] { return GEWindowMembers(Form()).UserPinCreate(TemplateId); });
}

HRESULT TGEWindowImpl::GEUserLineCreate(int32_t TemplateId, int32_t* LineId) {
  return Answer("GEUserLineCreate", LineId, [&] { return GEWindowMembers(Form()).UserLineCreate(TemplateId); });
}

HRESULT TGEWindowImpl::GECompartmentHitted(int32_t* CompartmentId) {
  return Answer("GECompartmentHitted", CompartmentId, [&] { return GEWindowMembers(Form()).CompartmentHitted(); });
}

// X and Y take one call each. A failure gives 0, which can't be told from a real coordinate of 0.
HRESULT TGEWindowImpl::GEGetMousePositionX(int32_t* PositionX) {
  return Answer("GEGetMousePositionX", PositionX, [&] { return GEWindowMembers(Form()).GetMousePositionX(); });
}

HRESULT TGEWindowImpl::GEGetMousePositionY(int32_t* PositionY) {
  return Answer("GEGetMousePositionY", PositionY, [&] { return GEWindowMembers(Form()).GetMousePositionY(); });
}

HRESULT TGEWindowImpl::GEDiagramGetActiveSymbol(int32_t* SymbolId) {
  return Answer("GEDiagramGetActiveSymbol", SymbolId, [&] { return GEWindowMembers(Form()).DiagramGetActiveSymbol(); });
}

// The symbol id is not checked here; it reaches the worker as given.
HRESULT TGEWindowImpl::GEDiagramSetActiveSymbol(int32_t SymbolId) {
  return Guarded("GEDiagramSetActiveSymbol", [&] { GEWindowMembers(Form()).DiagramSetActiveSymbol(SymbolId); });
}

// A null Count answers E_POINTER before any work is done.
HRESULT TGEWindowImpl::GEDiagramGetSelectedCount(int32_t DiagramId, int32_t ClassCode, int32_t* Count) {
  return Answer("GEDiagramGetSelectedCount", Count,
                [&] { return GEWindowMembers(Form()).DiagramGetSelectedCount(DiagramId, ClassCode); });
}

// Takes the same diagram and class code as GEDiagramGetSelectedCount, so a caller walking the
// selection should pass the same pair to both. Index is passed on without a range check.
HRESULT TGEWindowImpl::GEDiagramGetSelected(int32_t DiagramId, int32_t ClassCode, int32_t Index, int32_t* SymbolId) {
  return Answer("GEDiagramGetSelected", SymbolId,
                [&] { return GEWindowMembers(Form()).DiagramGetSelected(DiagramId, ClassCode, Index); });
}

// The third number is a symbol id here, whereas GEDiagramGetSelected takes an index in that place.
// Both are int32_t, so the compiler won't notice a mix-up.
HRESULT TGEWindowImpl::GEDiagramSetSelected(int32_t DiagramId, int32_t ClassCode, int32_t SymbolId) {
  return Guarded("GEDiagramSetSelected",
                 [&] { GEWindowMembers(Form()).DiagramSetSelected(DiagramId, ClassCode, SymbolId); });
}
