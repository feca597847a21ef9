#pragma once
// Metamodel changes that a project's repository receives by running one of these by name. None
// checks whether its change is there already: run again, it meets the runtime's refusal.
#include "t7/export.h"

extern "C" {

// ActiveView graphDiagram (0..1) / GraphDiagram activeView (1).
T7_EXPORT void T7_Func_addAssociation();
// CompartView oldCompartStyle (*) / CompartStyle compartViewForOldStyle (0..1).
T7_EXPORT void T7_Func_addOldCompartStyle();
// The event class OpenDgrEvent below Event, with OpenDgrEvent graphDiagram (*) / GraphDiagram
// openDgrEvent (1).
T7_EXPORT void T7_Func_addOpenDgrCmd();
// Deletes every ActiveView and gives ActiveView's viewsWindowActive the base type Integer.
T7_EXPORT void T7_Func_changeViewsWindowActivityType();

}  // extern "C"
