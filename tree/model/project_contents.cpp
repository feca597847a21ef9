/*
 * Reads the diagram types by index and, for each one, the diagrams linked to it, copying
 * identifiers and captions into plain entries. An identifier of 0 for a missing name leads to
 * empty results instead of a repository call.
 */
#include "model/project_contents.h"

#include <memory>

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace vltree {
namespace {

// unique_ptr calls this only for a list that is not null, so the early return on a failed search
// releases nothing.
struct IdListRelease {
  void operator()(OxuIdList* list) const { list->Destroy(); }
};
using IdList = std::unique_ptr<OxuIdList, IdListRelease>;

WideString captionOf(int32_t objectId, int32_t captionId) {
  if (captionId == 0) return {};
  platform::BstrHolder value;
  GetPropertyValue(value.out(), objectId, captionId);
  return value.text();
}

std::vector<DiagramEntry> diagramsOfType(const TreeMetamodelIds& ids, int32_t typeObject) {
  std::vector<DiagramEntry> diagrams;
  // Without the role the repository would answer every diagram for every type.
  if (ids.graphDiagram == 0 || ids.diagramTypeOfDiagram == 0) return diagrams;
  const IdList found(GetObjectIdListByLinks(ids.graphDiagram, ids.diagramTypeOfDiagram, typeObject, 0, 0, 0, 0, 0, 0));
  if (!found) return diagrams;
  diagrams.reserve(static_cast<size_t>(found->Count()));
  for (const int32_t diagram : found->items()) diagrams.push_back({diagram, captionOf(diagram, ids.diagramCaption)});
  return diagrams;
}

}  // namespace

std::vector<DiagramTypeEntry> readProjectContents(const TreeMetamodelIds& ids) {
  std::vector<DiagramTypeEntry> types;
  if (ids.graphDiagramType == 0) return types;
  const int32_t count = GetObjectNum(ids.graphDiagramType);
  // A negative count cast to size_t would ask for a huge reserve, so it counts as 0 here; the loop
  // below then does not run either.
  types.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int32_t index = 0; index < count; ++index) {
    const int32_t type = GetObjectIdByIndex(ids.graphDiagramType, index);
    types.push_back({captionOf(type, ids.typeCaption), diagramsOfType(ids, type)});
  }
  return types;
}

}  // namespace vltree
