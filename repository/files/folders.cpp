/*
 * Copies, clears, tests and numbers folders for callers that pass UTF-16 paths and get 1 for
 * success or 0 for refusal or failure. List decides what a folder holds, and copying, clearing and
 * the emptiness test all rely on it, so what it leaves out does not exist for them. CopyTree walks
 * the sub-folders and hands the files of each to CopyFiles. Copying stops at the first failure,
 * which is shown to the user, and what was copied until then stays in place.
 */
#include "repository/folders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/file_failures.h"
#include "platform/vcl.h"
#include "repository/file_names.h"
#include "repository/messages.h"

namespace fs = std::filesystem;

namespace {

enum class Entries { Files, Folders };

fs::path PathOf(std::u16string_view text) { return fs::path(platform::toUtf8(text)); }

WideString TextOf(const fs::path& path) { return platform::fromUtf8(path.string()); }

// The names in the folder, sorted so that every run copies in the same order. A symbolic link
// is listed by what it points to (one that points nowhere as a file); it is copied as a link.
std::vector<fs::path> List(const fs::path& folder, Entries kind) {
  // A folder that is missing or cannot be opened gives an empty list, not a failure, so its
  // callers treat it like an empty folder.
  std::vector<fs::path> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path name = entry->path().filename();
    // Names starting with a dot are neither copied nor cleared, and a folder holding nothing else
    // counts as empty.
    if (name.string().starts_with('.')) continue;
    std::error_code statusError;
    const bool isFolder = entry->is_directory(statusError);
    const bool isFile = !isFolder && (entry->is_symlink(statusError) || entry->is_regular_file(statusError));
    if (kind == Entries::Folders ? isFolder : isFile) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(path, error);
}

// A link already at the target is replaced, never written through: it may lead out of the
// copy.
bool ClearLinkAt(const fs::path& target) {
  std::error_code error;
  if (IsLink(target)) fs::remove(target, error);
  if (!error) return true;
  ShowFileFailure(error.value(), u"Unable to create file %s.", TextOf(target));
  return false;
}

// The link itself, never what it points to: that may lie outside the copied tree.
int CopyLink(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Looks at the entry itself without following it. A missing target may set the error although it
  // is the normal case here, so the error is cleared before the steps that matter. A real folder
  // at the target is not removed, which makes the link copy below fail and be reported.
  const fs::file_status there = fs::symlink_status(to, error);
  error.clear();
  if (fs::is_symlink(there) || fs::is_regular_file(there)) fs::remove(to, error);
  if (!error) fs::copy_symlink(from, to, error);
  if (!error) return 1;
  ShowFileFailure(error.value(), u"Unable to create file %s.", TextOf(to));
  return 0;
}

// Two paths name the same folder when the file system says so, or when they read the same
// once made absolute (for folders yet to be made).
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // Fails when either path does not exist yet; the comparison by text then decides, so "/a/b/../c"
  // and "/a/c" still match.
  if (fs::equivalent(a, b, error)) return true;
  const fs::path left = fs::weakly_canonical(fs::absolute(a, error), error);
  const fs::path right = fs::weakly_canonical(fs::absolute(b, error), error);
  return left.lexically_normal() == right.lexically_normal();
}

// True for an empty text as well as for "/" and "//", since none of them has a character other
// than "/".
bool IsRootOnly(std::u16string_view folder) {
  return folder.find_first_not_of(u'/') == std::u16string_view::npos;
}

bool ClearsWithoutAsking(std::u16string_view folder) {
  // Compared exactly, including case, with the last name of the path once trailing slashes are
  // gone: "/srv/Pictures/" is compared as "Pictures".
  static constexpr std::array<std::u16string_view, 4> kOwnFolders = {u"Layouts", u"PTI", u"WORD_EXPO", u"Pictures"};
  while (folder.size() > 1 && folder.back() == u'/') folder.remove_suffix(1);
  const WideString name = ExtractLastName(folder);
  return std::find(kOwnFolders.begin(), kOwnFolders.end(), name) != kOwnFolders.end();
}

int RefuseCopyOntoItself(const fs::path& from) {
  MXXW(u"Will not try copying \"%s\" onto itself.", TextOf(from));
  return 0;
}

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return true;
  ShowFileFailure(error.value(), u"Unable to create file %s.", TextOf(folder));
  return false;
}

int CopyFiles(const fs::path& from, const fs::path& to) {
  const std::vector<fs::path> files = List(from, Entries::Files);
  // Success without making the target folder, so a source without files leaves no trace there.
  if (files.empty()) return 1;
  if (SameFolder(from, to)) return RefuseCopyOntoItself(from);
  if (!MakeFolder(to)) return 0;
  for (const fs::path& name : files) {
    if (IsLink(from / name)) {
      if (CopyLink(from / name, to / name) != 1) return 0;
      continue;
    }
    if (!ClearLinkAt(to / name)) return 0;
    std::error_code error;
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, error);
    if (error) {
      ShowFileFailure(error.value(), u"Unable to create file %s.", TextOf(to / name));
      return 0;
    }
  }
  return 1;
}

// An empty skip matches nothing, so callers can leave unused places empty.
bool Skipped(const fs::path& name, const std::vector<std::u16string_view>& skips) {
  const WideString text = TextOf(name);
  return std::any_of(skips.begin(), skips.end(), [&](std::u16string_view skip) { return !skip.empty() && skip == text; });
}

// Copies the sub-folders of `from` except those named in `skips`; deeper levels skip nothing.
int CopyTree(const fs::path& from, const fs::path& to, const std::vector<std::u16string_view>& skips) {
  // Files lying directly in `from` are not copied here; CopyFiles does that for the levels below.
  // The list is taken before the target is made, so a target newly made inside `from` is not in
  // it.
  const std::vector<fs::path> folders = List(from, Entries::Folders);
  if (folders.empty()) return 1;
  if (SameFolder(from, to)) return RefuseCopyOntoItself(from);
  if (!MakeFolder(to)) return 0;
  for (const fs::path& name : folders) {
    // When the target lies directly in the source, as with "/p" copied to "/p/backup", the target
    // itself is passed over; otherwise the copy would descend into its own output.
    if (Skipped(name, skips) || SameFolder(from / name, to)) continue;
    // A linked folder is copied as a link and not entered, so a link back to a parent cannot make
    // the recursion endless.
    if (IsLink(from / name)) {
      if (CopyLink(from / name, to / name) != 1) return 0;
      continue;
    }
    // Each of the two calls makes the target folder only when it has something to put there, so a
    // sub-folder with neither files nor folders is not reproduced.
    int result = CopyFiles(from / name, to / name);
    if (result == 1) result = CopyTree(from / name, to / name, {});
    if (result != 1) return result;
  }
  return 1;
}

}  // namespace

int IsFolderEmpty(std::u16string_view folder) {
  const fs::path path = PathOf(folder);
  return List(path, Entries::Files).empty() && List(path, Entries::Folders).empty() ? 1 : 0;
}

// Takes the lowest free number, filling gaps: with "Run1" and "Run3" present, "Run" gives "Run2".
// Only the name is found; until the caller makes the folder, another call returns the same one.
WideString NewNumberedFolderName(std::u16string_view folder, std::u16string_view prefix) {
  for (int number = 1;; ++number) {
    const fs::path candidate = PathOf(folder) / PathOf(WideString(prefix) + platform::IntToStr(number));
    std::error_code error;
    if (!fs::exists(candidate, error)) return TextOf(candidate);
  }
}

int ClearFolder(std::u16string_view folder) {
  // The root test must come first: it catches the empty text, on which front() must not be called.
  // The dot test refuses ".", ".." and every relative path written with them.
  if (IsRootOnly(folder) || folder.front() == u'.') {
    MXXW(u"Will not try clearing of \"%s\".", folder);
    return 0;
  }
  const fs::path path = PathOf(folder);
  const std::vector<fs::path> files = List(path, Entries::Files);
  if (files.empty()) return 1;
  // The user is asked only when there are files to remove and the folder is not one of the listed
  // names; a "no" gives 0 with nothing touched.
  if (!ClearsWithoutAsking(folder) && !QXXW(u"Folder %s not empty. Clear it?", folder)) return 0;
  // Only files and links to files go; sub-folders stay.
  for (const fs::path& name : files) {
    std::error_code error;
    fs::permissions(path / name, fs::perms::owner_write, fs::perm_options::add, error);
    fs::remove(path / name, error);
  }
  return 1;
}

int CopyFolderFiles(std::u16string_view from, std::u16string_view to) { return CopyFiles(PathOf(from), PathOf(to)); }

int CopyFolderTree(std::u16string_view from, std::u16string_view to) { return CopyTree(PathOf(from), PathOf(to), {}); }

int CopySubFolders(std::u16string_view from, std::u16string_view to, std::u16string_view skip1,
                   std::u16string_view skip2, std::u16string_view skip3, std::u16string_view skip4) {
  return CopyTree(PathOf(from), PathOf(to), {skip1, skip2, skip3, skip4});
}
