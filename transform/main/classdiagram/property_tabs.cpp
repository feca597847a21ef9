/*
 * Finds the property tab of a compartment type by going from type to row to tab, and uses its
 * caption to pick out the stereotype types of an association's two ends.
 */
#include "classdiagram/property_tabs.h"

#include "entry/tool_names.h"
#include "t7/message_natives.h"

namespace t7main {

using t7::T7_Var_2;

bool readTabCaption(const T7_Var_2& compartType, std::string& caption) {
  T7_Var_2 row(nm(cls::PropertyRow));
  T7_Var_2 tab(nm(cls::PropertyTab));
  if (!row.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) return false;
  if (!tab.setFirstByRelation(row, nm(role::PropertyRow_propertyTab))) return false;
  caption = tab.getAttrString(nm(attr::PropertyTab_caption));
  return true;
}

void forEachRoleStereotypeType(const T7_Var_2& elemType, const std::string& procedure,
                               const std::function<void(const T7_Var_2& compartType)>& visit) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  do {
    // The id is tested before the tab, so a type of another id may lack a tab without ending the
    // walk. Visits made before an error stand.
    if (compartType.getAttrString(nm(attr::CompartType_id)) != "Stereotype") continue;
    std::string caption;
    if (!readTabCaption(compartType, caption)) {
      T7_Func_showMsg("Error in " + procedure);
      return;
    }
    if (caption == "Start" || caption == "End") visit(compartType);
  } while (compartType.next());
}

}  // namespace t7main
