#include "classdiagram/property_tabs.h"

#include "entry/tool_names.h"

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

}  // namespace t7main
