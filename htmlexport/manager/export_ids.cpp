/*
 * Finds the diagram that an element's box opens by following two role ids, which BindExportIds
 * looks up by name and keeps in gIds for later calls. The host's ids must be bound first, because
 * each lookup starts from the class id in host::editorIds().
 */
#include "manager/export_ids.h"

#include "host/editor_metamodel.h"
#include "platform/ui_services.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/names.h"

namespace pexo {
namespace {

struct ExportIds {
  int32_t elementChild = 0;
  int32_t elementTarget = 0;
};

ExportIds gIds;

int32_t LookupElementRole(const toolmm::Name& role) {
  const WideString name(role.wide);
  const int32_t id = GetLinkTypeIdByName(host::editorIds().element.cls, name.c_str());
  if (id == 0) platform::showMessage(u"Link type error", name, platform::MessageIcon::Warning, platform::ButtonOk);
  return id;
}

}  // namespace

void BindExportIds() {
  gIds.elementChild = LookupElementRole(toolmm::role::Element_child_);
  gIds.elementTarget = LookupElementRole(toolmm::role::Element_target);
}

int32_t DiagramOfElement(int32_t element) {
  // An id of 0 marks a role that wasn't found, so its link is not asked for.
  const int32_t child = gIds.elementChild != 0 ? GetLinkedObjectId(element, gIds.elementChild) : 0;
  if (child != 0) return child;
  return gIds.elementTarget != 0 ? GetLinkedObjectId(element, gIds.elementTarget) : 0;
}

}  // namespace pexo
