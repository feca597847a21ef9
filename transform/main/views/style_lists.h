#pragma once
// The styles of the Define Views dialog: the stereotype values of the element type chosen in
// "classes", made, renamed and deleted from the buttons beside the list "styles". A style is
// known by its name alone, so a name must be non-empty and no other style's of the type. Every
// handler ends by redrawing "styles", or "classes" when it did not get as far as the type.
#include "t7/export.h"

extern "C" {

// The click handlers of "Make New Style", "Rename Style" and "Delete Style".
T7_EXPORT void T7_Func_makeNewStyle();
T7_EXPORT void T7_Func_renameStyle();
T7_EXPORT void T7_Func_deleteStyle();
// The OK handlers of the name-input forms that the first two open.
T7_EXPORT void T7_Func_NewStyleToCreate();
T7_EXPORT void T7_Func_ExistingStyleToRename();

}  // extern "C"
