/*
 * Links a palette entry to the element type at the other end of a line. The line may be drawn in
 * either direction: the method finds out which end is the palette entry, and the link is added
 * from that entry.
 */
#include "domain/connector_link.h"

#include <string>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

bool isPaletteEntry(const T7_Var_2& element) {
  const std::string typeId = T7_Func_get_element_elemType_id(T7_Var_2(element));
  return typeId == "paletteBox" || typeId == "paletteLine";
}

}  // namespace

extern "C" {

void T7_Func_diagramType_create_connector(T7_Var_2& line) {
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 paletteElement(nm(cls::PaletteElement));
  start.assign(T7_Func_get_edge_start_element(T7_Var_2(line)));
  end.assign(T7_Func_get_edge_end_element(T7_Var_2(line)));
  const bool startIsPalette = isPaletteEntry(start);
  // Equal flags mean two palette entries or none; past this test exactly one end is a palette
  // entry, so startIsPalette alone tells which.
  if (start.isNull() || end.isNull() || startIsPalette == isPaletteEntry(end)) return;
  const T7_Var_2& typeEnd = startIsPalette ? end : start;
  const T7_Var_2& paletteEnd = startIsPalette ? start : end;
  if (!elemType.setFirstByRelation(typeEnd, nm(role::Element_target_type))) return;
  if (!paletteElement.setFirstByRelation(paletteEnd, nm(role::Element_target_paletteElement))) return;
  paletteElement.addLink(elemType, nm(role::PaletteElement_elemType));
}

void T7_Func_nd() {}

}  // extern "C"
