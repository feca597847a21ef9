// OK of the Line Properties dialog: the dialog is read whole, the tool definition checked, and
// only then is the line type made or changed.
#include <optional>
#include <string>
#include <vector>

#include "domain/domain_support.h"
#include "domain/line_properties.h"
#include "domain/line_properties_rows.h"
#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

using Cells = std::vector<std::string>;
// A table row's cells; none for a row the user deleted.
using TableRow = std::optional<Cells>;

// Copies of the dialog's texts, so the later steps need no form objects. A row's index in either
// table is its place there, deleted rows included.
struct LineDialog {
  std::vector<std::string> fields;
  std::vector<TableRow> compartments;
  std::vector<TableRow> popUpItems;
};

// The partner at the place (counted from 0) in the object's link order; null past the end.
T7_Var_2 nthPartner(const T7_Var_2& object, const toolmm::Name& partnerClass, const toolmm::Name& role, size_t place) {
  T7_Var_2 partner(nm(partnerClass));
  bool found = partner.setFirstByRelation(object, nm(role));
  // Place 0 takes no step and gives the first partner; found ends the loop once next has run out,
  // so an exhausted walk is not stepped again.
  for (size_t step = 0; found && step < place; ++step) found = partner.next();
  return partner;
}

size_t partnerCount(const T7_Var_2& object, const toolmm::Name& role) {
  size_t count = 0;
  T7_Var_2 partner;
  for (bool more = partner.setFirstByRelation(object, nm(role)); more; more = partner.next()) ++count;
  return count;
}

// The direct components of the class, each as its place among the container's components.
std::vector<size_t> componentsOf(const T7_Var_2& container, const toolmm::Name& componentClass) {
  std::vector<size_t> places;
  T7_Var_2 component(nm(cls::D_Component));
  size_t place = 0;
  // The place grows with each component, whatever its class: a row that holds a label and then an
  // input field gives {1} for D_InputField, which componentAt or nthPartner can follow over the
  // same role.
  for (bool more = component.setFirstByRelation(container, nm(role::D_Container_component)); more;
       more = component.next(), ++place) {
    if (component.isTypeOf(nm(componentClass))) places.push_back(place);
  }
  return places;
}

T7_Var_2 componentAt(const T7_Var_2& container, size_t place) {
  return nthPartner(container, cls::D_Component, role::D_Container_component, place);
}

std::optional<std::string> fieldText(const T7_Var_2& row) {
  const std::vector<size_t> inputs = componentsOf(row, cls::D_InputField);
  if (inputs.empty()) return std::nullopt;
  return nthPartner(row, cls::D_InputField, role::D_Container_component, inputs.front())
      .getAttrString(nm(attr::D_TextBox_text));
}

// Each row kept needs its first cells, as many as the table's items are made of.
std::optional<std::vector<TableRow>> tableRows(const T7_Var_2& table, size_t cellsNeeded) {
  std::vector<TableRow> rows;
  T7_Var_2 row(nm(cls::D_VTableRow));
  T7_Var_2 cell(nm(cls::D_VTableCell));
  // A table without rows is a valid, empty list; nullopt is kept for a row that lacks cells.
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return rows;
  do {
    if (row.getAttrBool(nm(attr::D_VTableRow_deleted))) {
      // The empty entry holds the deleted row's place, so the rows after it keep their index. In a
      // do-while, continue goes to the row.next() test, so the walk still moves on.
      rows.emplace_back();
      continue;
    }
    Cells cells;
    for (bool more = cell.setFirstByRelation(row, nm(role::D_VTableRow_vTableCell)); more && cells.size() < cellsNeeded;
         more = cell.next()) {
      cells.push_back(cell.getAttrString(nm(attr::D_VTableCell_value)));
    }
    if (cells.size() < cellsNeeded) return std::nullopt;
    rows.emplace_back(std::move(cells));
  } while (row.next());
  return rows;
}

std::optional<LineDialog> readDialog() {
  const T7_Var_2 form = openForm();
  if (form.isNull()) return std::nullopt;
  const std::vector<size_t> rows = componentsOf(form, cls::D_Row);
  const std::vector<size_t> tables = componentsOf(form, cls::D_VTable);
  // Extra rows or tables do no harm: the first ones in the form's order are taken as the fields,
  // the compartments and the pop-up menu, the order in which the dialog was built.
  if (rows.size() < kLineFieldCount || tables.size() < 2) return std::nullopt;
  LineDialog dialog;
  for (int index = 0; index < kLineFieldCount; ++index) {
    const auto text = fieldText(componentAt(form, rows[index]));
    if (!text) return std::nullopt;
    dialog.fields.push_back(*text);
  }
  auto compartments = tableRows(componentAt(form, tables[0]), 1);
  auto popUpItems = tableRows(componentAt(form, tables[1]), 2);
  if (!compartments || !popUpItems) return std::nullopt;
  dialog.compartments = std::move(*compartments);
  dialog.popUpItems = std::move(*popUpItems);
  return dialog;
}

// What the line stands for in the tool definition; a type not yet made has no objects.
struct LineDefinition {
  T7_Var_2 line{nm(cls::Edge)};
  T7_Var_2 diagramType{nm(cls::GraphDiagramType)};
  // Type and style are found together or made together by makeType; lineStyle and lineKind are
  // filled only for a line without a type, as makeType alone uses them.
  T7_Var_2 type{nm(cls::EdgeType)};
  T7_Var_2 style{nm(cls::EdgeStyle)};
  T7_Var_2 lineStyle{nm(cls::ElemStyle)};
  T7_Var_2 lineKind{nm(cls::ElemType)};
  // The three counts are taken before any write and not updated, which lets writeCompartment tell
  // the line's former compartments from new rows.
  size_t compartments = 0;
  size_t compartTypes = 0;
  size_t compartStyles = 0;
};

// A compartment row pairs with the line's compartment at its place, which needs the type's
// compartment type and the style's compartment style at the same place.
bool rowsPair(const LineDefinition& definition, const std::vector<TableRow>& rows) {
  // Rows past the line's compartments are not tested, since their objects are all made new. With 3
  // compartments but 2 compartment types, a kept row at index 2 fails, while a deleted one passes
  // because it is not written. For a line without a type the other two counts are 0, so a kept row
  // on a present compartment fails.
  for (size_t index = 0; index < rows.size() && index < definition.compartments; ++index) {
    if (rows[index] && (index >= definition.compartTypes || index >= definition.compartStyles)) return false;
  }
  return true;
}

std::optional<LineDefinition> lineDefinition(const LineDialog& dialog) {
  LineDefinition definition;
  definition.line.assign(T7_Func_get_active_element());
  if (definition.line.isNull()) return std::nullopt;
  definition.diagramType.assign(diagramTypeOfLine(definition.line));
  if (definition.diagramType.isNull()) return std::nullopt;
  // A line with a type must also have that type's style, since both are written to; a line without
  // one must have the style and element type that makeType links anew.
  if (definition.type.setFirstByRelation(definition.line, nm(role::Element_target_type))) {
    if (!definition.style.setFirstByRelation(definition.type, nm(role::ElemType_elemStyle))) return std::nullopt;
    definition.compartTypes = partnerCount(definition.type, role::ElemType_compartType);
    definition.compartStyles = partnerCount(definition.style, role::ElemStyle_compartStyle);
  } else if (!definition.lineStyle.setFirstByRelation(definition.line, nm(role::Element_elemStyle)) ||
             !definition.lineKind.setFirstByRelation(definition.line, nm(role::Element_elemType))) {
    return std::nullopt;
  }
  definition.compartments = partnerCount(definition.line, role::Element_compartment);
  if (!rowsPair(definition, dialog.compartments)) return std::nullopt;
  return definition;
}

void makeType(LineDefinition& definition) {
  definition.type.addObj(nm(cls::EdgeType));
  definition.line.addLink(definition.type, nm(role::Element_target_type));
  definition.diagramType.addLink(definition.type, nm(role::GraphDiagramType_elemType));
  definition.style.addObj(nm(cls::EdgeStyle));
  definition.type.addLink(definition.style, nm(role::ElemType_elemStyle));
  // The former style is unlinked first, so that the new one replaces it on the line instead of
  // standing beside it; the style object itself is not deleted.
  definition.line.deleteLink(definition.lineStyle, nm(role::Element_elemStyle));
  definition.line.addLink(definition.style, nm(role::Element_elemStyle));
  definition.lineKind.addLink(definition.style, nm(role::ElemType_elemStyle));
}

// Rows 2 and 4 show the same procedure: row 4 wins only when the user changed it.
void writeFields(LineDefinition& definition, const std::vector<std::string>& fields) {
  // Read before the loop, which may write this attribute through row 2. If p was shown and the
  // user typed q in row 2 only, row 4 still says p and is skipped, so q stays; read later, the
  // value would be q and row 4 would write p back.
  const std::string shownProcedure = definition.type.getAttrString(nm(attr::ElemType_procCreateElementDomain));
  for (int index = 0; index < kLineFieldCount; ++index) {
    if (index == kUpdateProcedureRow && fields[index] == shownProcedure) continue;
    definition.type.setAttrString(kLineFields[index].attribute, fields[index]);
  }
  definition.type.setAttrString(nm(attr::ElemType_caption), fields[0]);
  definition.style.setAttrString(nm(attr::ElemStyle_id), fields[0]);
  definition.style.setAttrString(nm(attr::ElemStyle_caption), fields[0]);
}

void nameCompartment(T7_Var_2& compartment, T7_Var_2& compartType, T7_Var_2& compartStyle, const std::string& name) {
  compartment.setAttrString(nm(attr::Compartment_input), name);
  compartStyle.setAttrString(nm(attr::CompartStyle_id), name);
  compartStyle.setAttrString(nm(attr::CompartStyle_caption), name);
  compartType.setAttrString(nm(attr::CompartType_id), name);
  compartType.setAttrString(nm(attr::CompartType_caption), name);
  if (compartment.isLinked(compartType, nm(role::Compartment_compartType))) return;
  T7_Var_2 former(nm(cls::CompartType));
  // Each turn searches from the start because the link just found is deleted; the loop ends when
  // no former type is left.
  while (former.setFirstByRelation(compartment, nm(role::Compartment_compartType))) {
    compartment.deleteLink(former, nm(role::Compartment_compartType));
  }
  compartment.addLink(compartType, nm(role::Compartment_compartType));
}

void writeCompartment(LineDefinition& definition, size_t index, const std::string& name) {
  if (index < definition.compartments) {
    T7_Var_2 compartment = nthPartner(definition.line, cls::Compartment, role::Element_compartment, index);
    T7_Var_2 compartType = nthPartner(definition.type, cls::CompartType, role::ElemType_compartType, index);
    T7_Var_2 compartStyle = nthPartner(definition.style, cls::CompartStyle, role::ElemStyle_compartStyle, index);
    nameCompartment(compartment, compartType, compartStyle, name);
    return;
  }
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 compartStyle(nm(cls::CompartStyle));
  compartment.addObj(nm(cls::Compartment));
  compartment.addLink(definition.line, nm(role::Compartment_element));
  compartStyle.addObj(nm(cls::CompartStyle));
  compartStyle.addLink(definition.style, nm(role::CompartStyle_elemStyle));
  compartType.addObj(nm(cls::CompartType));
  compartType.addLink(definition.type, nm(role::CompartType_elemType));
  // The number follows the row's index with deleted rows counted: a new row at index 3 gets 4 even
  // if the row at index 2 was deleted.
  compartType.setAttrInt(nm(attr::CompartType_nr), static_cast<int32_t>(index + 1));
  nameCompartment(compartment, compartType, compartStyle, name);
}

// The menu is made anew from the rows kept, numbered in their order.
void writePopUp(LineDefinition& definition, const std::vector<TableRow>& rows) {
  // One variable serves twice: the loop deletes the diagrams it finds until the type has none,
  // then the variable takes the new one.
  T7_Var_2 menu(nm(cls::PopUpDiagram));
  while (menu.setFirstByRelation(definition.type, nm(role::ElemType_popUpDiagram))) menu.deleteObj();
  int32_t number = 0;
  for (const TableRow& row : rows) {
    if (!row) continue;
    // The diagram is made with the first kept row, so a type whose rows are all deleted ends
    // without a menu. Rows A, deleted, C give A the number 1 and C the number 2.
    if (++number == 1) {
      menu.addObj(nm(cls::PopUpDiagram));
      menu.addLink(definition.type, nm(role::PopUpDiagram_elemType));
    }
    T7_Var_2 item(nm(cls::PopUpElement));
    item.addObj(nm(cls::PopUpElement));
    item.setAttrString(nm(attr::PopUpElement_id), (*row)[0]);
    item.setAttrString(nm(attr::PopUpElement_caption), (*row)[0]);
    item.setAttrBool(nm(attr::PopUpElement_visibility), true);
    item.setAttrInt(nm(attr::PopUpElement_nr), number);
    item.setAttrString(nm(attr::PopUpElement_procedure_name), (*row)[1]);
    menu.addLink(item, nm(role::PopUpDiagram_popUpElement));
  }
}

void queueRefresh(const LineDefinition& definition) {
  T7_Func_d_cmd(openForm(), "Close");
  T7_Func_afterConfigCmd(T7_Func_get_element_graphDiagram(T7_Var_2(definition.line)));
  T7_Func_okCmd(T7_Var_2(definition.line));
  T7_Func_defaultStyleCmd(T7_Var_2(definition.line));
  T7_Func_styleDialogCmd(T7_Var_2(definition.line));
}

}  // namespace

extern "C" {

void T7_Func_newLine_ok_BoxProperies() {
  // The definition is looked up only for a dialog that was read, so the one test below covers both
  // failures and the dialog may be used after it.
  const auto dialog = readDialog();
  auto definition = dialog ? lineDefinition(*dialog) : std::nullopt;
  if (!definition) {
    T7_Func_showMsg("Error in update_copmartments_from_propertyBoxDiagram");
    return;
  }
  // Has to come before the writers: they set attributes on the type and its style, which a line
  // without a type gets only here.
  if (definition->type.isNull()) makeType(*definition);
  writeFields(*definition, dialog->fields);
  for (size_t index = 0; index < dialog->compartments.size(); ++index) {
    if (dialog->compartments[index]) writeCompartment(*definition, index, dialog->compartments[index]->front());
  }
  writePopUp(*definition, dialog->popUpItems);
  queueRefresh(*definition);
}

}  // extern "C"
