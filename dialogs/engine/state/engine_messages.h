#pragma once
// What the engine tells the user: plain boxes with one OK button, and the text of an exception
// that reached one of the engine's barriers.
#include <string_view>

namespace formara {

// A box whose 8-bit text (system code page) begins "Formara: ".
void showFormaraMessage(std::string_view text);
// Shows and traces the exception being handled; never throws.
void reportCurrentException(std::string_view where) noexcept;

// Runs the body; an exception is reported and the failure value answered.
template <typename Result, typename Body>
Result guarded(std::string_view where, Result failure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    reportCurrentException(where);
    return failure;
  }
}

}  // namespace formara
