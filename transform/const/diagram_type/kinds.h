#pragma once
// The kinds of element of the diagram-type diagram in their order of creation: each kind's
// type and style procedure and, for a line kind, the element types it may connect.
#include <string>
#include <vector>

#include "t7/var.h"

namespace t7const {

struct KindPair {
  std::string start;
  std::string end;
  std::string id;
};

struct DiagramTypeKind {
  t7::T7_Var_2 (*type)(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
  t7::T7_Var_2 (*style)();
  std::vector<KindPair> pairs;
};

const std::vector<DiagramTypeKind>& diagramTypeKinds();

}  // namespace t7const
