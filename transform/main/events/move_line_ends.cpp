// A line end dragged onto another box: the edge either takes the new end as it is, or gives way
// to a new edge of the type that the palette lines of its type call for with the new pair.
#include "elements/element_creation.h"
#include "elements/element_deletion.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/edge_rules.h"
#include "events/element_events.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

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

void reconnect(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& target) {
  T7_Var_2 present(nm(cls::Element));
  if (present.setFirstByRelation(edge, nm(move.movedEnd))) edge.deleteLink(present, nm(move.movedEnd));
  edge.addLink(target, nm(move.movedEnd));
}

// The tests run with the edge unlinked from its type and ends, so that it does not count
// against itself; its links come back whatever the tests give, also when one throws.
bool replacementAllowed(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& diagram, const T7_Var_2& newType,
                        const T7_Var_2& kept, const T7_Var_2& target, const T7_Var_2& present) {
  const T7_Var_2 type = heldOn(T7_Func_get_elemType(T7_Var_2(edge)), cls::ElemType);
  const T7_Var_2 presentHeld = heldOn(present, cls::Element);
  const Ends ends = newPair(move, kept, target);
  bool allowed = false;
  edge.deleteLink(type, nm(role::Element_elemType));
  edge.deleteLink(kept, nm(move.keptEnd));
  edge.deleteLink(presentHeld, nm(move.movedEnd));
  auto restore = [&] {
    edge.addLink(type, nm(role::Element_elemType));
    edge.addLink(kept, nm(move.keptEnd));
    edge.addLink(presentHeld, nm(move.movedEnd));
  };
  try {
    allowed =
        T7_Func_is_element_multiplicity_constraint_satisfied(T7_Var_2(diagram), T7_Var_2(newType)) &&
        T7_Func_is_edge_multiplicity_constraints_satisfied(T7_Var_2(newType), T7_Var_2(ends.start), T7_Var_2(ends.end));
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return allowed;
}

// The successor is made by add_edge, which makes none of a type without a style: the check comes
// before the old edge goes, so that a refused move never loses the user's line.
bool hasElemStyle(const T7_Var_2& edgeType) {
  T7_Var_2 style(nm(cls::ElemStyle));
  return style.setFirstByRelation(edgeType, nm(role::ElemType_elemStyle));
}

void replace(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& diagram, const T7_Var_2& newType,
             const T7_Var_2& kept, const T7_Var_2& target) {
  T7_Var_2 present(nm(cls::Element));
  // The kept end is found through the edge, which goes before its successor is made.
  const T7_Var_2 keptHeld = heldOn(kept, cls::Element);
  const Ends ends = newPair(move, keptHeld, target);
  if (!present.setFirstByRelation(edge, nm(move.movedEnd))) return;
  if (!hasElemStyle(newType) || !replacementAllowed(move, edge, diagram, newType, keptHeld, target, present)) return;
  T7_Func_delete_element(T7_Var_2(edge));
  T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(newType), T7_Var_2(ends.start), T7_Var_2(ends.end));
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
  if (!paletteLine.setFirstByRelation(T7_Func_get_elemType(T7_Var_2(edge)), nm(role::ElemType_paletteElement))) {
    goto DeleteEvent;
  }
  do {
    const Ends ends = newPair(move, kept, target);
    newType.assign(T7_Func_get_valid_edgeType(T7_Var_2(paletteLine), T7_Var_2(ends.start), T7_Var_2(ends.end)));
    if (!newType.isNull()) {
      replace(move, edge, diagram, newType, kept, target);
      goto DeleteEvent;
    }
    reconnect(move, edge, target);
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
