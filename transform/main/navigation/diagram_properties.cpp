#include "navigation/diagram_properties.h"

#include <optional>
#include <string>

#include "editors/decimal_number.h"
#include "editors/elem_type_int_attr.h"
#include "editors/palette_lookups.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/handler_tab.h"
#include "forms/labelled_rows.h"
#include "forms/row_builders.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kWriteBack = "update_graphDiagramType";

struct IntegerRow {
  const char* caption;
  const char* attribute;
};

constexpr IntegerRow kIntegerRows[] = {{"Layout Mode", "layoutMode"},
                                       {"Layout Algorithm", "layoutAlgorithm"},
                                       {"Background Color", "bkgColor"},
                                       {"Screen Zoom", "screenZoom"},
                                       {"Print Zoom", "printZoom"}};

T7_Var_2 newTab(T7_Var_2& tabContainer, const char* caption, const char* id) {
  T7_Var_2 tab = T7_Func_add_Tab(T7_Var_2(tabContainer), caption);
  tab.setAttrString(nm(attr::D_Component_id), id);
  return tab;
}

// A number row shows a stored text that is no number as it stands, so that the form opens and
// the user can mend it there.
void addDiagramTypeRows(T7_Var_2& tab, const T7_Var_2& diagramType) {
  T7_Func_add_Row_void_properties(T7_Var_2(tab), "Name", T7_Func_get_elemType_attr_value(diagramType, "caption"),
                                  "caption", kWriteBack);
  for (const IntegerRow& row : kIntegerRows) {
    T7_Func_add_Row_void_properties(T7_Var_2(tab), row.caption, shownIntAttrValue(diagramType, row.attribute),
                                    row.attribute, kWriteBack);
  }
}

T7_Var_2 labelRow(T7_Var_2& tab, const char* caption) {
  T7_Var_2 row = T7_Func_add_row_(T7_Var_2(tab));
  T7_Func_add_label(T7_Var_2(row), caption);
  return row;
}

void addPaletteField(T7_Var_2& row, const std::string& text, const char* procedure) {
  T7_Var_2 field = newDialogComponent(cls::D_InputField, row);
  field.setAttrString(nm(attr::D_TextBox_text), text);
  T7_Func_add_d_eventHandler(T7_Var_2(field), "FocusLost", procedure);
}

void addPaletteIcon(T7_Var_2& row) {
  T7_Var_2 box = newDialogComponent(cls::D_HorizontalBox, row);
  box.setAttrString(nm(attr::D_Component_id), "image_container");
  T7_Var_2 image = newPaletteImage();
  box.addLink(image, nm(role::D_Container_component));
  T7_Func_add_d_eventHandler(T7_Var_2(image), "Change", "update_paletteBox_icon");
}

// The palette entry of the seed type, through which the project diagram's palette shows the type.
void addPaletteRows(T7_Var_2& tab, const T7_Var_2& seedType) {
  T7_Var_2 numberRow = labelRow(tab, "Palette Element Nr");
  addPaletteField(numberRow, T7_Func_IntToStr(T7_Func_get_palette_nr(seedType)), "update_paletteBox_nr");
  T7_Var_2 nameRow = labelRow(tab, "Palette Element Name");
  addPaletteField(nameRow, T7_Func_get_palette_name(seedType), "update_paletteBox_name");
  T7_Var_2 iconRow = labelRow(tab, "Icon Path");
  addPaletteIcon(iconRow);
}

void addCloseButton(T7_Var_2& form) {
  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 close = T7_Func_add_Button(T7_Var_2(box), "Close", "");
  T7_Func_add_d_eventHandler(close, "Click", "ok_specification_properties");
}

void buildAndQueueForm(const T7_Var_2& diagramType, const T7_Var_2& seedType) {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Form_caption), "Diagram Properties");
  T7_Var_2 tabContainer = T7_Func_add_TabContainer(T7_Var_2(form), "");
  T7_Var_2 diagramTab = newTab(tabContainer, "Diagram", "tab1");
  addDiagramTypeRows(diagramTab, diagramType);
  addPaletteRows(diagramTab, seedType);
  T7_Var_2 handlerTab = newTab(tabContainer, "EventHandler", "tab2");
  T7_Func_make_handler_tab(diagramType, handlerTab, "update_graphDiagramType_handler");
  addCloseButton(form);
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

const IntegerRow* integerRowOf(const std::string& attribute) {
  for (const IntegerRow& row : kIntegerRows) {
    if (attribute == row.attribute) return &row;
  }
  return nullptr;
}

// The integer rows are read back as numbers each time the dialog is built, so they take a
// number in the range the editor draws with, or nothing; the tool metamodel keeps them as text
// and would take anything. None after the message.
std::optional<std::string> valueToStore(const std::string& attribute, const std::string& text) {
  const IntegerRow* row = integerRowOf(attribute);
  if (row == nullptr || text.empty()) return text;
  const auto number = reportedDecimalNumber(row->caption, text, diagramAttributeRange(attribute));
  if (!number) return std::nullopt;
  return std::to_string(*number);
}

// The attribute keeps its value when the text does not fit it; the user is told, and the field
// shows the kept value again.
void writeField(T7_Var_2& diagramType, T7_Var_2& field) {
  const std::string attribute = field.getAttrByObjType(nm(attr::D_Component_id));
  const std::string text = field.getAttrByObjType(nm(attr::D_TextBox_text));
  const auto value = valueToStore(attribute, text);
  if (value && diagramType.setAttr(attribute, *value)) return;
  if (value) {
    T7_Func_showMsg("\"" + text + "\" is not a value of " + attribute + ", which stays " +
                    diagramType.getAttrByObjType(attribute) + ".");
  }
  const std::string kept = integerRowOf(attribute) == nullptr ? diagramType.getAttrByObjType(attribute)
                                                              : shownIntAttrValue(diagramType, attribute);
  showFieldText(field, kept);
}

}  // namespace

extern "C" {

// Both the diagram type and its seed type are looked up first, so that no half-built form is
// left behind for the "Close" commands of later dialogs to reach.
void T7_Func_generate_graphDiagram_property_diagram(T7_Var_2&) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 seedType(nm(cls::ElemType));
  element.assign(T7_Func_get_active_element());
  if (!diagramType.setFirstByRelation(element, nm(role::Element_source)) ||
      !seedType.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in generate_graphDiagram_property_diagram");
    return;
  }
  buildAndQueueForm(diagramType, seedType);
}

void T7_Func_update_graphDiagramType() {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 event = handledDialogEvent();
  T7_Var_2 field;
  diagramType.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_source));
  field.setFirstByRelation(event, nm(role::D_Event_source));
  if (diagramType.isNull() || field.isNull()) {
    T7_Func_showMsg("Error in update_graphDiagramType");
  } else {
    writeField(diagramType, field);
  }
  deleteHandledEvent(event);
}

void T7_Func_ok_specification_properties() {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 form(nm(cls::D_Form));
  element.assign(T7_Func_get_active_element());
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return;
  T7_Func_afterConfigCmd(T7_Var_2(diagram));
  T7_Func_okCmd(T7_Var_2(element));
  T7_Func_defaultStyleCmd(T7_Var_2(element));
  T7_Func_styleDialogCmd(T7_Var_2(element));
  if (form.setFirstToRoot(nm(cls::D_Form))) T7_Func_d_cmd(T7_Var_2(form), "Close");
}

}  // extern "C"
