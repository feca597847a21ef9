#pragma once
// Splits a script file into its statement lines as the script reader sees them.
#include <optional>
#include <string>

namespace t7::scripts {

class ScriptLines {
 public:
  // Carriage returns before line feeds are dropped first, as a text-mode read does.
  explicit ScriptLines(const std::string& fileContents);

  // Reads up to five lines looking for "begin;"; the statements start after it or after the
  // fifth line. True when "begin;" was among them.
  bool skipHeader();
  // The next statement line without its leading blanks and line end, then drops the one
  // character after the line end (the next line's leading blank). A setAttr whose quoted value
  // is not closed on its line continues over line ends up to its closing quote and ";".
  // Nothing at the end of the text.
  std::optional<std::string> next();
  int lineNumber() const { return lineNumber_; }

 private:
  std::string rawLine();
  bool atEnd() const { return position_ >= text_.size(); }

  std::string text_;
  size_t position_ = 0;
  int lineNumber_ = 0;
};

}  // namespace t7::scripts
