#pragma once
// A folder of the process's own below the system's temporary folder, made on first use and
// removed when the process ends, for the entries whose readers take files.
#include <filesystem>

namespace fuzzentry {

const std::filesystem::path& ScratchFolder();

}  // namespace fuzzentry
