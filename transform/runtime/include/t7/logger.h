#pragma once
// The statement trace "T7_trace.txt" in the current folder: compiled procedures write their
// statements, values and return notes through it, the runtime its "!!!" error lines. Each
// transformation library has its own logger (and depth) on that same file name.
//
// Each line goes to the file whole, in one write, as soon as it ends, so that the file shows the
// statement a transformation was running even when the process dies in it. Callers write the
// pieces of a line with nothing run between them; a return note waits for the caller's next line.
#include <cstdint>
#include <memory>
#include <string>

namespace t7 {

class TextModeFile;

class Logger {
 public:
  // The library's logger, created by the first call, which empties the file.
  static Logger& instance();

  // Opens (creates or empties) "T7_trace.txt" in the current folder. When that fails the box
  // "Can not open file ..." is shown and every later write is lost.
  Logger();
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void increaseDepth() { ++depth_; }
  // When the outermost traced call has returned its last line is written out, so the file
  // holds the whole call while nothing else runs.
  void decreaseDepth();
  int32_t depth() const { return depth_; }

  // Indentation and the statement number n + 1 right-aligned in 4 characters, then " : ".
  void setLine(int32_t statementNumber);
  // The text and a line end.
  void trace(const std::string& text);
  // Indentation and the text, left open for the caller's next statement line; not flushed.
  void traceReturn(const std::string& text);
  // Indentation, then the pieces of a value line, then its end.
  void beginValues();
  void endValues();
  void traceText(const std::string& text);
  // Between double quotes, escaped.
  void traceQuoted(const std::string& text);
  void traceInt(int32_t value);
  void traceBool(bool value);

 private:
  void writeIndentation();
  // The line end, and the whole line (with a return note before it) out to the file.
  void endLine();

  std::unique_ptr<TextModeFile> file_;
  int32_t depth_ = 0;
};

}  // namespace t7
