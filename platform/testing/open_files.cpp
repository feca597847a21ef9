/*
 * Reads or empties files this process holds open, found by bare file name through the Linux
 * descriptor folder /proc/self/fd. Going through the descriptor reaches a file even after its
 * folder was deleted. Both public functions share one walk, which visits a file once however many
 * descriptors it has.
 */
#include "platform/testing/open_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

namespace platform::testing {
namespace {

// Calls `visit` with the descriptor path of each distinct open file named `fileName`.
void forEachOpenFile(std::string_view fileName, const std::function<void(const std::filesystem::path&)>& visit) {
  std::set<std::pair<dev_t, ino_t>> seen;
  std::error_code failed;
  // If the folder cannot be opened the walk is empty, and callers get an empty text or change
  // nothing.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failed)) {
    std::error_code unreadable;
    const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), unreadable);
    if (unreadable) continue;
    // A file whose folder was removed reads "<path> (deleted)".
    std::string name = target.filename().string();
    constexpr std::string_view kDeleted = " (deleted)";
    // "T7_trace.txt (deleted)" loses its last 10 characters and matches "T7_trace.txt".
    if (name.size() > kDeleted.size() && name.ends_with(kDeleted)) name.resize(name.size() - kDeleted.size());
    if (name != fileName) continue;
    struct stat status {};
    // stat follows the link to the open file. Device and inode identify it, so files of the same
    // name in different folders are both visited.
    if (::stat(entry.path().c_str(), &status) != 0 || !seen.insert({status.st_dev, status.st_ino}).second) continue;
    visit(entry.path());
  }
}

}  // namespace

std::string openFileText(std::string_view fileName) {
  std::string text;
  forEachOpenFile(fileName, [&text](const std::filesystem::path& descriptor) {
    // Opening the descriptor's path starts a fresh read at the beginning and leaves the holder's
    // own position alone.
    std::ifstream file(descriptor, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    text += content.str();
  });
  return text;
}

void emptyOpenFiles(std::string_view fileName) {
  forEachOpenFile(fileName, [](const std::filesystem::path& descriptor) {
    std::error_code ignored;
    std::filesystem::resize_file(descriptor, 0, ignored);
  });
}

}  // namespace platform::testing
