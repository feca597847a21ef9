#pragma once
// A project file comes from outside: the tool folder it names decides which native libraries
// the program loads. Only a tool under the tools folder, named by its folder name, or an
// explicit folder that really holds a tool is accepted.
#include <string>

#include "tagtree/project_file.h"

namespace shell {

struct ToolLinkCheck {
  bool accepted = false;
  std::string reason;  // why it was refused
};

// `link.path` is the folder the project file leads to (for a named tool, already joined to
// the tools folder).
ToolLinkCheck checkToolLink(const tagtree::ToolLink& link, const std::string& toolsFolder);

// True when the folder holds a tool's definition or one of its transformation libraries.
bool holdsToolFiles(const std::string& folder);

}  // namespace shell
