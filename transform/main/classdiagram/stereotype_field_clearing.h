#pragma once
// A stereotype definition whose base changes starts its name and tags afresh. Tool data names
// these procedures as the base fields' field-entered procedures: clear_stereotype_name_and_tag_field
// on "Base type" of node and edge stereotypes, clear_compart_stereotype_fields on "Base element
// type" of compartment stereotypes. They are reached by name with the caller's cursor on the
// changed field and clear the fields of the element that owns it; an element lacking one of
// the fields keeps them all.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Empties "Stereotype name" and "Tags".
T7_EXPORT void T7_Func_clear_stereotype_name_and_tag_field(t7::T7_Var_2& compart);
// Empties "Base compartment type" below "Base type", "Stereotype name" and "Tags".
T7_EXPORT void T7_Func_clear_compart_stereotype_fields(t7::T7_Var_2& compart);

}  // extern "C"
