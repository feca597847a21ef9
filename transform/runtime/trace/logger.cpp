/*
 * Writes an indented trace to a text file through one shared logger, created on first use. A
 * statement line takes two calls: setLine writes the indentation and number, then trace adds the
 * text and ends the line. A line of values is opened by beginValues, filled by the single-value
 * methods and closed by endValues. Ending a line also flushes the file, so finished lines are
 * handed on even if the process stops later.
 */
#include "t7/logger.h"

#include <filesystem>
#include <system_error>

#include "files/text_mode_file.h"
#include "platform/path.h"
#include "platform/wide_string.h"
#include "t7/plain_message.h"
#include "t7/strroutine.h"

namespace t7 {
namespace {

constexpr const char* kTraceFileName = "T7_trace.txt";
constexpr const char* kIndentationStep = "   ";
constexpr size_t kStatementNumberWidth = 4;

// With the error code the call does not throw on failure but gives an empty path, so the message
// about the file can still be shown.
std::string currentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

// Text already as wide as the column is not cut: at width 4, "7" gets three blanks and "12345"
// stays whole.
std::string rightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

// The name is relative, so the file belongs to the folder that is current at first use. The
// message spells out the full path for that reason.
Logger::Logger()
    : file_(std::make_unique<TextModeFile>(kTraceFileName, TextModeFile::OpenMode::EmptyThenAppend)) {
  if (!file_->isOpen()) {
    const std::string path = platform::joinPath(currentFolder(), kTraceFileName);
    showPlainMessage(u"Can not open file \"" + platform::fromUtf8(path) + u"\".");
  }
}

Logger::~Logger() { file_->flush(); }

// Leaving the outermost level flushes what traceReturn wrote, since that method neither ends its
// line nor flushes.
void Logger::decreaseDepth() {
  if (--depth_ == 0) file_->flush();
}

void Logger::setLine(int32_t statementNumber) {
  writeIndentation();
  // Statement numbers count from 0 and are shown from 1. Widening first keeps the addition from
  // overflowing at the largest 32-bit value.
  const int64_t shown = static_cast<int64_t>(statementNumber) + 1;
  file_->write(rightAligned(std::to_string(shown), kStatementNumberWidth) + " : ");
}

void Logger::trace(const std::string& text) {
  file_->write(text);
  endLine();
}

void Logger::traceReturn(const std::string& text) {
  writeIndentation();
  file_->write(text);
}

void Logger::beginValues() { writeIndentation(); }

void Logger::endValues() { endLine(); }

void Logger::traceText(const std::string& text) { file_->write(text); }

// Escaping turns quotes and line breaks inside the value into backslash forms, so the value stays
// on one line and its closing quote is unmistakable.
void Logger::traceQuoted(const std::string& text) {
  file_->write("\"");
  file_->write(escapeString(text));
  file_->write("\"");
}

void Logger::traceInt(int32_t value) { file_->write(std::to_string(value)); }

void Logger::traceBool(bool value) { file_->write(value ? "true" : "false"); }

void Logger::writeIndentation() {
  for (int32_t level = 0; level < depth_; ++level) file_->write(kIndentationStep);
}

void Logger::endLine() {
  file_->write("\n");
  file_->flush();
}

}  // namespace t7
