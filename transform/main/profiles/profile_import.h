#pragma once
// A profile read from "ProfileExportResult.txt" in the current folder: each stereotype of the
// file attaches to the base type its base names name, in the stereotype compartment type of
// the base, with its styles offered by the base. A file that does not read as a whole changes
// nothing; a stereotype that finds no place, or whose base has one of its name already, goes
// again with its styles and tag types, and is named in one report.
#include "t7/export.h"

extern "C" {

// Called by the "Profiles" dialog's "Import From File".
T7_EXPORT void T7_Func_importProfile();

}  // extern "C"
