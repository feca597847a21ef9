/*
 * Turns requests from transformations into command objects in the model and queues them. The
 * exported builders mostly pick a class and a role and leave the work to the helpers, which create
 * the object, link it to its element, diagram or dialog component and pass it to
 * T7_Func_add_Command. That function records the command as the last one and then calls the host
 * to enqueue it, so attributes and links are set beforehand. The recorded last command is also
 * what lets T7_Func_pasteCmd extend a paste instead of queuing another.
 */
#include "elements/commands.h"

#include "elements/class_and_info.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/host_functions.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A command about an element and the element's diagram; none without a diagram.
void queueElementCommand(const toolmm::Name& commandClass, T7_Var_2& element, const char* noDiagramMessage) {
  // Both variables are declared before the goto because C++ does not allow a jump past an
  // initialisation into its scope.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 command(nm(commandClass));
  // The diagram is looked up before addObj, so a refused element leaves no half-built command
  // object in the model.
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) goto NoDiagram;
  command.addObj(nm(commandClass));
  command.addLink(element, nm(role::Command_element));
  command.addLink(diagram, nm(role::Command_graphDiagram));
  T7_Func_add_Command(T7_Var_2(command));
  return;
NoDiagram:
  T7_Func_showMsg(noDiagramMessage);
}

// A null diagram is refused by the link statement; the command is queued all the same.
void queueDiagramCommand(const toolmm::Name& commandClass, const T7_Var_2& diagram, const std::string* info = nullptr) {
  T7_Var_2 command(nm(commandClass));
  command.addObj(nm(commandClass));
  // A null pointer leaves the attribute unset, which differs from passing an empty string.
  if (info) command.setAttrString(nm(attr::Command_info), *info);
  command.addLink(diagram, nm(role::Command_graphDiagram));
  T7_Func_add_Command(T7_Var_2(command));
}

// A command about a description to show in the current diagram.
void queueShowCommand(const toolmm::Name& commandClass, const toolmm::Name& shownRole, const T7_Var_2& shown) {
  // The command is created before the current diagram is asked for, and it is queued whatever that
  // lookup returns; nothing is checked or reported here.
  T7_Var_2 command(nm(commandClass));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  command.addObj(nm(commandClass));
  command.addLink(shown, nm(shownRole));
  diagram.assign(T7_Func_get_current_diagram());
  command.addLink(diagram, nm(role::Command_graphDiagram));
  T7_Func_add_Command(T7_Var_2(command));
}

// A dialog command for the component; the caller decides whether a null component is queued.
void queueDialogCommand(const T7_Var_2& component, const std::string& info) {
  T7_Var_2 command(nm(cls::D_Command));
  command.addObj(nm(cls::D_Command));
  command.setAttrString(nm(attr::Command_info), info);
  command.addLink(component, nm(role::D_Command_receiver));
  T7_Func_add_Command(T7_Var_2(command));
}

// A tree command: its receiver is the tree and it is about the tree node.
void queueTreeCommand(const toolmm::Name& commandClass, const toolmm::Name& nodeRole, const T7_Var_2& tree,
                      const T7_Var_2& treeNode, const T7_Var_2* parent = nullptr, const std::string* info = nullptr) {
  T7_Var_2 command(nm(commandClass));
  command.addObj(nm(commandClass));
  if (info) command.setAttrString(nm(attr::Command_info), *info);
  command.addLink(treeNode, nm(nodeRole));
  command.addLink(tree, nm(role::D_Command_receiver));
  // This role belongs to D_AddTreeNodeCmd, so a parent may be passed only together with that
  // command class.
  if (parent) command.addLink(*parent, nm(role::D_AddTreeNodeCmd_parent));
  T7_Func_add_Command(T7_Var_2(command));
}

}  // namespace

extern "C" {

void T7_Func_okCmd(T7_Var_2 element) {
  queueElementCommand(cls::OkCmd, element, "okCmd on element without diagram");
}

void T7_Func_activeElementCmd(T7_Var_2 element) {
  queueElementCommand(cls::ActiveElementCmd, element, "activeElementCmd on element without diagram");
}

void T7_Func_styleDialogCmd(T7_Var_2 element) {
  queueElementCommand(cls::StyleDialogCmd, element, "styleDialogCmd on element without diagram");
}

void T7_Func_defaultStyleCmd(T7_Var_2 element) {
  queueElementCommand(cls::DefaultStyleCmd, element, "defaultStyleCmd on element without diagram");
}

void T7_Func_okCmd_graphDiagram(T7_Var_2 diagram) { queueDiagramCommand(cls::OkCmd, diagram); }
void T7_Func_activeDgrCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::ActiveDgrCmd, diagram); }
void T7_Func_updateDgrCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::UpdateDgrCmd, diagram); }
void T7_Func_closeDgrCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::CloseDgrCmd, diagram); }
void T7_Func_saveDgrCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::SaveDgrCmd, diagram); }
void T7_Func_afterConfigCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::AfterConfigCmd, diagram); }
void T7_Func_saveStylesCmd(T7_Var_2 diagram) { queueDiagramCommand(cls::SaveStylesCmd, diagram); }

void T7_Func_execTransfCmd(std::string info, T7_Var_2 diagram) {
  queueDiagramCommand(cls::ExecTransfCmd, diagram, &info);
}

// Sets no diagram link at all, where T7_Func_execTransfCmd with a null diagram would run into a
// refused link statement.
void T7_Func_execTransfCmd_withoutDiagram(std::string info) {
  T7_Var_2 command(nm(cls::ExecTransfCmd));
  command.addObj(nm(cls::ExecTransfCmd));
  command.setAttrString(nm(attr::Command_info), info);
  T7_Func_add_Command(T7_Var_2(command));
}

void T7_Func_popUpCmd(T7_Var_2 popUpDiagram) {
  queueShowCommand(cls::PopUpCmd, role::PopUpCmd_popUpDiagram, popUpDiagram);
}

void T7_Func_propertyDgrCmd(T7_Var_2 propertyDiagram) {
  queueShowCommand(cls::PropertyDgrCmd, role::PropertyDgrCmd_propertyDiagram, propertyDiagram);
}

// Gathers consecutive pastes into one command. Pasting A and B into one diagram and then C into
// another queues two commands, the first with A and B, the second with C. A command of another
// kind in between also starts a new one, since only the last command is looked at.
void T7_Func_pasteCmd(T7_Var_2 element, T7_Var_2 diagram) {
  T7_Var_2 last(nm(cls::Command));
  T7_Var_2 lastDiagram(nm(cls::GraphDiagram));
  T7_Var_2 command(nm(cls::PasteCmd));
  last.assign(T7_Func_get_last_cmd());
  if (last.isNull()) goto NewCommand;
  if (!last.isTypeOf(nm(cls::PasteCmd))) goto NewCommand;
  if (!lastDiagram.setFirstByRelation(last, nm(role::Command_graphDiagram))) goto NewCommand;
  if (lastDiagram.notEqual(diagram)) goto NewCommand;
  // The command is already queued, so the element is just added to it; calling T7_Func_add_Command
  // here would enqueue it a second time.
  last.addLink(element, nm(role::Command_element));
  return;
NewCommand:
  command.addObj(nm(cls::PasteCmd));
  command.addLink(element, nm(role::Command_element));
  command.addLink(diagram, nm(role::Command_graphDiagram));
  T7_Func_add_Command(T7_Var_2(command));
}

void T7_Func_d_cmd(T7_Var_2 component, std::string info) {
  // A null component is dropped without a message, unlike in T7_Func_d_componentRefreshCmd, which
  // passes it on to be queued.
  if (component.isNull()) return;
  queueDialogCommand(component, info);
}

void T7_Func_d_componentRefreshCmd(T7_Var_2 component, std::string info) { queueDialogCommand(component, info); }

void T7_Func_d_componentDeleteTreeNodeCmd(T7_Var_2 tree, T7_Var_2 treeNode, std::string info) {
  queueTreeCommand(cls::D_DeleteTreeNodeCmd, role::D_DeleteTreeNodeCmd_treeNode, tree, treeNode, nullptr, &info);
}

void T7_Func_add_TreeNodeCmd(T7_Var_2 tree, T7_Var_2 treeNode) {
  queueTreeCommand(cls::D_AddTreeNodeCmd, role::D_AddTreeNodeCmd_treeNode, tree, treeNode);
}

void T7_Func_add_child_TreeNodeCmd(T7_Var_2 tree, T7_Var_2 treeNode) {
  T7_Var_2 selected(nm(cls::D_TreeNode));
  // The selected node becomes the parent of the new one, so without a selection there is nowhere
  // to put it: a message appears and no command is queued.
  if (!selected.setFirstByRelation(tree, nm(role::D_Tree_selected))) goto NoSelection;
  queueTreeCommand(cls::D_AddTreeNodeCmd, role::D_AddTreeNodeCmd_treeNode, tree, treeNode, &selected);
  return;
NoSelection:
  T7_Func_showMsg("Error in add_child_TreeNodeCmd");
}

void T7_Func_select_TreeNodeCmd(T7_Var_2 tree, T7_Var_2 treeNode) {
  queueTreeCommand(cls::D_SelectTreeNodeCmd, role::D_SelectTreeNodeCmd_treeNode, tree, treeNode);
}

void T7_Func_add_Command(T7_Var_2 command) {
  // The enqueue call takes no argument, so the command is recorded before it is made. Swapping the
  // two lines would enqueue while the pointer still stood on the previous command.
  T7_Func_set_last_cmd_to(T7_Var_2(command));
  T7_Func_VL_Mavo_EnqueueCmd();
}

// Fetches the single pointer object and creates it on first use, so callers always get one to link
// to or read from.
T7_Var_2 T7_Func_get_lastCmdPtr() {
  T7_Var_2 pointer(nm(cls::LastCmdPtr));
  if (!pointer.setFirstToRoot(nm(cls::LastCmdPtr))) pointer.addObj(nm(cls::LastCmdPtr));
  return pointer;
}

// Before any command has been recorded the lookup finds nothing, which is why T7_Func_pasteCmd
// tests the result with isNull.
T7_Var_2 T7_Func_get_last_cmd() {
  T7_Var_2 pointer(nm(cls::LastCmdPtr));
  T7_Var_2 command(nm(cls::Command));
  pointer.assign(T7_Func_get_lastCmdPtr());
  command.setFirstByRelation(pointer, nm(role::LastCmdPtr_command));
  return command;
}

void T7_Func_set_last_cmd_to(T7_Var_2 command) {
  T7_Var_2 pointer(nm(cls::LastCmdPtr));
  pointer.assign(T7_Func_get_lastCmdPtr());
  pointer.addLink(command, nm(role::LastCmdPtr_command));
}

void T7_Func_display_enquedCmd(T7_Var_2 command) {
  // The caption is Latvian for "Queued command".
  showClassAndInfo("Ierindota komanda : ", command, nm(attr::Command_info));
}

}  // extern "C"
