#pragma once
// A whole-text match of a regular expression that gives up after a number of steps: a pattern
// with nested repeats can take the matcher longer than anyone waits before its own bounds, which
// grow with the square of the pattern's length, stop it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/regex.hpp>

namespace t7 {

// A step is a look at a character of the text or a move over the text. A match of a pattern
// without nested repeats takes a few steps a character.
constexpr int64_t kMatchStepLimit = 1000000;

enum class MatchOutcome { Matched, NotMatched, Stopped };

// Matches the expression against the whole text. On a match, `groups` holds the text of each
// group from 1 on, nothing for a group that took no part; otherwise it is empty. Stopped: the
// match took more steps than the limit, or more than the matcher's own bounds allow.
MatchOutcome matchWholeText(const boost::regex& expression, const std::string& text,
                            std::vector<std::optional<std::string>>& groups, int64_t stepLimit = kMatchStepLimit);

}  // namespace t7
