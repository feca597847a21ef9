/*
 * Cleans the one shared owner before and after each input, and swaps in a warning sink that
 * swallows, then an empty one.
 */
#include "editor_session.h"

#include "plano/warnings.h"

namespace fuzzentry {

namespace {

GEStandaloneOwner& SharedSession() {
  static GEStandaloneOwner owner;
  return owner;
}

}  // namespace

EditorInput::EditorInput() : session_(SharedSession()) {
  session_.Clean();
  plano::SetWarningSink([](std::string_view) {});
}

EditorInput::~EditorInput() {
  session_.Clean();
  plano::SetWarningSink({});
}

}  // namespace fuzzentry
