// The members that read or change one symbol: place, size, owner, shapes, external data,
// picture, template and alignment.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/entries/member_values.h"
#include "control/ge_window_impl.h"
#include "control/member_work/window_members.h"

using plano::control::Answer;
using plano::control::Guarded;

// The position is set in one call but read back by two, one for each axis. A failure is logged and
// the caller still gets S_OK.
HRESULT TGEWindowImpl::GESymbolSetPosition(int32_t BoxId, int32_t XPosition, int32_t YPosition) {
  return Guarded("GESymbolSetPosition",
                 [&] { GEWindowMembers(Form()).SymbolSetPosition(BoxId, XPosition, YPosition); });
}

// Answers 0 when the work throws, the same as for a symbol that lies at 0.
HRESULT TGEWindowImpl::GESymbolGetPositionX(int32_t SymbolId, int32_t* PositionX) {
  return Answer("GESymbolGetPositionX", PositionX,
                [&] { return GEWindowMembers(Form()).SymbolGetPositionX(SymbolId); });
}

HRESULT TGEWindowImpl::GESymbolGetPositionY(int32_t SymbolId, int32_t* PositionY) {
  return Answer("GESymbolGetPositionY", PositionY,
                [&] { return GEWindowMembers(Form()).SymbolGetPositionY(SymbolId); });
}

// Width comes before Height. Both are int32_t, so swapped arguments compile without a word.
HRESULT TGEWindowImpl::GEBoxSetSize(int32_t BoxId, int32_t Width, int32_t Height) {
  return Guarded("GEBoxSetSize", [&] { GEWindowMembers(Form()).BoxSetSize(BoxId, Width, Height); });
}

HRESULT TGEWindowImpl::GEBoxGetSizeX(int32_t SymbolId, int32_t* Width) {
  return Answer("GEBoxGetSizeX", Width, [&] { return GEWindowMembers(Form()).BoxGetSizeX(SymbolId); });
}

HRESULT TGEWindowImpl::GEBoxGetSizeY(int32_t SymbolId, int32_t* Height) {
  return Answer("GEBoxGetSizeY", Height, [&] { return GEWindowMembers(Form()).BoxGetSizeY(SymbolId); });
}

// The first id is the symbol that changes and the second its father; GESymbolGetFather reads the
// second back.
HRESULT TGEWindowImpl::GESymbolSetFather(int32_t SymbolId, int32_t FatherId) {
  return Guarded("GESymbolSetFather", [&] { GEWindowMembers(Form()).SymbolSetFather(SymbolId, FatherId); });
}

// FatherId holds 0 if the lookup throws.
HRESULT TGEWindowImpl::GESymbolGetFather(int32_t SymbolId, int32_t* FatherId) {
  return Answer("GESymbolGetFather", FatherId, [&] { return GEWindowMembers(Form()).SymbolGetFather(SymbolId); });
}

HRESULT TGEWindowImpl::GESymbolGetClassCode(int32_t SymbolId, int32_t* ClassCode) {
  return Answer("GESymbolGetClassCode", ClassCode,
                [&] { return GEWindowMembers(Form()).SymbolGetClassCode(SymbolId); });
}

// A shape is addressed by two numbers, the symbol's id and then ShapeId, and the shape members
// below keep that order. The new value comes last.
HRESULT TGEWindowImpl::GESymbolSetShapeCode(int32_t SymbolId, int32_t ShapeId, int32_t ShapeCode) {
  return Guarded("GESymbolSetShapeCode",
                 [&] { GEWindowMembers(Form()).SymbolSetShapeCode(SymbolId, ShapeId, ShapeCode); });
}

HRESULT TGEWindowImpl::GESymbolSetShapeStyle(int32_t SymbolId, int32_t ShapeId, int32_t ShapeStyle) {
  return Guarded("GESymbolSetShapeStyle",
                 [&] { GEWindowMembers(Form()).SymbolSetShapeStyle(SymbolId, ShapeId, ShapeStyle); });
}

HRESULT TGEWindowImpl::GESymbolSetLineWidth(int32_t SymbolId, int32_t ShapeId, int32_t LineWidth) {
  return Guarded("GESymbolSetLineWidth",
                 [&] { GEWindowMembers(Form()).SymbolSetLineWidth(SymbolId, ShapeId, LineWidth); });
}

// Background comes before line color. Each is read back by its own member, GESymbolGetColorBkg and
// GESymbolGetColorLine.
HRESULT TGEWindowImpl::GESymbolSetColors(int32_t SymbolId, int32_t ShapeId, int32_t BkgColor, int32_t LineColor) {
  return Guarded("GESymbolSetColors",
                 [&] { GEWindowMembers(Form()).SymbolSetColors(SymbolId, ShapeId, BkgColor, LineColor); });
}

// Dash and break are set together, so a caller who wants to change one must first read the other
// with its getter and pass it again.
HRESULT TGEWindowImpl::GESymbolSetDashBreak(int32_t SymbolId, int32_t ShapeId, int32_t DashLength,
                                            int32_t BreakLength) {
  return Guarded("GESymbolSetDashBreak",
                 [&] { GEWindowMembers(Form()).SymbolSetDashBreak(SymbolId, ShapeId, DashLength, BreakLength); });
}

HRESULT TGEWindowImpl::GESymbolSetAdornment(int32_t SymbolId, int32_t ShapeId, int32_t Adornment) {
  return Guarded("GESymbolSetAdornment",
                 [&] { GEWindowMembers(Form()).SymbolSetAdornment(SymbolId, ShapeId, Adornment); });
}

// As with the other shape getters, 0 means either a real 0 or a failure, and only the log tells
// them apart.
HRESULT TGEWindowImpl::GESymbolGetShapeCode(int32_t SymbolId, int32_t ShapeId, int32_t* ShapeCode) {
  return Answer("GESymbolGetShapeCode", ShapeCode,
                [&] { return GEWindowMembers(Form()).SymbolGetShapeCode(SymbolId, ShapeId); });
}

HRESULT TGEWindowImpl::GESymbolGetShapeStyle(int32_t SymbolId, int32_t ShapeId, int32_t* ShapeStyle) {
  return Answer("GESymbolGetShapeStyle", ShapeStyle,
                [&] { return GEWindowMembers(Form()).SymbolGetShapeStyle(SymbolId, ShapeId); });
}

HRESULT TGEWindowImpl::GESymbolGetLineWidth(int32_t SymbolId, int32_t ShapeId, int32_t* LineWidth) {
  return Answer("GESymbolGetLineWidth", LineWidth,
                [&] { return GEWindowMembers(Form()).SymbolGetLineWidth(SymbolId, ShapeId); });
}

// A failed read leaves 0, which is also a possible color number, so it can't serve as a test for
// failure.
HRESULT TGEWindowImpl::GESymbolGetColorBkg(int32_t SymbolId, int32_t ShapeId, int32_t* Color) {
  return Answer("GESymbolGetColorBkg", Color,
                [&] { return GEWindowMembers(Form()).SymbolGetColorBkg(SymbolId, ShapeId); });
}

HRESULT TGEWindowImpl::GESymbolGetColorLine(int32_t SymbolId, int32_t ShapeId, int32_t* Color) {
  return Answer("GESymbolGetColorLine", Color,
                [&] { return GEWindowMembers(Form()).SymbolGetColorLine(SymbolId, ShapeId); });
}

// Reads one half of what GESymbolSetDashBreak sets; GESymbolGetBreakLength reads the other.
HRESULT TGEWindowImpl::GESymbolGetDashLength(int32_t SymbolId, int32_t ShapeId, int32_t* DashLength) {
  return Answer("GESymbolGetDashLength", DashLength,
                [&] { return GEWindowMembers(Form()).SymbolGetDashLength(SymbolId, ShapeId); });
}

HRESULT TGEWindowImpl::GESymbolGetBreakLength(int32_t SymbolId, int32_t ShapeId, int32_t* BreakLength) {
  return Answer("GESymbolGetBreakLength", BreakLength,
                [&] { return GEWindowMembers(Form()).SymbolGetBreakLength(SymbolId, ShapeId); });
}

// The text is converted inside the guarded body, so an exception from the conversion is logged as
// well and doesn't reach the caller.
HRESULT TGEWindowImpl::GESymbolSetExtInfo(int32_t SymbolId, BSTR ExtInfo) {
  return Guarded("GESymbolSetExtInfo",
                 [&] { GEWindowMembers(Form()).SymbolSetExtInfo(SymbolId, platform::bstrText(ExtInfo)); });
}

// The result starts as a null BSTR and stays null on failure. Otherwise it is a newly allocated
// string that the caller frees.
HRESULT TGEWindowImpl::GESymbolGetExtInfo(int32_t SymbolId, BSTR* ExtInfo) {
  return Answer("GESymbolGetExtInfo", ExtInfo,
                [&] { return platform::allocBstr(GEWindowMembers(Form()).SymbolGetExtInfo(SymbolId)); });
}

// Both numbers are set together; there is no member here that changes only one.
HRESULT TGEWindowImpl::GESymbolSetExtId(int32_t SymbolId, int32_t ExtId1, int32_t ExtId2) {
  return Guarded("GESymbolSetExtId", [&] { GEWindowMembers(Form()).SymbolSetExtId(SymbolId, ExtId1, ExtId2); });
}

// Both pointers are needed: if either is null the answer is E_POINTER and neither is written. Pair
// collects the numbers in locals and copies them out after the body returns, so a body that sets
// first to 5 and then throws leaves the caller with 0 and 0, not with half a pair.
HRESULT TGEWindowImpl::GESymbolGetExtId(int32_t SymbolId, int32_t* ExtId1, int32_t* ExtId2) {
  return Pair("GESymbolGetExtId", ExtId1, ExtId2, [&](int32_t& first, int32_t& second) {
    GEWindowMembers(Form()).SymbolGetExtId(SymbolId, first, second);
  });
}

HRESULT TGEWindowImpl::GESymbolSetName(int32_t SymbolId, BSTR NameText) {
  return Guarded("GESymbolSetName",
                 [&] { GEWindowMembers(Form()).SymbolSetName(SymbolId, platform::bstrText(NameText)); });
}

// OldVisible can't be left out: with a null pointer Answer returns E_POINTER before the body runs,
// and the symbol's visibility is not changed. Each nonzero Visible counts as true.
HRESULT TGEWindowImpl::GESymbolSetVisible(int32_t SymbolId, VARIANT_BOOL Visible, VARIANT_BOOL* OldVisible) {
  return Answer("GESymbolSetVisible", OldVisible,
                [&] { return AsVariantBool(GEWindowMembers(Form()).SymbolSetVisible(SymbolId, Visible != 0)); });
}

// The file name is passed on as text, and nothing here checks that the file exists.
HRESULT TGEWindowImpl::GESymbolSetPicture(int32_t SymbolId, BSTR FileName) {
  return Guarded("GESymbolSetPicture",
                 [&] { GEWindowMembers(Form()).SymbolSetPicture(SymbolId, platform::bstrText(FileName)); });
}

// Six numbers of the same type follow the id and are forwarded in the declared order. Keep that
// order the same in the interface, here and in the worker, since the compiler can't catch a swap.
HRESULT TGEWindowImpl::GESymbolSetPictureStyle(int32_t SymbolId, int32_t Style, int32_t Position, int32_t PositX,
                                               int32_t PositY, int32_t Width, int32_t Height) {
  return Guarded("GESymbolSetPictureStyle", [&] {
    GEWindowMembers(Form()).SymbolSetPictureStyle(SymbolId, Style, Position, PositX, PositY, Width, Height);
  });
}

// Has the same signature as GESymbolSetShape but calls another worker, so the two are easy to
// confuse when editing.
HRESULT TGEWindowImpl::GESymbolSetTemplate(int32_t SymbolId, int32_t TemplateId) {
  return Guarded("GESymbolSetTemplate", [&] { GEWindowMembers(Form()).SymbolSetTemplate(SymbolId, TemplateId); });
}

HRESULT TGEWindowImpl::GESymbolSetShape(int32_t SymbolId, int32_t TemplateId) {
  return Guarded("GESymbolSetShape", [&] { GEWindowMembers(Form()).SymbolSetShape(SymbolId, TemplateId); });
}

// The alignment number is not checked here before it is passed on.
HRESULT TGEWindowImpl::GESymbolSetAlignment(int32_t SymbolId, int32_t Alignment) {
  return Guarded("GESymbolSetAlignment", [&] { GEWindowMembers(Form()).SymbolSetAlignment(SymbolId, Alignment); });
}
