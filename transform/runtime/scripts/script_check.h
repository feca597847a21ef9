#pragma once
// The check of a whole transformation script before anything of it runs: a script from
// elsewhere either reads as a whole or changes nothing. Each statement is checked as the
// script reader will carry it out, against the repository's metamodel and what the statements
// before it declare.
#include <optional>
#include <string>

namespace t7::scripts {

struct ScriptFault {
  int line = 0;
  std::string reason;
};

// The first statement that would not read, or fail, with its line; nothing for a sound script.
// Statements before "begin;" may only be pointer declarations.
std::optional<ScriptFault> checkScript(const std::string& fileContents);

}  // namespace t7::scripts
