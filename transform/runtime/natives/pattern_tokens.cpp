/*
 * Splits a regular expression into tokens and counts its alternatives and capturing groups without
 * compiling it. demandOf steps from token to token through tokenEnd, which hands escapes and
 * brackets to their own helpers. Each step moves at least one character on and never past the
 * pattern's end, so the walk ends even on a malformed pattern.
 */
#include "natives/pattern_tokens.h"

#include <algorithm>
#include <string_view>

namespace t7 {

namespace {

// The end of a bracket expression opened at `open`, one past its "]"; the pattern's end when it
// is not closed (the compiler then reports it).
size_t bracketEnd(const std::string& pattern, size_t open) {
  size_t i = open + 1;
  if (i < pattern.size() && pattern[i] == '^') ++i;
  // A "]" right after "[" or "[^" is a member, not the end: "[]a]" is one token of four
  // characters.
  if (i < pattern.size() && pattern[i] == ']') ++i;
  while (i < pattern.size() && pattern[i] != ']') {
    if (pattern[i] == '\\') {
      // This may step past the end after a trailing backslash; the min at the return brings it
      // back.
      i += 2;
    } else if (pattern[i] == '[' && i + 1 < pattern.size() && std::string_view(":.=").find(pattern[i + 1]) != std::string_view::npos) {
      // Skips an inner class whole, so in "[[:alpha:]]" the "]" of ":]" does not close the outer
      // bracket.
      const size_t close = pattern.find(std::string{pattern[i + 1], ']'}, i + 2);
      i = close == std::string::npos ? pattern.size() : close + 2;
    } else {
      ++i;
    }
  }
  return std::min(i + 1, pattern.size());
}

size_t escapeEnd(const std::string& pattern, size_t at) {
  // An ordinary escape is two characters, cut to one when the backslash ends the pattern.
  // "\Qa|b\E" is a single token of seven, which hides its "|" from the count.
  if (at + 1 >= pattern.size() || pattern[at + 1] != 'Q') return std::min(at + 2, pattern.size());
  const size_t quoteEnd = pattern.find("\\E", at + 2);
  return quoteEnd == std::string::npos ? pattern.size() : quoteEnd + 2;
}

// "(" that opens a capturing group: a plain one, or one named by (?<name>, (?P<name> or (?'name'.
bool opensCapturingGroup(std::string_view rest) {
  if (rest.size() < 2 || rest[1] == '*') return false;
  if (rest[1] != '?') return true;
  const std::string_view after = rest.substr(2);
  if (after.starts_with("P<") || after.starts_with("'")) return true;
  // "(?<=" and "(?<!" open lookbehinds, which capture nothing, so they must be told apart from a
  // named group.
  return after.starts_with("<") && !after.starts_with("<=") && !after.starts_with("<!");
}

}  // namespace

size_t tokenEnd(const std::string& pattern, size_t at) {
  switch (pattern[at]) {
    case '\\':
      return escapeEnd(pattern, at);
    case '[':
      return bracketEnd(pattern, at);
    case '(':
      if (pattern.compare(at, 3, "(?#") == 0) {
        const size_t close = pattern.find(')', at + 3);
        return close == std::string::npos ? pattern.size() : close + 1;
      }
      return at + 1;
    default:
      return at + 1;
  }
}

PatternDemand demandOf(const std::string& pattern) {
  PatternDemand demand;
  for (size_t at = 0, next = 0; at < pattern.size(); at = next) {
    next = tokenEnd(pattern, at);
    // Longer tokens can hold "|" or "(" only as plain text, so they are skipped: "a|(b)[|]" counts
    // one alternative and one group.
    if (next != at + 1) continue;
    if (pattern[at] == '|') ++demand.alternatives;
    if (pattern[at] == '(' && opensCapturingGroup(std::string_view(pattern).substr(at))) ++demand.groups;
  }
  return demand;
}

}  // namespace t7
