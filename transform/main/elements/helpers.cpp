// The traced accessors of the element helpers.
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"

using namespace t7main;
using t7::T7_Var_2;

// The outcome of the search is not tested, because found or not, control reaches End and returns
// the same cursor. If several types were linked, the first would be taken.
extern "C" T7_Var_2 T7_Func_get_elemType(T7_Var_2 element) {
  TracedCall call(TracedCall::Kind::Function, "get_elemType", 4);
  call.parameter("element", element);
  T7_Var_2 elemType(nm(cls::ElemType));
  call.statement(7, "first elemType:ElemType from element by elemType else End");
  elemType.setFirstByRelation(element, nm(role::Element_elemType));
  call.value("elemType", elemType);
  call.statement(9, "label End");
  call.exit(10, "return elemType");
  return elemType;
}
