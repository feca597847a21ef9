/*
 * Entry points with C linkage for exporting, checking and importing scripts. An export turns a
 * selection into script text held in memory. The check and both imports first read the named file
 * whole into a string and then pass it to checkScript or executeScript. The imports do not run the
 * check themselves, so a caller that wants all or nothing has to ask for it first.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "files/text_mode_file.h"
#include "platform/codepage.h"
#include "scripts/export_selection.h"
#include "scripts/script_check.h"
#include "scripts/script_reader.h"
#include "scripts/script_writer.h"
#include "t7/plain_message.h"
#include "t7/script_natives.h"

namespace {

// Read whole in one block: an import reads its script twice, once to check it and once to carry
// it out. What has no size of its own (a folder) reads as empty.
std::optional<std::string> fileContents(const std::string& fileName) {
  const std::filesystem::path path = t7::pathFromAnsi(fileName);
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  std::string contents(error ? 0 : static_cast<size_t>(size), '\0');
  file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
  // Cuts the buffer to the bytes really read, so a short or failed read leaves no zero bytes at
  // the end.
  contents.resize(static_cast<size_t>(file.gcount()));
  return contents;
}

// The file's full name as a message names it.
std::string shownPath(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(t7::pathFromAnsi(fileName), error);
  return error ? fileName : platform::wideToAnsi(path.u16string());
}

}  // namespace

extern "C" {

// The first argument carries the selection in and the statements out; it is overwritten only after
// the script is complete. Declarations are appended, so text already there stays.
void T7_Func_addData(std::string& selectionAndBody, std::string& declarations, bool forImport) {
  const t7::scripts::ExportSelection selection(selectionAndBody);
  t7::scripts::WrittenScript script = t7::scripts::writeScript(selection, forImport);
  selectionAndBody = std::move(script.statements);
  declarations += script.declarations;
}

int32_t T7_Func_import_metamodel_and_data(const std::string& fileName) {
  const std::optional<std::string> contents = fileContents(fileName);
  if (!contents) {
    t7::showPlainMessage("File not found - " + fileName);
    return 0;
  }
  return t7::scripts::executeScript(*contents).made;
}

std::string T7_Func_check_script_file(const std::string& fileName) {
  const std::optional<std::string> contents = fileContents(fileName);
  if (!contents) return "File not found - " + shownPath(fileName);
  const std::optional<t7::scripts::ScriptFault> fault = t7::scripts::checkScript(*contents);
  if (!fault) return std::string();
  return "Can not import \"" + shownPath(fileName) + "\": line " + std::to_string(fault->line) + ", " + fault->reason +
         ".";
}

// Returns how many objects were left out, not how many were made; 0 also stands for a file that
// could not be opened.
int32_t T7_Func_import_script_without(const std::string& fileName, const std::string& leftOutClasses) {
  const std::optional<std::string> contents = fileContents(fileName);
  if (!contents) {
    t7::showPlainMessage("File not found - " + fileName);
    return 0;
  }
  std::vector<std::string> classes;
  std::string rest = leftOutClasses;
  // "A,B" gives A and B, and a comma at the end adds nothing. "A,,B" gives an empty name in the
  // middle, and blanks around a name stay part of it.
  for (size_t comma = rest.find(','); !rest.empty(); comma = rest.find(',')) {
    classes.push_back(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  }
  return t7::scripts::executeScript(*contents, classes).leftOut;
}

}  // extern "C"
