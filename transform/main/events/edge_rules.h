#pragma once
// Which edge type may join two elements, how many edges of a type may leave or enter one
// element, and the creation of an edge once the tool definition allows it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first edge type of the palette line that admits the pair; null when none does.
T7_EXPORT t7::T7_Var_2 T7_Func_get_valid_edgeType(t7::T7_Var_2 paletteLine, t7::T7_Var_2 start, t7::T7_Var_2 end);
// Directed, over the edge type's own pairs; the elements' types may be subtypes of a pair's.
T7_EXPORT bool T7_Func_exists_pair(t7::T7_Var_2 edgeType, t7::T7_Var_2 start, t7::T7_Var_2 end);
// Each type up the first-supertype chain keeps its own start and end limits.
T7_EXPORT bool T7_Func_is_edge_multiplicity_constraints_satisfied(t7::T7_Var_2 edgeType, t7::T7_Var_2 start,
                                                                  t7::T7_Var_2 end);
// A null edge when a check refuses; otherwise the edge, its OkCmd and ActiveElementCmd. A line
// that could not stand for the link its type makes is refused with a message that says why.
T7_EXPORT t7::T7_Var_2 T7_Func_add_edge(t7::T7_Var_2 diagram, t7::T7_Var_2 edgeType, t7::T7_Var_2 start,
                                        t7::T7_Var_2 end);

}  // extern "C"
