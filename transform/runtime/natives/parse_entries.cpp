#include <boost/regex.hpp>

#include "t7/logger.h"
#include "t7/plain_message.h"
#include "t7/script_natives.h"

namespace {

// The groups of a match (group 0, the whole match, left out) joined by the separator; a group
// that took no part gives the empty text.
std::string joinedGroups(const boost::smatch& match, size_t groups, const std::string& separator) {
  std::string result;
  for (size_t i = 1; i <= groups; ++i) {
    if (i > 1) result += separator;
    if (i < match.size() && match[i].matched) result += match[i].str();
  }
  return result;
}

}  // namespace

extern "C" std::string T7_Func_parse(const std::string& pattern, const std::string& text, const std::string& separator) {
  // A note in the trace rather than a box, so that parsing never stops a transformation.
  t7::Logger::instance().trace("parse2");
  boost::regex expression;
  try {
    expression.assign(pattern);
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
  boost::smatch match;
  if (!boost::regex_match(text, match, expression)) {
    t7::showPlainMessage("parse failed");
    match = boost::smatch();
  }
  return joinedGroups(match, expression.mark_count(), separator);
}
