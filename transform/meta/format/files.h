#pragma once
// The generators' file access: the table read whole, a generated file written whole. Both
// throw std::runtime_error naming the file.

#include <filesystem>
#include <string>

namespace toolmm::format {

std::string readFile(const std::filesystem::path& path);
// Creates the file's folder first.
void writeFile(const std::filesystem::path& path, const std::string& content);

}  // namespace toolmm::format
