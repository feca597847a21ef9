#pragma once
// Executes a transformation script directly against the repository: creates the classes,
// attributes and link types it declares that do not exist yet, new objects for its objects,
// their values and links.
#include <cstdint>
#include <string>
#include <vector>

namespace t7::scripts {

// The file's bytes, line ends as written (CR LF or LF). Objects of the classes left out, and of
// their subclasses, are not made, nor their values and links; answers how many were left out.
int32_t executeScript(const std::string& fileContents, const std::vector<std::string>& leftOutClasses = {});

}  // namespace t7::scripts
