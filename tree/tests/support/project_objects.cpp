/*
 * Fills the connected project with diagram types and diagrams through the repository's calls,
 * looking classes, attributes and links up by name.
 */
#include "support/project_objects.h"

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace vltree::testing {
namespace {

void setCaption(int32_t object, std::u16string_view caption) {
  if (caption.empty()) return;
  // The attribute is looked up on the object's own class, so one helper serves both diagram types
  // and diagrams.
  const int32_t attribute = GetPropertyTypeIdByName(GetObjectTypeId(object), u"caption");
  AddProperty(object, attribute, WideString(caption).c_str());
}

}  // namespace

int32_t classId(std::u16string_view name) { return GetObjectTypeIdByName(WideString(name).c_str()); }

int32_t addDiagramType(std::u16string_view caption) {
  const int32_t type = CreateObject(classId(u"GraphDiagramType"));
  setCaption(type, caption);
  return type;
}

int32_t addDiagram(int32_t diagramType, std::u16string_view caption) {
  const int32_t diagram = CreateObject(classId(u"GraphDiagram"));
  setCaption(diagram, caption);
  if (diagramType != 0) {
    // The link runs from the diagram to its type, so the type has to be created first.
    CreateLink(GetLinkTypeIdByName(classId(u"GraphDiagram"), u"graphDiagramType"), diagram, diagramType);
  }
  return diagram;
}

}  // namespace vltree::testing
