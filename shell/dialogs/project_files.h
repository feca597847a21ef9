#pragma once
// The files a new project starts with: copies of its tool's repository files, or the empty
// metamodel of a new tool, and the "Pictures" folder.
#include <string>
#include <string_view>

namespace shell {

// The empty metamodel a new tool starts from (52 bytes).
inline constexpr std::string_view kEmptyMetamodel = "<?xml version=\"1.0\"?><RUV_Metamodel></RUV_Metamodel>";

// Replaces the target with a copy of the source. A failure is told in a box ("Can't create
// project") and answered false; the caller goes on either way.
bool CopyProjectFile(const std::string& source, const std::string& target);

// Writes the empty metamodel into the project folder; false when the file could not be made.
bool writeEmptyMetamodel(const std::string& projectFolder);

// Makes the project folder's "Pictures" folder when it is missing.
void ensurePicturesFolder(const std::string& projectFolder);

}  // namespace shell
