#pragma once
// The metamodel and profile windows' diagrams.
#include <cstdint>

namespace host {

class TMyMDIForm;

void BuildMetamodelDiagram(TMyMDIForm& window);
void BuildProfileDiagram(TMyMDIForm& window, int32_t diagramType);

}  // namespace host
