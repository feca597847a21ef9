/*
 * Brings the compartments linked to a multi-line box's lines into step with those lines. One pass
 * walks the lines; for each, the flags choose whether its compartment is deleted, made or given
 * the line's text, and then the compartment is moved. The link from line to compartment carries
 * the state between these steps, so each step looks it up anew. After the walk, the children under
 * the generator root are reordered.
 */
#include "forms/text_lines.h"

#include <string>

#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "entry/tool_names.h"
#include "forms/write_back.h"
#include "paths/kpath.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 compartmentOf(const T7_Var_2& line) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.setFirstByRelation(line, nm(role::D_TextLine_compartment));
  return compartment;
}

bool flagged(const T7_Var_2& line, const toolmm::Name& flag) { return line.getAttrBool(nm(flag)); }

// The first flag set decides. The flags stay set until the box reloads its lines, so a second
// write-back before that sees an added line again: one that has its compartment gets no other.
void writeLineBack(T7_Var_2& line) {
  T7_Var_2 compartment = compartmentOf(line);
  // A line with both deleted and inserted set and no compartment ends here, so none is made for
  // it.
  if (flagged(line, attr::D_TextLine_deleted)) {
    if (!compartment.isNull()) T7_Func_delete_compartment(compartment);
  } else if (flagged(line, attr::D_TextLine_inserted)) {
    if (compartment.isNull()) T7_Func_create_compartment_corresponding_to_d_textLine(T7_Var_2(line));
  } else if (flagged(line, attr::D_TextLine_edited)) {
    if (!compartment.isNull()) {
      T7_Func_update_value_and_set_status(compartment, line.getAttrString(nm(attr::D_TextLine_text)));
    }
  }
}

}  // namespace

extern "C" {

void T7_Func_update_compartment_value_from_multiLineTextBox(T7_Var_2 box) {
  T7_Var_2 line(nm(cls::D_TextLine));
  if (line.setFirstByRelation(box, nm(role::D_MultiLineTextBox_textLine))) {
    do {
      if (!T7_Func_is_auto_inserted_text_line(T7_Var_2(line))) writeLineBack(line);
      // Every line with a compartment takes its turn, changed or not, since each move goes to the
      // end: compartments A, B, C under lines C, A, B become A, B, C, then B, C, A, then C, A, B.
      // Skipping unchanged lines would break the order.
      T7_Func_reconnect_compartment_to_parent_from_d_textLine(T7_Var_2(line));
    } while (line.next());
  }
  const T7_Var_2 root = T7_Func_eval_path_exp(T7_Var_2(box), "generatorRoot");
  if (!root.isNull()) T7_Func_reorder_presentation_instance_children(T7_Var_2(root));
}

bool T7_Func_is_auto_inserted_text_line(T7_Var_2 line) {
  // An added line that was edited back to empty has the edited flag too: it is no auto-inserted
  // line and gets a compartment with an empty value.
  return line.getAttrString(nm(attr::D_TextLine_text)).empty() && flagged(line, attr::D_TextLine_inserted) &&
         !flagged(line, attr::D_TextLine_edited);
}

T7_Var_2 T7_Func_create_compartment_corresponding_to_d_textLine(T7_Var_2 line) {
  T7_Var_2 owner = T7_Func_eval_path_exp(T7_Var_2(line), "multiLineTextBox/generatorRoot");
  if (owner.isNull()) return T7_Var_2(nm(cls::Compartment));
  const T7_Var_2 compartType =
      T7_Func_eval_path_exp(T7_Var_2(line), "multiLineTextBox/container/propertyElement/compartType");
  T7_Var_2 compartment = T7_Func_create_compartment(owner, T7_Var_2(compartType));
  // This link is what compartmentOf follows: without it the move in the same pass would miss the
  // new compartment, and a second write-back would make another.
  line.addLink(compartment, nm(role::D_TextLine_compartment));
  T7_Func_set_compartment_value(T7_Var_2(compartment), line.getAttrString(nm(attr::D_TextLine_text)));
  return compartment;
}

void T7_Func_reconnect_compartment_to_parent_from_d_textLine(T7_Var_2 line) {
  const T7_Var_2 compartment = compartmentOf(line);
  if (!compartment.isNull()) T7_Func_reconnect_compartment_to_parent(T7_Var_2(compartment));
}

}  // extern "C"
