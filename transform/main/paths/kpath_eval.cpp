// The evaluation of expressions against the live repository, depth first over the partners.
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "paths/kpath.h"
#include "paths/kpath_steps.h"
#include "paths/objects.h"
#include "paths/value_objects.h"
#include "t7/cursor_natives.h"
#include "t7/natives.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Typed text can nest paths in predicates and steps in paths without bound. Past this depth the
// whole evaluation answers null at once, rather than running out of stack or trying every
// alternative below the limit.
constexpr int32_t maxNesting = 200;

class NestingGuard {
 public:
  NestingGuard() {
    if (depth == 0) exceeded = false;
    if (++depth > maxNesting) exceeded = true;
  }
  ~NestingGuard() { --depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  static bool tooDeep() { return exceeded; }

 private:
  static inline int32_t depth = 0;
  static inline bool exceeded = false;
};

// The compared value of "[@name="value"]" is written in quotes, which do not count.
std::string withoutEnds(const std::string& text) {
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

bool attributeHolds(const T7_Var_2& object, const std::string& body) {
  std::string value = body;
  const std::string reference = T7_Func_string_iterator(value, "=");
  T7_Var_2 attribute = T7_Func_eval_attribute_exp(T7_Var_2(object), reference);
  const bool holds = attribute.getAttrString(nm(attr::KPath_AttributeValue_attributeValue)) == withoutEnds(value);
  deleteIfValueObject(attribute);
  return holds;
}

bool pathReaches(const T7_Var_2& object, const std::string& body) {
  T7_Var_2 reached = T7_Func_eval_path_exp(T7_Var_2(object), body);
  const bool holds = !reached.isNull();
  deleteIfValueObject(reached);
  return holds;
}

T7_Var_2 evaluate(const T7_Var_2& start, std::string_view expression);

// The first candidate of the step that passes its filters and from which the rest of the path
// reaches something.
T7_Var_2 firstResultOver(T7_Var_2& candidate, const std::string& type, const std::string& predicates,
                         std::string_view rest) {
  do {
    if (T7_Func_type_constraint_satisfied(T7_Var_2(candidate), type) &&
        T7_Func_predicates_satisfied(T7_Var_2(candidate), predicates)) {
      T7_Var_2 result = evaluate(candidate, rest);
      if (!result.isNull()) return result;
    }
  } while (!NestingGuard::tooDeep() && candidate.next());
  return T7_Var_2();
}

// The path is only looked at, step by step, so that a long one is not copied at every step.
T7_Var_2 evaluatePath(const T7_Var_2& start, std::string_view path) {
  const NestingGuard nesting;
  if (NestingGuard::tooDeep()) return T7_Var_2();
  dropLeadingSlash(path);
  if (path.empty()) return sameObject(start, T7_Func_get_instance_type(T7_Var_2(start)));
  const KPathStep step = takeKPathStep(path);
  T7_Var_2 candidate;
  if (step.role.empty()) {
    if (step.type.empty() || !candidate.setFirstToRoot(step.type)) return T7_Var_2();
  } else {
    if (!T7_Func_exists_outgoing_role_from_instance(T7_Var_2(start), step.role)) return T7_Var_2();
    if (!candidate.setFirstByRelation(start, step.role)) return T7_Var_2();
  }
  return firstResultOver(candidate, step.type, step.predicates, path);
}

T7_Var_2 evaluate(const T7_Var_2& start, std::string_view expression) {
  dropLeadingSlash(expression);
  if (!expression.empty() && expression.front() == '[') {
    const bool holds = T7_Func_eval_predicate_exp(T7_Var_2(start), std::string(expression));
    T7_Var_2 value(nm(cls::KPath_DataValue));
    makeValueObject(value, nm(cls::KPath_DataValue));
    value.setAttrString(nm(attr::KPath_DataValue_type), "Boolean");
    value.setAttrString(nm(attr::KPath_DataValue_value), T7_Func_BoolToStr(holds));
    return value;
  }
  if (!expression.empty() && expression.front() == '@') {
    return T7_Func_eval_attribute_exp(T7_Var_2(start), std::string(expression));
  }
  return evaluatePath(start, expression);
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_eval_expression(T7_Var_2 start, std::string expression) { return evaluate(start, expression); }

T7_Var_2 T7_Func_eval_path_exp(T7_Var_2 start, std::string path) { return evaluatePath(start, path); }

bool T7_Func_eval_predicate_exp(T7_Var_2 object, std::string predicate) {
  const std::string body = withoutEnds(predicate);
  if (!body.empty() && body.front() == '@') return attributeHolds(object, body);
  return pathReaches(object, body);
}

T7_Var_2 T7_Func_eval_attribute_exp(T7_Var_2 object, std::string attributeExp) {
  const std::string name = attributeExp.empty() ? std::string() : attributeExp.substr(1);
  const std::string text = object.getAttrByObjType(name);
  T7_Var_2 value(nm(cls::KPath_AttributeValue));
  makeValueObject(value, nm(cls::KPath_AttributeValue));
  value.setAttrString(nm(attr::KPath_AttributeValue_attributeName), name);
  value.setAttrString(nm(attr::KPath_AttributeValue_attributeType), "String");
  value.setAttrString(nm(attr::KPath_AttributeValue_attributeValue), text);
  return value;
}

bool T7_Func_predicates_satisfied(T7_Var_2 object, std::string predicates) {
  while (!predicates.empty()) {
    const std::string group = T7_Func_get_balanced_substring(predicates, "[", "]");
    if (group.empty() || !T7_Func_eval_predicate_exp(T7_Var_2(object), group)) return false;
  }
  return true;
}

bool T7_Func_type_constraint_satisfied(T7_Var_2 object, std::string className) {
  return className.empty() || T7_Func_is_instance_of_descendant(object, className);
}

}  // extern "C"
