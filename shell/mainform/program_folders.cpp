#include "mainform/program_folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/path.h"

namespace shell {
namespace {

constexpr std::string_view kToolsFolderName = "Tools";

bool isFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string toolsFolderIn(const std::string& folder) {
  return folder.empty() ? std::string() : platform::joinPath(folder, kToolsFolderName);
}

}  // namespace

ProgramFolders foldersOfProgram(const std::string& programPath) {
  ProgramFolders folders;
  folders.runtime = platform::folderPart(programPath);
  // A program in the root has no folder above its own.
  if (folders.runtime != "/" && !folders.runtime.empty()) folders.parent = platform::folderPart(folders.runtime);
  return folders;
}

std::string findToolsFolder(const ProgramFolders& folders) {
  for (const std::string& candidate : {toolsFolderIn(folders.parent), toolsFolderIn(folders.runtime)}) {
    if (isFolder(candidate)) return candidate;
  }
  return {};
}

std::vector<std::string> listTools(const std::string& toolsFolder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(toolsFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with('.') && entry->is_directory(error)) names.push_back(name);
  }
  // The system lists a folder in no fixed order; sorted names keep the tool choice stable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace shell
