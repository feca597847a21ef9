#pragma once
// While the dialog of a box type is open, the box's name compartment is held apart from the
// box: the first style of its own type's name compartment type holds it over an association
// that the metamodel has only for that time. Closing gives it back with the edited caption.
#include "t7/var.h"

namespace t7main {

// The dialogs of box types, exactly NodeType, hold the name compartment.
bool holdsNameCompartment(const t7::T7_Var_2& editedType);

// Adds the holding association and moves the compartment onto it, but only when the name
// compartment type, its style and the element's name compartment are all there: a box is never
// left without a name that closing could not give back.
void holdNameCompartment(t7::T7_Var_2& element, const t7::T7_Var_2& ownType);
// The held compartment back on its element and style, showing the edited type's caption; the
// association goes. Nothing is held: nothing changes.
void restoreNameCompartment(t7::T7_Var_2& element, const t7::T7_Var_2& editedType, const t7::T7_Var_2& ownType);

}  // namespace t7main
