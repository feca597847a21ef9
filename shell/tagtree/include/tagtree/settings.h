#pragma once
// The main program's settings file "myconfig.tvo" in the runtime folder: window placement,
// left panel width, the last project, the last dialog folder and the recent projects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagtree/element.h"

namespace tagtree {

inline constexpr std::string_view kSettingsFileName = "myconfig.tvo";
inline constexpr std::size_t kMaxRecentProjects = 10;

// The main window's placement as the window system reports it.
struct WindowPlacement {
  int32_t length = 44;
  int32_t flags = 0;
  int32_t showCommand = 0;
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t maxX = 0;
  int32_t maxY = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class Settings {
 public:
  // An empty `Config` tree, as when there is no settings file.
  Settings();

  // Reads the settings file of the folder; a missing or unreadable file gives empty settings.
  static Settings load(const std::string& runtimeFolder);
  // Keeps the previous file as "myconfig.tvo.old" and stores the tree; false when the file
  // could not be written (the previous file is then still in place).
  bool save(const std::string& runtimeFolder);

  // Present once stored: after reading a file that has it, or after setting it.
  std::optional<WindowPlacement> placement() const;
  void setPlacement(const WindowPlacement& placement);
  std::optional<int32_t> treeWidth() const;
  void setTreeWidth(int32_t width);

  // The project reopened at start; empty when none.
  std::string lastProject() const;
  void setLastProject(const std::string& folder);
  // The folder that last held a project chosen or created in a dialog; empty when none.
  std::string lastFolder() const;
  void setLastFolder(const std::string& folder);

  // Project folders, newest first.
  std::vector<std::string> recentProjects() const;
  // Puts the folder first; an existing entry moves, otherwise the oldest ones make room.
  void addRecentProject(const std::string& folder);
  // Forgets the first entry of that folder.
  void removeRecentProject(const std::string& folder);

  const TElement& tree() const { return *root_; }

 private:
  explicit Settings(std::unique_ptr<TElement> root);
  TElement& recentList() { return root_->GetOrAddElement("Projects"); }
  TElement* findRecentProject(const std::string& folder);

  std::unique_ptr<TElement> root_;
};

}  // namespace tagtree
