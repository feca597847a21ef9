#pragma once
// The command builders: each creates one command object, fills it and hands it to the chain,
// which the head library walks after the transformation call has returned.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Element commands: the element must lie in a diagram, else a message and nothing is queued.
T7_EXPORT void T7_Func_okCmd(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_activeElementCmd(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_styleDialogCmd(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_defaultStyleCmd(t7::T7_Var_2 element);

// Diagram commands.
T7_EXPORT void T7_Func_okCmd_graphDiagram(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_activeDgrCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_updateDgrCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_closeDgrCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_saveDgrCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_afterConfigCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_saveStylesCmd(t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_execTransfCmd(std::string info, t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_execTransfCmd_withoutDiagram(std::string info);
// Both about the current diagram.
T7_EXPORT void T7_Func_popUpCmd(t7::T7_Var_2 popUpDiagram);
T7_EXPORT void T7_Func_propertyDgrCmd(t7::T7_Var_2 propertyDiagram);
// Extends the PasteCmd queued just before for the same diagram.
T7_EXPORT void T7_Func_pasteCmd(t7::T7_Var_2 element, t7::T7_Var_2 diagram);

// Dialog commands.
T7_EXPORT void T7_Func_d_cmd(t7::T7_Var_2 component, std::string info);
T7_EXPORT void T7_Func_d_componentRefreshCmd(t7::T7_Var_2 component, std::string info);
T7_EXPORT void T7_Func_d_componentDeleteTreeNodeCmd(t7::T7_Var_2 tree, t7::T7_Var_2 treeNode, std::string info);
T7_EXPORT void T7_Func_add_TreeNodeCmd(t7::T7_Var_2 tree, t7::T7_Var_2 treeNode);
// The new node goes under the tree's selected node.
T7_EXPORT void T7_Func_add_child_TreeNodeCmd(t7::T7_Var_2 tree, t7::T7_Var_2 treeNode);
T7_EXPORT void T7_Func_select_TreeNodeCmd(t7::T7_Var_2 tree, t7::T7_Var_2 treeNode);

// The chain and the pointer to the command queued last.
T7_EXPORT void T7_Func_add_Command(t7::T7_Var_2 command);
T7_EXPORT t7::T7_Var_2 T7_Func_get_lastCmdPtr();
T7_EXPORT t7::T7_Var_2 T7_Func_get_last_cmd();
T7_EXPORT void T7_Func_set_last_cmd_to(t7::T7_Var_2 command);
T7_EXPORT void T7_Func_display_enquedCmd(t7::T7_Var_2 command);

}  // extern "C"
