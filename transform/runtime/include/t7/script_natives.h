#pragma once
// Transformation scripts: T7 source text that rebuilds a selection of the repository (classes,
// generalizations, attributes, associations, compositions, objects, values, links). addData
// writes the statements; import_metamodel_and_data executes such a file without compiling it.
// parse splits a text into the groups of a regular expression.
#include <cstdint>
#include <string>

#include "t7/export.h"

extern "C" {

// selectionAndBody holds the selection ("", "*", "*0", "*1", or items "Class(0,2)" /
// "Class(1,*)" / "Class()") and gets the statements; the pointer declarations are appended to
// declarations. A list element that is no number throws platform::EConvertError and nothing
// is written.
T7_EXPORT void T7_Func_addData(std::string& selectionAndBody, std::string& declarations, bool forImport);

// Reads the script file (relative names from the current folder) and executes its statements;
// answers how many objects it made. A missing file is reported in a box; an object identifier
// that is no number ends the import with platform::EConvertError naming the line.
T7_EXPORT int32_t T7_Func_import_metamodel_and_data(const std::string& fileName);

// The check of the whole script file before an import: the empty text when it reads as a whole
// against the repository, else the message for the user, naming the file by its full path and,
// for a statement that would not read or would fail, its line.
T7_EXPORT std::string T7_Func_check_script_file(const std::string& fileName);

// import_metamodel_and_data without the objects of the listed classes (names joined by ",")
// and of their subclasses, nor their values and links; answers how many objects were left out.
T7_EXPORT int32_t T7_Func_import_script_without(const std::string& fileName, const std::string& leftOutClasses);

// The groups of the whole-text match of pattern, joined by separator. A bad pattern or a failed
// match is reported in a box; the matcher's own limits (a pathological pattern) throw.
T7_EXPORT std::string T7_Func_parse(const std::string& pattern, const std::string& text, const std::string& separator);

}  // extern "C"
