#pragma once
// The project tree's entries, called by the head library.
#include <cstdint>

#define VL_TREE_API __attribute__((visibility("default")))

extern "C" {

// Creates the read-only tree on the main window's left panel, showing "No project open".
VL_TREE_API void VL_Tree_Init() noexcept;
// Destroys the tree; the library then holds none until the next VL_Tree_Init.
VL_TREE_API void VL_Tree_Close() noexcept;
// Each finds the tool-metamodel names the tree needs in the connected project, reporting the
// missing ones, and shows the project's diagram types and diagrams; always true.
VL_TREE_API bool VL_Tree_OpenProject() noexcept;
VL_TREE_API bool VL_Tree_CreateProject() noexcept;
// Clears the tree back to "No project open"; answers 1.
VL_TREE_API int32_t VL_Tree_CloseProject() noexcept;
// Nothing to do: the project diagram opens through the editor host; always true.
VL_TREE_API bool VL_Tree_OpenProjectDiagram() noexcept;
// Told the class of every command the editor host carried out; the tree is rebuilt after an
// OkCmd, a PasteCmd or an UpdateDgrCmd (exactly those classes, not their sub classes).
// Answers 0.
VL_TREE_API int32_t VL_Tree_Continue(int32_t commandClassId) noexcept;
// Shows the connected project's diagram types and diagrams again, as they are now (after the
// main transformation made a new project's diagrams, after an undo or a redo). Answers 0.
VL_TREE_API int32_t VL_Tree_Refresh() noexcept;

}  // extern "C"
