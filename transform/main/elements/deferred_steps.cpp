/*
 * Queues a command with an element linked to it and, in the call that the command later starts,
 * finds the command again to hand back its element or diagram. The command is recognised by its
 * place at the head of the chain, so nothing has to be remembered between the two calls.
 */
#include "elements/deferred_steps.h"

#include "elements/commands.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kEndOfChain = "EOC";

// The command whose execution started the present call.
T7_Var_2 commandBeingCarriedOut() {
  T7_Var_2 command(nm(cls::Command));
  T7_Var_2 previous(nm(cls::Command));
  if (!command.setFirstToRoot(nm(cls::Command))) return command;
  do {
    // A command with the mark that still has one before it is passed over.
    if (command.getAttrString(nm(attr::Command_info)) == kEndOfChain &&
        !previous.setFirstByRelation(command, nm(role::Command_previous))) {
      return command;
    }
  } while (command.next());
  return command;
}

}  // namespace

namespace t7main {

T7_Var_2 deferredStepCommand() { return commandBeingCarriedOut(); }

}  // namespace t7main

namespace {

T7_Var_2 partnerOfCommandBeingCarriedOut(const toolmm::Name& className, const toolmm::Name& role) {
  T7_Var_2 partner(nm(className));
  T7_Var_2 command(nm(cls::Command));
  command.assign(commandBeingCarriedOut());
  // Without such a command the partner stays null.
  if (!command.isNull()) partner.setFirstByRelation(command, nm(role));
  return partner;
}

}  // namespace

extern "C" {

void T7_Func_execTransfCmd_with_element(std::string info, T7_Var_2 diagram, T7_Var_2 element) {
  T7_Var_2 command(nm(cls::Command));
  T7_Func_execTransfCmd(info, T7_Var_2(diagram));
  // The new command is fetched as the last one, so no other may be queued in between.
  command.assign(T7_Func_get_last_cmd());
  command.addLink(element, nm(role::Command_element));
}

T7_Var_2 T7_Func_get_deferred_step_element() {
  return partnerOfCommandBeingCarriedOut(cls::Element, role::Command_element);
}

T7_Var_2 T7_Func_get_deferred_step_diagram() {
  return partnerOfCommandBeingCarriedOut(cls::GraphDiagram, role::Command_graphDiagram);
}

}  // extern "C"
