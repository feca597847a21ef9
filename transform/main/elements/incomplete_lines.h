#pragma once
// A stored line that lacks its start or its end (one that an earlier fault saved half made) can
// be neither drawn nor deleted by its type's procedures: it is left out when its project opens.
#include <vector>

#include "t7/var.h"

namespace t7main {

// Deletes a stored line with its compartments, without its type's procedures.
void LeaveOutLine(t7::T7_Var_2& line);

// Deletes every line without a start or an end, and every line that ended only on one of them,
// with their compartments and without their types' procedures; one message tells how many went.
void LeaveOutLinesMissingAnEnd();
// The same for the lines given, when the caller knows which lines lack an end, in the project's
// order.
void LeaveOutLinesMissingAnEnd(const std::vector<t7::T7_Var_2>& missingAnEnd);

}  // namespace t7main
