/*
 * Shows engine messages under the application's display name and turns the exception being handled
 * into a text.
 */
#include "state/engine_messages.h"

#include <QGuiApplication>
#include <exception>
#include <string>

#include "metamodel/conversions.h"
#include "platform/qt_ui.h"
#include "platform/ui_services.h"
#include "state/debug_log.h"

namespace formara {

void showFormaraMessage(std::string_view text) {
  const WideString caption = platform::fromQString(QGuiApplication::applicationDisplayName());
  platform::showMessage(caption, metamodel::toWideString(text));
}

// Needs an exception in flight: the bare throw below would otherwise terminate the program.
void reportCurrentException(std::string_view where) noexcept {
  try {
    std::string what = "unknown error";
    try {
      throw;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    const std::string text = "Formara: " + std::string(where) + ": " + what;
    // Traced first, so the text is kept even if the box fails.
    debugLine(text);
    showFormaraMessage(text);
  } catch (...) {
    debugLine("Formara: an error could not be reported");
  }
}

}  // namespace formara
