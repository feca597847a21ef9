/*
 * Joins a caption, the object's class and, unless empty, its info attribute into one text and
 * shows it as a message.
 */
#include "elements/class_and_info.h"

#include "elements/model_accessors.h"
#include "t7/message_natives.h"

namespace t7main {

void showClassAndInfo(const std::string& caption, const t7::T7_Var_2& object, const std::string& infoAttr) {
  std::string text = caption + T7_Func_get_instance_type(t7::T7_Var_2(object));
  const std::string info = object.getAttrString(infoAttr);
  if (!info.empty()) text += "\ninfo = " + info;
  T7_Func_showMsg(text);
}

}  // namespace t7main
