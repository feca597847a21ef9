// The plain import of a transformation script: its classes, objects, values and links are
// added to the repository as new objects.
#include "entry/traced_call.h"
#include "t7/script_natives.h"
#include "tooldef/import.h"

using namespace t7main;

extern "C" void T7_Func_import() {
  TracedCall call(TracedCall::Kind::Procedure, "import", 1);
  call.statement(3, "call import_metamodel_and_data(\"" + std::string(kExportScript) + "\")");
  T7_Func_import_metamodel_and_data(kExportScript);
  call.exit(4, "end");
}
