// The text form of an object: its class and the name, type and value of each attribute.
#include <string>

#include "elements/model_accessors.h"
#include "paths/kpath.h"
#include "t7/message_natives.h"
#include "t7/mm_elem_iter.h"

using t7::T7_Var_2;

extern "C" {

// Walks the attributes by the object's own class, not by the class of the cursor passed in. A
// class without attributes gives just ":Class".
std::string T7_Func_instance_to_string(T7_Var_2 object) {
  if (object.isNull()) return "null";
  const std::string className = T7_Func_get_instance_type(T7_Var_2(object));
  std::string text = ":" + className;
  std::string attrName, typeName;
  t7::MMElemIter& iter = t7::MMElemIter::instance();
  if (!iter.firstAttr(className, attrName, typeName)) return text;
  do {
    text += T7_Func_attribute_to_string(T7_Var_2(object), attrName, typeName);
  } while (iter.nextAttr(className, attrName, typeName));
  return text;
}

// Begins with the line break, so the pieces can be appended straight after the class name: an
// attribute "input" of type "String" holding "x" adds a line reading "input : String = x".
std::string T7_Func_attribute_to_string(T7_Var_2 object, std::string attrName, std::string typeName) {
  return "\n\t" + attrName + " : " + typeName + " = " + object.getAttrByObjType(attrName);
}

void T7_Func_show_instance(T7_Var_2& object) { T7_Func_showMsg(T7_Func_instance_to_string(T7_Var_2(object))); }

}  // extern "C"
