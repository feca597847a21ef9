#pragma once
// The command chain kept in the repository. Transformations and engines create command
// objects and queue them; the walk hands each to the engine that owns it and deletes it. The
// chain ends at a command whose info is "EOC", and marking a command "EOC" is how a walk
// started while that command is carried out is made to stop in front of it.
#include <cstdint>

#include "head/export.h"

extern "C" {

// Links the newest command that is not yet in the chain in front of the first "EOC" command.
VL_MAVOLIB_API void VL_Mavo_EnqueueCmd() noexcept;
// Carries out the chain from its head up to the first "EOC" command.
VL_MAVOLIB_API void VL_Mavo_Continue() noexcept;
// The chain head, which becomes the current command.
VL_MAVOLIB_API int32_t VL_Mavo_GetFirstCommand() noexcept;
// The chain head when its class is exactly the given one, else 0. Unless that class is a dialog
// command, the current command moves on to the head's successor.
VL_MAVOLIB_API int32_t VL_Mavo_GetCurrentCommand(int32_t classId) noexcept;
// Calls the main transformation library, then walks the chain; true when the library's entry
// was found and called.
VL_MAVOLIB_API bool VL_Mavo_CallTransformationMain() noexcept;
// Calls the main transformation library only while an event object exists, then walks the
// chain when the flag is 0; true when the entry was called.
VL_MAVOLIB_API bool VL_Mavo_CallTransformation(uint8_t flag) noexcept;

}  // extern "C"
