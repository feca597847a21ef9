/*
 * Sends warning lines to an installed sink, or to std::cerr when none is set, and runs callbacks
 * so that an exception becomes a warning and a false result.
 */
#include "plano/warnings.h"

#include <exception>
#include <iostream>
#include <string>

namespace plano {
namespace {

WarningSink& installedSink() {
  static WarningSink sink;
  return sink;
}

}  // namespace

void LogWarning(std::string_view line) {
  if (installedSink()) {
    installedSink()(line);
  } else {
    std::cerr << "plano: " << line << '\n';
  }
}

void SetWarningSink(WarningSink sink) { installedSink() = std::move(sink); }

namespace {

// RunGuarded is noexcept, so an exception from the sink or from building the text would end the
// program; it is dropped here.
void LogFailure(std::string_view event, const char* reason) noexcept {
  try {
    LogWarning(std::string(event) + " failed: " + reason);
  } catch (...) {
  }
}

}  // namespace

bool RunGuarded(std::string_view event, const std::function<void()>& body) noexcept {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    LogFailure(event, error.what());
  } catch (...) {
    LogFailure(event, "unknown exception");
  }
  return false;
}

}  // namespace plano
