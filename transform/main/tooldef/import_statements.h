#pragma once
// The statements that the procedures of the tool-definition import share, each written to the
// trace with its value or check line.
#include <cstdint>
#include <functional>
#include <string>

#include "entry/traced_call.h"
#include "t7/var.h"

namespace t7main {

// A named cursor of a procedure, as the statement texts show it.
struct Named {
  std::string name;
  t7::T7_Var_2& cursor;
};

// "first <v>:<Class> else <label>" as given in text: the walk over the class and its value line;
// true when there is an object.
bool firstOfClass(TracedCall& call, int32_t line, const std::string& text, Named variable,
                  const std::string& className);

// "setPointerF <v> = <call>": the statement line, the function's call, its result assigned, and
// the value line.
void assignResult(TracedCall& call, int32_t line, const std::string& callText, Named variable,
                  const std::function<t7::T7_Var_2()>& function);

// "setPointer <v> = <w>" and the value line.
void assignPointer(TracedCall& call, int32_t line, Named variable, Named from);

// "addLink <a>.<role>.<b>", then the check that marks a link that was not made.
void addLink(TracedCall& call, int32_t line, Named from, const std::string& role, Named to);

// "linked <a>.<role>.<b> else <label>" on the line, and "deleteLink <a>.<role>.<b>" on the next
// one when the link is there.
void deleteLinkIfLinked(TracedCall& call, int32_t line, Named from, const std::string& role, Named to,
                        const std::string& label);

// "attr <v>.<attribute> == <shown> else <label>": the attribute's text compared exactly.
bool attrEquals(TracedCall& call, int32_t line, Named variable, const std::string& attribute, const std::string& shown,
                const std::string& text, const std::string& label);

// "call showMsg("<text>")" and the box.
void showMessage(TracedCall& call, int32_t line, const std::string& text);

}  // namespace t7main
