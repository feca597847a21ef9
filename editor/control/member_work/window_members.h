#pragma once
// What the control's members do to one symbol, to the selection, the undo states and the
// user's new symbols, in plain types. The COM members of the control only convert their
// arguments and results and keep the catch barrier. Every identifier comes from the host: an
// identifier that names nothing, or an object of another kind, answers 0 (false, an empty
// text) and changes nothing.
#include <cstdint>
#include <stdexcept>

#include "platform/wide_string.h"

class GESession;
class TGEWindow;

// The points of GELineSetPoints that cannot be taken.
class LinePointsRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GEWindowMembers {
 public:
  explicit GEWindowMembers(TGEWindow& window);

  // Position, size, owner and class.
  void SymbolSetPosition(int32_t id, int32_t x, int32_t y);
  int32_t SymbolGetPositionX(int32_t id);
  int32_t SymbolGetPositionY(int32_t id);
  void BoxSetSize(int32_t id, int32_t width, int32_t height);
  int32_t BoxGetSizeX(int32_t id) const;
  int32_t BoxGetSizeY(int32_t id) const;
  void SymbolSetFather(int32_t id, int32_t fatherId);
  int32_t SymbolGetFather(int32_t id) const;
  int32_t SymbolGetClassCode(int32_t id) const;

  // Shape attributes; shapeId 3, 4, 6 choose a line's start, end and middle shape.
  void SymbolSetShapeCode(int32_t id, int32_t shapeId, int32_t code);
  void SymbolSetShapeStyle(int32_t id, int32_t shapeId, int32_t style);
  void SymbolSetLineWidth(int32_t id, int32_t shapeId, int32_t width);
  void SymbolSetColors(int32_t id, int32_t shapeId, int32_t bkg, int32_t line);
  void SymbolSetDashBreak(int32_t id, int32_t shapeId, int32_t dash, int32_t brk);
  void SymbolSetAdornment(int32_t id, int32_t shapeId, int32_t adornment);
  int32_t SymbolGetShapeCode(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetShapeStyle(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetLineWidth(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetColorBkg(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetColorLine(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetDashLength(int32_t id, int32_t shapeId) const;
  int32_t SymbolGetBreakLength(int32_t id, int32_t shapeId) const;

  // External data, name, visibility, picture, template and alignment.
  void SymbolSetExtInfo(int32_t id, const WideString& text);
  WideString SymbolGetExtInfo(int32_t id) const;
  void SymbolSetExtId(int32_t id, int32_t extId1, int32_t extId2);
  void SymbolGetExtId(int32_t id, int32_t& extId1, int32_t& extId2) const;
  void SymbolSetName(int32_t id, const WideString& text);
  bool SymbolSetVisible(int32_t id, bool visible);
  void SymbolSetPicture(int32_t id, const WideString& fileName);
  void SymbolSetPictureStyle(int32_t id, int32_t style, int32_t position, int32_t positX, int32_t positY, int32_t width,
                             int32_t height);
  void SymbolSetTemplate(int32_t id, int32_t templateId);
  void SymbolSetShape(int32_t id, int32_t templateId);
  void SymbolSetAlignment(int32_t id, int32_t alignment);

  // Compartments.
  int32_t SymbolCreateCompartment(int32_t id, int32_t templateId);
  int32_t SymbolGetCompartment(int32_t id, int32_t index) const;
  int32_t SymbolGetCompartmentCount(int32_t id) const;
  int32_t SymbolRemoveCompartment(int32_t id, int32_t index);
  void SymbolRearrangeCompartments(int32_t id);
  WideString CompartmentGetText(int32_t id) const;
  void CompartmentSetText(int32_t id, const WideString& text);
  void CompartmentSetFont(int32_t id, int32_t points, int32_t style, int32_t charSet, int32_t color,
                          const WideString& faceName);
  void CompartmentSetAdjustment(int32_t id, int32_t adjustment);
  void CompartmentSetAlignment(int32_t id, int32_t alignment);

  // Boxes and pins; a diagram keeps pins of its own.
  int32_t BoxCreatePin(int32_t id, int32_t templateId);
  int32_t BoxGetPinCount(int32_t id) const;
  int32_t BoxGetPin(int32_t id, int32_t index) const;
  void PinSetProportional(int32_t id, float propX, float propY);

  // Lines and forks.
  int32_t LineGetType(int32_t id) const;
  void LineSetType(int32_t id, int32_t type);
  int32_t LineGetDirection(int32_t id) const;
  void LineSetDirection(int32_t id, int32_t direction);
  int32_t LineGetWeight(int32_t id) const;
  void LineSetWeight(int32_t id, int32_t weight);
  int32_t LineGetStartBox(int32_t id) const;
  int32_t LineGetEndBox(int32_t id) const;
  void LineGetStartPin(int32_t id, int32_t& box, int32_t& pin) const;
  void LineGetEndPin(int32_t id, int32_t& box, int32_t& pin) const;
  // Throws LinePointsRefused for an identifier that names nothing and for a count that cannot
  // be; a symbol that is not a line is left alone.
  void LineSetPoints(int32_t id, int32_t count, const int32_t* xy);
  int32_t ForkGetType(int32_t id) const;
  void ForkSetType(int32_t id, int32_t type);
  int32_t ForkGetRoot(int32_t id) const;

  // Symbols where the user points.
  bool UserNewBox();
  bool UserNewLine(int32_t type);
  void CancelUserNew();
  int32_t SymbolHitted() const;
  int32_t NewLineStartBox() const;
  int32_t NewLineEndBox() const;
  int32_t UserBoxCreate(int32_t templateId);
  int32_t UserPinCreate(int32_t templateId);
  int32_t UserLineCreate(int32_t templateId);
  int32_t CompartmentHitted() const;
  int32_t GetMousePositionX() const;
  int32_t GetMousePositionY() const;

  // The active symbol and the selection.
  int32_t DiagramGetActiveSymbol() const;
  void DiagramSetActiveSymbol(int32_t id);
  int32_t DiagramGetSelectedCount(int32_t diagramId, int32_t classCode) const;
  int32_t DiagramGetSelected(int32_t diagramId, int32_t classCode, int32_t index) const;
  void DiagramSetSelected(int32_t diagramId, int32_t classCode, int32_t id);

  // Undo states of the active diagram.
  void SaveForUndo(int32_t type);
  void MakeUndo();
  void MakeRedo();
  int32_t GetUndoType() const;
  int32_t GetRedoType() const;
  void CancelUndo();

  // The largest point count GELineSetPoints takes.
  static constexpr int32_t kMaxLinePoints = 1 << 20;

 private:
  GESession& session_;
  TGEWindow& window_;
};
