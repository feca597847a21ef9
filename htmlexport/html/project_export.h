#pragma once
// Exporting the open project into a folder: a contents page index.htm listing every diagram
// type with its diagrams, and a picture and a page for every diagram.
#include <cstdint>
#include <filesystem>

namespace pexo {

class MyManager;

// Asks for the folder and writes the pages; a file that cannot be written is named in one
// message and ends the export. Always 0.
int32_t ExportProjectToHtml(MyManager& manager);

// Writes the diagram's picture and page into the folder: 17, or 0 when the diagram could not
// be rebuilt (nothing is written then). Throws ExportStopped.
int32_t ExportDiagramToHtml(MyManager& manager, int32_t diagram, const std::filesystem::path& folder);

}  // namespace pexo
