#include "import_export/export_file.h"

#include "import_export/import_export.h"
#include "t7/natives.h"
#include "t7/script_natives.h"

namespace t7main::export_file {

void writeSelection(std::string selection, bool forImport) {
  std::string declarations;
  T7_Func_addData(selection, declarations, forImport);
  T7_Func_writeToFile("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" +
                          declarations + "begin;\n" + selection + "end;\n\nendTransformation;\n",
                      kExportResult);
}

}  // namespace t7main::export_file
