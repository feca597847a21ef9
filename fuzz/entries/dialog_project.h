#pragma once
// The dialog engine's entries read a project's data file into a project of the tool metamodel
// (connected once per process and kept, its identifier table resolved once) and show its forms
// as the engine's commands do. While an input is fed, the engine talks to a host that answers as
// a tool whose procedures do nothing, and the project's folder, where the engine's trace goes
// nowhere, is the current one; afterwards every window the input opened is gone, the data
// emptied, and the engine's own host and the current folder are back.
#include <cstdint>
#include <filesystem>

#include "default_answers.h"
#include "metamodel/accessors.h"

namespace formara {
class DialogForm;
}

namespace fuzzentry {

class DialogInput {
 public:
  DialogInput();
  ~DialogInput();
  DialogInput(const DialogInput&) = delete;
  DialogInput& operator=(const DialogInput&) = delete;

  // False when the project could not be connected; then nothing else may be asked.
  bool ready() const { return ready_; }
  // Reads the bytes, taken as 8-bit characters, as the project's data file.
  void readDataFile(const uint8_t* data, size_t size) const;
  // The window of the form, built and laid out, not shown.
  void build(const metamodel::Form& form) const;
  // What the "Show" command does: the window of the form, built, registered and shown.
  formara::DialogForm& show(const metamodel::Form& form) const;
  // What the "Refresh" command for the form does.
  void refresh(formara::DialogForm& window) const;

 private:
  DefaultAnswers answers_;
  std::filesystem::path previousFolder_;
  bool ready_ = false;
};

}  // namespace fuzzentry
