// A property dialog for the tests, loaded from the tests' runtime folder as vl_property.so.
// It deletes the first PropertyDgrCmd, as the real dialog does, unless its info is "keep".
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/tool_metamodel.h"

using namespace head::testing;

extern "C" __attribute__((visibility("default"))) void ShowPropertyDialog() {
  const int32_t command = GetObjectIdByIndex(classId(u"PropertyDgrCmd"), 0);
  recordCall("vl_property ShowPropertyDialog " + platform::toUtf8(infoOf(command)));
  if (infoOf(command) != u"keep") DeleteObjectHard(command);
}
