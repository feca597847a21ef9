#pragma once
// The folder chooser the project dialogs share, through the platform's chooser.
#include <string>

namespace shell {

// Starts at `path` (its first 260 characters); on a choice puts the chosen folder into
// `path` and answers true.
bool ChooseFolder(std::string& path);

}  // namespace shell
