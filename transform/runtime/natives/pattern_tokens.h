#pragma once
// The tokens of a regular expression as the parse native reads it before handing it to the
// compiler: an escape, a quoted run (\Q...\E), a bracket expression and a comment (?#...) are
// one token each, any other character a token of its own.
#include <cstddef>
#include <string>

namespace t7 {

// One past the token that starts at `at`.
size_t tokenEnd(const std::string& pattern, size_t at);

// What a pattern asks of the compiler, counted over its tokens.
struct PatternDemand {
  size_t alternatives = 0;  // the "|" outside brackets, escapes and comments
  size_t groups = 0;        // the capturing groups, named ones too
};

PatternDemand demandOf(const std::string& pattern);

}  // namespace t7
