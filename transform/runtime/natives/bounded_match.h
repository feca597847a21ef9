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

enum class MatchOutcome { Matched, NotMatched, Stopped };

// Matches the expression against the whole text. `groups` holds an entry for each group from 1
// on: its text, or nothing where the group took no part or nothing matched. Stopped: the match
// took more steps than a million, or more than the matcher's own bounds allow.
MatchOutcome matchWholeText(const boost::regex& expression, const std::string& text,
                            std::vector<std::optional<std::string>>& groups);

}  // namespace t7
