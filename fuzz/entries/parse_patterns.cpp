// The transformations' regular-expression parse: the input's first line is the pattern, the rest
// the text it must match whole. A pattern too costly for the matcher is stopped with a message.
#include <string>

#include "default_answers.h"
#include "reader_entries.h"
#include "t7/script_natives.h"

namespace fuzzentry {

int FeedParsePatterns(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  const std::string pattern = input.substr(0, lineEnd);
  const std::string text = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
  T7_Func_parse(pattern, text, ";");
  return 0;
}

}  // namespace fuzzentry
