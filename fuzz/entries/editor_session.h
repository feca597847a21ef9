#pragma once
// The editor session the editor's entries read diagrams into: made once per process (it holds
// fonts, options and an object table) and cleaned for every input. While an input is fed, the
// editor's warnings are dropped and boxes take their default button.
#include "default_answers.h"

class GESession;

namespace fuzzentry {

class EditorInput {
 public:
  EditorInput();
  ~EditorInput();
  EditorInput(const EditorInput&) = delete;
  EditorInput& operator=(const EditorInput&) = delete;

  GESession& session() { return session_; }

 private:
  DefaultAnswers answers_;
  GESession& session_;
};

}  // namespace fuzzentry
