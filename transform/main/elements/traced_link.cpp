/*
 * Links two objects by a role and tells each step at a line counted from headerLine: 13 puts the
 * null tests at 16 and 17, the link at 18, the label at 20 and the end at 21.
 */
#include "elements/traced_link.h"

#include "entry/traced_call.h"

namespace t7main {

void tracedLinkIfBoth(const std::string& procedure, int32_t headerLine, TracedLinkEnd from, TracedLinkEnd to,
                      const std::string& role) {
  TracedCall call(TracedCall::Kind::Procedure, procedure, headerLine);
  call.parameter(from.name, from.cursor);
  call.parameter(to.name, to.cursor);
  call.statement(headerLine + 3, "pointer " + from.name + " != null else End");
  if (from.cursor.isNull()) goto End;
  call.statement(headerLine + 4, "pointer " + to.name + " != null else End");
  if (to.cursor.isNull()) goto End;
  call.statement(headerLine + 5, "addLink " + from.name + "." + role + "." + to.name);
  from.cursor.addLink(to.cursor, role);
  // The check asks the model for the link afterwards.
  call.linkCheck(from.cursor.isLinked(to.cursor, role));
End:
  call.statement(headerLine + 7, "label End");
  call.exit(headerLine + 8, "end");
}

}  // namespace t7main
