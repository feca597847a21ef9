#pragma once
// A folder of the process's own below the system's temporary folder, made on first use and
// removed when the process ends, for the entries whose readers take files.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace fuzzentry {

const std::filesystem::path& ScratchFolder();

// A folder below the scratch folder where the file a reader writes line by line goes nowhere: it
// would be opened for every line and grow input after input.
std::filesystem::path QuietSubfolder(const char* name, const char* silencedFile);

// Written as a new file each time: a file written over in place is written out to the disk when
// it is closed (the file system guards the old contents), which costs more than the reading.
void WriteNewFile(const std::filesystem::path& file, const uint8_t* data, size_t size);

}  // namespace fuzzentry
