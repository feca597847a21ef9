// The members that make symbols in a diagram, remove them and look them up.
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "control/lookup.h"
#include "control/symbol_lookup.h"
#include "interaction/user_line.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

using plano::control::Answer;

namespace {

constexpr int32_t kNoLineEnd = 1;
// Keeps the low seven bits of a line type, so 0x83 becomes 0x03. GEDiagramCreateLine applies it
// before the type reaches the diagram.
constexpr int32_t kLineTypeBits = 0x7F;


// A template may be any visible object of the session.
GEGraphicalObject* TemplateOf(GESession& session, int32_t id) {
  // An identifier that names nothing, or an object that is not graphical, gives null, and the
  // symbol is then made without a template.
  return dynamic_cast<GEGraphicalObject*>(session.FindObject(id));
}

// Finds a fork by identifier within one diagram. IsFork is asked before the static_cast because
// the cast itself checks nothing, and a line or box taken for a fork would be undefined behaviour.
GEFork* ForkIn(GESession& session, const GEDiagram& diagram, int32_t id) {
  GEGraphicalSymbol* symbol = SymbolIn(session, diagram, id);
  return symbol && symbol->IsFork() ? static_cast<GEFork*>(symbol) : nullptr;
}

GEBox* BoxIn(GESession& session, const GEDiagram& diagram, int32_t id) {
  GEGraphicalSymbol* symbol = SymbolIn(session, diagram, id);
  return symbol && symbol->IsBox() ? static_cast<GEBox*>(symbol) : nullptr;
}

// Lines of forks made without template have no end shape at the fork.
GELine* WithoutEndShape(GELine* line, const GEGraphicalObject* templ) {
  // A line made from a template keeps the end shape it has. A null line passes through, so the
  // creating calls can be wrapped without a test of their own.
  if (line && !templ) line->GetEndShape().SetShapeCode(kNoLineEnd);
  return line;
}

}  // namespace

// The template is searched in the whole session, so a box can be modelled on an object from
// another diagram, while the new box goes into the diagram named by DiagramId.
HRESULT TGEWindowImpl::GEDiagramCreateBox(int32_t DiagramId, int32_t TemplateId, int32_t* BoxId) {
  return Answer("GEDiagramCreateBox", BoxId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->CreateBoxFrom(TemplateOf(Session(), TemplateId))) : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramCreateFreeComment(int32_t DiagramId, int32_t TemplateId, int32_t* FreeComId) {
  return Answer("GEDiagramCreateFreeComment", FreeComId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->CreateFreeCommentFrom(TemplateOf(Session(), TemplateId))) : 0;
  });
}

// Both ends are looked up in this diagram only. An end that is not found goes on as null, and
// CreateLineBetween decides whether such a line can exist.
HRESULT TGEWindowImpl::GEDiagramCreateLine(int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId,
                                           int32_t LineType, int32_t* LineId) {
  return Answer("GEDiagramCreateLine", LineId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    if (!diagram) return 0;
    GESession& session = Session();
    return IdOf(diagram->CreateLineBetween(TemplateOf(session, TemplateId), SymbolIn(session, *diagram, StartId),
                                           SymbolIn(session, *diagram, EndId), LineType & kLineTypeBits));
  });
}

HRESULT TGEWindowImpl::GEDiagramCreateFork(int32_t DiagramId, int32_t TemplateId, int32_t* ForkId) {
  return Answer("GEDiagramCreateFork", ForkId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->CreateForkFrom(TemplateOf(Session(), TemplateId))) : 0;
  });
}

// With DiagramId 0 the line is made by CreateUserLine, which receives the ends as plain
// identifiers. Otherwise EndId must name a fork of that diagram, because a root ends at its fork,
// and anything else answers 0.
HRESULT TGEWindowImpl::GEDiagramCreateRoot(int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId,
                                           int32_t LineType, int32_t* RootId) {
  return Answer("GEDiagramCreateRoot", RootId, [&] {
    GESession& session = Session();
    GEGraphicalObject* templ = TemplateOf(session, TemplateId);
    if (DiagramId == 0) return IdOf(WithoutEndShape(CreateUserLine(session, templ, StartId, EndId, LineType), templ));
    GEDiagram* diagram = DiagramOf(DiagramId);
    GEFork* fork = diagram ? ForkIn(session, *diagram, EndId) : nullptr;
    // A fork is found only when the diagram was, so this one test covers both pointers used below.
    if (!fork) return 0;
    return IdOf(WithoutEndShape(diagram->CreateRoot(templ, SymbolIn(session, *diagram, StartId), fork, LineType), templ));
  });
}

// The mirror of GEDiagramCreateRoot: a branch starts at its fork, so here StartId must name the
// fork and EndId is the free end.
HRESULT TGEWindowImpl::GEDiagramCreateBranch(int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId,
                                             int32_t LineType, int32_t* BranchId) {
  return Answer("GEDiagramCreateBranch", BranchId, [&] {
    GESession& session = Session();
    GEGraphicalObject* templ = TemplateOf(session, TemplateId);
    if (DiagramId == 0) return IdOf(WithoutEndShape(CreateUserLine(session, templ, StartId, EndId, LineType), templ));
    GEDiagram* diagram = DiagramOf(DiagramId);
    GEFork* fork = diagram ? ForkIn(session, *diagram, StartId) : nullptr;
    if (!fork) return 0;
    return IdOf(WithoutEndShape(diagram->CreateBranch(templ, fork, SymbolIn(session, *diagram, EndId), LineType), templ));
  });
}

// The out parameter hides the helper of the same name, hence the full qualification in the body. 2
// is answered when the diagram is not found, otherwise the answer is RemoveSymbol's own.
HRESULT TGEWindowImpl::GEDiagramRemoveSymbol(int32_t DiagramId, int32_t SymbolId, int32_t* Answer) {
  return plano::control::Answer("GEDiagramRemoveSymbol", Answer,
                                [&] { return DiagramOf(DiagramId) ? Session().RemoveSymbol(DiagramId, SymbolId) : 2; });
}

// An unknown diagram answers 0 just as an empty one does, so the count alone does not tell the
// host which it was. The line and fork counts behave the same way.
HRESULT TGEWindowImpl::GEDiagramGetBoxCount(int32_t DiagramId, int32_t* Count) {
  return Answer("GEDiagramGetBoxCount", Count, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? diagram->GetBoxCount() : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetLineCount(int32_t DiagramId, int32_t* Count) {
  return Answer("GEDiagramGetLineCount", Count, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? diagram->GetLineCount() : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetForkCount(int32_t DiagramId, int32_t* Count) {
  return Answer("GEDiagramGetForkCount", Count, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? diagram->GetForkCount() : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetBox(int32_t DiagramId, int32_t Index, int32_t* BoxId) {
  return Answer("GEDiagramGetBox", BoxId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->GetBox(Index)) : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetLine(int32_t DiagramId, int32_t Index, int32_t* LineId) {
  return Answer("GEDiagramGetLine", LineId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->GetLine(Index)) : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetFork(int32_t DiagramId, int32_t Index, int32_t* ForkId) {
  return Answer("GEDiagramGetFork", ForkId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->GetFork(Index)) : 0;
  });
}

// SymbolAt returns its find as a GEBox pointer, yet IsBox is still asked, so a symbol of another
// kind at that point gives 0.
HRESULT TGEWindowImpl::GEDiagramGetBoxFromPosition(int32_t DiagramId, int32_t PositX, int32_t PositY, int32_t* BoxId) {
  return Answer("GEDiagramGetBoxFromPosition", BoxId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    GEBox* box = diagram ? diagram->SymbolAt(PositX, PositY) : nullptr;
    return box && box->IsBox() ? box->GetId() : 0;
  });
}

// Id is a number searched for within the diagram together with ClassCode, while the answer is the
// session identifier that the other members take. GEDiagramGetSymbolByExtId does the same with the
// external number.
HRESULT TGEWindowImpl::GEDiagramGetSymbolByMyId(int32_t DiagramId, int32_t Id, int32_t ClassCode, int32_t* SymbolId) {
  return Answer("GEDiagramGetSymbolByMyId", SymbolId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->FindByOwnNumber(Id, ClassCode)) : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetSymbolByExtId(int32_t DiagramId, int32_t Id, int32_t ClassCode, int32_t* SymbolId) {
  return Answer("GEDiagramGetSymbolByExtId", SymbolId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? IdOf(diagram->FindByExtId(Id, ClassCode)) : 0;
  });
}

// Only the box is required. An unknown ParentId is passed on as null, so BranchForBox has to
// accept a missing parent. BoxId is looked up with SymbolIn and not BoxIn, so its kind is not
// checked here.
HRESULT TGEWindowImpl::GEDiagramGetBranchForBox(int32_t DiagramId, int32_t BoxId, int32_t ParentId, int32_t* BranchId) {
  return Answer("GEDiagramGetBranchForBox", BranchId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    if (!diagram) return 0;
    GESession& session = Session();
    GEGraphicalSymbol* box = SymbolIn(session, *diagram, BoxId);
    GEGraphicalSymbol* parent = SymbolIn(session, *diagram, ParentId);
    return box ? IdOf(diagram->BranchForBox(box, parent)) : 0;
  });
}

// Here BoxIn is used, so the identifier of a line or fork gives 0. A box is found only when the
// diagram was, which lets the last line use the diagram without a second test.
HRESULT TGEWindowImpl::GEDiagramGetForkForPoint(int32_t DiagramId, int32_t SymbolId, int32_t x, int32_t y,
                                                int32_t* ForkId) {
  return Answer("GEDiagramGetForkForPoint", ForkId, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    GEBox* box = diagram ? BoxIn(Session(), *diagram, SymbolId) : nullptr;
    return box ? IdOf(diagram->ForkForPoint(box, x, y)) : 0;
  });
}
