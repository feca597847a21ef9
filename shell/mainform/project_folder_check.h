#pragma once
// Whether a folder can be opened as a project: it must exist and hold the repository's
// metamodel file. The repository would tell the same as an unreadable file of a corrupt
// project.
#include <optional>
#include <string>

#include "platform/wide_string.h"

namespace shell {

bool holdsRepository(const std::string& folder);

// What the user is told, naming the folder; none when the folder holds a repository.
std::optional<WideString> whyNoProjectIn(const std::string& folder);

}  // namespace shell
