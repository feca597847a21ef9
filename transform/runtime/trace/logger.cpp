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

std::string currentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

std::string rightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

Logger::Logger() { open(currentFolder()); }

Logger::~Logger() { file_->flush(); }

void Logger::open(const std::string& folder) {
  folder_ = folder;
  file_ = std::make_unique<TextModeFile>(kTraceFileName, TextModeFile::OpenMode::EmptyThenAppend);
  if (!file_->isOpen()) {
    const std::string path = platform::joinPath(folder, kTraceFileName);
    showPlainMessage(u"Can not open file \"" + platform::fromUtf8(path) + u"\".");
  }
}

TextModeFile& Logger::file() {
  const std::string folder = currentFolder();
  if (folder != folder_) open(folder);
  return *file_;
}

void Logger::setLine(int32_t statementNumber) {
  writeIndentation();
  const int64_t shown = static_cast<int64_t>(statementNumber) + 1;
  writeAndFlush(rightAligned(std::to_string(shown), kStatementNumberWidth) + " : ");
}

void Logger::trace(const std::string& text) { writeAndFlush(text + "\n"); }

void Logger::traceReturn(const std::string& text) {
  writeIndentation();
  file().write(text);
}

void Logger::beginValues() {
  writeIndentation();
  file().flush();
}

void Logger::endValues() { writeAndFlush("\n"); }

void Logger::traceText(const std::string& text) { writeAndFlush(text); }

void Logger::traceQuoted(const std::string& text) { writeAndFlush("\"" + escapeString(text) + "\""); }

void Logger::traceInt(int32_t value) { writeAndFlush(std::to_string(value)); }

void Logger::traceBool(bool value) { writeAndFlush(value ? "true" : "false"); }

void Logger::writeIndentation() {
  std::string indentation;
  for (int32_t level = 0; level < depth_; ++level) indentation += kIndentationStep;
  file().write(indentation);
}

void Logger::writeAndFlush(const std::string& text) {
  TextModeFile& current = file();
  current.write(text);
  current.flush();
}

}  // namespace t7
