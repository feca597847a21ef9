/*
 * Decides whether a tool link may be used and words the reason when it may not. The link's name
 * picks the route: "&" has the given path checked, while any other name is joined to the tools
 * folder and looked up there. The checks on each route stop at the first failure, so their order
 * decides which reason is reported.
 */
#include "mainform/tool_link_check.h"

#include <filesystem>
#include <system_error>

#include "platform/loader.h"
#include "platform/path.h"

namespace shell {
namespace {

bool exists(const std::string& path) {
  std::error_code error;
  // This overload answers false on a file system error instead of throwing.
  return std::filesystem::exists(path, error);
}

ToolLinkCheck refused(std::string reason) { return {false, std::move(reason)}; }

ToolLinkCheck checkNamedTool(const tagtree::ToolLink& link, const std::string& toolsFolder) {
  if (toolsFolder.empty()) return refused("there is no tools folder");
  // Checked before the join, so that only a plain file name becomes part of the path.
  if (!platform::isPlainFileName(link.name)) return refused("the tool name is not a folder name");
  std::error_code error;
  if (!std::filesystem::is_directory(platform::joinPath(toolsFolder, link.name), error))
    return refused("there is no tool \"" + link.name + "\" in the tools folder");
  return {true, {}};
}

ToolLinkCheck checkExplicitFolder(const std::string& folder) {
  if (folder.empty()) return refused("the project file gives no tool folder");
  if (!platform::isAbsolutePath(folder)) return refused("the tool folder is not a full path");
  if (!holdsToolFiles(folder)) return refused("the folder holds no tool");
  return {true, {}};
}

}  // namespace

bool holdsToolFiles(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  const std::string toolFiles[] = {"metamodel.xml", platform::moduleFileName("main.dll"),
                                   platform::moduleFileName("const.dll"), platform::moduleFileName("meta.dll")};
  for (const std::string& file : toolFiles) {
    // One file is enough: a folder with just metamodel.xml passes, an empty one does not.
    if (exists(platform::joinPath(folder, file))) return true;
  }
  return false;
}

ToolLinkCheck checkToolLink(const tagtree::ToolLink& link, const std::string& toolsFolder) {
  if (link.name == tagtree::kExplicitToolName) return checkExplicitFolder(link.path);
  return checkNamedTool(link, toolsFolder);
}

}  // namespace shell
