#pragma once
// What copy, cut and paste share. The copy rules: a copy of a selection takes a node when it is
// selected or its container is taken; a port when its node is taken; an edge (selected, or an end
// of an edge being taken) when both of its ends are taken; nothing else. The copy asks them
// before it copies an element, and the cut before it deletes one, so that a cut never deletes
// what the clipboard did not receive.
#include "entry/tool_names.h"
#include "t7/var.h"

namespace t7main {

// False for elements whose chain of containers or ends runs in a circle (damaged data).
bool isTakenByCopy(const t7::T7_Var_2& element, const t7::T7_Var_2& collection);

// The diagram whose selection a deferred clipboard step works on: the one its command names, so
// that the copy and the cut's deletion read one selection; the current diagram when the step is
// run without a command.
t7::T7_Var_2 diagramOfClipboardStep();

// A new element of the class made from the original, which is linked to it by `copy`, and held by
// the clipboard or diagram along the role.
t7::T7_Var_2 newCopyOf(const toolmm::Name& className, t7::T7_Var_2& original, t7::T7_Var_2& holder,
                       const toolmm::Name& holderRole);

}  // namespace t7main
