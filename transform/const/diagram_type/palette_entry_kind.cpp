/*
 * Builds the element type and the style of a palette-entry box from one PaletteEntryKind, so the
 * kinds differ only in the values they pass. The type gets its compartments, palette link and menu
 * here, while the style gets its compartment styles separately. The two halves meet only by
 * position, so their compartment lists must stay in the same order.
 */
#include "diagram_type/palette_entry_kind.h"

#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

namespace t7const {

using t7::T7_Var_2;

T7_Var_2 createPaletteEntryType(const PaletteEntryKind& kind, const T7_Var_2& graphDiagramType,
                                const T7_Var_2& palette) {
  T7_Var_2 nodeType = newObject(cls::NodeType);
  writeAttrs(nodeType, {{attr::ElemType_id, kind.id},
                        {attr::ElemType_caption, kind.id},
                        {attr::ElemType_openPropertiesOnElementCreate, true},
                        {attr::ElemType_l2ClickEvent, proc::properties},
                        {attr::ElemType_createElement, kind.createElement}});
  // Without a value the attribute is left unset, not written as an empty text; paletteLine takes
  // this path.
  if (kind.procCreateElementDomain) {
    nodeType.setAttr(nm(attr::ElemType_procCreateElementDomain), *kind.procCreateElementDomain);
  }
  nodeType.setAttr(nm(attr::ElemType_updateDomain), proc::update_paletteElement_diagramType);
  nodeType.addLink(graphDiagramType, nm(role::ElemType_graphDiagramType));
  // This order fixes which compartment style each compartment gets in the root's pass, which pairs
  // them by position.
  for (const char* name : {"Name", "Nr", "IconPath"}) T7_Func_add_CompartType(T7_Var_2(nodeType), name);
  // The palette id is a field of its own because lookups are case-sensitive: "paletteBox" would
  // not find "PaletteBox".
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(nodeType), T7_Var_2(palette), kind.paletteEntryId);
  addPopUpMenu(nodeType, kind.id,
               {{"Cut", proc::cut}, {"Copy", proc::copy}, {"Delete", proc::delete_}, {"Properties", proc::properties}},
               ItemAdder::Second);
  return nodeType;
}

T7_Var_2 createPaletteEntryStyle(const PaletteEntryKind& kind) {
  T7_Var_2 style = newNodeStyle(
      {.id = kind.id, .caption = kind.styleCaption, .bkgColor = 13417386, .width = 35, .height = 25});
  // Same order as the compartment types above: the third style, with isVisible 0, falls to
  // IconPath. Swapping two entries on one side alone would hide or restyle the wrong compartment.
  for (const CompartStyleValues& values : {CompartStyleValues{.id = "Name", .nr = 1, .alignment = 1, .adornment = 1,
                                                              .fontStyle = 2},
                                           CompartStyleValues{.id = "Nr", .nr = 2},
                                           CompartStyleValues{.id = "IconPath", .nr = 3, .isVisible = 0}}) {
    newCompartStyle(values).addLink(style, nm(role::CompartStyle_elemStyle));
  }
  return style;
}

}  // namespace t7const
