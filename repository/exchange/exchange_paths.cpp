/*
 * Decides which folders an import or export may use and copies sub-folders into a project. Folders
 * are compared in resolved form, so two spellings of one folder count as equal. ProjectCopy walks
 * a source folder recursively and checks each place it writes to against the resolved project
 * folder. A failure there is shown and ends that first-level folder, while CopyIntoProject goes on
 * with the next one.
 */
#include "exchange/exchange_paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>
#include <algorithm>

#include "files/file_failures.h"
#include "platform/wide_string.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

// Links are resolved in the part of the path that exists and the rest is kept as written, so a
// folder still to be made can be compared too.
fs::path Resolved(std::u16string_view folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(fs::path(platform::toUtf8(folder)), error);
  return fs::weakly_canonical(absolute, error).lexically_normal();
}

// Resolved paths as folder texts ending in "/", so that a prefix test compares whole names.
std::string FolderText(const fs::path& path) {
  // With the slash, "/data/plan/" is no prefix of "/data/plan2/", though the bare texts would
  // match.
  std::string text = path.string();
  if (!text.ends_with('/')) text += '/';
  return text;
}

// Both paths must be resolved already. A folder counts as inside itself.
bool Inside(const fs::path& path, const fs::path& folder) {
  return FolderText(path).starts_with(FolderText(folder));
}

bool IsHomeFolder(const fs::path& folder) {
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' && Resolved(platform::fromUtf8(home)) == folder;
}

bool IsPlainFolder(const fs::directory_entry& entry) {
  std::error_code error;
  // Looks at the entry itself, so a link to a folder is not a plain folder and is not entered.
  return entry.symlink_status(error).type() == fs::file_type::directory;
}

bool IsPlainFile(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.symlink_status(error).type() == fs::file_type::regular;
}

class ProjectCopy {
 public:
  // The project folder has to come in resolved, because Guarded compares resolved targets with it.
  explicit ProjectCopy(const fs::path& project) : project_(project) {}

  bool Folder(const fs::path& from, const fs::path& to) {
    // The target is made before its content, so empty folders are copied too and each file finds
    // its parent.
    if (!MakeFolder(to)) return false;
    std::error_code error;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
      const fs::path target = to / entry->path().filename();
      if (entry->path().filename().string().starts_with('.')) continue;
      if (IsPlainFolder(*entry) && !Folder(entry->path(), target)) return false;
      if (IsPlainFile(*entry) && !File(entry->path(), target)) return false;
    }
    return true;
  }

 private:
  bool Guarded(const fs::path& target) {
    if (Inside(Resolved(platform::fromUtf8(target.string())), project_)) return true;
    ShowFileFailure(EACCES, u"Unable to create file %s.", platform::fromUtf8(target.string()));
    return false;
  }

  bool MakeFolder(const fs::path& folder) {
    if (!Guarded(folder)) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    ShowFileFailure(error.value(), u"Unable to create file %s.", platform::fromUtf8(folder.string()));
    return false;
  }

  // A link in the project where the file goes would lead the copy elsewhere: it is replaced.
  bool File(const fs::path& from, const fs::path& to) {
    // The parent is checked rather than the file, since a link at the file's own place would
    // resolve to where it leads. Removing that link below leaves its goal untouched.
    if (!Guarded(to.parent_path())) return false;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(to, error))) fs::remove(to, error);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (!error) return true;
    ShowFileFailure(error.value(), u"Unable to create file %s.", platform::fromUtf8(to.string()));
    return false;
  }

  fs::path project_;
};

}  // namespace

bool SamePath(std::u16string_view a, std::u16string_view b) { return Resolved(a) == Resolved(b); }

bool IsUsableFolder(std::u16string_view folder) {
  // An empty text fails the first test, so front() is not reached for it. "/" and "./out" are
  // refused, "/data/out" passes.
  return folder.find_first_not_of(u'/') != std::u16string_view::npos && folder.front() != u'.';
}

bool IsImportSourceFolder(std::u16string_view folder, std::u16string_view projectFolder) {
  if (!IsUsableFolder(folder)) return false;
  const fs::path resolved = Resolved(folder);
  // The last test asks whether the project lies in the source. For the project "/data/p" both
  // "/data/p" and "/data" are refused, while "/data/p/Exports/E1" is allowed.
  return resolved != resolved.root_path() && !IsHomeFolder(resolved) && !Inside(Resolved(projectFolder), resolved);
}

int CopyIntoProject(std::u16string_view from, std::u16string_view to, std::u16string_view skip1,
                    std::u16string_view skip2) {
  const fs::path source(platform::toUtf8(from));
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
    const WideString name = platform::fromUtf8(entry->path().filename().string());
    if (name.starts_with(u'.') || !IsPlainFolder(*entry)) continue;
    if ((!skip1.empty() && name == skip1) || (!skip2.empty() && name == skip2)) continue;
    folders.push_back(entry->path().filename());
  }
  // Sorting gives a fixed order of copying, which the directory iterator doesn't promise.
  std::sort(folders.begin(), folders.end());
  // A refused folder does not keep the others out.
  ProjectCopy copy(Resolved(to));
  int copied = 1;
  for (const fs::path& name : folders) {
    if (!copy.Folder(source / name, fs::path(platform::toUtf8(to)) / name)) copied = 0;
  }
  return copied;
}

}  // namespace exchange
