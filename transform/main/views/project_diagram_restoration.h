#pragma once
// The project diagram rebuilt from the project's diagrams: one seed per diagram of the type
// "AssessmentDgrType" and a line from seed to seed for every element that refers to another
// diagram; and the emptying of a diagram that this and the deletion of diagrams use.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Run from the project diagram's tool "Restore Diagrams". Nothing changes unless every element
// on the project diagram has a type and the project diagram type offers what a seed needs.
T7_EXPORT void T7_Func_restoreDiagrams();
// A seed for the diagram on the project diagram, captioned as the diagram.
T7_EXPORT void T7_Func_createSeedInProjectDgr(t7::T7_Var_2 gd);
// Every element of the diagram deleted by its default deletion, with what hangs on it; an
// element that deletion leaves, or one without a type, is deleted plainly.
T7_EXPORT void T7_Func_deleteAllElementsFromDiagram(t7::T7_Var_2 diagram);
// An element deleted by its default deletion, after the diagram it owns when its type is
// "ClassDgr" or "PackageDgr".
T7_EXPORT void T7_Func_deleteElement1(t7::T7_Var_2 el);

}  // extern "C"
