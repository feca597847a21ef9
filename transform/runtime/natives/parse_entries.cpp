#include <optional>
#include <vector>

#include <boost/regex.hpp>

#include "natives/bounded_match.h"
#include "natives/pattern_tokens.h"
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

// The pattern without the comments "(?#...)" that follow a possessive quantifier: Boost's
// compiler never returns from such a pattern, and a comment matches nothing, so dropping it
// changes no match.
std::string withoutCommentsAfterPossessive(const std::string& pattern) {
  std::string result;
  bool afterQuantifier = false;
  bool afterPossessive = false;
  for (size_t i = 0, next = 0; i < pattern.size(); i = next) {
    const char c = pattern[i];
    next = t7::tokenEnd(pattern, i);
    const bool single = next == i + 1;
    // The only longer token that opens with "(" is a comment.
    if (c == '(' && !single && afterPossessive) continue;
    bool quantifier = false;
    bool possessive = false;
    if (single && c == '+' && afterQuantifier) {
      possessive = true;
    } else if (single && (c == '*' || c == '+' || c == '}' || (c == '?' && !(i > 0 && pattern[i - 1] == '(')))) {
      quantifier = true;
    }
    result.append(pattern, i, next - i);
    afterQuantifier = quantifier;
    afterPossessive = possessive;
  }
  return result;
}

// Boost's compiler takes time growing with the square of a pattern's alternatives, and its
// start-map builder recurses once for each of them: a pattern asking more is not compiled. No
// pattern a tool writes by hand comes near either bound.
bool asksTooMuchOfTheCompiler(const std::string& pattern, const t7::PatternDemand& demand) {
  constexpr size_t kMaxLength = 10000;
  constexpr size_t kMaxAlternatives = 1000;
  return pattern.size() > kMaxLength || demand.alternatives > kMaxAlternatives;
}

std::string stoppedMessage(const std::string& pattern) {
  return "Matching of pattern \"" + shownPattern(pattern) + "\" stopped: it takes too many steps.";
}

}  // namespace

extern "C" std::string T7_Func_parse(const std::string& pattern, const std::string& text, const std::string& separator) {
  // A note in the trace rather than a box, so that parsing never stops a transformation.
  t7::Logger::instance().trace("parse2");
  const t7::PatternDemand demand = t7::demandOf(pattern);
  if (asksTooMuchOfTheCompiler(pattern, demand)) {
    t7::showPlainMessage(stoppedMessage(pattern));
    return joinedGroups(std::vector<std::optional<std::string>>(demand.groups), separator);
  }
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
    t7::showPlainMessage(stoppedMessage(pattern));
  } else if (outcome == t7::MatchOutcome::NotMatched) {
    t7::showPlainMessage("parse failed");
  }
  return joinedGroups(groups, separator);
}
