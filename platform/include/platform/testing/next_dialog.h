#pragma once
// A test's steps for the next modal dialog only.
#include <functional>

class QDialog;

namespace platform::testing {

// Runs the steps on the next modal dialog; the hook is taken away as that dialog comes.
void answerNextDialog(std::function<void(QDialog&)> steps);

}  // namespace platform::testing
