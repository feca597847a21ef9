/*
 * Makes a subclass line type whose id and caption come from the caller, while its domain
 * procedures, palette entry and menu are fixed.
 */
#include "diagram_type/subclass_lines.h"

#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"

namespace t7const {

using t7::T7_Var_2;

T7_Var_2 createSubclassLineType(const std::string& id, const T7_Var_2& graphDiagramType, const T7_Var_2& palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, id},
                                   {attr::ElemType_caption, id},
                                   {attr::ElemType_procCreateElementDomain, proc::subclassOf_domain},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_subclassOf_domain}},
                                  graphDiagramType);
  // Both ids are linked to this one entry, so the order in which the types are created decides
  // which comes first on it.
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "SubclassOf");
  // The menu name is fixed and does not follow id.
  addPopUpMenu(edgeType, "subclassOf", {{"Delete", proc::delete_}}, ItemAdder::Second);
  return edgeType;
}

}  // namespace t7const
