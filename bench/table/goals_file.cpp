/*
 * Reads goals from text, one line at a time, and writes a goal back as the table shows it.
 * ParseGoals cuts the comment off a line, splits the rest at the bars and gives the third field to
 * readGoal, which fills in the kind, the limit and what the kind needs besides. A line that does
 * not parse becomes an error with its number and reading goes on, so one call reports every bad
 * line beside the goals that are good.
 */
#include "goals_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// The "\r" lets a file with Windows line ends read the same as one without.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(trimmed(part));
  // getline gives no empty part after a last separator, so it is added here: "a|b|" counts as
  // three fields, the last one empty.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The whole text has to be the number: "4e7" is read, "10ms" is not, nor is a negative value.
// from_chars does not depend on the locale, so the decimal point is always a dot.
std::optional<double> numberOf(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> secondsPerUnit(const std::string& unit) {
  if (unit == "ns") return 1e-9;
  if (unit == "us" || unit == "µs") return 1e-6;
  if (unit == "ms") return 1e-3;
  if (unit == "s") return 1.0;
  return std::nullopt;
}

// "<" or "<=" followed by a number: fills the goal's comparison; false when malformed.
bool readComparison(const std::string& op, const std::string& number, bool& inclusive, double& limit) {
  if (op != "<" && op != "<=") return false;
  const auto value = numberOf(number);
  if (!value) return false;
  // The goal is touched only after both the sign and the number have proved good.
  inclusive = op == "<=";
  limit = *value;
  return true;
}

// The goal field; an empty answer on success, else what is wrong.
std::string readGoal(const std::string& field, Goal& goal) {
  const std::vector<std::string> parts = split(field, ',');
  std::vector<std::string> w = words(parts[0]);
  if (w.empty()) return "no goal";
  if (w[0] == "time") {
    goal.kind = Goal::Kind::Time;
    if (w.size() != 4 || !readComparison(w[1], w[2], goal.inclusive, goal.limit)) return "expected \"time < N unit\"";
    const auto unit = secondsPerUnit(w[3]);
    if (!unit) return "unknown time unit \"" + w[3] + "\"";
    // The text keeps the limit as written for the table, while the limit itself becomes seconds,
    // the unit the figures are in: "10 ms" is held as 10 * 1e-3 = 0.01.
    goal.limitText = w[2] + " " + w[3];
    goal.limit *= *unit;
  } else if (w[0] == "ratio") {
    goal.kind = Goal::Kind::Ratio;
    if (w.size() != 4 || !readComparison(w[2], w[3], goal.inclusive, goal.limit)) return "expected \"ratio PEER < N\"";
    goal.peer = w[1];
    goal.limitText = w[3];
  } else {
    // Any other first word is taken as a counter's name. A misspelt "tme < 10 ms" therefore ends
    // here and is refused for having four words instead of three.
    goal.kind = Goal::Kind::Counter;
    if (w.size() != 3 || !readComparison(w[1], w[2], goal.inclusive, goal.limit)) return "expected \"COUNTER < N\"";
    goal.counter = w[0];
    goal.limitText = w[2];
  }
  if (parts.size() == 1) return {};
  const std::vector<std::string> budget = words(parts[1]);
  bool inclusive = false;
  double limit = 0;
  // Both limits share the goal's one `inclusive` flag, so their signs must agree: "time < 10 ms,
  // instructions <= 4e7" is refused.
  if (parts.size() > 2 || goal.kind != Goal::Kind::Time || budget.size() != 3 || budget[0] != "instructions" ||
      !readComparison(budget[1], budget[2], inclusive, limit) || inclusive != goal.inclusive) {
    return "only a time goal takes \", instructions " + std::string(goal.inclusive ? "<=" : "<") + " N\"";
  }
  goal.instructionLimit = limit;
  return {};
}

}  // namespace

std::string Goal::text() const {
  const std::string op = inclusive ? "<= " : "< ";
  switch (kind) {
    case Kind::Time:
      return op + limitText;
    case Kind::Ratio:
      return op + limitText + "x " + peer;
    case Kind::Counter:
      return counter + " " + op + limitText;
  }
  return {};
}

GoalsFile ParseGoals(const std::string& text) {
  GoalsFile file;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts blank and comment lines too, so that the number matches the line in the file.
    ++number;
    // A "#" ends the line wherever it stands, even inside the description.
    const std::string content = trimmed(line.substr(0, line.find('#')));
    if (content.empty()) continue;
    const std::vector<std::string> fields = split(content, '|');
    const std::string where = "line " + std::to_string(number) + ": ";
    // There must be exactly three bars; one more inside the description makes a fifth field, and
    // the line is refused.
    if (fields.size() != 4 || fields[0].empty() || fields[1].empty() || fields[3].empty()) {
      file.errors.push_back(where + "expected \"program | benchmark | goal | what is measured\"");
      continue;
    }
    Goal goal;
    goal.program = fields[0];
    goal.benchmark = fields[1];
    goal.what = fields[3];
    goal.line = number;
    const std::string problem = readGoal(fields[2], goal);
    if (problem.empty()) {
      file.goals.push_back(goal);
    } else {
      file.errors.push_back(where + problem);
    }
  }
  return file;
}

GoalsFile ReadGoalsFile(const std::string& path) {
  std::ifstream in(path);
  // A file that cannot be opened gives one error and no goals, so the caller need not tell it from
  // a file with bad lines.
  if (!in) return {{}, {path + ": cannot be read"}};
  std::stringstream text;
  text << in.rdbuf();
  return ParseGoals(text.str());
}
