#include <fstream>
#include <iterator>

#include "files/text_mode_file.h"
#include "scripts/export_selection.h"
#include "scripts/script_reader.h"
#include "scripts/script_writer.h"
#include "t7/plain_message.h"
#include "t7/script_natives.h"

extern "C" {

void T7_Func_addData(std::string& selectionAndBody, std::string& declarations, bool forImport) {
  const t7::scripts::ExportSelection selection(selectionAndBody);
  t7::scripts::WrittenScript script = t7::scripts::writeScript(selection, forImport);
  selectionAndBody = std::move(script.statements);
  declarations += script.declarations;
}

void T7_Func_import_metamodel_and_data(const std::string& fileName) {
  std::ifstream file(t7::pathFromAnsi(fileName), std::ios::binary);
  if (!file) {
    t7::showPlainMessage("File not found - " + fileName);
    return;
  }
  const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  t7::scripts::executeScript(contents);
}

}  // extern "C"
