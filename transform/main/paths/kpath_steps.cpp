// The parse of one path step: role, type constraint and the bracketed predicates.
#include "paths/kpath_steps.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "paths/kpath.h"

namespace {

// Role and type of a step, split at its first ":".
void splitRoleAndType(std::string_view step, t7main::KPathStep& parsed) {
  const size_t colonAt = std::min(step.find(':'), step.size());
  parsed.role = step.substr(0, colonAt);
  parsed.type = step.substr(std::min(colonAt + 1, step.size()));
}

// Where the bracketed group at the front of the text closes, or npos when it never does.
size_t balancedGroupEnd(std::string_view text) {
  int32_t depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      ++depth;
    } else if (text[i] == ']' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Moves the balanced groups at the front of the path into the predicates. A group without its
// closing bracket would stay in front of the path for ever: it ends the path instead, and being
// unbalanced it is a predicate that never holds.
void takePredicates(std::string_view& path, std::string& predicates) {
  while (!path.empty() && path.front() == '[') {
    const size_t end = balancedGroupEnd(path);
    if (end == std::string_view::npos) {
      predicates += path;
      path = {};
      return;
    }
    predicates += path.substr(0, end + 1);
    path.remove_prefix(end + 1);
  }
}

}  // namespace

namespace t7main {

void dropLeadingSlash(std::string_view& path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
}

KPathStep takeKPathStep(std::string_view& path) {
  KPathStep parsed;
  const size_t slashAt = std::min(path.find('/'), path.size());
  const size_t bracketAt = std::min(path.find('['), path.size());
  if (slashAt <= bracketAt) {
    splitRoleAndType(path.substr(0, slashAt), parsed);
    path.remove_prefix(std::min(slashAt + 1, path.size()));
    return parsed;
  }
  splitRoleAndType(path.substr(0, bracketAt), parsed);
  path.remove_prefix(bracketAt);
  takePredicates(path, parsed.predicates);
  return parsed;
}

}  // namespace t7main

extern "C" {

void T7_Func_remove_slash_if_exists(std::string& path) {
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
}

bool T7_Func_get_KPath_step(std::string& path, std::string& role, std::string& type, std::string& predicates) {
  std::string_view rest(path);
  t7main::KPathStep parsed = t7main::takeKPathStep(rest);
  path = std::string(rest);
  role = std::move(parsed.role);
  type = std::move(parsed.type);
  predicates = std::move(parsed.predicates);
  return true;
}

}  // extern "C"
