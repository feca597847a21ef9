// A line end dragged onto another box or line: the edge gives way to a new edge of the type that
// the palette lines of its type call for with the new pair, which the lines on the old edge then
// end on; a line that defines a type of the tool takes the new end itself, and its type's pairs
// follow. A drop that nothing admits changes nothing.
#include <cstdint>
#include <set>
#include <vector>

#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/element_deletion.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/edge_rules.h"
#include "events/element_events.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kRingRefusal = "A line end cannot be dropped on a line that ends on its own line.";

// What tells the two handlers apart: which end moves.
struct LineEndMove {
  const toolmm::Name& eventClass;
  const toolmm::Name& edgeOfEvent;
  const toolmm::Name& targetOfEvent;
  const toolmm::Name& movedEnd;  // the edge's role to the end that moves
  const toolmm::Name& keptEnd;
  bool startMoves;
};

struct Ends {
  const T7_Var_2& start;
  const T7_Var_2& end;
};

Ends newPair(const LineEndMove& move, const T7_Var_2& kept, const T7_Var_2& target) {
  return move.startMoves ? Ends{target, kept} : Ends{kept, target};
}

// A cursor on the object itself rather than on a link to it, so that it stays on the object
// while the link is removed.
T7_Var_2 heldOn(const T7_Var_2& found, const toolmm::Name& objectClass) {
  T7_Var_2 held(nm(objectClass));
  held.setFirstToRoot(nm(objectClass));
  held.assign(found);
  return held;
}

// While the edge is set aside it is unlinked from its type and ends, so that it does not count
// against itself in the limits of its successor; its links come back whatever the work gives,
// also when it throws.
template <typename Work>
void withEdgeSetAside(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& kept, const T7_Var_2& present,
                      Work work) {
  const T7_Var_2 type = heldOn(T7_Func_get_elemType(T7_Var_2(edge)), cls::ElemType);
  const T7_Var_2 presentHeld = heldOn(present, cls::Element);
  edge.deleteLink(type, nm(role::Element_elemType));
  edge.deleteLink(kept, nm(move.keptEnd));
  edge.deleteLink(presentHeld, nm(move.movedEnd));
  auto restore = [&] {
    edge.addLink(type, nm(role::Element_elemType));
    edge.addLink(kept, nm(move.keptEnd));
    edge.addLink(presentHeld, nm(move.movedEnd));
  };
  try {
    work();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// The successor is made by add_edge, which makes none of a type without a style: the check comes
// before the old edge goes, so that a refused move never loses the user's line.
bool hasElemStyle(const T7_Var_2& edgeType) {
  T7_Var_2 style(nm(cls::ElemStyle));
  return style.setFirstByRelation(edgeType, nm(role::ElemType_elemStyle));
}

// Whether the target leads to the edge through the ends of lines: the edge's end dropped on it
// would close a ring of lines, which no diagram can hold. A stored chain of lines on lines may be
// thousands deep, so the walk keeps its own list of the lines still to pass.
bool closesARing(const T7_Var_2& edge, const T7_Var_2& target) {
  const int32_t edgeId = edge.getCurrentObjID();
  std::set<int32_t> passed;
  std::vector<T7_Var_2> toPass{heldOn(target, cls::Element)};
  while (!toPass.empty()) {
    const T7_Var_2 line(toPass.back());
    toPass.pop_back();
    if (!line.isTypeOf(nm(cls::Edge))) continue;
    if (line.getCurrentObjID() == edgeId) return true;
    if (!passed.insert(line.getCurrentObjID()).second) continue;
    for (const toolmm::Name* endRole : {&role::Edge_start, &role::Edge_end}) {
      T7_Var_2 end(nm(cls::Element));
      if (end.setFirstByRelation(line, nm(*endRole))) toPass.push_back(heldOn(end, cls::Element));
    }
  }
  return false;
}

// Each partner that names the one object as its end names the other instead.
void moveEnds(const T7_Var_2& from, const T7_Var_2& to, const toolmm::Name& partnerClass,
              const toolmm::Name& partnersRole, const toolmm::Name& endRole) {
  for (T7_Var_2& partner : linkedObjects(from, nm(partnerClass), nm(partnersRole))) {
    partner.deleteLink(from, nm(endRole));
    partner.addLink(to, nm(endRole));
  }
}

// A pair naming the old line's type as an end (the type of a line drawn onto it, on a diagram
// that defines types) names the successor's type instead.
void moveTypeEnds(const T7_Var_2& edge, const T7_Var_2& successor) {
  T7_Var_2 oldType(nm(cls::ElemType));
  T7_Var_2 newType(nm(cls::ElemType));
  if (!oldType.setFirstByRelation(edge, nm(role::Element_target_type))) return;
  if (!newType.setFirstByRelation(successor, nm(role::Element_target_type))) return;
  const T7_Var_2 from = heldOn(oldType, cls::ElemType);
  const T7_Var_2 to = heldOn(newType, cls::ElemType);
  moveEnds(from, to, cls::Pair, role::ElemType_startPair, role::Pair_start);
  moveEnds(from, to, cls::Pair, role::ElemType_endPair, role::Pair_end);
}

// The lines that ended on the old edge end on its successor, so that deleting the old edge takes
// none of them along.
void carryLinesOnto(const T7_Var_2& edge, const T7_Var_2& successor) {
  moveEnds(edge, successor, cls::Edge, role::Element_eStart, role::Edge_start);
  moveEnds(edge, successor, cls::Edge, role::Element_eEnd, role::Edge_end);
  moveTypeEnds(edge, successor);
}

// The successor is made while the old edge still stands, so that a refusal, or a start or end
// that only the old edge held, leaves the user's line as it was.
void replace(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& diagram, const T7_Var_2& newType,
             const T7_Var_2& kept, const T7_Var_2& target) {
  T7_Var_2 present(nm(cls::Element));
  T7_Var_2 successor(nm(cls::Edge));
  const T7_Var_2 keptHeld = heldOn(kept, cls::Element);
  const Ends ends = newPair(move, keptHeld, target);
  if (!present.setFirstByRelation(edge, nm(move.movedEnd))) return;
  if (!hasElemStyle(newType)) return;
  withEdgeSetAside(move, edge, keptHeld, present, [&] {
    successor.assign(T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(newType), T7_Var_2(ends.start), T7_Var_2(ends.end)));
  });
  if (successor.isNull()) return;
  carryLinesOnto(edge, successor);
  T7_Func_delete_element(T7_Var_2(edge));
}

// The type that the element stands for, on a diagram that defines the tool's types; null when
// it defines none.
T7_Var_2 definedType(const T7_Var_2& element) {
  T7_Var_2 type(nm(cls::ElemType));
  type.setFirstByRelation(element, nm(role::Element_target_type));
  return heldOn(type, cls::ElemType);
}

// Each pair of the defined type that names the present end's type on the moved side names the
// target's type instead.
void pairsFollow(const LineEndMove& move, const T7_Var_2& defined, const T7_Var_2& presentType,
                 const T7_Var_2& targetType) {
  const toolmm::Name& side = move.startMoves ? role::Pair_start : role::Pair_end;
  for (T7_Var_2& pair : linkedObjects(defined, nm(cls::Pair), nm(role::EdgeType_pair))) {
    if (!pair.isLinked(presentType, nm(side))) continue;
    pair.deleteLink(presentType, nm(side));
    pair.addLink(targetType, nm(side));
  }
}

// A line that defines a type keeps the type, with everything that hangs on it, rather than give
// way to a new line that would define a blank one: it takes the new end itself where its own
// type admits the new pair within its limits and the target defines a type for the pairs to
// name; otherwise the drop is refused.
void moveDefiningLine(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& kept, const T7_Var_2& target) {
  T7_Var_2 present(nm(cls::Element));
  const T7_Var_2 keptHeld = heldOn(kept, cls::Element);
  const T7_Var_2 type = heldOn(T7_Func_get_elemType(T7_Var_2(edge)), cls::ElemType);
  const T7_Var_2 targetType = definedType(target);
  const Ends ends = newPair(move, keptHeld, target);
  if (!present.setFirstByRelation(edge, nm(move.movedEnd)) || targetType.isNull()) return;
  if (!T7_Func_exists_pair(T7_Var_2(type), T7_Var_2(ends.start), T7_Var_2(ends.end))) return;
  bool limitsHold = false;
  const T7_Var_2 presentHeld = heldOn(present, cls::Element);
  withEdgeSetAside(move, edge, keptHeld, presentHeld, [&] {
    limitsHold = T7_Func_is_edge_multiplicity_constraints_satisfied(T7_Var_2(type), T7_Var_2(ends.start),
                                                                      T7_Var_2(ends.end));
  });
  if (!limitsHold) return;
  pairsFollow(move, definedType(edge), definedType(presentHeld), targetType);
  edge.deleteLink(presentHeld, nm(move.movedEnd));
  edge.addLink(target, nm(move.movedEnd));
  T7_Func_okCmd(T7_Var_2(edge));
}

void moveLineEnd(const LineEndMove& move) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 event(nm(move.eventClass));
  T7_Var_2 edge(nm(cls::Edge));
  T7_Var_2 kept(nm(cls::Element));
  T7_Var_2 target(nm(cls::Element));
  T7_Var_2 paletteLine(nm(cls::PaletteLine));
  T7_Var_2 newType(nm(cls::EdgeType));
  diagram.assign(T7_Func_get_current_diagram());
  if (!event.setFirstToRoot(nm(move.eventClass))) return;
  if (!edge.setFirstByRelation(event, nm(move.edgeOfEvent))) goto DeleteEvent;
  if (!kept.setFirstByRelation(edge, nm(move.keptEnd))) goto DeleteEvent;
  if (!target.setFirstByRelation(event, nm(move.targetOfEvent))) goto DeleteEvent;
  if (closesARing(edge, target)) {
    T7_Func_showMsg(kRingRefusal);
    goto DeleteEvent;
  }
  if (!definedType(edge).isNull()) {
    moveDefiningLine(move, edge, kept, target);
    goto DeleteEvent;
  }
  if (!paletteLine.setFirstByRelation(T7_Func_get_elemType(T7_Var_2(edge)), nm(role::ElemType_paletteElement))) {
    goto DeleteEvent;
  }
  // A drop for which no palette line of the edge's type offers a type is refused: the edge keeps
  // its end, as the editor shows it.
  do {
    const Ends ends = newPair(move, kept, target);
    newType.assign(T7_Func_get_valid_edgeType(T7_Var_2(paletteLine), T7_Var_2(ends.start), T7_Var_2(ends.end)));
    if (!newType.isNull()) {
      replace(move, edge, diagram, newType, kept, target);
      goto DeleteEvent;
    }
  } while (paletteLine.next());
DeleteEvent:
  event.deleteObj();
}

}  // namespace

extern "C" {

void T7_Func_MoveLineEndPoint() {
  moveLineEnd({cls::MoveLineEndPointEvent, role::MoveLineEndPointEvent_edge, role::MoveLineEndPointEvent_target,
               role::Edge_end, role::Edge_start, false});
}

void T7_Func_MoveLineStartPoint() {
  moveLineEnd({cls::MoveLineStartPointEvent, role::MoveLineStartPointEvent_edge, role::MoveLineStartPointEvent_target,
               role::Edge_start, role::Edge_end, true});
}

}  // extern "C"
