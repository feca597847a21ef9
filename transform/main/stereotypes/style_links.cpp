#include "stereotypes/style_links.h"

#include "entry/tool_names.h"
#include "t7/logger.h"

namespace t7main {

using t7::T7_Var_2;

namespace {

void traceMissingLink() {
  t7::Logger& logger = t7::Logger::instance();
  logger.beginValues();
  logger.traceText("!!! Link was not created");
  logger.endValues();
}

}  // namespace

T7_Var_2 firstPartnerOf(const T7_Var_2& object, const toolmm::Name& role, const toolmm::Name& partnerClass) {
  T7_Var_2 partner(nm(partnerClass));
  partner.setFirstByRelation(object, nm(role));
  return partner;
}

void relinkStyle(T7_Var_2& holder, const T7_Var_2& style, const toolmm::Name& role, const toolmm::Name& styleClass) {
  // Held apart from the link, which the new one replaces.
  T7_Var_2 current(nm(styleClass));
  current.assign(firstPartnerOf(holder, role, styleClass));
  if (!current.isNull() && current.isEqual(style)) return;
  holder.addLink(style, nm(role));
  if (!holder.isLinked(style, nm(role))) {
    traceMissingLink();
    return;
  }
  if (!current.isNull() && holder.isLinked(current, nm(role))) holder.deleteLink(current, nm(role));
}

}  // namespace t7main
