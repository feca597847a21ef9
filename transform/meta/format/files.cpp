/*
 * Reads and writes in binary mode, so line endings pass through unchanged.
 */
#include "files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace toolmm::format {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
  // A bare file name has no parent path, and there is no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Flushing here brings out a failed write while it can still be reported; the destructor would
  // swallow it.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace toolmm::format
