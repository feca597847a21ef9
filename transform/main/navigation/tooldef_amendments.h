#pragma once
// Fixed changes to the tool definition in a project's repository, run by name: pop-up items,
// allowed line ends, containment, presentation and navigation links, and the removal of dialog
// leftovers. None checks whether its change is there already: run again, it adds it again.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "Delete Diagram" on the pop-up "generated_popUp_forAssessmentDgrStub".
T7_EXPORT void T7_Func_addPopUpItem();
// "Paste" on the empty-space pop-up and "Copy" on the selection pop-up of "AssessmentDgrType",
// each pop-up made when the type has none.
T7_EXPORT void T7_Func_addDgrTypePopUp();
// A "Class" node may lie inside a "Class" node.
T7_EXPORT void T7_Func_addContainerLink();
// The first specification diagram becomes the project diagram type's presentation; traced.
T7_EXPORT void T7_Func_addPresentationLink();
T7_EXPORT void T7_Func_addSourceTargetLink();
// The three pairs of "line" and "box" ends of the line type "line".
T7_EXPORT void T7_Func_addLinePairs();
// One allowed pair of start and end types, by their ids in the edge type's diagram type.
T7_EXPORT void T7_Func_add_pair(t7::T7_Var_2 edgeType, std::string startId, std::string endId, std::string pairId);
// The first compartment of the diagram "qqq"'s first element gets the style "ItalicName".
T7_EXPORT void T7_Func_changeCompartStyle();
// Deletes every dialog component and form left in the repository.
T7_EXPORT void T7_Func_clearDEventSource();

}  // extern "C"
