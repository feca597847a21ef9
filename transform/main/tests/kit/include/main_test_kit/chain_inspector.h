#pragma once
// What the command chain holds: the commands queued in front of the "EOC" command, in the
// order in which the chain walk will carry them out.
#include <cstdint>
#include <string>
#include <vector>

namespace main_test_kit {

struct QueuedCommand {
  int32_t id = 0;
  std::string className;
  std::string info;
  int32_t graphDiagram = 0;
  std::vector<int32_t> elements;
};

// Starts at the chain's head, the command that no other command leads to by next.
std::vector<QueuedCommand> queuedCommands();
// "<class>" or "<class> <info>" per command.
std::vector<std::string> queuedCommandNames();

}  // namespace main_test_kit
