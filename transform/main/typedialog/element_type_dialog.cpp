#include "typedialog/element_type_dialog.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/handler_tab.h"
#include "forms/mapping_tab.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"
#include "typedialog/elem_type_tab.h"
#include "typedialog/name_compartment.h"
#include "typedialog/transformations_tab.h"
#include "typedialog/type_tree_filling.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The tree's nesting of compartment types and the tree nodes' pointers to the types they show
// stay in the metamodel once made.
void ensureTreeLinkTypes() {
  if (t7::MM_existsCompos(nm(cls::CompartType), nm(role::CompartType_subCompartType), nm(cls::CompartType))) return;
  t7::MM_addCompos(nm(cls::CompartType), nm(role::CompartType_subCompartType), 2, nm(cls::CompartType),
                   nm(role::CompartType_parentCompartType), 2, true, false);
  if (t7::MM_existsAssoc(nm(cls::D_TreeNode), nm(role::D_TreeNode_typeWithMapping), nm(cls::Mapping_TypeWithMapping))) {
    return;
  }
  t7::MM_addAssoc(nm(cls::D_TreeNode), nm(role::D_TreeNode_typeWithMapping), 2, nm(cls::Mapping_TypeWithMapping),
                  nm(role::Mapping_TypeWithMapping_treeNode), 2, false, false);
}

// The element lies in a diagram, and the element that diagram details, if any, stands for a
// diagram type.
bool liesInToolDiagram(const T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 detailedElement(nm(cls::Element));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return false;
  if (!detailedElement.setFirstByRelation(diagram, nm(role::GraphDiagram_source))) return true;
  return diagramType.setFirstByRelation(detailedElement, nm(role::Element_source));
}

T7_Var_2 newForm(const std::string& name) {
  T7_Var_2 form = newTracedDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), name);
  form.setAttrString(nm(attr::D_Form_caption), name);
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 400);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), 450);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

T7_Var_2 newTab(T7_Var_2& tabContainer, const char* caption, const char* id) {
  T7_Var_2 tab = T7_Func_add_Tab(T7_Var_2(tabContainer), caption);
  tab.setAttrString(nm(attr::D_Component_id), id);
  return tab;
}

// A button with an empty procedure name, whose click runs the handler of main.
T7_Var_2 newButton(T7_Var_2& box, const char* name, const char* clickProcedure) {
  T7_Var_2 button = T7_Func_add_Button(T7_Var_2(box), name, "");
  T7_Func_add_d_eventHandler(T7_Var_2(button), "Click", clickProcedure);
  return button;
}

// The upper row's left column: the type tree with its buttons below it. The tree is filled as
// soon as it is linked, since adding nodes finds it through the form. The element type's node
// opens selected, as the first tab shows that type: its name field can be typed into at once,
// and the first click on another node is a change of selection.
T7_Var_2 addTreeColumn(TracedProcedure& trace, T7_Var_2& upperRow, T7_Var_2& element) {
  trace.step(8, "the upper row, the tree column and the filled tree");
  T7_Var_2 column = T7_Func_add_VerticalBox(T7_Var_2(upperRow));
  T7_Var_2 tree = T7_Func_add_Tree(T7_Var_2(column));
  T7_Var_2 root(nm(cls::D_TreeNode));
  tree.setAttrBool(nm(attr::D_Tree_draggableNodes), true);
  T7_Func_fill_tree(T7_Var_2(tree), T7_Var_2(element));
  if (root.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) tree.addLink(root, nm(role::D_Tree_selected));
  return column;
}

void addTreeButtons(T7_Var_2& column) {
  T7_Var_2 buttons = T7_Func_add_HorizontalBox(T7_Var_2(column));
  newButton(buttons, "AddChild", "add_Node_Dinamic");
  T7_Var_2 deleteButton = T7_Func_add_Button(T7_Var_2(buttons), "DeleteChild", "");
  deleteButton.setAttrBool(nm(attr::D_Component_enabled), false);
  T7_Func_add_d_eventHandler(T7_Var_2(deleteButton), "Click", "delete_treeNode");
}

void addOtherTabs(TracedProcedure& trace, T7_Var_2& tabContainer, const T7_Var_2& elemType) {
  trace.step(12, "the tabs \"Mapping\", \"Transformations\" and \"UniversalTransformations\"");
  T7_Var_2 mapping = newTab(tabContainer, "Mapping", "tab2");
  T7_Func_add_mappingToObject(T7_Var_2(mapping));
  T7_Func_add_mappingToLink(T7_Var_2(mapping));
  T7_Func_add_mappingToAttribute(T7_Var_2(mapping));
  T7_Var_2 transformations = newTab(tabContainer, "Transformations", "tab3");
  T7_Func_make_universal_elem_tab(T7_Var_2(elemType), T7_Var_2(transformations));
  T7_Var_2 handlers = newTab(tabContainer, "UniversalTransformations", "tab4");
  T7_Func_make_handler_tab(T7_Var_2(elemType), T7_Var_2(handlers), "update_elemType_handler");
}

// "Style" and "Close" at the foot, both default buttons; "Close" also answers the close box and
// Esc, so that every way out of the form gives the box its name back.
void addFootButtons(TracedProcedure& trace, T7_Var_2& form) {
  trace.step(13, "the lower row with the buttons \"Style\" and \"Close\"");
  T7_Var_2 lowerRow = T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 style = newButton(lowerRow, "Style", "open_style_box");
  addLinkTraced(form, style, nm(role::D_Form_defaultButton));
  const T7_Var_2 close = newButton(lowerRow, "Close", "close_property");
  addLinkTraced(form, close, nm(role::D_Form_defaultButton));
  addLinkTraced(form, close, nm(role::D_Form_cancelButton));
}

void buildAndQueueForm(TracedProcedure& trace, T7_Var_2& element, const T7_Var_2& elemType) {
  trace.step(5, "choose the form's name");
  const char* formName = element.isTypeOf(nm(cls::Node)) ? "Box Properties" : "Line Properties";
  trace.step(7, std::string("create the form \"") + formName + "\"");
  T7_Var_2 form = newForm(formName);
  T7_Var_2 upperRow = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 treeColumn = addTreeColumn(trace, upperRow, element);
  trace.step(9, "the tab container and the tab \"tab1\"");
  T7_Var_2 tabContainer = T7_Func_add_TabContainer(T7_Var_2(upperRow), "BoxProperties");
  T7_Func_add_d_eventHandler(T7_Var_2(tabContainer), "TabChange", "refresh_tab");
  T7_Var_2 firstTab = newTab(tabContainer, "BoxProperties", "tab1");
  trace.step(10, "the buttons \"AddChild\" and \"DeleteChild\"");
  addTreeButtons(treeColumn);
  trace.step(11, "fill the first tab");
  T7_Func_make_elemType_property(T7_Var_2(elemType), T7_Var_2(firstTab));
  addOtherTabs(trace, tabContainer, elemType);
  addFootButtons(trace, form);
  trace.step(14, "queue the form's \"ShowModal\" and \"Delete\"");
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

}  // namespace

extern "C" {

// Every lookup that can fail comes before the name compartment is taken off the box.
void T7_Func_l2Click_BoxProperties(T7_Var_2& element) {
  auto trace = TracedProcedure::procedure("l2Click_BoxProperties", {{"element", element}});
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 ownType(nm(cls::ElemType));
  trace.step(1, "make sure of the tree's link types");
  ensureTreeLinkTypes();
  trace.step(2, "take the element type");
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) goto Failure;
  trace.step(3, "take the element's own type");
  if (!ownType.setFirstByRelation(element, nm(role::Element_elemType))) goto Failure;
  trace.step(6, "take the diagram type");
  if (!liesInToolDiagram(element)) goto Failure;
  if (holdsNameCompartment(elemType)) {
    trace.step(4, "hold the name compartment apart");
    holdNameCompartment(element, ownType);
  }
  buildAndQueueForm(trace, element, elemType);
  return;
Failure:
  T7_Func_showMsg("Error in l2Click_BoxProperties!");
}

void T7_Func_newBox_Box_diagramType(T7_Var_2& element) {
  auto trace = TracedProcedure::procedure("newBox_Box_diagramType", {{"element", element}});
  trace.step(1, "open the element-type dialog on the element");
  T7_Func_l2Click_BoxProperties(element);
}

}  // extern "C"
