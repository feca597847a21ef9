/*
 * Lets the user choose which diagram the active element leads to, and keeps the project diagram's
 * lines in step. The first procedure builds a form whose combo box lists a "new diagram" entry and
 * the existing diagrams of the fitting type, and queues it for display. Its OK button names the
 * second procedure, which finds the combo box again by id and reads the selected item's text. That
 * text is the only thing passed between the two, so the entry constant and the captions must read
 * the same on both sides. The old target and its line are released before the new ones are made.
 */
#include "navigation/navigation_target.h"

#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/combo_box_lookup.h"
#include "navigation/navigation.h"
#include "navigation/navigation_lines.h"
#include "navigation/seeds.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kNewDiagram = " - New diagram - ";

// The diagram type the active element's targets belong to; null without element or type.
T7_Var_2 navigationTypeOfElement(const T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return T7_Var_2(nm(cls::GraphDiagramType));
  return navigationTypeOf(elemType);
}

// False for a diagram that has no type, since the lookup then fails before the comparison.
bool isOfType(const T7_Var_2& diagram, const T7_Var_2& diagramType) {
  T7_Var_2 type(nm(cls::GraphDiagramType));
  return type.setFirstByRelation(diagram, nm(role::GraphDiagram_graphDiagramType)) && type.isEqual(diagramType);
}

// The first diagram of the type, in repository order, with exactly that caption; null when none.
T7_Var_2 listedDiagram(const T7_Var_2& diagramType, const std::string& caption) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (diagramType.isNull() || !diagram.setFirstToRoot(nm(cls::GraphDiagram))) return T7_Var_2(nm(cls::GraphDiagram));
  do {
    if (isOfType(diagram, diagramType) && diagram.getAttrString(nm(attr::GraphDiagram_caption)) == caption) {
      return diagram;
    }
  } while (diagram.next());
  return T7_Var_2(nm(cls::GraphDiagram));
}

// Null when the element lies on no diagram or its diagram has no seed. Callers may pass that null
// on as a line's start, because storeNavigationLine rejects it and then neither a line nor a
// refresh follows.
T7_Var_2 seedOfElementsDiagram(const T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return T7_Var_2(nm(cls::Element));
  return T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(diagram));
}

// Adds the item without selecting it; selection is a separate link that the callers make.
T7_Var_2 newItem(T7_Var_2& comboBox, const std::string& value) {
  T7_Var_2 item = newDialogObject(cls::D_Item);
  item.setAttrString(nm(attr::D_Item_value), value);
  comboBox.addLink(item, nm(role::D_ComboBox_item));
  return item;
}

// One item per diagram of the element's navigation type, in repository order; the element's
// current target is the one selected. Returns whether one was.
bool addCandidateItems(T7_Var_2& comboBox, const T7_Var_2& element) {
  const T7_Var_2 navigationType = navigationTypeOfElement(element);
  T7_Var_2 target(nm(cls::GraphDiagram));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  bool selected = false;
  // The result is ignored on purpose: an element without a target leaves this null, and the loop
  // then lists the diagrams with none expected to match.
  target.setFirstByRelation(element, nm(role::Element_target));
  if (navigationType.isNull() || !diagram.setFirstToRoot(nm(cls::GraphDiagram))) return false;
  do {
    // In a do-while loop, continue jumps to the condition, so next() still advances past a diagram
    // of another type.
    if (!isOfType(diagram, navigationType)) continue;
    const T7_Var_2 item = newItem(comboBox, diagram.getAttrString(nm(attr::GraphDiagram_caption)));
    // The flag keeps a second item from being selected; the caller uses it to decide whether the
    // "new diagram" entry must be selected instead.
    if (!selected && diagram.isEqual(target)) {
      comboBox.addLink(item, nm(role::D_ComboBox_selected));
      selected = true;
    }
  } while (diagram.next());
  return selected;
}

// The role decides how the form treats the button: the default button for OK, the cancel button
// for Cancel. The caption doubles as the component id, so "OK" is both the text shown and the id.
T7_Var_2 newFormButton(T7_Var_2& form, T7_Var_2& box, const char* caption, const toolmm::Name& formRole) {
  T7_Var_2 button = newDialogObject(cls::D_Button);
  button.setAttrString(nm(attr::D_Button_caption), caption);
  button.setAttrBool(nm(attr::D_Button_closeOnClick), true);
  button.setAttrBool(nm(attr::D_Button_deleteOnClick), true);
  button.setAttrString(nm(attr::D_Component_id), caption);
  button.addLink(form, nm(formRole));
  button.addLink(box, nm(role::D_Component_container));
  return button;
}

void addButtons(T7_Var_2& form) {
  T7_Var_2 box = newDialogObject(cls::D_HorizontalBox);
  box.setAttrString(nm(attr::D_Component_id), "hb1");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  box.addLink(form, nm(role::D_Component_container));
  const T7_Var_2 ok = newFormButton(form, box, "OK", role::D_Button_defaultButtonForm);
  T7_Var_2 handler = newDialogObject(cls::D_EventHandler);
  handler.setAttrString(nm(attr::D_EventHandler_eventName), "Click");
  // This text must match the exported procedure that handles the choice; Cancel gets no handler,
  // so it closes the form without touching the element.
  handler.setAttrString(nm(attr::D_EventHandler_procedureName), "setTarget");
  handler.addLink(ok, nm(role::D_EventHandler_eventSource));
  newFormButton(form, box, "Cancel", role::D_Button_cancelButtonForm);
}

// The element's target is dropped, and with it the line between the seeds of the two diagrams.
void releaseTarget(T7_Var_2& element) {
  T7_Var_2 oldTarget(nm(cls::GraphDiagram));
  if (!oldTarget.setFirstByRelation(element, nm(role::Element_target))) return;
  // A missing seed at either end means there is no line to look for, yet the target link below is
  // still dropped.
  const T7_Var_2 startSeed = seedOfElementsDiagram(element);
  if (!startSeed.isNull()) {
    const T7_Var_2 endSeed = T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(oldTarget));
    if (!endSeed.isNull()) T7_Func_deleteLineBetweenSeeds(startSeed, endSeed);
  }
  element.deleteLink(oldTarget, nm(role::Element_target));
}

// Expects the old target to have been released. The element's name becomes the caption of both the
// new diagram and its seed.
void targetNewDiagram(T7_Var_2& element, const T7_Var_2& navigationType) {
  const std::string name = T7_Func_getNameValue(T7_Var_2(element));
  // diagramForElement also sets the element's target, so the element already leads to the new
  // diagram when the seed is made. If no seed can be made, diagram and target stay and just the
  // line is left out.
  const T7_Var_2 diagram = diagramForElement(element, name, navigationType);
  const T7_Var_2 seed = createSeed(diagram, navigationType, name);
  if (seed.isNull()) return;
  T7_Func_addLineBetweenSeeds(seedOfElementsDiagram(element), seed);
}

void targetDiagram(T7_Var_2& element, const T7_Var_2& diagram) {
  // The target is linked before the seed is looked up, so a diagram without a seed can still be
  // chosen; it merely gets no line.
  element.addLink(diagram, nm(role::Element_target));
  const T7_Var_2 seed = T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(diagram));
  if (seed.isNull()) return;
  T7_Func_addLineBetweenSeeds(seedOfElementsDiagram(element), seed);
}

}  // namespace

extern "C" {

void T7_Func_setNavigationTarget() {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "navigation");
  form.setAttrString(nm(attr::D_Form_caption), "Set navigation target");
  T7_Var_2 row = newDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), "navigate_r1");
  row.addLink(form, nm(role::D_Component_container));
  T7_Var_2 label = newDialogObject(cls::D_Label);
  label.setAttrString(nm(attr::D_Label_caption), "Select diagram:");
  label.addLink(row, nm(role::D_Component_container));
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  comboBox.setAttrString(nm(attr::D_Component_id), "cb_navigate");
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), false);
  comboBox.addLink(row, nm(role::D_Component_container));
  // Created before the candidates so that it is the first item added. The variable is kept because
  // the entry is selected only after addCandidateItems reports that no current target was found.
  const T7_Var_2 newDiagram = newItem(comboBox, kNewDiagram);
  // The engine shows the first selected item, so the current target is the only one selected:
  // OK without a change then keeps it.
  if (!addCandidateItems(comboBox, T7_Func_get_active_element())) {
    comboBox.addLink(newDiagram, nm(role::D_ComboBox_selected));
  }
  addButtons(form);
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
}

void T7_Func_setTarget() {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 chosen(nm(cls::D_Item));
  element.assign(T7_Func_get_active_element());
  if (element.isNull()) return;
  comboBox.assign(T7_Func_getComboBoxById("cb_navigate"));
  // Without a selected item the procedure ends here, before the element has been changed.
  if (!chosen.setFirstByRelation(comboBox, nm(role::D_ComboBox_selected))) return;
  const std::string choice = chosen.getAttrString(nm(attr::D_Item_value));
  // Everything the new target needs is looked up before the old one is let go, so that a choice
  // that cannot be carried out leaves the element as it was.
  const T7_Var_2 navigationType = navigationTypeOfElement(element);
  if (navigationType.isNull()) return;
  // The entry is told from the diagrams by its text alone. It must be tested before listedDiagram,
  // which would look for a diagram with that caption.
  if (choice == kNewDiagram) {
    releaseTarget(element);
    targetNewDiagram(element, navigationType);
    return;
  }
  const T7_Var_2 diagram = listedDiagram(navigationType, choice);
  if (diagram.isNull()) return;
  // Releasing comes before linking because releaseTarget drops the element's first target: run
  // afterwards, it could remove the link just made. Choosing the current target again therefore
  // removes its link and line and makes them anew.
  releaseTarget(element);
  targetDiagram(element, diagram);
}

}  // extern "C"
