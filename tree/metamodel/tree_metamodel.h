#pragma once
// The repository identifiers of the tool-metamodel names the project tree works with, found
// by name at every project open and create.
#include <cstdint>

namespace vltree {

// 0 stands for a name the metamodel lacks.
struct TreeMetamodelIds {
  int32_t graphDiagramType = 0;
  int32_t graphDiagram = 0;
  int32_t diagramTypeOfDiagram = 0;  // role graphDiagramType of GraphDiagram
  int32_t diagramCaption = 0;
  int32_t typeCaption = 0;
  int32_t activeDgrCmd = 0;
  int32_t okCmd = 0;
  int32_t pasteCmd = 0;
  int32_t updateDgrCmd = 0;
  int32_t commandDiagram = 0;  // role graphDiagram of Command
};

// Looks up every name the tool's editing events and commands use, in a fixed order, and never
// stops early. A missing class, role or attribute is reported in a warning box, once per
// binding however often it is looked up; the four classes that older tools lack
// (KeyDownEvent, DefaultStyleCmd, StyleDialogCmd, SaveStylesCmd) are created without a box.
TreeMetamodelIds BindTreeMetamodelIds();

}  // namespace vltree
