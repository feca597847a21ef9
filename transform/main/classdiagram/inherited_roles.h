#pragma once
// The role names that an association line may redefine: those of the associations joining the
// line's classes or their superclasses, at least one side being a superclass. Generalization
// lines go from the subclass to the superclass; a class already on the current path is not
// entered again, while one reached along two paths is walked along each.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// For the active line: the role names at the side of its start class, each followed by "$";
// the compartment being filled is not read.
T7_EXPORT std::string T7_Func_get_start_roleNames(t7::T7_Var_2 compart);
// The same at the side of its end class.
T7_EXPORT std::string T7_Func_get_end_roleNames(t7::T7_Var_2 compart);
// Over the superclasses of element: the role names at the superclass's side of its associations
// whose other end is end_elem or one of its superclasses; role1 is the tab of associations
// starting at the superclass, role2 of those ending at it.
T7_EXPORT std::string T7_Func_get_superclass_roles(t7::T7_Var_2 element, t7::T7_Var_2 end_elem, std::string role1,
                                                   std::string role2);
// tmp_elem is base_elem or one of its superclasses.
T7_EXPORT bool T7_Func_check_redifines_association_end(t7::T7_Var_2 base_elem, t7::T7_Var_2 tmp_elem);
// The input of the element's first compartment of type id whose row lies on the tab so captioned.
T7_EXPORT std::string T7_Func_get_compartType_by_id_and_tab(t7::T7_Var_2 element, std::string id,
                                                            std::string tab_id);

}  // extern "C"
