#include "editor_session.h"

#include "plano/session.h"
#include "plano/warnings.h"

namespace fuzzentry {

namespace {

GESession& SharedSession() {
  static GESession session;
  return session;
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
