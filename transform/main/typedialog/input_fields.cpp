/*
 * Copies the value of the control that raised the current event into the type selected in the
 * tree. For text fields and check boxes alike the control's id serves as the attribute name; the
 * id-and-caption handler instead writes two fixed attributes. The general text handler passes its
 * text through valueToStore, which may refuse it, and then sets the field back to the stored
 * value. The text handlers delete the event last, because the control is reached through it.
 */
#include "typedialog/input_fields.h"

#include <optional>
#include <string>

#include "editors/decimal_number.h"
#include "elements/log_and_events.h"
#include "elements/multiplicity_limit.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "t7/message_natives.h"
#include "t7/natives.h"
#include "typedialog/dialog_context.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A multiplicity field is read as a number where elements are drawn, so it takes nothing else;
// none after the message. Every other field keeps its text as typed.
std::optional<std::string> valueToStore(const std::string& attribute, const std::string& text) {
  const char* multiplicity = multiplicityFieldCaption(attribute);
  // An attribute that is no multiplicity has no caption here, and its text is stored unchanged. An
  // empty text is too, so a multiplicity can be cleared.
  if (multiplicity == nullptr || text.empty()) return text;
  const auto number = reportedDecimalNumber(multiplicity, text, kMultiplicityRange);
  if (!number) return std::nullopt;
  // The parsed number is stored, not the typed text: the number 7 becomes "7" however it was
  // typed.
  return std::to_string(*number);
}

}  // namespace

extern "C" {

void T7_Func_update_from_inputField() {
  auto trace = TracedProcedure::procedure("update_from_inputField");
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  trace.step(1, "take the selected node's type");
  if (!selectedNodeType(T7_Func_get_tree(), type)) {
    T7_Func_showMsg("Error in update_from_inputField");
    return;
  }
  trace.step(2, "write the field into it");
  // The callee reads the event's source and deletes the event, so this handler must not delete it
  // beforehand.
  T7_Func_get_from_inputField(T7_Var_2(type));
}

void T7_Func_get_from_inputField(T7_Var_2 elem_type) {
  auto trace = TracedProcedure::procedure("get_from_inputField", {{"elem_type", elem_type}});
  T7_Var_2 source;
  trace.step(1, "take the event's source");
  if (!currentEventSource(source)) {
    T7_Func_showMsg("Error in update_inputField");
    return;
  }
  trace.step(2, "read the field's id and text");
  const std::string attribute = source.getAttrByObjType(nm(attr::D_Component_id));
  const auto value = valueToStore(attribute, source.getAttrByObjType(nm(attr::D_TextBox_text)));
  trace.step(3, "set the attribute of that name");
  if (value) {
    elem_type.setAttr(attribute, *value);
  } else {
    // Nothing was stored, so the field gets back the type's present value and dialog and type
    // agree again.
    showFieldText(source, elem_type.getAttrByObjType(attribute));
  }
  trace.step(4, "delete the event");
  T7_Func_delete_event();
}

void T7_Func_update_id_and_caption() {
  auto trace = TracedProcedure::procedure("update_id_and_caption");
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 source;
  trace.step(1, "take the selected node's type and the event's source");
  if (!selectedNodeType(T7_Func_get_tree(), type) || !currentEventSource(source)) {
    T7_Func_showMsg("Error in update_id_and_caption");
    return;
  }
  const std::string name = source.getAttrByObjType(nm(attr::D_TextBox_text));
  trace.step(2, "set the type's id and caption to \"" + name + "\"");
  // One text goes into both attributes, an empty one as well, and no number check applies.
  type.setAttr(nm(attr::ElemType_id), name);
  type.setAttr(nm(attr::ElemType_caption), name);
  trace.step(3, "delete the event");
  T7_Func_delete_event();
}

void T7_Func_update_propertyRow() {
  auto trace = TracedProcedure::procedure("update_propertyRow");
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 row(nm(cls::PropertyRow));
  T7_Var_2 checkBox(nm(cls::D_CheckBox));
  trace.step(1, "take the selected node's type");
  if (!tree.setFirstToRoot(nm(cls::D_Tree)) || !selectedNodeType(tree, type)) {
    T7_Func_showMsg("Error in update_propertyRow");
    return;
  }
  trace.step(2, "take its property row");
  // A type without a property row is no error, so the handler ends without a message.
  if (!row.setFirstByRelation(type, nm(role::CompartType_propertyRow))) return;
  trace.step(3, "take the event's check box");
  // The source must really be a check box, since its checked state is read below.
  if (!currentEventSource(checkBox) || !checkBox.isTypeOf(nm(cls::D_CheckBox))) {
    T7_Func_showMsg("Error in update_propertyRow");
    return;
  }
  trace.step(4, "read the box's id and state");
  trace.step(5, "set the row's attribute of that name");
  row.setAttr(checkBox.getAttrString(nm(attr::D_Component_id)),
              T7_Func_BoolToStr(checkBox.getAttrBool(nm(attr::D_CheckBox_checked))));
}

}  // extern "C"
