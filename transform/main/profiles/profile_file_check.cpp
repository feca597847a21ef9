#include "profiles/profile_file_check.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "entry/tool_names.h"
#include "t7/mm_elem_iter.h"
#include "t7/script_natives.h"

namespace t7main::profiles {

namespace {

bool isProfileClass(const std::string& className) {
  return className == nm(cls::ChoiceItem) || className == nm(cls::CompartType) ||
         className == nm(cls::CompartStyle) || className == nm(cls::ElemStyle) ||
         (t7::MM_existsClass(className) && t7::MM_isSubClassOf(className, nm(cls::ElemStyle)));
}

std::string unblanked(std::string line) {
  line.erase(0, line.find_first_not_of(' '));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && line.back() == ';') line.pop_back();
  return line;
}

// Cuts the text at the first separator: the part before it, the rest left in the text.
std::string cut(std::string& text, const std::string& separator) {
  const size_t found = text.find(separator);
  std::string part = text.substr(0, found);
  text = found == std::string::npos ? std::string() : text.substr(found + separator.size());
  return part;
}

bool hasRole(const std::string& className, const std::string& role) {
  return t7::MM_existsAssoc(className, role, "");
}

// "<class X>.<ordered>[<card>]<role>/<role>[<card>]<ordered>.<class Y>": the link type must be
// there already, each role at one of the two classes.
bool isKnownLinkType(std::string text) {
  const std::string classX = cut(text, ".");
  cut(text, "]");
  const std::string firstRole = cut(text, "/");
  const std::string secondRole = cut(text, "[");
  const std::string classY = text.substr(text.find('.') + 1);
  return (hasRole(classX, firstRole) && hasRole(classY, secondRole)) ||
         (hasRole(classX, secondRole) && hasRole(classY, firstRole));
}

// Why the statement may not stand in a profile; nothing when it may.
std::optional<std::string> refusal(const std::string& keyword, std::string text) {
  if (keyword == "addClass") {
    if (!isProfileClass(text) || !t7::MM_existsClass(text)) return "the class \"" + text + "\" is no profile class";
  } else if (keyword == "addAttr") {
    const std::string className = cut(text, ".");
    if (!isProfileClass(className)) return "an attribute of \"" + className + "\", which is no profile class";
  } else if (keyword == "addRel") {
    const std::string className = cut(text, ".");
    cut(text, ".");
    if (!t7::MM_isSubClassOf(className, text)) return "a new generalization of \"" + className + "\"";
  } else if (keyword == "addAssoc" || keyword == "addCompos") {
    if (!isKnownLinkType(text)) return "a new link type";
  } else if (keyword == "addObj") {
    cut(text, ":");
    if (!isProfileClass(text)) return "an object of \"" + text + "\", which is no profile class";
  } else if (keyword != "addLink") {
    return "the statement \"" + keyword + "\"";
  }
  return std::nullopt;
}

bool endsValue(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.size() >= 2 && line.compare(line.size() - 2, 2, "\";") == 0;
}

// The setAttr text, its ";" taken off, opens a quoted value that its line does not close.
bool opensValue(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 >= text.size() || text[equals + 1] != '"') return false;
  const std::string value = text.substr(equals + 1);
  return value.size() < 2 || value.back() != '"';
}


}  // namespace

std::string shownPath(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(fileName, error);
  return error ? fileName : path.string();
}

std::string profileFileFault(const std::string& fileName) {
  std::string fault = T7_Func_check_script_file(fileName);
  if (!fault.empty()) return fault;
  std::ifstream file(fileName, std::ios::binary);
  std::string line;
  bool begun = false;
  for (int number = 1; std::getline(file, line); ++number) {
    std::string statement = unblanked(line);
    if (statement == "end") break;
    if (!begun) {
      begun = statement == "begin";
      continue;
    }
    // The script reader passes over lines without a blank.
    if (statement.find(' ') == std::string::npos) continue;
    const std::string keyword = cut(statement, " ");
    // A quoted value may run over line ends up to its closing quote and ";".
    if (keyword == "setAttr") {
      if (opensValue(statement)) {
        while (std::getline(file, line) && (++number, !endsValue(line))) {
        }
      }
      continue;
    }
    if (const std::optional<std::string> reason = refusal(keyword, statement)) {
      return "Can not import \"" + shownPath(fileName) + "\": line " + std::to_string(number) + ", " + *reason + ".";
    }
  }
  return fault;
}

}  // namespace t7main::profiles
