#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/regex.hpp>

#include "natives/bounded_match.h"
#include "t7/logger.h"
#include "t7/plain_message.h"
#include "t7/script_natives.h"

namespace {

// The groups' texts joined by the separator; a group that took no part gives the empty text.
std::string joinedGroups(const std::vector<std::optional<std::string>>& groups, const std::string& separator) {
  std::string result;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) result += separator;
    if (groups[i]) result += *groups[i];
  }
  return result;
}

// A pattern as a message names it: its start, when it is long.
std::string shownPattern(const std::string& pattern) {
  constexpr size_t kShownLength = 80;
  return pattern.size() > kShownLength ? pattern.substr(0, kShownLength) + "..." : pattern;
}

// The end of a bracket expression opened at `open`, one past its "]"; the pattern's end when it
// is not closed (the compiler then reports it).
size_t bracketEnd(const std::string& pattern, size_t open) {
  size_t i = open + 1;
  if (i < pattern.size() && pattern[i] == '^') ++i;
  if (i < pattern.size() && pattern[i] == ']') ++i;
  while (i < pattern.size() && pattern[i] != ']') {
    if (pattern[i] == '\\') {
      i += 2;
    } else if (pattern[i] == '[' && i + 1 < pattern.size() && std::string_view(":.=").find(pattern[i + 1]) != std::string_view::npos) {
      const size_t close = pattern.find(std::string{pattern[i + 1], ']'}, i + 2);
      i = close == std::string::npos ? pattern.size() : close + 2;
    } else {
      ++i;
    }
  }
  return std::min(i + 1, pattern.size());
}

// The pattern without the comments "(?#...)" that follow a possessive quantifier: Boost's
// compiler never returns from such a pattern, and a comment matches nothing, so dropping it
// changes no match.
std::string withoutCommentsAfterPossessive(const std::string& pattern) {
  std::string result;
  bool afterQuantifier = false;
  bool afterPossessive = false;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    size_t next = i + 1;
    bool quantifier = false;
    bool possessive = false;
    if (c == '(' && pattern.compare(i, 3, "(?#") == 0) {
      const size_t close = pattern.find(')', i + 3);
      next = close == std::string::npos ? pattern.size() : close + 1;
      if (afterPossessive) {
        i = next;
        continue;
      }
    } else if (c == '\\') {
      const bool quoted = i + 1 < pattern.size() && pattern[i + 1] == 'Q';
      const size_t quoteEnd = quoted ? pattern.find("\\E", i + 2) : std::string::npos;
      next = !quoted ? std::min(i + 2, pattern.size()) : quoteEnd == std::string::npos ? pattern.size() : quoteEnd + 2;
    } else if (c == '[') {
      next = bracketEnd(pattern, i);
    } else if (c == '+' && afterQuantifier) {
      possessive = true;
    } else if (c == '*' || c == '+' || c == '}' || (c == '?' && !(i > 0 && pattern[i - 1] == '('))) {
      quantifier = true;
    }
    result.append(pattern, i, next - i);
    afterQuantifier = quantifier;
    afterPossessive = possessive;
    i = next;
  }
  return result;
}

}  // namespace

extern "C" std::string T7_Func_parse(const std::string& pattern, const std::string& text, const std::string& separator) {
  // A note in the trace rather than a box, so that parsing never stops a transformation.
  t7::Logger::instance().trace("parse2");
  boost::regex expression;
  try {
    expression.assign(withoutCommentsAfterPossessive(pattern));
  } catch (const boost::regex_error& error) {
    t7::showPlainMessage("Position is " + std::to_string(error.position()));
    return "";
  } catch (const std::exception& error) {
    t7::showPlainMessage(std::string("Nezinams exception: ") + error.what());
    return "";
  } catch (...) {
    t7::showPlainMessage("Vispar nezinams exception.");
    return "";
  }
  std::vector<std::optional<std::string>> groups;
  const t7::MatchOutcome outcome = t7::matchWholeText(expression, text, groups);
  // A match given up counts as one that failed, so the caller still gets a text of every group.
  if (outcome == t7::MatchOutcome::Stopped) {
    t7::showPlainMessage("Matching of pattern \"" + shownPattern(pattern) + "\" stopped: it takes too many steps.");
  } else if (outcome == t7::MatchOutcome::NotMatched) {
    t7::showPlainMessage("parse failed");
  }
  return joinedGroups(groups, separator);
}
