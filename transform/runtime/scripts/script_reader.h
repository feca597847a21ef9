#pragma once
// Executes a transformation script directly against the repository: creates the classes,
// attributes and link types it declares that do not exist yet, new objects for its objects,
// their values and links.
#include <cstdint>
#include <string>
#include <vector>

namespace t7::scripts {

// How many of the script's objects were made, and how many were left out.
struct ScriptRun {
  int32_t made = 0;
  int32_t leftOut = 0;
};

// The file's bytes, line ends as written (CR LF or LF). Objects of the classes left out, and of
// their subclasses, are not made, nor their values and links.
ScriptRun executeScript(const std::string& fileContents, const std::vector<std::string>& leftOutClasses = {});

}  // namespace t7::scripts
