/*
 * Makes a command object, links it to the diagram, and only then queues it and runs the chain; a
 * zero identifier ends the call early.
 */
#include "control/diagram_opening.h"

#include "head/command_chain.h"
#include "repository/oxu_rep.h"

namespace vltree {

void openDiagram(const TreeMetamodelIds& ids, int32_t diagramId) {
  if (diagramId == 0 || ids.activeDgrCmd == 0 || ids.commandDiagram == 0) return;
  const int32_t command = CreateObject(ids.activeDgrCmd);
  if (command == 0) return;
  CreateLink(ids.commandDiagram, command, diagramId);
  VL_Mavo_EnqueueCmd();
  VL_Mavo_Continue();
}

}  // namespace vltree
