#pragma once
// Warnings of the editor that need no answer from the user (texts cut to fit a format, a user
// event that failed). They go to the installed sink, by default the standard error stream.
#include <functional>
#include <string_view>

#include "plano/export.h"

namespace plano {

using WarningSink = std::function<void(std::string_view line)>;

PLANO_API void LogWarning(std::string_view line);
// Installing an empty sink restores the default.
PLANO_API void SetWarningSink(WarningSink sink);

// The catch barrier of a user event: no exception leaves it for the message loop. Runs the
// body; an exception is logged as "<event> failed: <reason>" and the answer is false.
PLANO_API bool RunGuarded(std::string_view event, const std::function<void()>& body) noexcept;

}  // namespace plano
