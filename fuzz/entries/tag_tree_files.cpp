// The shell's tag-tree files: the input is written as the settings file and as the project file
// of the scratch folder, read back through the settings and the project file, whose
// values are taken, and written again.
#include <string>

#include "reader_entries.h"
#include "scratch_folder.h"
#include "tagtree/project_file.h"
#include "tagtree/settings.h"
#include "tagtree/tag_tree_file.h"

namespace {

namespace fs = std::filesystem;

void ReadSettings(const std::string& folder) {
  tagtree::Settings settings = tagtree::Settings::load(folder);
  (void)settings.placement();
  (void)settings.treeWidth();
  (void)settings.lastProject();
  (void)settings.lastFolder();
  (void)settings.recentProjects();
  settings.addRecentProject("/projects/fuzz");
  tagtree::TagTreeWriter writer;
  writer.WriteTagTreeElement(settings.tree());
}

void ReadProjectFile(const std::string& folder) {
  const tagtree::ProjectFile project = tagtree::ProjectFile::read(folder);
  (void)project.tool("/tools", "/runtime");
  tagtree::TagTreeWriter writer;
  writer.WriteTagTreeElement(project.tree());
}

}  // namespace

namespace fuzzentry {

int FeedTagTreeFiles(const uint8_t* data, size_t size) {
  const fs::path& folder = ScratchFolder();
  WriteNewFile(folder / tagtree::kSettingsFileName, data, size);
  WriteNewFile(folder / tagtree::kProjectFileName, data, size);
  ReadSettings(folder.string());
  ReadProjectFile(folder.string());
  return 0;
}

}  // namespace fuzzentry
