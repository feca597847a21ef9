#pragma once
// The file that both exports write: the statements that the runtime's script writer gives for
// a selection, in the frame of a complete transformation.
#include <string>

namespace t7main::export_file {

// Writes "ExportResult.txt" in the current folder; the selection's grammar is the script
// writer's: class entries "<class>(<instance list>)" one after the other.
void writeSelection(std::string selection, bool forImport);

}  // namespace t7main::export_file
