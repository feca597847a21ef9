// The parse of one path step: role, type constraint and the bracketed predicates.
#include <algorithm>
#include <string>

#include "paths/kpath.h"
#include "t7/stringprocessing.h"

namespace {

const std::string slash = "/";

// Role and type of a step, split at its first ":".
void splitRoleAndType(std::string step, std::string& role, std::string& type) {
  role = T7_Func_string_iterator(step, ":");
  type = step;
}

// Moves the balanced groups at the front of the path into the predicates. A group without its
// closing bracket would stay in front of the path for ever: it ends the path instead, and being
// unbalanced it is a predicate that never holds.
void takePredicates(std::string& path, std::string& predicates) {
  while (!path.empty() && path.front() == '[') {
    const std::string group = T7_Func_get_balanced_substring(path, "[", "]");
    if (group.empty()) {
      predicates += path;
      path.clear();
      return;
    }
    predicates += group;
  }
}

}  // namespace

extern "C" {

void T7_Func_remove_slash_if_exists(std::string& path) {
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
}

bool T7_Func_get_KPath_step(std::string& path, std::string& role, std::string& type, std::string& predicates) {
  role.clear();
  type.clear();
  predicates.clear();
  const size_t slashAt = std::min(path.find('/'), path.size());
  const size_t bracketAt = std::min(path.find('['), path.size());
  if (slashAt <= bracketAt) {
    splitRoleAndType(T7_Func_string_iterator(path, slash), role, type);
    return true;
  }
  splitRoleAndType(path.substr(0, bracketAt), role, type);
  path.erase(0, bracketAt);
  takePredicates(path, predicates);
  return true;
}

}  // extern "C"
