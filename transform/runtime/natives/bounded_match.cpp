#include "natives/bounded_match.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>

namespace t7 {

namespace {

// A step is a look at a character of the text or a move over the text. A match of a pattern
// without nested repeats takes a few steps a character.
constexpr int64_t kMatchStepLimit = 1000000;

struct StepsRunOut {};

// The steps a match has taken, and how many it may take.
struct StepCount {
  int64_t taken = 0;
  int64_t limit = 0;
};

// A position in the text that counts its steps. The matcher cleans up after the step that runs
// out, and no further step throws while it does.
class CountedPosition {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountedPosition() = default;
  CountedPosition(const char* at, StepCount* count) : at_(at), count_(count) {}

  reference operator*() const {
    step();
    return *at_;
  }
  reference operator[](difference_type offset) const {
    step();
    return at_[offset];
  }
  CountedPosition& operator++() {
    step();
    ++at_;
    return *this;
  }
  CountedPosition operator++(int) {
    CountedPosition before = *this;
    ++*this;
    return before;
  }
  CountedPosition& operator--() {
    step();
    --at_;
    return *this;
  }
  CountedPosition operator--(int) {
    CountedPosition before = *this;
    --*this;
    return before;
  }
  CountedPosition& operator+=(difference_type offset) {
    step();
    at_ += offset;
    return *this;
  }
  CountedPosition& operator-=(difference_type offset) { return *this += -offset; }
  friend CountedPosition operator+(CountedPosition position, difference_type offset) { return position += offset; }
  friend CountedPosition operator+(difference_type offset, CountedPosition position) { return position += offset; }
  friend CountedPosition operator-(CountedPosition position, difference_type offset) { return position -= offset; }
  friend difference_type operator-(const CountedPosition& a, const CountedPosition& b) { return a.at_ - b.at_; }
  friend auto operator<=>(const CountedPosition& a, const CountedPosition& b) { return a.at_ <=> b.at_; }
  friend bool operator==(const CountedPosition& a, const CountedPosition& b) { return a.at_ == b.at_; }

  const char* at() const { return at_; }

 private:
  void step() const {
    if (count_ != nullptr && ++count_->taken == count_->limit) throw StepsRunOut{};
  }

  const char* at_ = nullptr;
  StepCount* count_ = nullptr;
};

using CountedMatch = boost::match_results<CountedPosition>;

void takeGroupTexts(const CountedMatch& match, std::vector<std::optional<std::string>>& groups) {
  for (size_t i = 0; i < groups.size(); ++i) {
    if (match[i + 1].matched) groups[i] = std::string(match[i + 1].first.at(), match[i + 1].second.at());
  }
}

}  // namespace

MatchOutcome matchWholeText(const boost::regex& expression, const std::string& text,
                            std::vector<std::optional<std::string>>& groups) {
  groups.assign(expression.mark_count(), std::nullopt);
  StepCount count{0, kMatchStepLimit};
  const char* begin = text.data();
  CountedMatch match;
  try {
    if (!boost::regex_match(CountedPosition(begin, &count), CountedPosition(begin + text.size(), &count), match,
                            expression)) {
      return MatchOutcome::NotMatched;
    }
  } catch (const StepsRunOut&) {
    return MatchOutcome::Stopped;
  } catch (const std::runtime_error&) {
    // While matching, the matcher raises only its bounds on states and on stack, as such errors.
    return MatchOutcome::Stopped;
  }
  takeGroupTexts(match, groups);
  return MatchOutcome::Matched;
}

}  // namespace t7
