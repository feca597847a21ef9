#include "scripts/script_lines.h"

#include <algorithm>

namespace t7::scripts {

namespace {

std::string withoutCarriageReturnsBeforeLineFeeds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
  return result;
}

// Where the value of a setAttr statement opens its quote; npos for any other statement.
size_t quotedValueStart(std::string_view statement) {
  if (!statement.starts_with("setAttr ")) return std::string_view::npos;
  const size_t equals = statement.find('=');
  if (equals == std::string_view::npos || equals + 1 >= statement.size() || statement[equals + 1] != '"') {
    return std::string_view::npos;
  }
  return equals + 1;
}

// A value, from its opening quote, ends in `";`, that quote not being the opening one.
bool closesValue(std::string_view fromQuote) { return fromQuote.size() >= 3 && fromQuote.ends_with("\";"); }

}  // namespace

std::string_view ScriptLines::rawLine() {
  const size_t end = text_.find('\n', position_);
  const size_t stop = end == std::string_view::npos ? text_.size() : end;
  std::string_view line = text_.substr(position_, stop - position_);
  if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
  position_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++lineNumber_;
  return line;
}

void ScriptLines::dropLeadingBlankOfNextLine() {
  const std::string_view rest = text_.substr(position_);
  const size_t step = rest.starts_with("\r\n") ? 2 : 1;
  if (step == 2 || rest.front() == '\n') ++lineNumber_;
  position_ += step;
}

bool ScriptLines::skipHeader() {
  for (int i = 0; i < 5 && !atEnd(); ++i)
    if (rawLine() == "begin;") return true;
  return false;
}

std::optional<std::string> ScriptLines::next() {
  if (atEnd()) return std::nullopt;
  std::string_view first = rawLine();
  first.remove_prefix(std::min(first.find_first_not_of(' '), first.size()));
  // A later line closes the value when it ends in `";`: only the line joined last is looked at,
  // and the lines are copied once, so a value over many lines is read in one pass.
  const size_t valueStart = quotedValueStart(first);
  bool closed = valueStart == std::string_view::npos || closesValue(first.substr(valueStart));
  std::string_view last = first;
  while (!closed && !atEnd()) {
    last = rawLine();
    closed = last.ends_with("\";");
  }
  valueLeftOpen_ = !closed;
  std::string line = withoutCarriageReturnsBeforeLineFeeds({first.data(), last.data() + last.size()});
  if (line != "end" && !atEnd()) dropLeadingBlankOfNextLine();
  return line;
}

}  // namespace t7::scripts
