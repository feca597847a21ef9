/*
 * Shows the pieces of a text one message at a time, until the text is used up.
 */
#include <utility>

#include "t7/message_natives.h"
#include "t7/stringprocessing.h"

extern "C" void T7_Func_iterator_test(std::string text, std::string separator) {
  while (!text.empty()) T7_Func_showMsg(T7_Func_string_iterator(text, separator));
}
