#include "scripts/script_lines.h"

#include <algorithm>

namespace t7::scripts {

namespace {

std::string withoutCarriageReturnsBeforeLineFeeds(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
  return result;
}

// A setAttr statement whose value opens a quote that the line does not close with `";`.
bool opensUnclosedValue(const std::string& line) {
  if (line.rfind("setAttr ", 0) != 0) return false;
  const size_t equals = line.find('=');
  if (equals == std::string::npos || equals + 1 >= line.size() || line[equals + 1] != '"') return false;
  const std::string value = line.substr(equals + 1);
  return value.size() < 3 || value.compare(value.size() - 2, 2, "\";") != 0;
}

}  // namespace

ScriptLines::ScriptLines(const std::string& fileContents) : text_(withoutCarriageReturnsBeforeLineFeeds(fileContents)) {}

std::string ScriptLines::rawLine() {
  const size_t end = text_.find('\n', position_);
  const size_t stop = end == std::string::npos ? text_.size() : end;
  std::string line = text_.substr(position_, stop - position_);
  position_ = end == std::string::npos ? text_.size() : end + 1;
  ++lineNumber_;
  return line;
}

bool ScriptLines::skipHeader() {
  for (int i = 0; i < 5 && !atEnd(); ++i)
    if (rawLine() == "begin;") return true;
  return false;
}

std::optional<std::string> ScriptLines::next() {
  if (atEnd()) return std::nullopt;
  std::string line = rawLine();
  line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
  while (opensUnclosedValue(line) && !atEnd()) line += "\n" + rawLine();
  if (line != "end" && !atEnd()) ++position_;
  return line;
}

}  // namespace t7::scripts
