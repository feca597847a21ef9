#include "state/debug_log.h"

#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "metamodel/conversions.h"
#include "run/debug_log.h"

namespace formara {
namespace {

// The first line of a burst holds the lines until the event loop is idle again. Without an
// event loop to come back to, lines are written at once.
void holdUntilIdle() noexcept {
  if (debugLinesHeld() || QCoreApplication::instance() == nullptr) return;
  try {
    QTimer::singleShot(0, QCoreApplication::instance(), [] { writeHeldDebugLines(); });
    holdDebugLines();
  } catch (...) {
    // Not held: the lines go to the file one by one.
  }
}

}  // namespace

void debugLine(std::string_view text) noexcept {
  holdUntilIdle();
  appendDebugLine(text);
}

void debugLine(std::string_view prefix, std::u16string_view text) noexcept {
  try {
    debugLine(std::string(prefix) + metamodel::toAnsiString(text));
  } catch (...) {
    // A text that cannot be converted is not worth failing the dialog for.
  }
}

void writeDebugLines() noexcept { writeHeldDebugLines(); }

}  // namespace formara
