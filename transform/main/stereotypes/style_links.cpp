/*
 * Reads and replaces links by role name, making the new link before dropping the old.
 */
#include "stereotypes/style_links.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

namespace t7main {

using t7::T7_Var_2;

T7_Var_2 firstPartnerOf(const T7_Var_2& object, const toolmm::Name& role, const toolmm::Name& partnerClass) {
  T7_Var_2 partner(nm(partnerClass));
  partner.setFirstByRelation(object, nm(role));
  return partner;
}

void relinkStyle(T7_Var_2& holder, const T7_Var_2& style, const toolmm::Name& role, const toolmm::Name& styleClass) {
  // Held apart from the link, which the new one replaces.
  T7_Var_2 current(nm(styleClass));
  current.assign(firstPartnerOf(holder, role, styleClass));
  // Without this test, a style already in place would be linked again and then unlinked as the old
  // one.
  if (!current.isNull() && current.isEqual(style)) return;
  addLinkTraced(holder, style, nm(role));
  if (!holder.isLinked(style, nm(role))) return;
  // The old link may already be gone once the new one is made, hence the second test.
  if (!current.isNull() && holder.isLinked(current, nm(role))) holder.deleteLink(current, nm(role));
}

}  // namespace t7main
