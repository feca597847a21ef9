#pragma once
// One element type of the tool definition as lines of text, each naming one part: its
// attributes, compartment types with their numbers and styles, palette entries, pop-up menus,
// styles with their compartment styles, and pairs, every list in link order.
#include <string>
#include <vector>

#include "t7/var.h"

namespace const_test {

struct KindDump {
  std::string id;
  std::string className;
  std::string attributes;
  std::string compartTypes;
  std::string paletteEntries;
  std::string popUps;
  std::string styles;
  std::string pairs;
};

KindDump dumpKind(const t7::T7_Var_2& elemType);
std::vector<KindDump> dumpKinds(const t7::T7_Var_2& graphDiagramType);

// The attribute lists read for each class, in the order the creators write them.
extern const std::vector<std::string> kNodeStyleAttrs;
extern const std::vector<std::string> kEdgeStyleAttrs;
extern const std::vector<std::string> kCompartStyleAttrs;

std::ostream& operator<<(std::ostream& out, const KindDump& dump);
bool operator==(const KindDump& left, const KindDump& right);

}  // namespace const_test
