// Stand-in for the tagged values of class-diagram stereotypes: until they are built, a
// stereotype element's "Tags" field keeps what the user typed.
#include "classdiagram/tagged_values.h"

extern "C" {

void T7_Func_get_tagged_values(t7::T7_Var_2) {}

}  // extern "C"
