#pragma once
// Splits a script file into its statement lines as the script reader sees them.
#include <optional>
#include <string>
#include <string_view>

namespace t7::scripts {

class ScriptLines {
 public:
  // The lines are read from the text itself, which must outlive them. A carriage return before a
  // line feed is no part of a line, as in a text-mode read.
  explicit ScriptLines(std::string_view fileContents) : text_(fileContents) {}

  // Reads up to five lines looking for "begin;"; the statements start after it or after the
  // fifth line. True when "begin;" was among them.
  bool skipHeader();
  // The next statement line without its leading blanks and line end, then drops the one
  // character after the line end (the next line's leading blank). A setAttr whose quoted value
  // is not closed on its line continues over line ends up to its closing quote and ";".
  // Nothing at the end of the text.
  std::optional<std::string> next();
  // The lines read so far, an empty line dropped as the character after a line end included.
  int lineNumber() const { return lineNumber_; }
  // The statement next() gave last is a setAttr whose quoted value no line closed: it ran to the
  // end of the text.
  bool valueLeftOpen() const { return valueLeftOpen_; }

 private:
  std::string_view rawLine();
  void dropLeadingBlankOfNextLine();
  bool atEnd() const { return position_ >= text_.size(); }

  std::string_view text_;
  size_t position_ = 0;
  int lineNumber_ = 0;
  bool valueLeftOpen_ = false;
};

}  // namespace t7::scripts
