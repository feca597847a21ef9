/*
 * Decides whether an edge may join two elements, and creates it when the limits allow. The choice
 * of a type runs from a palette line through its edge types to their pairs, which are compared
 * with the types of the two elements. Creation is a separate path: it checks the limits on counts,
 * the style and the link, but does not itself call the pair check, so the type passed in has to be
 * chosen beforehand.
 */
#include "events/edge_rules.h"

#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/model_accessors.h"
#include "elements/multiplicity_limit.h"
#include "elements/supertype_guard.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "events/line_meanings.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The edges of the type (or below it) along the element's role stay below the limit.
bool endLimitHolds(const T7_Var_2& edgeType, const toolmm::Name& limitAttr, const T7_Var_2& element,
                   const toolmm::Name& edgesRole) {
  const auto limit = multiplicityLimit(edgeType, limitAttr);
  if (!limit) return true;
  const int32_t count = T7_Func_get_number_of_edgeType_elements_to_element_thru_roleName_with_supertypes(
      T7_Var_2(edgeType), T7_Var_2(element), nm(edgesRole));
  // The count is taken before the new edge exists, hence the strict comparison: with a limit of 2,
  // one existing edge lets a second in, and two refuse a third.
  return count < *limit;
}

// A new edge also counts towards the limits of the types above its own, so the check climbs until
// a limit fails or no supertype is left. If a type allows 3 and its supertype 1, one edge of a
// sibling type at the same start is enough to refuse. When the guard does not let a type in, the
// climb ends and the limits already passed decide.
bool edgeLimitsHold(const T7_Var_2& edgeType, const T7_Var_2& start, const T7_Var_2& end, SupertypeGuard& guard) {
  T7_Var_2 super(nm(cls::ElemType));
  if (!guard.enter(edgeType)) return true;
  if (!endLimitHolds(edgeType, attr::EdgeType_startMultiplicityConstraint, start, role::Element_eStart)) return false;
  if (!endLimitHolds(edgeType, attr::EdgeType_endMultiplicityConstraint, end, role::Element_eEnd)) return false;
  super.assign(T7_Func_get_supertype_of(T7_Var_2(edgeType)));
  if (super.isNull()) return true;
  return edgeLimitsHold(super, start, end, guard);
}

// Both ends must match in the pair's direction, and a pair lacking either type admits nothing.
bool pairAdmits(const T7_Var_2& pair, const T7_Var_2& startType, const T7_Var_2& endType) {
  T7_Var_2 pairStart(nm(cls::ElemType));
  T7_Var_2 pairEnd(nm(cls::ElemType));
  if (!pairStart.setFirstByRelation(pair, nm(role::Pair_start))) return false;
  if (!pairEnd.setFirstByRelation(pair, nm(role::Pair_end))) return false;
  return T7_Func_is_subtype_of(T7_Var_2(startType), T7_Var_2(pairStart)) &&
         T7_Func_is_subtype_of(T7_Var_2(endType), T7_Var_2(pairEnd));
}

}  // namespace

extern "C" {

// The order of the palette line decides when several types would fit.
T7_Var_2 T7_Func_get_valid_edgeType(T7_Var_2 paletteLine, T7_Var_2 start, T7_Var_2 end) {
  T7_Var_2 edgeType(nm(cls::EdgeType));
  if (!edgeType.setFirstByRelation(paletteLine, nm(role::PaletteElement_elemType))) return edgeType;
  do {
    if (T7_Func_exists_pair(T7_Var_2(edgeType), T7_Var_2(start), T7_Var_2(end))) return edgeType;
  } while (edgeType.next());
  // The loop ran out, and the null result relies on the failed next() having left edgeType null.
  return edgeType;
}

bool T7_Func_exists_pair(T7_Var_2 edgeType, T7_Var_2 start, T7_Var_2 end) {
  T7_Var_2 startType(nm(cls::ElemType));
  T7_Var_2 endType(nm(cls::ElemType));
  T7_Var_2 pair(nm(cls::Pair));
  startType.assign(T7_Func_get_elemType(T7_Var_2(start)));
  endType.assign(T7_Func_get_elemType(T7_Var_2(end)));
  if (startType.isNull() || endType.isNull()) return false;
  if (!pair.setFirstByRelation(edgeType, nm(role::EdgeType_pair))) return false;
  do {
    if (pairAdmits(pair, startType, endType)) return true;
  } while (pair.next());
  return false;
}

bool T7_Func_is_edge_multiplicity_constraints_satisfied(T7_Var_2 edgeType, T7_Var_2 start, T7_Var_2 end) {
  // One guard serves the whole climb and is new for each question, so types entered for one edge
  // do not block the next.
  SupertypeGuard guard("is_edge_multiplicity_constraints_satisfied");
  return edgeLimitsHold(edgeType, start, end, guard);
}

// The tests all come before the creation, so a refusal returns the still null edge with nothing to
// undo.
T7_Var_2 T7_Func_add_edge(T7_Var_2 diagram, T7_Var_2 edgeType, T7_Var_2 start, T7_Var_2 end) {
  T7_Var_2 edge(nm(cls::Edge));
  T7_Var_2 style(nm(cls::ElemStyle));
  // A line without both ends would be stored half made.
  if (start.isNull() || end.isNull()) return edge;
  if (!T7_Func_is_element_multiplicity_constraint_satisfied(T7_Var_2(diagram), T7_Var_2(edgeType))) return edge;
  if (!T7_Func_is_edge_multiplicity_constraints_satisfied(T7_Var_2(edgeType), T7_Var_2(start), T7_Var_2(end))) {
    return edge;
  }
  // The style is looked up only as a condition: a type without one gets no edge.
  if (!style.setFirstByRelation(edgeType, nm(role::ElemType_elemStyle))) return edge;
  if (const std::string refusal = linkRefusal(edgeType, start, end); !refusal.empty()) {
    T7_Func_showMsg(refusal);
    return edge;
  }
  edge.assign(T7_Func_create_edge(T7_Var_2(diagram), T7_Var_2(edgeType), T7_Var_2(start), T7_Var_2(end)));
  T7_Func_okCmd(T7_Var_2(edge));
  T7_Func_activeElementCmd(T7_Var_2(edge));
  if (T7_Func_get_elemType_attr_bool_value(T7_Var_2(edgeType), nm(attr::ElemType_openPropertiesOnElementCreate))) {
    T7_Func_call_element_proc_thru_type(T7_Var_2(edge), nm(attr::ElemType_procProperties));
  }
  return edge;
}

}  // extern "C"
