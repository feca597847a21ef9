#pragma once
// The procedures of the const library, which builds the default tool definition. Every one is
// exported under its name; cursors and texts pass by value, so a procedure works on copies and
// the caller's cursors stay where they were.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// ---- Root ----
T7_EXPORT void T7_Func_const();
// Ties the k-th compartment type of every element type to the k-th compartment style of the
// element type's first style, in every diagram type of the repository.
T7_EXPORT void T7_Func_add_links_from_compartType_to_compartStyle();
T7_EXPORT void T7_Func_add_links_from_compartType_to_compartStyle__graphDiagramType(t7::T7_Var_2 graphDiagramType);
T7_EXPORT void T7_Func_add_links_from_compartType_to_compartStyle__elemType(t7::T7_Var_2 elemType);

// ---- Utilities ----
// Lookups by id compare the whole text, case-sensitively, and take the first match in link
// order; a miss shows a message and answers a null cursor.
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType_by_id(t7::T7_Var_2 graphDiagramType, std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType_graphDiagramType(t7::T7_Var_2 elemType);
T7_EXPORT void T7_Func_add_CompartType(t7::T7_Var_2 elemType, std::string name);
// The largest order number among the owner's items, from 0; what is not a number counts 0.
T7_EXPORT int32_t T7_Func_get_max_CompartType_nr(t7::T7_Var_2 elemType);
T7_EXPORT void T7_Func_add_PopUpElement(t7::T7_Var_2 popUpDiagram, std::string itemName, std::string procedureName);
T7_EXPORT void T7_Func_add_PopUpElement2(t7::T7_Var_2 popUpDiagram, std::string itemName, std::string procedureName);
T7_EXPORT int32_t T7_Func_get_max_PopUpElement_nr(t7::T7_Var_2 popUpDiagram);
T7_EXPORT void T7_Func_connect_elemType_to_palette_by_name(t7::T7_Var_2 elemType, t7::T7_Var_2 palette, std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_paletteElement_by_name(t7::T7_Var_2 palette, std::string id);
T7_EXPORT void T7_Func_add_portType_nodeType_link(t7::T7_Var_2 portType, std::string nodeTypeId);
T7_EXPORT void T7_Func_add_pair(t7::T7_Var_2 edgeType, std::string startId, std::string endId, std::string pairId);

// ---- Tool diagram ----
T7_EXPORT void T7_Func_specificationDgr_const();
T7_EXPORT t7::T7_Var_2 T7_Func_create_specificationDgr_palette(t7::T7_Var_2 graphDiagramType);
T7_EXPORT t7::T7_Var_2 T7_Func_specificationDgr_graphDiagramType();
T7_EXPORT t7::T7_Var_2 T7_Func_create_specificationDgr_diagramType_type(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
T7_EXPORT t7::T7_Var_2 T7_Func_create_specificationDgr_style_diagramType();
T7_EXPORT t7::T7_Var_2 T7_Func_create_specificationDgr_diagramLine_type(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
T7_EXPORT t7::T7_Var_2 T7_Func_create_specificationDgr_diagramLine_style();

// ---- Project diagram ----
T7_EXPORT void T7_Func_project_diagram_const();
T7_EXPORT t7::T7_Var_2 T7_Func_create_project_diagram_palette(t7::T7_Var_2 graphDiagramType);
T7_EXPORT t7::T7_Var_2 T7_Func_create_project_diagram_toolbar(t7::T7_Var_2 graphDiagramType);

// ---- Diagram-type diagram ----
T7_EXPORT void T7_Func_diagramType_const();
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_palette(t7::T7_Var_2 graphDiagramType);
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_box_type(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_box_style();
// The kinds of the diagram-type diagram: a type procedure takes the diagram type and its
// palette and answers the new element type; a style procedure answers the new style.
#define CONST_KIND(kind)                                                                      \
  T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_##kind##_type(t7::T7_Var_2 graphDiagramType, \
                                                                  t7::T7_Var_2 palette);      \
  T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_##kind##_style();
CONST_KIND(line)
CONST_KIND(connector)
CONST_KIND(elemStyle)
CONST_KIND(subStyle)
CONST_KIND(substyle_line)
CONST_KIND(styleLine)
CONST_KIND(stereotypeBox)
CONST_KIND(stereotypeLine)
CONST_KIND(subclassOf)
CONST_KIND(association)
CONST_KIND(composition)
CONST_KIND(class)
CONST_KIND(domain)
CONST_KIND(generalization)
CONST_KIND(stereotype)
#undef CONST_KIND
// Makes the domain box type the parent type of the class box type, both found in the first
// diagram type "diagramTypeDiagram"; a miss shows "Error in " and the procedure's name.
T7_EXPORT void T7_Func_add_parent_child();
T7_EXPORT t7::T7_Var_2 T7_Func_get_parent(std::string id);
T7_EXPORT void T7_Func_add_child(t7::T7_Var_2 parent, std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_paletteLine_type(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_paletteLine_style();
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_paletteBox_type(t7::T7_Var_2 graphDiagramType, t7::T7_Var_2 palette);
T7_EXPORT t7::T7_Var_2 T7_Func_create_diagramType_paletteBox_style();

}  // extern "C"
