#pragma once
// Warnings of the editor that need no answer from the user (texts cut to fit a format).
// They go to the installed sink, by default the standard error stream.
#include <functional>
#include <string_view>

#include "plano/export.h"

namespace plano {

using WarningSink = std::function<void(std::string_view line)>;

PLANO_API void LogWarning(std::string_view line);
// Installing an empty sink restores the default.
PLANO_API void SetWarningSink(WarningSink sink);

}  // namespace plano
