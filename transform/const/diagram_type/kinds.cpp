#include "diagram_type/kinds.h"

#include "const/procedures.h"

namespace t7const {

const std::vector<DiagramTypeKind>& diagramTypeKinds() {
  static const std::vector<DiagramTypeKind> kinds = {
      {T7_Func_create_diagramType_box_type, T7_Func_create_diagramType_box_style, {}},
  };
  return kinds;
}

}  // namespace t7const
