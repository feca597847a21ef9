/*
 * Reads the command chain of the connected repository so that a test can check what is queued. The
 * head is searched among the Command objects, next is followed from there until "EOC" or the end
 * of the chain, and each command on the way is copied into a plain QueuedCommand.
 */
#include "main_test_kit/chain_inspector.h"

#include <set>

#include "main_test_kit/tool_fixture.h"

namespace main_test_kit {
namespace {

int32_t firstPartner(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

// The command from which next leads to the "EOC" command without passing one.
int32_t chainHead() {
  for (int32_t command : objectsOf("Command")) {
    // A command without a next is passed over, so an unlinked one is not taken for the head.
    if (firstPartner(command, "previous") == 0 && attrOf(command, "info") != "EOC" &&
        firstPartner(command, "next") != 0) {
      return command;
    }
  }
  return 0;
}

QueuedCommand describe(int32_t command) {
  QueuedCommand queued;
  queued.id = command;
  queued.className = classNameOf(command);
  queued.info = attrOf(command, "info");
  queued.graphDiagram = firstPartner(command, "graphDiagram");
  queued.elements = partnersOf(command, "element");
  return queued;
}

}  // namespace

std::vector<QueuedCommand> queuedCommands() {
  std::vector<QueuedCommand> commands;
  std::set<int32_t> seen;
  for (int32_t command = chainHead(); command != 0 && attrOf(command, "info") != "EOC";
       command = firstPartner(command, "next")) {
    // Ends the walk if next leads back to a listed command, which would otherwise loop forever.
    if (!seen.insert(command).second) break;
    commands.push_back(describe(command));
  }
  return commands;
}

std::vector<std::string> queuedCommandNames() {
  std::vector<std::string> names;
  for (const QueuedCommand& command : queuedCommands()) {
    names.push_back(command.info.empty() ? command.className : command.className + " " + command.info);
  }
  return names;
}

}  // namespace main_test_kit
