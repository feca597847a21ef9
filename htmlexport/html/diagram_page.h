#pragma once
// The page of one diagram: its caption, a link back to the contents, and its picture with an
// image map whose areas lead to other diagrams' pages and to the addresses of text links.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "html/sense_records.h"
#include "platform/wide_string.h"

namespace pexo {

// The lines every page of the export begins with, up to the opening of the body.
extern const char kPageHead[];
extern const char kPageEnd[];

// Without a picture the page shows neither picture nor map. Throws ExportStopped.
void WriteDiagramHtmlPage(const std::filesystem::path& fileName, int32_t diagramId, const WideString& caption,
                          const std::vector<TSenseRecord>& records, bool withPicture);

}  // namespace pexo
