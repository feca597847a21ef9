// The members that read or change one symbol: place, size, owner, shapes, external data,
// picture and template.
#include "control/lookup.h"
#include "control/member_work/window_members.h"
#include "plano/boxes.h"
#include "plano/coordinate_range.h"
#include "plano/editor_window.h"
#include "plano/lines.h"

// The session is taken from the window, so both references belong together. Neither is owned: the
// window and its session must outlive this object.
GEWindowMembers::GEWindowMembers(TGEWindow& window) : session_(window.Session()), window_(window) {}

namespace {

// A box or a compartment: the symbols that show pictures.
GEGraphicalObject* PictureHolder(const GESession& session, int32_t id) {
  auto* object = FindAs<GEGraphicalObject>(session, id);
  // The null test stands first because both kind tests go through the pointer. Callers get null
  // for every other kind and need no test of their own beyond that.
  return object && (object->IsBox() || object->GetClassCode() == kClassCompartment) ? object : nullptr;
}

}  // namespace

// A box is moved through its own SetPosition. A fork's coordinates are written directly, so this
// member does the clamping, the comparison and the flagging for it.
void GEWindowMembers::SymbolSetPosition(int32_t id, int32_t x, int32_t y) {
  if (auto* box = FindAs<GEAbstractBox>(session_, id)) {
    box->SetPosition(x, y);
  } else if (auto* fork = FindAs<GEFork>(session_, id)) {
    // Clamping comes before the comparison, so a request beyond the range counts as no move when
    // the fork already stands at the limit. If the range ended at 1000, a fork at x 1000 asked to
    // go to 5000 with the same y would stay unflagged.
    const int32_t keptX = ClampedToCoordinateRange(x), keptY = ClampedToCoordinateRange(y);
    if (fork->X == keptX && fork->Y == keptY) return;
    fork->X = keptX;
    fork->Y = keptY;
    // Set only after a real change, with both coordinates already in place.
    fork->SetFlag(kChangedPosition);
  }
}

int32_t GEWindowMembers::SymbolGetPositionX(int32_t id) { return session_.SymbolPositionX(id); }

int32_t GEWindowMembers::SymbolGetPositionY(int32_t id) { return session_.SymbolPositionY(id); }

void GEWindowMembers::BoxSetSize(int32_t id, int32_t width, int32_t height) {
  if (auto* box = FindAs<GEAbstractBox>(session_, id)) box->SetSize(width, height);
}

// Answers for a GEBox only; an identifier of any other kind gives 0.
int32_t GEWindowMembers::BoxGetSizeX(int32_t id) const {
  const auto* box = FindAs<GEBox>(session_, id);
  return box ? box->Width : 0;
}

int32_t GEWindowMembers::BoxGetSizeY(int32_t id) const {
  const auto* box = FindAs<GEBox>(session_, id);
  return box ? box->Height : 0;
}

// The father must be a box of the same diagram, or the call changes nothing. A fatherId that finds
// no object, such as 0 for none, is not refused.
void GEWindowMembers::SymbolSetFather(int32_t id, int32_t fatherId) {
  auto* box = FindAs<GEBox>(session_, id);
  if (!box) return;
  GEObject* father = session_.FindObject(fatherId);
  // A father in another diagram would leave the box listed in one diagram and owned by the other.
  if (father && (!father->IsBox() || father->FindDiagram() != box->FindDiagram())) return;
  // A null father gets here too and leaves it to ChangeFather to take the box out of its father.
  box->ChangeFather(father);
}

// An owner that is not a box is answered as 0, just like no owner, so the host only ever sees
// boxes as fathers.
int32_t GEWindowMembers::SymbolGetFather(int32_t id) const {
  const GEObject* object = session_.FindObject(id);
  const GEObject* owner = object ? object->GetOwner() : nullptr;
  return owner && owner->IsBox() ? owner->GetId() : 0;
}

// Takes an object of any kind, without the FindAs filter most members here use.
int32_t GEWindowMembers::SymbolGetClassCode(int32_t id) const {
  const GEObject* object = session_.FindObject(id);
  return object ? object->GetClassCode() : 0;
}

// FindShape resolves the symbol and the shape within it in one step, and null covers a failure of
// either. The other shape setters below follow the same pattern and do nothing on null.
void GEWindowMembers::SymbolSetShapeCode(int32_t id, int32_t shapeId, int32_t code) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetShapeCode(code);
}

void GEWindowMembers::SymbolSetShapeStyle(int32_t id, int32_t shapeId, int32_t style) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetShapeStyle(style);
}

void GEWindowMembers::SymbolSetLineWidth(int32_t id, int32_t shapeId, int32_t width) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetLineWidth(width);
}

void GEWindowMembers::SymbolSetColors(int32_t id, int32_t shapeId, int32_t bkg, int32_t line) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetColors(bkg, line);
}

void GEWindowMembers::SymbolSetDashBreak(int32_t id, int32_t shapeId, int32_t dash, int32_t brk) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetDashBreak(dash, brk);
}

void GEWindowMembers::SymbolSetAdornment(int32_t id, int32_t shapeId, int32_t adornment) {
  if (GEShape* shape = session_.FindShape(id, shapeId)) shape->SetAdornment(adornment);
}

// 0 is also the answer when the symbol or the shape is not found, here and in the shape getters
// below.
int32_t GEWindowMembers::SymbolGetShapeCode(int32_t id, int32_t shapeId) const {
  const GEShape* shape = session_.FindShape(id, shapeId);
  return shape ? shape->GetShapeCode() : 0;
}

int32_t GEWindowMembers::SymbolGetShapeStyle(int32_t id, int32_t shapeId) const {
  const GEShape* shape = session_.FindShape(id, shapeId);
  return shape ? shape->GetShapeStyle() : 0;
}

int32_t GEWindowMembers::SymbolGetLineWidth(int32_t id, int32_t shapeId) const {
  const GEShape* shape = session_.FindShape(id, shapeId);
  return shape ? shape->GetLineWidth() : 0;
}

namespace {

// Two values a shape keeps together; 0 and 0 without a shape.
struct ShapePair {
  // The zeros are the answer for a missing shape, because ColorsOf and DashBreakOf then leave the
  // pair as it was built.
  int32_t first = 0;
  int32_t second = 0;
};

// first is the background color and second the line color; the two getters below rely on this
// order.
ShapePair ColorsOf(const GEShape* shape) {
  ShapePair colors;
  if (shape) shape->GetColors(colors.first, colors.second);
  return colors;
}

// first is the dash length and second the break length, the order in which SymbolSetDashBreak
// passes them.
ShapePair DashBreakOf(const GEShape* shape) {
  ShapePair lengths;
  if (shape) shape->GetDashBreak(lengths.first, lengths.second);
  return lengths;
}

}  // namespace

int32_t GEWindowMembers::SymbolGetColorBkg(int32_t id, int32_t shapeId) const {
  return ColorsOf(session_.FindShape(id, shapeId)).first;
}

int32_t GEWindowMembers::SymbolGetColorLine(int32_t id, int32_t shapeId) const {
  return ColorsOf(session_.FindShape(id, shapeId)).second;
}

int32_t GEWindowMembers::SymbolGetDashLength(int32_t id, int32_t shapeId) const {
  return DashBreakOf(session_.FindShape(id, shapeId)).first;
}

int32_t GEWindowMembers::SymbolGetBreakLength(int32_t id, int32_t shapeId) const {
  return DashBreakOf(session_.FindShape(id, shapeId)).second;
}

void GEWindowMembers::SymbolSetExtInfo(int32_t id, const WideString& text) {
  if (auto* symbol = FindAs<GEGraphicalObject>(session_, id)) symbol->SetExtInfo(text);
}

WideString GEWindowMembers::SymbolGetExtInfo(int32_t id) const {
  const auto* symbol = FindAs<GEGraphicalObject>(session_, id);
  return symbol ? symbol->GetExtInfo() : WideString();
}

// Both numbers go straight into the fields, and no change flag is set here, unlike a fork's new
// position.
void GEWindowMembers::SymbolSetExtId(int32_t id, int32_t extId1, int32_t extId2) {
  if (auto* symbol = FindAs<GEGraphicalObject>(session_, id)) {
    symbol->ExtId1 = extId1;
    symbol->ExtId2 = extId2;
  }
}

// Both results are written even when the symbol is not found, so the caller never reads old
// values.
void GEWindowMembers::SymbolGetExtId(int32_t id, int32_t& extId1, int32_t& extId2) const {
  const auto* symbol = FindAs<GEGraphicalObject>(session_, id);
  extId1 = symbol ? symbol->ExtId1 : 0;
  extId2 = symbol ? symbol->ExtId2 : 0;
}

void GEWindowMembers::SymbolSetName(int32_t id, const WideString& text) {
  if (auto* symbol = FindAs<GEGraphicalObject>(session_, id)) symbol->SetName(text);
}

// The result of SetVisible is reduced to a bool. False is also the answer for an identifier that
// names no graphical object.
bool GEWindowMembers::SymbolSetVisible(int32_t id, bool visible) {
  auto* symbol = FindAs<GEGraphicalObject>(session_, id);
  return symbol && symbol->SetVisible(visible) != 0;
}

void GEWindowMembers::SymbolSetPicture(int32_t id, const WideString& fileName) {
  if (GEGraphicalObject* symbol = PictureHolder(session_, id)) session_.SetSymbolPicture(*symbol, fileName);
}

void GEWindowMembers::SymbolSetPictureStyle(int32_t id, int32_t style, int32_t position, int32_t positX, int32_t positY,
                                            int32_t width, int32_t height) {
  GEGraphicalObject* symbol = PictureHolder(session_, id);
  if (!symbol) return;
  symbol->SetPictureStyle(style, position, positX, positY, width, height);
  // One missing dimension is enough: 0 by 40 has the size worked out by UpdatePictureSize, while
  // 32 by 40 is left as given. The call follows SetPictureStyle so that it meets the new style and
  // not the former one.
  if (width <= 0 || height <= 0) symbol->UpdatePictureSize(session_);
}

namespace {

// Only a template of the symbol's own class can lend it its look; a symbol is not its own template.
void CopyLook(const GESession& session, int32_t id, int32_t templateId, bool withCompartments) {
  auto* symbol = FindAs<GEGraphicalObject>(session, id);
  auto* templ = FindAs<GEGraphicalObject>(session, templateId);
  // The null tests must come first, since the class codes are read through both pointers.
  // Comparing the pointers catches a symbol given as its own template. In each refused case the
  // symbol keeps its look.
  if (!symbol || !templ || symbol == templ || symbol->GetClassCode() != templ->GetClassCode()) return;
  templ->CopyStyleTo(*symbol, withCompartments);
}

}  // namespace

// The true copies the compartments along with the style; SymbolSetShape below passes false and
// leaves them out.
void GEWindowMembers::SymbolSetTemplate(int32_t id, int32_t templateId) { CopyLook(session_, id, templateId, true); }

void GEWindowMembers::SymbolSetShape(int32_t id, int32_t templateId) { CopyLook(session_, id, templateId, false); }

// Pins and boxes each have their own SetAlignment; a symbol of another kind is left alone.
void GEWindowMembers::SymbolSetAlignment(int32_t id, int32_t alignment) {
  if (auto* pin = FindAs<GEPin>(session_, id)) {
    pin->SetAlignment(alignment);
  } else if (auto* box = FindAs<GEBox>(session_, id)) {
    box->SetAlignment(alignment);
  }
}
