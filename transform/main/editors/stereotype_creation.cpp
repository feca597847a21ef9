/*
 * Handles OK of the stereotype dialog in two stages: it reads and checks the typed name and tagged
 * values, then either renames or creates. On a box whose element type id is "stereotypeBox" only
 * attributes of the linked stereotype and style change. On another box findCreationPlace gathers
 * the needed types and style into a CreationPlace, and createStereotype makes the stereotype, its
 * style, a box and a line from them. Both paths end by making the shown box active, issuing the
 * style dialog command and closing the form; a refusal returns before that, so the form stays
 * open.
 */
#include "editors/stereotype_creation.h"

#include <optional>
#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/edge_rules.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The look of the base box that a new stereotype's style starts from, in this order; every
// value but the picture's file name is a number.
const char* const kCopiedLook[] = {"shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength",
                                   "bkgColor",  "lineColor",  "picture",   "picWidth",   "picHeight",
                                   "picPos",    "picStyle",   "width",     "height"};

struct Typed {
  std::string name;
  std::string taggedValues;
};

void refuse() { T7_Func_showMsg("Error in new_StereoType"); }

// The name field is the second component of the form's first, the row.
std::optional<std::string> typedName(const T7_Var_2& form) {
  T7_Var_2 row(nm(cls::D_Component));
  T7_Var_2 field(nm(cls::D_Component));
  // next() moves from the row's first component to its second, so the order in which the dialog
  // adds row, label and field must hold. A missing piece gives nullopt, which typedInDialog turns
  // into the error message.
  if (!row.setFirstByRelation(form, nm(role::D_Container_component)) ||
      !field.setFirstByRelation(row, nm(role::D_Container_component)) || !field.next()) {
    return std::nullopt;
  }
  return field.getAttrByObjType(nm(attr::D_TextBox_text));
}

// The first cells of the rows not deleted, joined by commas; a row without cell ends them. A
// value holding a comma would come back as two, so it is refused with a message.
std::optional<std::string> typedTaggedValues(const T7_Var_2& table) {
  T7_Var_2 row(nm(cls::D_VTableRow));
  T7_Var_2 cell(nm(cls::D_VTableCell));
  std::string joined;
  // A table without rows gives an empty text, which is a valid result and not a refusal.
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return joined;
  do {
    // In a do-while loop, continue still evaluates row.next(), so a deleted row is passed over
    // without looping on it. Rows "a", "b" (deleted) and "c" give "a,c".
    if (row.getAttrBool(nm(attr::D_VTableRow_deleted))) continue;
    if (!cell.setFirstByRelation(row, nm(role::D_VTableRow_vTableCell))) break;
    const std::string value = cell.getAttrString(nm(attr::D_VTableCell_value));
    if (value.find(',') != std::string::npos) {
      T7_Func_showMsg("A tagged value may not hold a comma: \"" + value + "\".");
      return std::nullopt;
    }
    if (!joined.empty()) joined += ",";
    joined += value;
  } while (row.next());
  return joined;
}

std::optional<Typed> typedInDialog(const T7_Var_2& form) {
  const auto name = typedName(form);
  const T7_Var_2 table = T7_Func_get_component_from_container_by_id(T7_Var_2(form), "VTable");
  if (!name || table.isNull()) {
    refuse();
    return std::nullopt;
  }
  if (name->empty()) {
    T7_Func_showMsg("A stereotype needs a name.");
    return std::nullopt;
  }
  const auto taggedValues = typedTaggedValues(table);
  if (!taggedValues) return std::nullopt;
  return Typed{*name, *taggedValues};
}

// Used for both creating and renaming. The stereotype and its style carry the same id and caption,
// so a rename has to change the two together.
void nameStereotype(T7_Var_2& stereotype, T7_Var_2& style, const Typed& typed) {
  stereotype.setAttrString(nm(attr::ElemType_id), typed.name);
  stereotype.setAttrString(nm(attr::ElemType_caption), typed.name);
  stereotype.setAttrString(nm(attr::ElemType_taged_values), typed.taggedValues);
  style.setAttrString(nm(attr::ElemStyle_id), typed.name);
  style.setAttrString(nm(attr::ElemStyle_caption), typed.name);
}

// What a creation needs of the tool definition, all found before anything is made.
struct CreationPlace {
  T7_Var_2 baseType{nm(cls::NodeType)};
  T7_Var_2 diagramType{nm(cls::GraphDiagramType)};
  T7_Var_2 baseStyle{nm(cls::NodeStyle)};
  T7_Var_2 boxType{nm(cls::ElemType)};
  T7_Var_2 lineType{nm(cls::ElemType)};
};

bool findCreationPlace(const T7_Var_2& baseBox, CreationPlace& place) {
  if (!place.baseType.setFirstByRelation(baseBox, nm(role::Element_target_type)) ||
      !place.diagramType.setFirstByRelation(place.baseType, nm(role::ElemType_graphDiagramType)) ||
      !place.baseStyle.setFirstByRelation(baseBox, nm(role::Element_elemStyle))) {
    return false;
  }
  // These two types are found by fixed id, not through the base box; without either one the
  // creation is refused before an object exists.
  place.boxType.assign(T7_Func_get_ElemType_by_id("stereotypeBox"));
  place.lineType.assign(T7_Func_get_ElemType_by_id("stereotypeLine"));
  return !place.boxType.isNull() && !place.lineType.isNull();
}

T7_Var_2 newStereotype(CreationPlace& place, const std::string& taggedValues) {
  T7_Var_2 stereotype(nm(cls::NodeType));
  stereotype.addObj(nm(cls::NodeType));
  stereotype.setAttrString(nm(attr::ElemType_taged_values), taggedValues);
  stereotype.setAttrBool(nm(attr::ElemType_isStereotypable), true);
  // This flag follows the base type, while isStereotypable is set whatever the base type says.
  stereotype.setAttrBool(nm(attr::ElemType_openPropertiesOnElementCreate),
                         place.baseType.getAttrBool(nm(attr::ElemType_openPropertiesOnElementCreate)));
  place.baseType.addLink(stereotype, nm(role::ElemType_stereoType));
  stereotype.addLink(place.diagramType, nm(role::ElemType_graphDiagramType));
  return stereotype;
}

T7_Var_2 newStereotypeStyle(const CreationPlace& place, T7_Var_2& stereotype) {
  T7_Var_2 style(nm(cls::NodeStyle));
  style.addObj(nm(cls::NodeStyle));
  for (const char* attribute : kCopiedLook) {
    // The picture is copied as text and the rest as integers; another text attribute added to
    // kCopiedLook would need a place in this branch.
    if (attribute == nm(attr::NodeStyle_picture)) {
      style.setAttrString(attribute, place.baseStyle.getAttrString(attribute));
    } else {
      style.setAttrInt(attribute, place.baseStyle.getAttrInt(attribute));
    }
  }
  style.addLink(stereotype, nm(role::ElemStyle_elemType));
  return style;
}

T7_Var_2 newStereotypeBox(const T7_Var_2& diagram, const CreationPlace& place, const T7_Var_2& stereotype,
                          const T7_Var_2& style) {
  // The box hangs on two types: its target type is the new stereotype, its element type is the
  // shared stereotypeBox type. The id of the latter is what makes a later OK on this box rename
  // instead of create.
  T7_Var_2 box(nm(cls::Node));
  box.addObj(nm(cls::Node));
  box.addLink(diagram, nm(role::Element_graphDiagram));
  box.addLink(stereotype, nm(role::Element_target_type));
  box.addLink(place.boxType, nm(role::Element_elemType));
  box.addLink(style, nm(role::Element_elemStyle));
  return box;
}

// Returns the new stereotype box.
T7_Var_2 createStereotype(const T7_Var_2& diagram, const T7_Var_2& baseBox, CreationPlace& place, const Typed& typed) {
  T7_Var_2 stereotype = newStereotype(place, typed.taggedValues);
  T7_Var_2 style = newStereotypeStyle(place, stereotype);
  nameStereotype(stereotype, style, typed);
  // The style gets a second link here, to the stereotypeBox type, beside the one to the
  // stereotype.
  place.boxType.addLink(style, nm(role::ElemType_elemStyle));
  T7_Func_afterConfigCmd(T7_Var_2(diagram));
  const T7_Var_2 box = newStereotypeBox(diagram, place, stereotype, style);
  T7_Func_okCmd(T7_Var_2(box));
  // The box must exist before the line, which takes it as its second end after the base box.
  const T7_Var_2 line = T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(place.lineType), T7_Var_2(baseBox), T7_Var_2(box));
  T7_Func_okCmd(T7_Var_2(line));
  return box;
}

}  // namespace

extern "C" {

void T7_Func_new_StereoType() {
  const T7_Var_2 diagram = T7_Func_get_current_diagram();
  const T7_Var_2 element = T7_Func_get_active_element();
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 elemType(nm(cls::ElemType));
  const auto typed = typedInDialog(form);
  // Input is checked before the model is touched, and typedInDialog has shown its own message, so
  // there is nothing to report here.
  if (!typed) return;
  // refuse() returns void, so returning its call shows the message and leaves in one statement.
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return refuse();
  T7_Var_2 shown(nm(cls::Element));
  if (elemType.getAttrString(nm(attr::ElemType_id)) == "stereotypeBox") {
    T7_Var_2 stereotype(nm(cls::NodeType));
    T7_Var_2 style(nm(cls::NodeStyle));
    if (!stereotype.setFirstByRelation(element, nm(role::Element_target_type)) ||
        !style.setFirstByRelation(element, nm(role::Element_elemStyle))) {
      return refuse();
    }
    nameStereotype(stereotype, style, *typed);
    T7_Func_okCmd(T7_Var_2(element));
    shown.assign(element);
  } else {
    CreationPlace place;
    if (!findCreationPlace(element, place)) return refuse();
    shown.assign(createStereotype(diagram, element, place, *typed));
  }
  T7_Func_activeElementCmd(T7_Var_2(shown));
  T7_Func_styleDialogCmd(T7_Var_2(shown));
  T7_Func_d_cmd(T7_Var_2(form), "Close");
}

}  // extern "C"
