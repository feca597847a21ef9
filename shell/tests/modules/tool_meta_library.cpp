// The meta library of the tests' tool folder: builds the tool's command and event classes into
// the project, and the rest of the tool metamodel with the names the project tree binds, as a
// tool's own meta library builds its definition.
#include "support/tool_metamodel.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

extern "C" __attribute__((visibility("default"))) void T7_LibMain() {
  head::testing::buildToolMetamodel();
  toolmm::buildInRepository(toolmm::toolMetamodel());
}
