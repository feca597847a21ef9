#pragma once
// The project diagram shows every diagram as a seed: a box whose target is the diagram it stands
// for. A diagram made for an element gets its seed here, and a navigation line joins the seed of
// the element's diagram to it.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first element of the project diagram whose first target is the diagram; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_getDiagramSeedFromProjectDiagram(t7::T7_Var_2 diagram);

}  // extern "C"

namespace t7main {

// The first diagram of the diagram type "projectDiagram"; null when either is missing.
t7::T7_Var_2 projectDiagram();
// The diagram type that elements of the type navigate to: navigation_target, else target.
t7::T7_Var_2 navigationTypeOf(const t7::T7_Var_2& elemType);
// A new diagram of the type, captioned with the name, as the element's target.
t7::T7_Var_2 diagramForElement(t7::T7_Var_2& element, const std::string& name, const t7::T7_Var_2& navigationType);
// The new diagram's seed on the project diagram, with one compartment holding the caption; null
// when the project diagram, a seed type for the diagram's type, or that type's style, compartment
// type or compartment style is missing.
t7::T7_Var_2 createSeed(const t7::T7_Var_2& diagram, const t7::T7_Var_2& diagramType, const std::string& caption);
// The first element type of the project diagram type that is exactly an edge type; null when none.
t7::T7_Var_2 navigationLineType();

}  // namespace t7main
