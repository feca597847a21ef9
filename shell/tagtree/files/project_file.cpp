/*
 * Holds the project file as an element tree and turns its Tools element into a tool link and back.
 * Reading keeps the parsed tree, or starts an empty one and leaves wasRead_ false, and tool() goes
 * by that flag before it looks at the tree. Writing changes the same tree, so whatever else was
 * read goes back into the file.
 */
#include "tagtree/project_file.h"

#include "platform/path.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {
constexpr std::string_view kRoot = "Project";
constexpr std::string_view kTools = "Tools";
constexpr std::string_view kName = "Name";
constexpr std::string_view kPath = "Path";

std::string projectFilePath(const std::string& projectFolder) {
  return platform::joinPath(projectFolder, kProjectFileName);
}
}  // namespace

ProjectFile::ProjectFile()
    : ProjectFile(std::make_unique<TElement>(TagKind::Element, std::string(kRoot)), false) {}

ProjectFile::ProjectFile(std::unique_ptr<TElement> root, bool wasRead)
    : root_(std::move(root)), wasRead_(wasRead) {}

ProjectFile ProjectFile::read(const std::string& projectFolder) {
  std::unique_ptr<TElement> root = ReadTagTreeFile(projectFilePath(projectFolder));
  return root ? ProjectFile(std::move(root), true) : ProjectFile();
}

std::optional<ToolLink> ProjectFile::tool(std::string_view toolsFolder,
                                          std::string_view runtimeFolder) const {
  if (!wasRead_) return ToolLink{"", std::string(runtimeFolder)};
  const TElement* tools = root_->FindElement(kTools);
  const TElement* name = tools ? tools->FindElement(kName) : nullptr;
  // Reached both without a Tools element and with one that has no Name.
  if (!name) return std::nullopt;
  if (name->GetValue() == kExplicitToolName) {
    const TElement* path = tools->FindElement(kPath);
    return ToolLink{name->GetValue(), path ? path->GetValue() : std::string()};
  }
  // With tools folder "/t" and name "abc" the path is "/t/abc".
  return ToolLink{name->GetValue(), std::string(toolsFolder) + "/" + name->GetValue()};
}

bool ProjectFile::write(const std::string& projectFolder, const ToolLink& tool) {
  TElement& tools = root_->GetOrAddElement(kTools);
  TElement& name = tools.GetOrAddElement(kName);
  // Adding this child may move the parent's list of pointers, but not the nodes, so `name` stays
  // valid.
  TElement& path = tools.GetOrAddElement(kPath);
  name.SetValue(tool.name);
  path.SetValue(tool.path);
  return WriteTagTreeFile(projectFilePath(projectFolder), *root_);
}

}  // namespace tagtree
