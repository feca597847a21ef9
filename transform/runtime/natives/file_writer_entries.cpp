/*
 * Writes text to a named file, either replacing its content or adding to its end. Both entries
 * open the file anew on each call, and a failed opening is shown as a message, not returned.
 */
#include "files/text_mode_file.h"
#include "t7/natives.h"
#include "t7/plain_message.h"

namespace {

void writeText(const std::string& text, const std::string& fileName, t7::TextModeFile::OpenMode mode) {
  t7::TextModeFile file(t7::pathFromAnsi(fileName), mode);
  if (!file.isOpen()) {
    t7::showPlainMessage("Can not open file " + fileName);
    return;
  }
  file.write(text);
  file.flush();
}

}  // namespace

extern "C" {

void T7_Func_writeToFile(const std::string& text, const std::string& fileName) {
  writeText(text, fileName, t7::TextModeFile::OpenMode::Truncate);
}

void T7_Func_appendToFile(const std::string& text, const std::string& fileName) {
  // A newline is added after the text, whereas writeToFile writes it as given.
  writeText(text + "\n", fileName, t7::TextModeFile::OpenMode::Append);
}

}  // extern "C"
