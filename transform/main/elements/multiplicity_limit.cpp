/*
 * Turns the text of a multiplicity field into a limit. An empty field gives no limit, a whole
 * number in range gives itself, and other text is reported and gives 0. The reports already made
 * are kept between calls and dropped when the session number changes.
 */
#include "elements/multiplicity_limit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "entry/tool_names.h"
#include "t7/message_natives.h"

namespace t7main {
namespace {

struct MultiplicityField {
  const toolmm::Name& attribute;
  const char* caption;
};

const MultiplicityField kFields[] = {
    {attr::ElemType_multiplicityConstraint, "Multiplicity"},
    {attr::EdgeType_startMultiplicityConstraint, "Start Multiplicity Constraint"},
    {attr::EdgeType_endMultiplicityConstraint, "End Multiplicity Constraint"},
};

// A paste tests the limits of a type once for each pasted element of it, yet the user is told
// once; each call of the library runs in a session of its own.
bool firstReportThisCall(int32_t type, const std::string& attribute) {
  // Both statics outlive the call; a changed session number is what empties the list.
  static int32_t session = 0;
  static std::vector<std::pair<int32_t, std::string>> reported;
  if (session != t7::T7_Var_2::currentSession()) {
    session = t7::T7_Var_2::currentSession();
    reported.clear();
  }
  // The field is part of the key, so two bad fields of one type are both reported.
  const std::pair<int32_t, std::string> report{type, attribute};
  if (std::find(reported.begin(), reported.end(), report) != reported.end()) return false;
  reported.push_back(report);
  return true;
}

}  // namespace

const char* multiplicityFieldCaption(const std::string& attribute) {
  for (const MultiplicityField& field : kFields) {
    if (attribute == field.attribute.text) return field.caption;
  }
  return nullptr;
}

std::optional<int32_t> multiplicityLimit(const t7::T7_Var_2& type, const toolmm::Name& attribute) {
  const std::string text = type.getAttrByObjType(nm(attribute));
  if (text.empty()) return std::nullopt;
  if (const auto limit = platform::wholeNumberIn(text, kMultiplicityRange)) return limit;
  // The attribute must be one listed in kFields, as the message needs its caption.
  if (firstReportThisCall(type.getCurrentObjID(), nm(attribute))) {
    T7_Func_showMsg("The element type \"" + type.getAttrByObjType(nm(attr::ElemType_id)) + "\" has the " +
                    multiplicityFieldCaption(nm(attribute)) + " \"" + text +
                    "\", which is not a whole number of 0 or more: no element of it or of its subtypes is made.");
  }
  // Returned on repeats too: only the message is held back, not the limit.
  return 0;
}

}  // namespace t7main
