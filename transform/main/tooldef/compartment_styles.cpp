/*
 * Makes a new compartment style object on each call, filled either from a given style or from a
 * fixed table of texts. A null source leads from the copying function to the default one, so both
 * paths end in a fresh object that the caller can change without touching the source.
 */
#include "tooldef/compartment_styles.h"

#include <utility>

#include "elements/feature_copy.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Written in this order; the editor host draws compartment text after them.
const std::pair<const toolmm::Name*, const char*> kDefaultCompartStyle[] = {
    {&attr::CompartStyle_id, "CompartStyle"},  {&attr::CompartStyle_caption, "CompartStyle"},
    {&attr::CompartStyle_nr, "0"},             {&attr::CompartStyle_alignment, "0"},
    {&attr::CompartStyle_adjustment, "0"},     {&attr::CompartStyle_picture, ""},
    {&attr::CompartStyle_picWidth, "0"},       {&attr::CompartStyle_picHeight, "0"},
    {&attr::CompartStyle_picPos, "1"},         {&attr::CompartStyle_picStyle, "0"},
    {&attr::CompartStyle_adornment, "0"},      {&attr::CompartStyle_lineWidth, "1"},
    {&attr::CompartStyle_lineColor, "0"},      {&attr::CompartStyle_fontTypeFace, "Arial"},
    {&attr::CompartStyle_fontCharSet, "1"},    {&attr::CompartStyle_fontColor, "0"},
    {&attr::CompartStyle_fontSize, "9"},       {&attr::CompartStyle_fontPitch, "0"},
    {&attr::CompartStyle_fontStyle, "0"},
};

}  // namespace

extern "C" {

T7_Var_2 T7_Func_addCompartStyle(T7_Var_2 compartStyle) {
  T7_Var_2 made(nm(cls::CompartStyle));
  if (compartStyle.isNull()) {
    made.assign(T7_Func_add_default_compartStyle());
    return made;
  }
  // The object has to exist before the copy, which writes the attributes into it through a second
  // cursor.
  made.addObj(nm(cls::CompartStyle));
  T7_Func_copy_attributes(T7_Var_2(compartStyle), T7_Var_2(made));
  return made;
}

T7_Var_2 T7_Func_add_default_compartStyle() {
  T7_Var_2 style(nm(cls::CompartStyle));
  style.addObj(nm(cls::CompartStyle));
  // Numbers are written as text too. Id and caption are the same in every default style, so the id
  // alone does not tell two of them apart.
  for (const auto& [attribute, value] : kDefaultCompartStyle) style.setAttrString(nm(*attribute), value);
  return style;
}

}  // extern "C"
