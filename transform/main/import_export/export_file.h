#pragma once
// The file that both exports write: the statements that the runtime's script writer gives for
// a selection, in the frame of a complete transformation.
#include <cstdint>
#include <string>

namespace t7main::export_file {

// Writes "ExportResult.txt" in the current folder and tells the user where it is and how many
// objects it holds; the selection's grammar is the script writer's: class entries
// "<class>(<instance list>)" one after the other.
void writeSelection(std::string selection, bool forImport);

// The file's full name, as the messages name it.
std::string fullName();
// "1 object", "2 objects".
std::string objectsText(int32_t count);

}  // namespace t7main::export_file
