/*
 * Splits, joins and normalises slash-separated paths as plain text, finds the running program's
 * folder, and replaces files in one step. Only programPath, runtimeFolder and writeFileAtomically
 * touch the file system.
 */
#include "platform/path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform {

std::string joinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  // Slashes at the seam shrink to one, so a// and /b give a/b, while a folder of just / keeps its
  // slash.
  std::string out(folder);
  while (!out.empty() && out.back() == '/' && out.size() > 1) out.pop_back();
  size_t start = 0;
  while (start < name.size() && name[start] == '/') ++start;
  if (out.back() != '/') out += '/';
  out.append(name.substr(start));
  return out;
}

std::string lastName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // The parent of /name is the root itself, not an empty path.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

bool isAbsolutePath(std::string_view path) { return !path.empty() && path[0] == '/'; }

// The set's length is given as 3 because it holds a zero byte, which would otherwise end the
// literal early.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string normalFolderPath(std::string_view path) {
  if (path.empty()) return {};
  // Dots are resolved in the text alone, without following links: a/./b/../c/ becomes a/c.
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string programPath() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

std::string runtimeFolder() { return folderPart(programPath()); }

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  // The temporary lies in the target's folder, because rename replaces a file atomically only
  // within one file system.
  std::string temporary = joinPath(folder, "." + target.filename().string() + ".XXXXXX");
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  size_t written = 0;
  bool ok = true;
  while (ok && written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) ok = false;
    else written += static_cast<size_t>(n);
  }
  // The data is flushed before the rename, so the target's name does not come to point at
  // unwritten content.
  ok = ok && ::fsync(fd) == 0;
  // A new file gets the usual permissions, not mkstemp's owner-only ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ok = ::fchmod(fd, 0666 & ~mask) == 0 && ok;
  // The call stands before ok so that the descriptor is closed even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  // On failure the target has not been replaced and only the temporary is removed.
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace platform
