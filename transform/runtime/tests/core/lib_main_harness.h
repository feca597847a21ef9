#pragma once
// Runs a hand-written procedure the way the transformation library's entry runs its main
// procedure: a new runtime session and a save transaction around it. An exception the
// procedure lets out ends it: it is shown in a box and as a "!!!" trace line (a null use only
// where the runtime met it), and the changes made until then stay.
#include <functional>

namespace t7_testing {

// False when the save transaction could not be started (the procedure then does not run).
bool runLikeLibMain(const std::function<void()>& procedure);

}  // namespace t7_testing
