#pragma once
// Whether the class that a compartment names by its "Package" and "Class" sub-compartments is
// drawn already: in the class diagrams that the named package's diagram leads to or, without a
// package or its diagram, among the other elements of the element's own diagram. Tool data
// names blocking_from_class_name as a compartment type's blocking procedure, which blocks the
// dependent fields while the answer is true. Texts are compared exactly.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Reached by name with the caller's cursor on the compartment. A missing "Package" or "Class"
// reads as the empty text.
T7_EXPORT bool T7_Func_blocking_from_class_name(t7::T7_Var_2& compart);
// Whether a diagram that an element of the package diagram leads to holds the class.
T7_EXPORT bool T7_Func_check_class_names_in_package(t7::T7_Var_2 package_diagram, std::string id);
// The diagram type's first diagram with that caption; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_graphDiagram_from_graphDiagramType(t7::T7_Var_2 diagramType, std::string id);
// Whether an element of the diagram other than base_element is a "Class" whose name's "Class"
// is the id; a class without them is passed over, an element without type ends the search.
T7_EXPORT bool T7_Func_is_class_from_diagram_by_name(t7::T7_Var_2 diagram, t7::T7_Var_2 base_element,
                                                    std::string id);

}  // extern "C"
