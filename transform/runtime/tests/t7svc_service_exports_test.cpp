// A transformation library that links the runtime exports its services under their names.
#include <gtest/gtest.h>

#include <string>

#include "platform/loader.h"

namespace {

// Looks each entry up by its plain name in a library loaded at run time. That works only if the
// name is exported without C++ mangling and the linker has kept the function.
TEST(ServiceExports, NativesProceduresAndSessionEntriesAreExported) {
  const char* entries[] = {
      "T7_Func_showMsg",
      "T7_Func_iterator_test",
      "T7_Func_is_instance_of_descendant",
      "T7_Func_getCurrObjClassName",
      "T7_Func_getObjectID",
      "T7_Func_executePointerProcedure",
      "T7_Func_executeValidationPointerProcedure",
      "T7_Func_executePointerProcedureReturningString",
      "T7_Func_executeVoidFunction",
      "T7_Func_VL_Mavo_ShowMessage",
      "T7_Func_VL_Mavo_ShowPropertyDialog",
      "T7_Func_VL_Mavo_EnqueueCmd",
      "T7_Func_VL_Mavo_GetProjectNameC",
      "T7_StartSession",
      "T7_EndSession",
  };
  void* module = platform::loadModule(std::string(T7_PROBE_DIR) + "/t7_probe_a.so");
  // Stops the test here, because the lookups below need a loaded module.
  ASSERT_NE(module, nullptr);
  for (const char* name : entries) EXPECT_NE(platform::moduleEntry(module, name), nullptr) << name;
}

}  // namespace
