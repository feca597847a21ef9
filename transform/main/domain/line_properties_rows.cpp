/*
 * Keeps the row table of the line dialog and finds a line's diagram type by following links from
 * line to diagram to the element standing for it.
 */
#include "domain/line_properties_rows.h"

#include "entry/tool_names.h"

using t7::T7_Var_2;

namespace t7main {

// The order is fixed by the header: kInitialProcedureRow and kUpdateProcedureRow are positions
// here, 1 and 3 counted from 0, so moving a row means changing them too.
const LineField kLineFields[kLineFieldCount] = {
    {"Name", "id", 0},
    {"Initial Procedure Name", "procCreateElementDomain", 0},
    {"L2Click Procedure Name", "l2ClickEvent", -1},
    {"Update Procedure Name", "procCreateElementDomain", -1},
    {"Delete Procedure Name", "procDeleteElementDomain", 0},
    {"Copy Procedure Name", "copy_proc_name", 0},
    {"Multiplicity", "multiplicity_constraint", 0},
    {"Start Multiplicity", "start_multiplicity_constraint", 0},
    {"End Multiplicity", "end_multiplicity_constraint", 0},
};

T7_Var_2 diagramTypeOfLine(const T7_Var_2& line) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 standing(nm(cls::Element));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  // The && stops at the first missing link, and diagramType then goes back unpositioned.
  if (diagram.setFirstByRelation(line, nm(role::Element_graphDiagram)) &&
      standing.setFirstByRelation(diagram, nm(role::GraphDiagram_source))) {
    diagramType.setFirstByRelation(standing, nm(role::Element_source));
  }
  return diagramType;
}

}  // namespace t7main
