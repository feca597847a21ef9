// A dialog engine for the tests, loaded from the tests' runtime folder as Formara.so. It
// records each call with the info of the command it reads; the info "transform" makes it call
// a transformation procedure as a dialog event does, "misplace" makes it queue a command in
// front of its own without walking, which breaks the chain.
#include <string>

#include "head/command_chain.h"
#include "head/libraries.h"
#include "platform/wide_string.h"
#include "support/call_log.h"
#include "support/tool_metamodel.h"

#define TEST_ENTRY extern "C" __attribute__((visibility("default")))

using namespace head::testing;

TEST_ENTRY void ExecuteDialogCommand() {
  const int32_t command = VL_Mavo_GetFirstCommand();
  const std::u16string info = infoOf(command);
  recordCall("Formara ExecuteDialogCommand " + platform::toUtf8(info));
  if (info == u"transform") {
    setInfo(command, u"EOC");
    VL_Mavo_CallTransform("main.dll", "T7_Func_QueueActiveDgrCmd");
  } else if (info == u"misplace") {
    setInfo(command, u"EOC");
    queueCommand(u"OkCmd");
  }
}

TEST_ENTRY void FinalizeFormara() { recordCall("Formara FinalizeFormara"); }
TEST_ENTRY void CloseAllDialogWindows() { recordCall("Formara CloseAllDialogWindows"); }
