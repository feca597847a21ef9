/*
 * Turns a selection into the text of a complete transformation, writes it to the result file and
 * reports the number of objects and the file's place to the user.
 */
#include "import_export/export_file.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "import_export/import_export.h"
#include "platform/codepage.h"
#include "t7/message_natives.h"
#include "t7/natives.h"
#include "t7/script_natives.h"

namespace t7main::export_file {

namespace {

// The script writer makes each object by a statement line of its own.
int32_t objectsMadeBy(std::string_view statements) {
  constexpr std::string_view kMakeObject = " addObj ";
  int32_t count = 0;
  // Only the start of a line is compared, so " addObj " further along a line, such as inside a
  // value, is not counted. A last line without a line break is still looked at, and then ends the
  // loop.
  for (size_t line = 0; line < statements.size();) {
    if (statements.substr(line, kMakeObject.size()) == kMakeObject) ++count;
    const size_t end = statements.find('\n', line);
    line = end == std::string_view::npos ? statements.size() : end + 1;
  }
  return count;
}

}  // namespace

void writeSelection(std::string selection, bool forImport) {
  std::string declarations;
  // The selection is rewritten in place: from here on it holds statements, which are both written
  // and counted below.
  T7_Func_addData(selection, declarations, forImport);
  T7_Func_writeToFile("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" +
                          declarations + "begin;\n" + selection + "end;\n\nendTransformation;\n",
                      kExportResult);
  T7_Func_showMsg("Exported " + objectsText(objectsMadeBy(selection)) + " to \"" + fullName() + "\".");
}

std::string objectsText(int32_t count) { return std::to_string(count) + (count == 1 ? " object" : " objects"); }

std::string fullName() {
  // With an error code the path lookup reports failure without throwing, and the message falls
  // back to the short file name.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(kExportResult, error);
  return error ? std::string(kExportResult) : platform::wideToAnsi(path.u16string());
}

}  // namespace t7main::export_file
