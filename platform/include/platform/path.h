#pragma once
// File-name helpers. Paths are UTF-8 std::string with "/" as the separator.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Joins with exactly one "/" between the parts; an empty part leaves the other as it is.
VL_PLATFORM_API std::string joinPath(std::string_view folder, std::string_view name);
// The text after the last "/" (the whole path when there is none).
VL_PLATFORM_API std::string lastName(std::string_view path);
// The text before the last "/" (empty when there is none; "/" for a name in the root).
VL_PLATFORM_API std::string folderPart(std::string_view path);
VL_PLATFORM_API bool isAbsolutePath(std::string_view path);
// A name that stays inside the folder it is joined to: not empty, not "." or "..", and no "/",
// "\\" or NUL in it.
VL_PLATFORM_API bool isPlainFileName(std::string_view name);
// One spelling per folder, so that the same folder compares equal: "." and ".." parts resolved
// as text, repeated and trailing "/" dropped ("/" stays "/").
VL_PLATFORM_API std::string normalFolderPath(std::string_view path);

// The running program's file, and the runtime folder that holds it.
VL_PLATFORM_API std::string programPath();
VL_PLATFORM_API std::string runtimeFolder();

// Writes the bytes through a temporary file in the same folder that is flushed and renamed
// over the target, so the target holds either its old or its new content. False on failure,
// with the old file untouched.
VL_PLATFORM_API bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
