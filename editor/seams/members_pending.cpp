// Stand-in until the symbol, selection, option, picture, printing and undo members are built:
// each gives its failure value (0, false, an empty text) and changes nothing.
#include "control/ge_window_impl.h"

// Answers the host's calls on symbols, lines, pins, options and undo without consulting any
// diagram. Each method ignores its input arguments, sets its outputs, if it has any, to zero or an
// empty text and returns S_OK. The methods share no state and do not call each other, so their
// order does not matter. The HRESULT is the same whatever id is passed, so a caller can learn
// something only from the output value. Output pointers are tested before the write, which lets a
// caller pass null for a result it does not want.
HRESULT TGEWindowImpl::GEUserNewBox(VARIANT_BOOL* Answer) {
  if (Answer) *Answer = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEUserNewLine(int32_t, VARIANT_BOOL* Answer) {
  // VARIANT_BOOL is a 16-bit integer in which 0 is VARIANT_FALSE, so the host reads this as a
  // refusal.
  if (Answer) *Answer = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolHitted(int32_t* SymbolId) {
  // Zero is the id for "no symbol", the same value the session puts in HitSymbol when nothing is
  // active.
  if (SymbolId) *SymbolId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GENewLineStartBox(int32_t* BoxId) {
  if (BoxId) *BoxId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GENewLineEndBox(int32_t* BoxId) {
  if (BoxId) *BoxId = 0;
  return S_OK;
}

// With no output parameter, the caller sees the outcome only by reading back: after a call with
// 200 and 100, GEBoxGetSizeX and GEBoxGetSizeY both still give 0.
HRESULT TGEWindowImpl::GEBoxSetSize(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetPosition(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetShapeCode(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetShapeStyle(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetLineWidth(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetColors(int32_t, int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolCreateCompartment(int32_t, int32_t, int32_t* CompartmentId) {
  // The id 0 names no compartment, yet GECompartmentSetText and the other compartment setters
  // accept it with S_OK, so a caller must test it here, before passing it on.
  if (CompartmentId) *CompartmentId = 0;
  return S_OK;
}

// The incoming BSTR is neither kept nor freed, so it stays the caller's, as COM has it for input
// strings.
HRESULT TGEWindowImpl::GECompartmentSetText(int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentGetText(int32_t, BSTR* Text) {
  // The text is allocated rather than left null, and by the COM rule for output strings the caller
  // frees it. With a null Text nothing is allocated, so nothing can leak.
  if (Text) *Text = platform::allocBstr(u"");
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolRearrangeCompartments(int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetExtInfo(int32_t, BSTR* ExtInfo) {
  // Ownership passes to the caller as in GECompartmentGetText; the empty text is the same for an
  // unknown id and for a symbol without such information.
  if (ExtInfo) *ExtInfo = platform::allocBstr(u"");
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetExtInfo(int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetCompartment(int32_t, int32_t, int32_t* CompartmentId) {
  if (CompartmentId) *CompartmentId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetCompartmentCount(int32_t, int32_t* Count) {
  // The count agrees with GESymbolGetCompartment, which gives 0 for any index: a loop up to this
  // count makes no pass and never asks for a compartment.
  if (Count) *Count = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramGetActiveSymbol(int32_t* SymbolId) {
  // Stays 0 even after GEDiagramSetActiveSymbol was called with an id, since that call records
  // nothing.
  if (SymbolId) *SymbolId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetFather(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetFather(int32_t, int32_t* FatherId) {
  if (FatherId) *FatherId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetPositionX(int32_t, int32_t* PositionX) {
  // Zero is also a possible coordinate, so this value alone does not tell a caller whether the
  // symbol exists.
  if (PositionX) *PositionX = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetPositionY(int32_t, int32_t* PositionY) {
  if (PositionY) *PositionY = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentSetAdjustment(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetAdornment(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetDashBreak(int32_t, int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentSetAlignment(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetClassCode(int32_t, int32_t* ClassCode) {
  if (ClassCode) *ClassCode = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetColorBkg(int32_t, int32_t, int32_t* Color) {
  if (Color) *Color = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetColorLine(int32_t, int32_t, int32_t* Color) {
  if (Color) *Color = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetLineWidth(int32_t, int32_t, int32_t* LineWidth) {
  if (LineWidth) *LineWidth = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetShapeCode(int32_t, int32_t, int32_t* ShapeCode) {
  if (ShapeCode) *ShapeCode = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetShapeStyle(int32_t, int32_t, int32_t* ShapeStyle) {
  if (ShapeStyle) *ShapeStyle = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetDashLength(int32_t, int32_t, int32_t* DashLength) {
  if (DashLength) *DashLength = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetBreakLength(int32_t, int32_t, int32_t* BreakLength) {
  if (BreakLength) *BreakLength = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramSetActiveSymbol(int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEGetMousePositionX(int32_t* PositionX) {
  // The same 0 could be a real mouse position at the edge, so it must not be taken as a sign that
  // the mouse is there.
  if (PositionX) *PositionX = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEGetMousePositionY(int32_t* PositionY) {
  if (PositionY) *PositionY = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetType(int32_t, int32_t* LineType) {
  if (LineType) *LineType = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineSetType(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEForkGetType(int32_t, int32_t* ForkType) {
  if (ForkType) *ForkType = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEForkSetType(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetStartBox(int32_t, int32_t* StartBox) {
  if (StartBox) *StartBox = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetEndBox(int32_t, int32_t* EndBox) {
  if (EndBox) *EndBox = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEBoxGetSizeX(int32_t, int32_t* Width) {
  if (Width) *Width = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEBoxGetSizeY(int32_t, int32_t* Height) {
  if (Height) *Height = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramPrint(int32_t) {
  return S_OK;
}

// The value is pointer-sized because some option codes carry an address, as code 56 does in
// GESession::SetOption. Here it is not dereferenced, so any value, including 0, can be passed.
HRESULT TGEWindowImpl::GESetOption(int32_t, intptr_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEGetOption(int32_t, int32_t* Value) {
  // Does not ask GESession::GetOption, so code 64 gives 0 here whatever distance the session
  // holds.
  if (Value) *Value = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEUserBoxCreate(int32_t, int32_t* BoxId) {
  if (BoxId) *BoxId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEUserLineCreate(int32_t, int32_t* LineId) {
  if (LineId) *LineId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESaveForUndo(int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEMakeUndo() {
  return S_OK;
}

HRESULT TGEWindowImpl::GEGetUndoType(int32_t* UndoType) {
  // GEGetRedoType gives 0 as well, so a host that enables its commands by these two values offers
  // neither undo nor redo.
  if (UndoType) *UndoType = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GECancelUserNew() {
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramSaveAsPicture(int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentHitted(int32_t* CompartmentId) {
  if (CompartmentId) *CompartmentId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentFontDialog(int32_t, VARIANT_BOOL* Answer) {
  // Compartment id 0, which the session's own font dialog takes as the diagram's default font,
  // gets the same negative answer as any other id.
  if (Answer) *Answer = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetVisible(int32_t, VARIANT_BOOL, VARIANT_BOOL* OldVisible) {
  // Reports the earlier state as hidden, whatever visibility is asked for. A host that saves this
  // value to restore it later would therefore ask for a hidden symbol.
  if (OldVisible) *OldVisible = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetPicture(int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GECompartmentSetFont(int32_t, int32_t, int32_t, int32_t, int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramGetSelectedCount(int32_t, int32_t, int32_t* Count) {
  // Matches GEDiagramGetSelected, which gives 0 for each index, so walking the selection by count
  // ends at once.
  if (Count) *Count = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramGetSelected(int32_t, int32_t, int32_t, int32_t* SymbolId) {
  if (SymbolId) *SymbolId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetPictureStyle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetTemplate(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramCopyToClipboard(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramPasteFromClipboard(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolStyleDialog(int32_t, VARIANT_BOOL* Answer) {
  if (Answer) *Answer = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEAlignSizeDialog(VARIANT_BOOL* Answer) {
  if (Answer) *Answer = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEDiagramSetSelected(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetName(int32_t, BSTR) {
  return S_OK;
}

HRESULT TGEWindowImpl::GELineChangeEnds(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEForkGetRoot(int32_t, int32_t* Root) {
  if (Root) *Root = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEGetRedoType(int32_t* RedoType) {
  if (RedoType) *RedoType = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEMakeRedo() {
  return S_OK;
}

HRESULT TGEWindowImpl::GECancelUndo() {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetShape(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetDirection(int32_t, int32_t* LineDirection) {
  if (LineDirection) *LineDirection = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineSetDirection(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetWeight(int32_t, int32_t* LineWeight) {
  if (LineWeight) *LineWeight = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineSetWeight(int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GEUserPinCreate(int32_t, int32_t* PinId) {
  if (PinId) *PinId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetEndPin(int32_t, int32_t* EndBox, int32_t* EndPin) {
  // Box and pin are tested separately, so a caller may ask for one and pass null for the other.
  if (EndBox) *EndBox = 0;
  if (EndPin) *EndPin = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GELineGetStartPin(int32_t, int32_t* StartBox, int32_t* StartPin) {
  if (StartBox) *StartBox = 0;
  if (StartPin) *StartPin = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEBoxCreatePin(int32_t, int32_t, int32_t* PinId) {
  if (PinId) *PinId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEBoxGetPinCount(int32_t, int32_t* Count) {
  if (Count) *Count = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEBoxGetPin(int32_t, int32_t, int32_t* PinId) {
  if (PinId) *PinId = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GEPinSetProportional(int32_t, float, float) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetAlignment(int32_t, int32_t) {
  return S_OK;
}

// The point array is not read, so neither a null pointer nor a count that disagrees with the array
// has an effect here.
HRESULT TGEWindowImpl::GELineSetPoints(int32_t, int32_t, const int32_t*) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolStartAnimation(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolSetExtId(int32_t, int32_t, int32_t) {
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolGetExtId(int32_t, int32_t* ExtId1, int32_t* ExtId2) {
  // The two halves of the external id are written independently, and a caller gets 0 and 0 even
  // after GESymbolSetExtId.
  if (ExtId1) *ExtId1 = 0;
  if (ExtId2) *ExtId2 = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GESymbolRemoveCompartment(int32_t, int32_t, int32_t* Answer) {
  // Unlike the dialogs' answers, this one is a 32-bit integer, so the caller must supply a full
  // int32_t.
  if (Answer) *Answer = 0;
  return S_OK;
}
