#pragma once
// A line may end on a line. Lines each ending on the next and the last on the first make a ring,
// whose deletion would never end: no project holds one. A project file, or a script imported,
// may, and is read without such lines.

namespace t7main {

// Takes the lines in the project's order, each joining those before it, and deletes each that
// would close a ring with them, with its compartments and without its type's procedures; one
// message tells how many went. The lines that ended on one of them go after it as lines with a
// missing end.
void LeaveOutLinesClosingRings();

}  // namespace t7main
