// Small procedures that a tool designer writes into tool-definition attributes to try them out.
#include <string>

#include "t7/export.h"
#include "t7/message_natives.h"
#include "t7/var.h"

extern "C" {

// Both are handed the compartment by their caller and ignore it.
// As a compartment type's item generator: three items, since the caller splits at each "$".
T7_EXPORT std::string T7_Func_val_item_test(t7::T7_Var_2&) { return "a$b$c"; }
// As a compartment type's start value.
T7_EXPORT std::string T7_Func_start_val_test(t7::T7_Var_2&) { return "DEFAULT"; }
T7_EXPORT void T7_Func_del_t() { T7_Func_showMsg("del"); }

}  // extern "C"
