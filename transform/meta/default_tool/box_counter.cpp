/*
 * Each call adds one to boxes_ before it is forwarded to next_, so a request counts even if it is
 * cancelled or the service throws, and the answer goes back unchanged. make_default_tool reads the
 * total after its run and publishes the tool folder only when it is zero.
 */
#include "box_counter.h"

namespace toolmm {

// Choosers count as boxes too: each is a question nobody is there to answer.
platform::MessageButton BoxCounter::messageBox(const platform::MessageRequest& request) {
  ++boxes_;
  return next_.messageBox(request);
}

std::optional<WideString> BoxCounter::chooseOpenFile(const platform::FileDialogRequest& request) {
  ++boxes_;
  return next_.chooseOpenFile(request);
}

std::optional<WideString> BoxCounter::chooseSaveFile(const platform::FileDialogRequest& request) {
  ++boxes_;
  return next_.chooseSaveFile(request);
}

std::optional<WideString> BoxCounter::chooseFolder(const platform::FileDialogRequest& request) {
  ++boxes_;
  return next_.chooseFolder(request);
}

// The choice is passed on by reference, so what next_ writes into it reaches the caller directly.
bool BoxCounter::chooseFont(platform::FontChoice& font) {
  ++boxes_;
  return next_.chooseFont(font);
}

bool BoxCounter::chooseColor(uint32_t& color) {
  ++boxes_;
  return next_.chooseColor(color);
}

bool BoxCounter::choosePrint(platform::PrintChoice& print) {
  ++boxes_;
  return next_.choosePrint(print);
}

bool BoxCounter::choosePageSetup(platform::PageSetupChoice& page) {
  ++boxes_;
  return next_.choosePageSetup(page);
}

}  // namespace toolmm
