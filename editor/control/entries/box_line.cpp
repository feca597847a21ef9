// The members particular to boxes and their pins, to lines and to forks.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/entries/member_values.h"
#include "control/ge_window_impl.h"
#include "control/member_work/window_members.h"
#include "plano/session.h"

using plano::control::Answer;
using plano::control::Guarded;
using plano::control::Reported;

// The work is a lambda handed to Answer with the member's name and the out pointer. Form() is
// called inside the lambda as well, so anything it throws arises within Answer's call and not in
// the entry itself.
HRESULT TGEWindowImpl::GEBoxCreatePin(int32_t BoxId, int32_t TemplateId, int32_t* PinId) {
  return Answer("GEBoxCreatePin", PinId, [&] { return GEWindowMembers(Form()).BoxCreatePin(BoxId, TemplateId); });
}

HRESULT TGEWindowImpl::GEBoxGetPinCount(int32_t BoxId, int32_t* Count) {
  return Answer("GEBoxGetPinCount", Count, [&] { return GEWindowMembers(Form()).BoxGetPinCount(BoxId); });
}

// The host receives the pin's identifier and not an address, and it names the pin by that number
// in later calls.
HRESULT TGEWindowImpl::GEBoxGetPin(int32_t BoxId, int32_t Index, int32_t* PinId) {
  return Answer("GEBoxGetPin", PinId, [&] { return GEWindowMembers(Form()).BoxGetPin(BoxId, Index); });
}

// A member that only changes something has no out pointer, so it goes through Guarded, whose
// lambda returns nothing.
HRESULT TGEWindowImpl::GEPinSetProportional(int32_t PinId, float PropX, float PropY) {
  return Guarded("GEPinSetProportional", [&] { GEWindowMembers(Form()).PinSetProportional(PinId, PropX, PropY); });
}

// The identifier is passed on as it came. Finding the line behind it is the work of LineGetType,
// so a change to that lookup belongs there.
HRESULT TGEWindowImpl::GELineGetType(int32_t SymbolId, int32_t* LineType) {
  return Answer("GELineGetType", LineType, [&] { return GEWindowMembers(Form()).LineGetType(SymbolId); });
}

HRESULT TGEWindowImpl::GELineSetType(int32_t SymbolId, int32_t LineType) {
  return Guarded("GELineSetType", [&] { GEWindowMembers(Form()).LineSetType(SymbolId, LineType); });
}

HRESULT TGEWindowImpl::GELineGetDirection(int32_t SymbolId, int32_t* LineDirection) {
  return Answer("GELineGetDirection", LineDirection,
                [&] { return GEWindowMembers(Form()).LineGetDirection(SymbolId); });
}

HRESULT TGEWindowImpl::GELineSetDirection(int32_t SymbolId, int32_t LineDirection) {
  return Guarded("GELineSetDirection", [&] { GEWindowMembers(Form()).LineSetDirection(SymbolId, LineDirection); });
}

HRESULT TGEWindowImpl::GELineGetWeight(int32_t SymbolId, int32_t* LineWeight) {
  return Answer("GELineGetWeight", LineWeight, [&] { return GEWindowMembers(Form()).LineGetWeight(SymbolId); });
}

HRESULT TGEWindowImpl::GELineSetWeight(int32_t SymbolId, int32_t LineWeight) {
  return Guarded("GELineSetWeight", [&] { GEWindowMembers(Form()).LineSetWeight(SymbolId, LineWeight); });
}

// Gives the box alone. GELineGetStartPin gives the box and the pin in one call.
HRESULT TGEWindowImpl::GELineGetStartBox(int32_t SymbolId, int32_t* StartBox) {
  return Answer("GELineGetStartBox", StartBox, [&] { return GEWindowMembers(Form()).LineGetStartBox(SymbolId); });
}

HRESULT TGEWindowImpl::GELineGetEndBox(int32_t SymbolId, int32_t* EndBox) {
  return Answer("GELineGetEndBox", EndBox, [&] { return GEWindowMembers(Form()).LineGetEndBox(SymbolId); });
}

// Two results come from one call, so box and pin belong to the same state of the line. Pair
// supplies the two references that the lambda fills.
HRESULT TGEWindowImpl::GELineGetStartPin(int32_t SymbolId, int32_t* StartBox, int32_t* StartPin) {
  return Pair("GELineGetStartPin", StartBox, StartPin,
              [&](int32_t& box, int32_t& pin) { GEWindowMembers(Form()).LineGetStartPin(SymbolId, box, pin); });
}

// The lambda writes to box and pin and does not touch EndBox or EndPin, so the handling of the
// host's pointers stays with Pair.
HRESULT TGEWindowImpl::GELineGetEndPin(int32_t SymbolId, int32_t* EndBox, int32_t* EndPin) {
  return Pair("GELineGetEndPin", EndBox, EndPin,
              [&](int32_t& box, int32_t& pin) { GEWindowMembers(Form()).LineGetEndPin(SymbolId, box, pin); });
}

// Goes straight to the session and not through GEWindowMembers. The three identifiers are passed
// on unresolved, the line first, then its new start and end.
HRESULT TGEWindowImpl::GELineChangeEnds(int32_t Symbol, int32_t StartBox, int32_t EndBox) {
  return Guarded("GELineChangeEnds", [&] { Session().ChangeLineEnds(Symbol, StartBox, EndBox); });
}

// Reported gets no member name and takes its HRESULT from the lambda, so S_OK has to be returned
// explicitly. That line is reached only when LineSetPoints returns normally.
HRESULT TGEWindowImpl::GELineSetPoints(int32_t SymbolId, int32_t PointCount, const int32_t* Points) {
  return Reported([&] {
    GEWindowMembers(Form()).LineSetPoints(SymbolId, PointCount, Points);
    return S_OK;
  });
}

HRESULT TGEWindowImpl::GEForkGetType(int32_t SymbolId, int32_t* ForkType) {
  return Answer("GEForkGetType", ForkType, [&] { return GEWindowMembers(Form()).ForkGetType(SymbolId); });
}

HRESULT TGEWindowImpl::GEForkSetType(int32_t SymbolId, int32_t ForkType) {
  return Guarded("GEForkSetType", [&] { GEWindowMembers(Form()).ForkSetType(SymbolId, ForkType); });
}

// A fork's root is the line that ends at the fork, while the lines that start there are its
// branches.
HRESULT TGEWindowImpl::GEForkGetRoot(int32_t SymbolId, int32_t* Root) {
  return Answer("GEForkGetRoot", Root, [&] { return GEWindowMembers(Form()).ForkGetRoot(SymbolId); });
}
