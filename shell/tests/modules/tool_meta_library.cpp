// The meta library of the tests' tool folder: builds the tool's command and event classes into
// the project, as a tool's own meta library builds its definition.
#include "support/tool_metamodel.h"

extern "C" __attribute__((visibility("default"))) void T7_LibMain() { head::testing::buildToolMetamodel(); }
