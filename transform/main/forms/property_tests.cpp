#include "forms/property_tests.h"

#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "forms/form_filling.h"
#include "forms/handled_event.h"
#include "forms/property_form.h"
#include "forms/text_lines.h"
#include "paths/kpath.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kDefaultButtonForm = "source/defaultButtonForm";
const char* const kCancelButtonForm = "source/cancelButtonForm";
const char* const kRowField = "source/container/container/component:D#InputField";
const char* const kRowCurrentLine = "source/container/container/component:D#MultiLineTextBox/current";

void showAndDelete(const T7_Var_2& form) {
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

void showFormOf(const T7_Var_2& instance, const T7_Var_2& type) {
  const T7_Var_2 form = T7_Func_type__generate_property_diagram(T7_Var_2(type));
  T7_Func_populate_d_form_from_presentationElement(T7_Var_2(form), T7_Var_2(instance));
  showAndDelete(form);
}

// The form of the clicked button closes when it shows something; the element of an element's
// form runs its type's procElementEntered first when asked.
void closeForm(const char* formPath, bool elementEntered) {
  T7_Var_2 event = handledDialogEvent();
  const T7_Var_2 form = alongEventPath(event, formPath);
  T7_Var_2 shown(nm(cls::PresentationElement));
  if (!form.isNull() && shown.setFirstByRelation(form, nm(role::D_Form_presentationElement))) {
    if (elementEntered) T7_Func_call_element_proc_thru_type(T7_Var_2(shown), nm(attr::ElemType_procElementEntered));
    T7_Func_d_cmd(T7_Var_2(form), "Close");
  }
  deleteHandledEvent(event);
}

// The compartment of the current line, made for it when it has none.
T7_Var_2 compartmentOfCurrentLine(const T7_Var_2& event) {
  T7_Var_2 compartment = T7_Func_eval_path_exp(alongEventPath(event, kRowCurrentLine), "compartment");
  if (!compartment.isNull()) return compartment;
  T7_Var_2 line = alongEventPath(event, kRowCurrentLine);
  if (line.isNull()) return compartment;
  compartment.assign(T7_Func_create_compartment_corresponding_to_d_textLine(T7_Var_2(line)));
  const T7_Var_2 box = T7_Func_eval_path_exp(T7_Var_2(line), "multiLineTextBox");
  if (!box.isNull()) {
    const T7_Var_2 root = T7_Func_eval_path_exp(T7_Var_2(box), "generatorRoot");
    if (!root.isNull()) T7_Func_reorder_presentation_instance_children(T7_Var_2(root));
    line.setAttrBool(nm(attr::D_TextLine_edited), true);
  }
  return compartment;
}

// A pop-up item is picked by the user, who is owed an answer; the form a new element opens by
// itself is left out quietly.
void sayNothingToShow(const T7_Var_2& element) {
  T7_Var_2 pick(nm(cls::PopUpElemSelectEvent));
  if (!pick.setFirstToRoot(nm(cls::PopUpElemSelectEvent))) return;
  const T7_Var_2 elemType = T7_Func_get_elemType(T7_Var_2(element));
  if (elemType.isNull()) return;
  T7_Func_showMsg("The element type \"" + elemType.getAttrString(nm(attr::ElemType_caption)) +
                  "\" has no properties to show.");
}

}  // namespace

extern "C" {

void T7_Func_properties_test(T7_Var_2 element) {
  if (!T7_Func_has_not_empty_property_diagram(T7_Var_2(element))) return sayNothingToShow(element);
  showFormOf(element, T7_Func_get_elemType(T7_Var_2(element)));
}

void T7_Func_ok_properties_test() { closeForm(kDefaultButtonForm, true); }

void T7_Func_cancel_properties_test() { closeForm(kCancelButtonForm, false); }

void T7_Func_show_subproperties() {
  T7_Var_2 event = handledDialogEvent();
  if (!event.isNull()) {
    T7_Var_2 compartment = T7_Func_eval_path_exp(alongEventPath(event, kRowField), "compartment");
    if (compartment.isNull()) compartment.assign(compartmentOfCurrentLine(event));
    // A line that made no compartment (a box without its owner) has no form to open.
    if (!compartment.isNull() && T7_Func_has_not_empty_property_diagram(T7_Var_2(compartment))) {
      showFormOf(compartment, T7_Func_get_compartment_compartType(T7_Var_2(compartment)));
    }
  }
  deleteHandledEvent(event);
}

void T7_Func_ok_subproperties_test() { closeForm(kDefaultButtonForm, false); }

void T7_Func_cancel_subproperties_test() { closeForm(kCancelButtonForm, false); }

}  // extern "C"
