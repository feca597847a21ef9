/*
 * Converts a ResultLine to its tab-separated text and back. A failed run takes three fields, with
 * the word "error" second; a measured one takes the name, two times, the clock, the iterations and
 * the counters. Parsing is strict: a wrong field count, an unknown clock or a malformed number
 * yields no result rather than a partly filled one.
 */
#include "rounds/result_line.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace {

// getline yields no empty field after a final tab, so a line written without counters comes back
// as five fields, not six.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

std::optional<double> numberOf(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" and an empty field are both refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// to_chars writes the shortest text that reads back as the same double, at most 24 characters, so
// the buffer suffices.
std::string numberText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// Counters as "name=value" words separated by spaces.
bool readCounters(const std::string& text, std::map<std::string, double>& counters) {
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const auto equals = word.find('=');
    if (equals == std::string::npos) return false;
    const auto value = numberOf(word.substr(equals + 1));
    if (!value) return false;
    counters[word.substr(0, equals)] = *value;
  }
  return true;
}

const char* clockName(ResultLine::Clock clock) {
  switch (clock) {
    case ResultLine::Clock::Real: return "real";
    case ResultLine::Clock::Manual: return "manual";
    default: return "cpu";
  }
}

// Compares with clockName, so both directions share one spelling; a new clock has to be added to
// this list and to that switch.
std::optional<ResultLine::Clock> clockNamed(const std::string& name) {
  for (const auto clock : {ResultLine::Clock::Cpu, ResultLine::Clock::Real, ResultLine::Clock::Manual}) {
    if (name == clockName(clock)) return clock;
  }
  return std::nullopt;
}

}  // namespace

// For example, 0.5 s real, 0.25 s cpu, 10 iterations and a counter MB of 2 give the fields 0.5,
// 0.25, cpu, 10 and MB=2 after the name.
std::string ResultLine::format() const {
  if (!error.empty()) return name + "\terror\t" + error;
  std::string counterText;
  for (const auto& [counter, value] : counters) {
    if (!counterText.empty()) counterText += ' ';
    counterText += counter + "=" + numberText(value);
  }
  return name + "\t" + numberText(realSeconds) + "\t" + numberText(cpuSeconds) + "\t" +
         clockName(clock) + "\t" + numberText(iterations) + "\t" + counterText;
}

std::optional<ResultLine> ResultLine::parse(const std::string& line) {
  const std::vector<std::string> fields = fieldsOf(line);
  ResultLine result;
  if (fields.size() == 3 && fields[1] == "error") {
    result.name = fields[0];
    result.error = fields[2].empty() ? "failed" : fields[2];
    return result;
  }
  // A short line looks up an empty clock name, which matches none, so fields[3] is not read out of
  // range.
  const auto clock = clockNamed(fields.size() > 3 ? fields[3] : "");
  if (fields.size() < 5 || fields.size() > 6 || !clock) return std::nullopt;
  const auto real = numberOf(fields[1]), cpu = numberOf(fields[2]), iterations = numberOf(fields[4]);
  if (!real || !cpu || !iterations) return std::nullopt;
  result.name = fields[0];
  result.realSeconds = *real;
  result.cpuSeconds = *cpu;
  result.clock = *clock;
  result.iterations = *iterations;
  if (fields.size() == 6 && !readCounters(fields[5], result.counters)) return std::nullopt;
  return result;
}
