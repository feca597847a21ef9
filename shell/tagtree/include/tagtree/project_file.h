#pragma once
// The project file "project.tvo" in a project folder: which tool the project belongs to.
// The reader hands the file's texts over as they are; checking that the tool folder may be
// used is the caller's job.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tagtree/element.h"

namespace tagtree {

inline constexpr std::string_view kProjectFileName = "project.tvo";
// The tool name that says the tool folder is given explicitly by `Path`.
inline constexpr std::string_view kExplicitToolName = "&";

struct ToolLink {
  std::string name;  // folder name under the tools folder, or "&"
  std::string path;  // the tool folder
  friend bool operator==(const ToolLink&, const ToolLink&) = default;
};

class ProjectFile {
 public:
  // An empty `Project` tree, as when the project has no file yet.
  ProjectFile();

  // Reads the project file of the folder; a missing or unreadable file gives an empty tree.
  static ProjectFile read(const std::string& projectFolder);
  bool wasRead() const { return wasRead_; }

  // The tool the project uses: without a file, no name and the runtime folder; with a file that
  // names no tool, none (the caller keeps what it had). "&" takes `Path` unchanged (empty when
  // missing), any other name is joined to the tools folder.
  std::optional<ToolLink> tool(std::string_view toolsFolder, std::string_view runtimeFolder) const;

  // Stores the tool link (adding what is missing) and writes the file; false when it could not
  // be written (an existing file is then left as it was).
  bool write(const std::string& projectFolder, const ToolLink& tool);

  const TElement& tree() const { return *root_; }

 private:
  ProjectFile(std::unique_ptr<TElement> root, bool wasRead);

  std::unique_ptr<TElement> root_;
  bool wasRead_ = false;
};

}  // namespace tagtree
