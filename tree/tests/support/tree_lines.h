#pragma once
// What a project tree shows, read node by node in the order shown.
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace vltree::testing {

// Each node as "<two blanks per level><text>".
std::vector<std::string> nodeLines(const QTreeWidget& tree);
// The diagram identifier each node carries (0 for none).
std::vector<int32_t> nodeDiagrams(const QTreeWidget& tree);

}  // namespace vltree::testing
