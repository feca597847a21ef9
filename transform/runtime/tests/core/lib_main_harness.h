#pragma once
// Runs a hand-written procedure the way the transformation library's entry runs its main
// procedure: a new runtime session and a save transaction around it, and every exception the
// procedure lets out dropped without a message, so that the changes made until then stay.
#include <functional>

namespace t7_testing {

// False when the save transaction could not be started (the procedure then does not run).
bool runLikeLibMain(const std::function<void()>& procedure);

}  // namespace t7_testing
