#pragma once
// The metamodel and profile windows' diagrams and pop-up menus.
#include <cstdint>

namespace host {

class TMyMDIForm;

void BuildMetamodelDiagram(TMyMDIForm& window);
void BuildProfileDiagram(TMyMDIForm& window, int32_t diagramType);
// The window's MetamodelMenu or ProfileMenu, by its kind.
void CreateSpecialMenu(TMyMDIForm& window);

}  // namespace host
