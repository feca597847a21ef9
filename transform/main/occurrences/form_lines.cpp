/*
 * Keeps dialog widgets in step with the compartments they show: lines of a multi-line text box for
 * repeated compartments, and a label with an input field for each tagged value. Text boxes are
 * reached through links from a compartment's type or from its line, while the label and field
 * columns are found in their container by id. When the stereotype changes, the tagged values are
 * replaced in the model first and the container is then refilled from them. A missing container
 * skips only the dialog part.
 */
#include "occurrences/form_lines.h"

#include <string>

#include "elements/choice_items.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/form_filling.h"
#include "forms/row_builders.h"
#include "paths/kpath.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Ids of the two columns in a tag container. A label belongs to its field only by standing at the
// same place in the other column, so both are filled and emptied together.
const char* const kLabelColumn = "label_column";
const char* const kTagColumn = "tag_column";
// Leads from the compartment up to its element and down to a compartment whose type has a property
// row of the type "TagRow".
const char* const kTagsAmongElementCompartments = "element/compartment[compartType/propertyRow[@rowType=\"TagRow\"]]";
const char* const kTagsAmongSiblings =
    "parentCompartment/subCompartment[compartType/propertyRow[@rowType=\"TagRow\"]]";

T7_Var_2 firstPartner(const T7_Var_2& of, const toolmm::Name& partnerRole, const toolmm::Name& partnerClass) {
  T7_Var_2 partner(nm(partnerClass));
  partner.setFirstByRelation(of, nm(partnerRole));
  return partner;
}

void addTagField(T7_Var_2& column, T7_Var_2& tag) {
  T7_Var_2 field(nm(cls::D_InputField));
  field.addObj(nm(cls::D_InputField));
  field.setAttrString(nm(attr::D_Component_id), "TagInputField");
  // The way back from the dialog: the named procedure runs when the field loses focus.
  T7_Func_add_d_eventHandler(T7_Var_2(field), "FocusLost", "update_presentation_from_d_component");
  column.addLink(field, nm(role::D_Container_component));
  // Ties the field to this one tag, so that either can be found from the other.
  tag.addLink(field, nm(role::Compartment_component));
  field.setAttrString(nm(attr::D_TextBox_text), tag.getAttrString(nm(attr::Compartment_value)));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_d_textLine_corresponding_to_compartment(T7_Var_2 compartment) {
  const T7_Var_2 propertyRow = firstPartner(T7_Func_get_compartment_compartType(compartment),
                                            role::CompartType_propertyRow, cls::PropertyRow);
  // The box is reached through the compartment's type, not the compartment itself, so repeated
  // compartments of one type add their lines to the same box.
  T7_Var_2 row = firstPartner(propertyRow, role::PropertyRow_component, cls::D_Component);
  if (!row.isNull()) T7_Func_add_multiLineTextBox_value_from_compartment(T7_Var_2(row), T7_Var_2(compartment));
  return row;
}

T7_Var_2 T7_Func_remove_d_textLine_corresponding_to_compartment(T7_Var_2 compartment) {
  T7_Var_2 line = firstPartner(compartment, role::Compartment_textLine, cls::D_TextLine);
  T7_Var_2 box(nm(cls::D_MultiLineTextBox));
  // Held by itself, not through the line about to go.
  box.assign(firstPartner(line, role::D_TextLine_multiLineTextBox, cls::D_MultiLineTextBox));
  // A null box means that no line shows the compartment; nothing is deleted then and null is
  // returned.
  if (!box.isNull()) T7_Func_delete_textLine(line);
  return box;
}

// Takes the first line anew each time, as a deleted line drops out of the list, and stops when
// none is left. The refresh comes once, after the last deletion.
void T7_Func_remove_all_textLines_from_multiLineTextBox(T7_Var_2 box) {
  T7_Var_2 line(nm(cls::D_TextLine));
  while (line.setFirstByRelation(box, nm(role::D_MultiLineTextBox_textLine))) T7_Func_delete_textLine(line);
  T7_Func_d_cmd(box, "Refresh");
}

void T7_Func_delete_textLine(T7_Var_2 line) { line.deleteObj(); }

void T7_Func_update_tags(T7_Var_2 stereotypeCompartment) {
  const T7_Var_2 stereotype = firstPartner(stereotypeCompartment, role::Compartment_selectedItem, cls::ChoiceItem);
  T7_Var_2 tagsCompartment = T7_Func_get_tagged_values_compartment(T7_Var_2(stereotypeCompartment));
  // Without a compartment for tagged values the choice of stereotype has nothing to change here.
  if (tagsCompartment.isNull()) return;
  T7_Var_2 container(nm(cls::D_Component));
  container.assign(firstPartner(tagsCompartment, role::Compartment_component, cls::D_Component));
  // The model comes first, because the fields are built from the subcompartments that these two
  // calls replace.
  T7_Func_delete_tagged_values(T7_Var_2(tagsCompartment));
  T7_Func_add_tagged_values(T7_Var_2(tagsCompartment), T7_Var_2(stereotype));
  if (container.isNull()) return;
  // The old labels and fields must go before the refill, which only appends and would otherwise
  // leave them above the new ones.
  T7_Func_delete_tag_container_components(T7_Var_2(container));
  T7_Func_add_tagged_values_from_compartment(T7_Var_2(container), tagsCompartment);
  T7_Func_d_cmd(container, "Refresh");
}

T7_Var_2 T7_Func_get_tagged_values_compartment(T7_Var_2 stereotypeCompartment) {
  // The element's own compartments are searched first; only when that finds nothing are the
  // siblings under the same parent compartment tried, as for a nested stereotype.
  T7_Var_2 found = T7_Func_eval_path_exp(T7_Var_2(stereotypeCompartment), kTagsAmongElementCompartments);
  if (found.isNull()) found.assign(T7_Func_eval_path_exp(T7_Var_2(stereotypeCompartment), kTagsAmongSiblings));
  return found;
}

void T7_Func_add_tagged_values_from_compartment(T7_Var_2 container, T7_Var_2 tagsCompartment) {
  T7_Var_2 labelColumn = T7_Func_get_component_from_container_by_id(T7_Var_2(container), kLabelColumn);
  T7_Var_2 tagColumn = T7_Func_get_component_from_container_by_id(T7_Var_2(container), kTagColumn);
  T7_Var_2 tag(nm(cls::Compartment));
  // Linked before the test for tags, so even an empty compartment leads to its container and a
  // later refill can find it.
  tagsCompartment.addLink(container, nm(role::Compartment_component));
  if (!tag.setFirstByRelation(tagsCompartment, nm(role::Compartment_subCompartment))) return;
  do {
    const T7_Var_2 tagType = T7_Func_get_compartment_compartType(T7_Var_2(tag));
    // Each round adds one label and one field, so three tags give three of each, side by side in
    // the order of the subcompartments.
    T7_Func_add_label(T7_Var_2(labelColumn), tagType.getAttrString(nm(attr::CompartType_caption)));
    addTagField(tagColumn, tag);
  } while (tag.next());
}

// Empties the two columns but leaves them in place, since the refill looks them up by id.
void T7_Func_delete_tag_container_components(T7_Var_2 container) {
  T7_Func_delete_container_components(T7_Func_get_component_from_container_by_id(T7_Var_2(container), kLabelColumn));
  T7_Func_delete_container_components(T7_Func_get_component_from_container_by_id(T7_Var_2(container), kTagColumn));
}

}  // extern "C"
