#pragma once
// The project folder a new-project dialog makes: the name must be given, an existing folder
// is reused only when the user agrees, a new one is created one level deep. Each refusal is
// told in a box.
#include <optional>
#include <string>

namespace shell {

// The project folder, ready for use; none when the dialog is to stay open.
std::optional<std::string> confirmNewProjectFolder(const std::string& directory, const std::string& projectName);

}  // namespace shell
