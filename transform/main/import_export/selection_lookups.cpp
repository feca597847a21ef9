// The lookups of the export: instances counted, numbered and described, instance lists read
// number by number, and the dialog's check boxes and the export choice found by their texts.
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/import_export.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The first object of the class whose attribute holds exactly the text; null when none.
T7_Var_2 firstWithText(const std::string& className, const std::string& attribute, const std::string& text) {
  T7_Var_2 object(className);
  if (!object.setFirstToRoot(className)) return object;
  do {
    // The match is exact, including case and spaces. When several objects carry the text, the
    // first one the cursor meets wins.
    if (object.getAttrString(attribute) == text) return object;
  } while (object.next());
  return object;
}

}  // namespace

extern "C" {

int32_t T7_Func_getInstancesCount(std::string className) {
  TracedCall call(TracedCall::Kind::Function, "getInstancesCount", 1);
  call.textParameter("className", className);
  int32_t count = 0;
  T7_Var_2 object;
  if (object.setFirstToRoot(className)) {
    do {
      // Only objects that pass the type test are counted, so the result can be lower than the
      // number of objects visited.
      if (object.isTypeOf(className)) ++count;
    } while (object.next());
  }
  call.exit(12, "return count");
  return count;
}

// Builds the numbers from 0 to count - 1 in the form getNextIndex takes apart: 3 gives "0,1,2",
// while zero or a negative count gives an empty list.
std::string T7_Func_getInstancesList(int32_t count) {
  TracedCall call(TracedCall::Kind::Function, "getInstancesList", 14);
  call.textParameter("count", std::to_string(count));
  std::string list;
  for (int32_t k = 0; k < count; ++k) {
    if (k > 0) list += ',';
    list += std::to_string(k);
  }
  call.exit(24, "return s");
  return list;
}

T7_Var_2 T7_Func_getExportItemByClassName(std::string className) {
  TracedCall call(TracedCall::Kind::Function, "getExportItemByClassName", 26);
  call.textParameter("className", className);
  T7_Var_2 item = firstWithText(kExportItem, kExportItemClassName, className);
  call.exit(35, "return ei");
  return item;
}

T7_Var_2 T7_Func_getCheckBoxByCaption(std::string s) {
  TracedCall call(TracedCall::Kind::Function, "getCheckBoxByCaption", 37);
  call.textParameter("s", s);
  // The search starts from the class, not from a form, so a box of any dialog with this caption
  // can be the one returned.
  T7_Var_2 box = firstWithText(nm(cls::D_CheckBox), nm(attr::D_CheckBox_caption), s);
  call.exit(46, "return cb");
  return box;
}

bool T7_Func_containsItem(T7_Var_2 lb, std::string s) {
  TracedCall call(TracedCall::Kind::Function, "containsItem", 59);
  call.parameter("lb", lb);
  call.textParameter("s", s);
  T7_Var_2 item(nm(cls::D_Item));
  bool found = false;
  if (item.setFirstByRelation(lb, nm(role::D_ListBox_item))) {
    do {
      // Each round overwrites the result, so the loop has to stop at the first match, before a
      // later item can turn it back to false.
      found = item.getAttrString(nm(attr::D_Item_value)) == s;
    } while (!found && item.next());
  }
  call.exit(70, "return found");
  return found;
}

std::string T7_Func_getAttributesList(std::string className, T7_Var_2 p) {
  TracedCall call(TracedCall::Kind::Function, "getAttributesList", 72);
  call.textParameter("className", className);
  call.parameter("p", p);
  std::string description, attribute, type;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  for (bool more = metamodel.firstAttr(className, attribute, type); more;
       more = metamodel.nextAttr(className, attribute, type)) {
    // The names come from className and the values from p. Every pair ends in a semicolon, the
    // last included: a = 1 and b = 2 give "a=1;b=2;".
    description += attribute + "=" + p.getAttrByObjType(attribute) + ";";
  }
  call.exit(82, "return s");
  return description;
}

// Takes the first number off the caller's list, so repeated calls walk through it: "4,7" returns
// "4" and leaves "7", the next call returns "7" and leaves nothing, and the one after returns
// "-1".
std::string T7_Func_getNextIndex(std::string& s) {
  TracedCall call(TracedCall::Kind::Function, "getNextIndex", 84);
  call.textParameter("s", s);
  std::string number = "-1";
  const size_t comma = s.find(',');
  if (comma != std::string::npos) {
    number = s.substr(0, comma);
    // The comma goes with the number; otherwise the next call would find it at position 0 and
    // return an empty text.
    s.erase(0, comma + 1);
  } else if (!s.empty()) {
    number = std::move(s);
    // A moved-from string has no guaranteed content, and the next call needs an empty one to
    // report the end.
    s.clear();
  }
  call.exit(101, "return index");
  return number;
}

}  // extern "C"
