// Stand-ins of the element-type dialog's later procedures.
#include "seams/typedialog_pending.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/compartment_type_tree.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

namespace t7main {

T7_Var_2 elementTypeDialogTab(const char* id) {
  T7_Var_2 component(nm(cls::D_Component));
  component.assign(activeDialogForm());
  for (const char* step : {"HorizontalBox", "TabContainer", id}) {
    if (component.isNull()) break;
    component.assign(T7_Func_get_component_from_container_by_id(T7_Var_2(component), step));
  }
  return component;
}

}  // namespace t7main

extern "C" {

T7_Var_2 T7_Func_fill_tree(T7_Var_2 tree, T7_Var_2 element) {
  T7_Var_2 root = T7_Func_add_rootNode(T7_Var_2(tree));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) return tree;
  root.setAttrString(nm(attr::D_TreeNode_text), elemType.getAttrString(nm(attr::ElemType_caption)));
  elemType.addLink(root, nm(role::Mapping_TypeWithMapping_treeNode));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return tree;
  do {
    T7_Func_make_compart_tree(T7_Var_2(compartType), T7_Var_2(root));
  } while (compartType.next());
  return tree;
}

void T7_Func_make_universal_elem_tab(T7_Var_2, T7_Var_2) {}
T7_Var_2 T7_Func_make_type_tab(T7_Var_2) { return elementTypeDialogTab("tab1"); }
T7_Var_2 T7_Func_make_mapping_tab(T7_Var_2) { return elementTypeDialogTab("tab2"); }
T7_Var_2 T7_Func_make_UT_tab(T7_Var_2) { return elementTypeDialogTab("tab3"); }

std::string T7_Func_add_identity_comboBox_items(T7_Var_2, T7_Var_2) { return {}; }
std::string T7_Func_add_navigate_comboBox_items(T7_Var_2, T7_Var_2) { return {}; }
std::string T7_Func_add_line_comboBox_items(T7_Var_2, T7_Var_2) { return {}; }
void T7_Func_add_delete_identity_link() {}
void T7_Func_add_delete_navigate_link() {}
T7_Var_2 T7_Func_add_ColumnType_popUp_ComboBox(T7_Var_2 table, std::string name) {
  return T7_Func_add_ColumnType_TextBox(T7_Var_2(table), name);
}
void T7_Func_fill_popUpDiagramTable(T7_Var_2, T7_Var_2) {}
void T7_Func_update_popUpDiagram() {}
void T7_Func_delete_table() {}
void T7_Func_add_comboBoxTable(T7_Var_2) {}
void T7_Func_add_checkBoxTable(T7_Var_2) {}

std::string T7_Func_get_palette_element_image() { return {}; }
std::string T7_Func_get_palette_name(T7_Var_2) { return {}; }
int32_t T7_Func_get_palette_nr(T7_Var_2) { return 0; }
void T7_Func_update_paletteBox_icon() {}
void T7_Func_update_paletteLine_icon() {}
void T7_Func_update_paletteBox_name() {}
void T7_Func_update_paletteBox_nr() {}
void T7_Func_update_paletteLine_name() {}
void T7_Func_update_paletteLine_nr() {}

}  // extern "C"
