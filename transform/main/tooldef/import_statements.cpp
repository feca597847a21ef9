/*
 * Carries out single steps of the import procedures, writing each step's trace line before the
 * step runs, so that lines traced by a called function follow the call that caused them. Results
 * reach the caller through the cursor references in Named. An else label is only printed here: the
 * caller must branch to match it.
 */
#include "tooldef/import_statements.h"

#include "t7/message_natives.h"

namespace t7main {

bool firstOfClass(TracedCall& call, int32_t line, const std::string& text, Named variable,
                  const std::string& className) {
  call.statement(line, text);
  const bool found = variable.cursor.setFirstToRoot(className);
  call.value(variable.name, variable.cursor);
  return found;
}

void assignResult(TracedCall& call, int32_t line, const std::string& callText, Named variable,
                  const std::function<t7::T7_Var_2()>& function) {
  call.statement(line, "setPointerF " + variable.name + " = " + callText);
  variable.cursor.assign(function());
  call.value(variable.name, variable.cursor);
}

void assignPointer(TracedCall& call, int32_t line, Named variable, Named from) {
  call.statement(line, "setPointer " + variable.name + " = " + from.name);
  variable.cursor.assign(from.cursor);
  call.value(variable.name, variable.cursor);
}

void addLink(TracedCall& call, int32_t line, Named from, const std::string& role, Named to) {
  call.statement(line, "addLink " + from.name + "." + role + "." + to.name);
  from.cursor.addLink(to.cursor, role);
  // The link is read back, so the trace check rests on the model and not on the call having
  // returned.
  call.linkCheck(from.cursor.isLinked(to.cursor, role));
}

void deleteLinkIfLinked(TracedCall& call, int32_t line, Named from, const std::string& role, Named to,
                        const std::string& label) {
  const std::string link = from.name + "." + role + "." + to.name;
  call.statement(line, "linked " + link + " else " + label);
  // The line after the test stays reserved for the deletion: movePalette passes 143, so a deletion
  // is traced as 144 and its label as 145.
  if (!from.cursor.isLinked(to.cursor, role)) return;
  call.statement(line + 1, "deleteLink " + link);
  from.cursor.deleteLink(to.cursor, role);
}

bool attrEquals(TracedCall& call, int32_t line, Named variable, const std::string& attribute, const std::string& shown,
                const std::string& text, const std::string& label) {
  call.statement(line, "attr " + variable.name + "." + attribute + " == " + shown + " else " + label);
  // Only text decides the result; shown is merely printed, such as the parameter name id while
  // text holds its value.
  return variable.cursor.getAttrString(attribute) == text;
}

void showMessage(TracedCall& call, int32_t line, const std::string& text) {
  call.statement(line, "call showMsg(\"" + text + "\")");
  T7_Func_showMsg(text);
}

}  // namespace t7main
