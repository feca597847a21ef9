#pragma once
// Which elements a copy of a selection takes: a node when it is selected or its container is
// taken; a port when its node is taken; an edge (selected, or an end of an edge being taken) when
// both of its ends are taken; nothing else. The copy asks this before it copies an element, and
// the cut before it deletes one, so that a cut never deletes what the clipboard did not receive.
#include "t7/var.h"

namespace t7main {

// False for elements whose chain of containers or ends runs in a circle (damaged data).
bool isTakenByCopy(const t7::T7_Var_2& element, const t7::T7_Var_2& collection);

}  // namespace t7main

namespace t7main {

// The diagram whose selection a deferred clipboard step works on: the one its command names, so
// that the copy and the cut's deletion read one selection; the current diagram when the step is
// run without a command.
t7::T7_Var_2 diagramOfClipboardStep();

}  // namespace t7main
