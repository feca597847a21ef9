#pragma once
// Where Undo stops: the state a project was created or opened in. What its transformations
// made then (the project diagram and what the tool keeps around it) is never taken back, or
// Undo would take the project itself apart.
#include <cstdint>

namespace host {

class TMyMDIForm;

// A project starts: the opened state of its project diagram becomes the floor.
void ExpectUndoFloor();
// The window's opened state is its editor's latest step: for the project diagram of a starting
// project, no step before it can be undone any more.
void SetUndoFloorAt(TMyMDIForm& window);

}  // namespace host
