#pragma once
// The owner the editor's entries read diagrams into, in place of a session: made once per process
// and cleaned for every input. While an input is fed, the editor's warnings are dropped and boxes
// take their default button.
#include "default_answers.h"
#include "plano/diagram_owner.h"

namespace fuzzentry {

class EditorInput {
 public:
  EditorInput();
  ~EditorInput();
  EditorInput(const EditorInput&) = delete;
  EditorInput& operator=(const EditorInput&) = delete;

  GEStandaloneOwner& session() { return session_; }

 private:
  DefaultAnswers answers_;
  GEStandaloneOwner& session_;
};

}  // namespace fuzzentry
