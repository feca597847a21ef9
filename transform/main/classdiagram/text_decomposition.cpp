/*
 * Splits the text a user typed into a compartment into pieces joined by "$". The attribute line is
 * cut by a single regular expression whose capture groups give the pieces in their order. The
 * class name is cut at its last "::" by reversing the text, cutting at the first one and reversing
 * both halves back.
 */
#include "classdiagram/text_decomposition.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/script_natives.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Every part is optional and the last takes whatever is left, so every line matches; a "$"
// typed in the line is not escaped and splits its piece.
const char* const kAttributeLine =
    R"re((?:\[([^]]*)])?\s*(/)?\s*([+#-])?\s*(\{readOnly\})?\s*(\{union\})?\s*(\{ordered\})?\s*(\{[\w\s,]*\})?\s*(\w+)?\s*(?:\:(\w*))?\s*(?:\=([^\{]*))?\s*(?:\{redefines\s([^}]*)\})?\s*(?:\{subset\s([^}]*)\})?\s*([^<]*)?\s*(?:<<([^>]*)>>)?.*)re";

const char* const kPieceSeparator = "$";

}  // namespace

extern "C" {

// For "+id:Integer=5" the third, eighth, ninth and tenth groups capture "+", "id", "Integer" and
// "5", and the others hold no text. Adding or moving a group shifts the pieces that follow it.
std::string T7_Func_class_attribute_decompose(T7_Var_2 attribute_compartment) {
  auto trace = TracedProcedure::function(
      "class_attribute_decompose", {{"attribute_compartment", attribute_compartment}});
  trace.step(1, "take the compartment's input");
  trace.step(2, "return its parts cut by the attribute line's expression");
  return T7_Func_parse(kAttributeLine, attribute_compartment.getAttrString(nm(attr::Compartment_input)),
                       kPieceSeparator);
}

std::string T7_Func_class_name_decompose(T7_Var_2 name_compartment) {
  auto trace = TracedProcedure::function("class_name_decompose", {{"name_compartment", name_compartment}});
  trace.step(1, "reverse the compartment's input");
  // "::" reads the same backwards, so the last one in the input is the first one here: "p::q::Car"
  // becomes "raC::q::p".
  std::string reversed = T7_Func_reverse_string(name_compartment.getAttrString(nm(attr::Compartment_input)));
  trace.step(2, "cut it at its first \"::\"");
  trace.step(3, "reverse the class name and the package path");
  // The cut returns "raC" and leaves "q::p" in reversed, so it has to come before the return
  // below, which turns the remainder into "p::q" and gives "p::q$Car".
  const std::string className = T7_Func_reverse_string(T7_Func_string_iterator(reversed, "::"));
  trace.step(4, "return the package path and the class name");
  return T7_Func_reverse_string(reversed) + kPieceSeparator + className;
}

}  // extern "C"
