// A line end dragged onto another box or line: the edge gives way to a new edge of the type that
// the palette lines of its type call for with the new pair, which the lines on the old edge then
// end on; a line that stands for part of the tool, on a diagram that defines its types, takes the
// new end itself, and what it stands for follows. A drop that nothing admits changes nothing.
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
#include "events/line_meanings.h"
#include "paths/objects.h"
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

// While the edge is set aside it is unlinked from its type and ends, so that it does not count
// against itself in the limits of its successor; its links come back whatever the work gives,
// also when it throws.
template <typename Work>
void withEdgeSetAside(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& kept, const T7_Var_2& present,
                      Work work) {
  const T7_Var_2 type = sameObject(T7_Func_get_elemType(T7_Var_2(edge)), nm(cls::ElemType));
  const T7_Var_2 presentHeld = sameObject(present, nm(cls::Element));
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
  std::vector<T7_Var_2> toPass{sameObject(target, nm(cls::Element))};
  while (!toPass.empty()) {
    const T7_Var_2 line(toPass.back());
    toPass.pop_back();
    if (!line.isTypeOf(nm(cls::Edge))) continue;
    if (line.getCurrentObjID() == edgeId) return true;
    if (!passed.insert(line.getCurrentObjID()).second) continue;
    for (const toolmm::Name* endRole : {&role::Edge_start, &role::Edge_end}) {
      T7_Var_2 end(nm(cls::Element));
      if (end.setFirstByRelation(line, nm(*endRole))) toPass.push_back(sameObject(end, nm(cls::Element)));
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

// The lines that ended on the old edge end on its successor, so that deleting the old edge takes
// none of them along.
void carryLinesOnto(const T7_Var_2& edge, const T7_Var_2& successor) {
  moveEnds(edge, successor, cls::Edge, role::Element_eStart, role::Edge_start);
  moveEnds(edge, successor, cls::Edge, role::Element_eEnd, role::Edge_end);
}

// The successor is made while the old edge still stands, so that a refusal, or a start or end
// that only the old edge held, leaves the user's line as it was.
void replace(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& diagram, const T7_Var_2& newType,
             const T7_Var_2& kept, const T7_Var_2& target) {
  T7_Var_2 present(nm(cls::Element));
  T7_Var_2 successor(nm(cls::Edge));
  const T7_Var_2 keptHeld = sameObject(kept, nm(cls::Element));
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

// A line that stands for part of the tool, on a diagram that defines its types, keeps it rather
// than give way to a new line that would stand for a blank type or nothing: it takes the new end
// itself where its own type admits the new pair within its limits and the elements at its ends
// and the target define types, and what it stands for follows the end; otherwise the drop is
// refused, with a message where the line could not stand for its link at the new end.
void moveStandingLine(const LineEndMove& move, T7_Var_2& edge, const T7_Var_2& kept, const T7_Var_2& target,
                      MeaningFollows follow) {
  T7_Var_2 present(nm(cls::Element));
  const T7_Var_2 keptHeld = sameObject(kept, nm(cls::Element));
  const T7_Var_2 type = sameObject(T7_Func_get_elemType(T7_Var_2(edge)), nm(cls::ElemType));
  const Ends ends = newPair(move, keptHeld, target);
  if (!present.setFirstByRelation(edge, nm(move.movedEnd))) return;
  const T7_Var_2 presentHeld = sameObject(present, nm(cls::Element));
  const EndTypes types{definedType(keptHeld), definedType(presentHeld), definedType(target)};
  if (types.kept.isNull() || types.present.isNull() || types.target.isNull()) return;
  if (!T7_Func_exists_pair(T7_Var_2(type), T7_Var_2(ends.start), T7_Var_2(ends.end))) return;
  bool limitsHold = false;
  withEdgeSetAside(move, edge, keptHeld, presentHeld, [&] {
    limitsHold = T7_Func_is_edge_multiplicity_constraints_satisfied(T7_Var_2(type), T7_Var_2(ends.start),
                                                                      T7_Var_2(ends.end));
  });
  if (!limitsHold) return;
  if (const std::string refusal = linkRefusal(type, ends.start, ends.end); !refusal.empty()) {
    T7_Func_showMsg(refusal);
    return;
  }
  follow(edge, move.startMoves, types);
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
  if (const MeaningFollows follow = meaningOf(edge)) {
    moveStandingLine(move, edge, kept, target, follow);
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
