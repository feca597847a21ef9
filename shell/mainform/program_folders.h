#pragma once
// Where the program finds its runtime folder and its tools: everything derives from the
// program's own path, nothing from the command line or the current folder.
#include <string>
#include <vector>

namespace shell {

struct ProgramFolders {
  std::string runtime;  // the program's folder
  std::string parent;   // the folder above it; empty when there is none
};

ProgramFolders foldersOfProgram(const std::string& programPath);

// "Tools" beside the runtime folder, else inside it; empty when neither exists.
std::string findToolsFolder(const ProgramFolders& folders);

// The tool names: subfolders of the tools folder whose names do not begin with ".", sorted.
std::vector<std::string> listTools(const std::string& toolsFolder);

}  // namespace shell
