// Stand-in until the dialog tree exists: no tree command can be carried out.
#include "state/debug_log.h"
#include "tree_commands.h"

namespace formara {

bool executeTreeCommand(const metamodel::Command&, QWidget*) {
  debugLine("Formara: tree commands are not available");
  return false;
}

}  // namespace formara
