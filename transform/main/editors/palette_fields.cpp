/*
 * Handles the edits of the palette number, name and icon fields. Each handler reads the new value
 * from the source of the dialog event, finds or makes the palette entry of the active element,
 * stores the value, rebuilds the palettes and deletes the event last. Box handlers share one
 * helper that takes the actual write as a function. Line handlers go through the element type
 * instead, because a line belongs to the types attached to it, and they use add_paletteLine to
 * find or make it.
 */
#include "editors/palette_fields.h"

#include <functional>

#include "editors/decimal_number.h"
#include "editors/palette_lookups.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"
#include "typedialog/event_source_text.h"
#include "typedialog/link_combos.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kLineFailure = "Error in update_palette_nr!";

// Works only while the event exists, so it has to be called before delete_event.
std::string typedText() { return T7_Func_get_d_event_source_text(nm(attr::D_TextBox_text)); }

std::string chosenPicture() { return pictureFileName(T7_Func_get_d_event_source_text(nm(attr::D_Image_fileName))); }

T7_Var_2 activeElement() {
  T7_Var_2 element(nm(cls::Element));
  element.assign(T7_Func_get_active_element());
  return element;
}

// The palette box of the active element, made when it has none, takes the edit.
void storeInPaletteBox(const std::function<void(T7_Var_2& entry)>& store) {
  T7_Var_2 element = activeElement();
  const T7_Var_2 palette = T7_Func_get_palette(T7_Var_2(element));
  T7_Var_2 entry(nm(cls::PaletteElement));
  if (!entry.setFirstByRelation(element, nm(role::Element_target_paletteElement))) {
    // The new box starts with an empty id and caption and the number 1; the edit then fills in its
    // own value.
    entry.assign(T7_Func_add_paletteBox(T7_Var_2(element), T7_Var_2(palette)));
  }
  // Nothing is reported here because add_paletteBox has already shown its message when the element
  // has no type.
  if (entry.isNull()) return;
  store(entry);
  T7_Func_update_diagram_palette(T7_Var_2(element));
  T7_Func_delete_event();
}

T7_Var_2 definedType(const T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.setFirstByRelation(element, nm(role::Element_target_type));
  return elemType;
}

}  // namespace

extern "C" {

void T7_Func_update_paletteBox_nr() {
  const auto nr = reportedDecimalNumber("Palette Element Nr", typedText());
  // Stopping before the helper means that a refused number does not create a palette box either.
  if (!nr) return;
  storeInPaletteBox([&](T7_Var_2& entry) { entry.setAttrInt(nm(attr::PaletteElement_nr), *nr); });
}

void T7_Func_update_paletteBox_name() {
  // Read before the helper runs, since the helper deletes the event that the text comes from.
  const std::string name = typedText();
  storeInPaletteBox([&](T7_Var_2& entry) {
    entry.setAttrString(nm(attr::PaletteElement_id), name);
    entry.setAttrString(nm(attr::PaletteElement_caption), name);
  });
}

void T7_Func_update_paletteBox_icon() {
  const std::string picture = chosenPicture();
  storeInPaletteBox([&](T7_Var_2& entry) { entry.setAttrString(nm(attr::PaletteElement_picture), picture); });
}

void T7_Func_update_paletteLine_nr() {
  const auto nr = reportedDecimalNumber("Palette Element Nr", typedText());
  if (!nr) return;
  T7_Var_2 element = activeElement();
  const T7_Var_2 palette = T7_Func_get_palette(T7_Var_2(element));
  const T7_Var_2 elemType = definedType(element);
  if (elemType.isNull()) {
    T7_Func_showMsg(kLineFailure);
    return;
  }
  T7_Var_2 entry(nm(cls::PaletteElement));
  entry.setFirstByRelation(elemType, nm(role::ElemType_paletteElement));
  // The current id makes add_paletteLine find the line again: a type attached to "Flow" gets
  // "Flow" back. Without an entry the empty id is used, which finds a line with an empty id or
  // makes one.
  const std::string id = entry.isNull() ? std::string() : entry.getAttrString(nm(attr::PaletteElement_id));
  T7_Var_2 line = T7_Func_add_paletteLine(T7_Var_2(element), T7_Var_2(palette), id);
  // Types that share the line share its number, so the change shows for all of them.
  line.setAttrInt(nm(attr::PaletteElement_nr), *nr);
  T7_Func_update_diagram_palette(T7_Var_2(element));
  T7_Func_delete_event();
}

void T7_Func_update_paletteLine_name() {
  // Kept from the start because the combo box is reached through it after the palette work is
  // done.
  const T7_Var_2 event = handledDialogEvent();
  if (event.isNull()) {
    T7_Func_showMsg(kLineFailure);
    return;
  }
  const std::string name = typedText();
  T7_Var_2 element = activeElement();
  const T7_Var_2 palette = T7_Func_get_palette(T7_Var_2(element));
  T7_Func_add_paletteLine(T7_Var_2(element), T7_Var_2(palette), name);
  T7_Func_update_diagram_palette(T7_Var_2(element));
  const T7_Var_2 elemType = definedType(element);
  T7_Var_2 combo;
  if (elemType.isNull() || !combo.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg(kLineFailure);
    return;
  }
  // The list is filled again only now, when a line made for a new name is already in the palette.
  T7_Func_add_line_comboBox_items(T7_Var_2(combo), T7_Var_2(elemType));
  T7_Func_delete_event();
}

// An edge type without palette line, in a repository without any, gets the line with the empty
// id too, so that no edit is lost.
void T7_Func_update_paletteLine_icon() {
  const std::string picture = chosenPicture();
  T7_Var_2 element = activeElement();
  const T7_Var_2 palette = T7_Func_get_palette(T7_Var_2(element));
  const T7_Var_2 elemType = definedType(element);
  if (elemType.isNull()) {
    T7_Func_showMsg("Error in update_paletteLine_icon!");
    return;
  }
  T7_Var_2 entry(nm(cls::PaletteElement));
  // An entry that exists is changed directly and its links stay as they are. Only a type without
  // one goes through add_paletteLine.
  if (!entry.setFirstByRelation(elemType, nm(role::ElemType_paletteElement))) {
    entry.assign(T7_Func_add_paletteLine(T7_Var_2(element), T7_Var_2(palette), ""));
  }
  entry.setAttrString(nm(attr::PaletteElement_picture), picture);
  T7_Func_update_diagram_palette(T7_Var_2(element));
  T7_Func_delete_event();
}

}  // extern "C"
