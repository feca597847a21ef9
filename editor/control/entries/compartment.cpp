// The members on a symbol's compartments and on one compartment.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "control/member_work/window_members.h"

using plano::control::Answer;
using plano::control::Guarded;

// The members on a symbol name it by its own identifier and reach a compartment by index. The
// text, font and placement members further down take the compartment's identifier instead, which
// is what this member answers.
HRESULT TGEWindowImpl::GESymbolCreateCompartment(int32_t SymbolId, int32_t TemplateId, int32_t* CompartmentId) {
  return Answer("GESymbolCreateCompartment", CompartmentId,
                [&] { return GEWindowMembers(Form()).SymbolCreateCompartment(SymbolId, TemplateId); });
}

HRESULT TGEWindowImpl::GESymbolGetCompartment(int32_t SymbolId, int32_t Index, int32_t* CompartmentId) {
  return Answer("GESymbolGetCompartment", CompartmentId,
                [&] { return GEWindowMembers(Form()).SymbolGetCompartment(SymbolId, Index); });
}

HRESULT TGEWindowImpl::GESymbolGetCompartmentCount(int32_t SymbolId, int32_t* Count) {
  return Answer("GESymbolGetCompartmentCount", Count,
                [&] { return GEWindowMembers(Form()).SymbolGetCompartmentCount(SymbolId); });
}

// Removal goes by index and not by compartment identifier. The out parameter is written in lower
// case, since a parameter called Answer would hide the helper that the body calls.
HRESULT TGEWindowImpl::GESymbolRemoveCompartment(int32_t SymbolId, int32_t Index, int32_t* answer) {
  return Answer("GESymbolRemoveCompartment", answer,
                [&] { return GEWindowMembers(Form()).SymbolRemoveCompartment(SymbolId, Index); });
}

HRESULT TGEWindowImpl::GESymbolRearrangeCompartments(int32_t SymbolId) {
  return Guarded("GESymbolRearrangeCompartments",
                 [&] { GEWindowMembers(Form()).SymbolRearrangeCompartments(SymbolId); });
}

// By the COM convention the returned string belongs to the caller, who frees it. It is allocated
// only after CompartmentGetText has succeeded, so a failure there leaves no string behind.
HRESULT TGEWindowImpl::GECompartmentGetText(int32_t CompartmentId, BSTR* Text) {
  return Answer("GECompartmentGetText", Text,
                [&] { return platform::allocBstr(GEWindowMembers(Form()).CompartmentGetText(CompartmentId)); });
}

// By the same convention an incoming string stays the caller's, so it is read here and not freed.
HRESULT TGEWindowImpl::GECompartmentSetText(int32_t CompartmentId, BSTR Text) {
  return Guarded("GECompartmentSetText",
                 [&] { GEWindowMembers(Form()).CompartmentSetText(CompartmentId, platform::bstrText(Text)); });
}

// The font is given as a whole, so a host that wants to change one value has to pass the others
// too. The numbers go on as they came, whereas GEDiagramSetFont narrows the character set first.
HRESULT TGEWindowImpl::GECompartmentSetFont(int32_t CompartmentId, int32_t Height, int32_t Style, int32_t Charset,
                                            int32_t Color, BSTR FaceName) {
  return Guarded("GECompartmentSetFont", [&] {
    GEWindowMembers(Form()).CompartmentSetFont(CompartmentId, Height, Style, Charset, Color,
                                               platform::bstrText(FaceName));
  });
}

HRESULT TGEWindowImpl::GECompartmentSetAdjustment(int32_t CompartmentId, int32_t Adjustment) {
  return Guarded("GECompartmentSetAdjustment",
                 [&] { GEWindowMembers(Form()).CompartmentSetAdjustment(CompartmentId, Adjustment); });
}

HRESULT TGEWindowImpl::GECompartmentSetAlignment(int32_t CompartmentId, int32_t Alignment) {
  return Guarded("GECompartmentSetAlignment",
                 [&] { GEWindowMembers(Form()).CompartmentSetAlignment(CompartmentId, Alignment); });
}
