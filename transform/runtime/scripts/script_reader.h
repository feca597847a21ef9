#pragma once
// Executes a transformation script directly against the repository: creates the classes,
// attributes and link types it declares that do not exist yet, new objects for its objects,
// their values and links.
#include <string>

namespace t7::scripts {

// The file's bytes, line ends as written (CR LF or LF).
void executeScript(const std::string& fileContents);

}  // namespace t7::scripts
