#pragma once
// The project tree's entries, called by the head library.
#include <cstdint>

#define VL_TREE_API __attribute__((visibility("default")))

extern "C" {

// Creates the read-only tree on the main window's left panel, showing "No project open".
VL_TREE_API void VL_Tree_Init() noexcept;
VL_TREE_API void VL_Tree_Close() noexcept;
VL_TREE_API bool VL_Tree_OpenProject() noexcept;
VL_TREE_API bool VL_Tree_CreateProject() noexcept;
// Clears the tree back to "No project open"; answers 1.
VL_TREE_API int32_t VL_Tree_CloseProject() noexcept;
// Told the class of every command the editor host carried out; answers 0.
VL_TREE_API int32_t VL_Tree_Continue(int32_t commandClassId) noexcept;

}  // extern "C"
