#pragma once
// Rings in a directed graph given as the nodes each node leads to. Lines that end on lines are
// such a graph, in the editor's diagrams and in a project's model alike, and a chain of them may
// be thousands deep: the walk keeps its path in a list of its own, not on the stack.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Depth first from every node not met yet: a node met again while still on the path closes a
// ring.
inline bool holdsARing(const std::vector<std::vector<size_t>>& leadsTo) {
  enum Mark : uint8_t { kUnseen, kOnPath, kDone };
  std::vector<Mark> marks(leadsTo.size(), kUnseen);
  for (size_t root = 0; root < leadsTo.size(); ++root) {
    if (marks[root] != kUnseen) continue;
    std::vector<std::pair<size_t, size_t>> path{{root, 0}};
    marks[root] = kOnPath;
    while (!path.empty()) {
      auto& [node, next] = path.back();
      if (next == leadsTo[node].size()) {
        marks[node] = kDone;
        path.pop_back();
        continue;
      }
      const size_t target = leadsTo[node][next++];
      if (marks[target] == kOnPath) return true;
      if (marks[target] == kUnseen) {
        marks[target] = kOnPath;
        path.push_back({target, 0});
      }
    }
  }
  return false;
}

}  // namespace platform
