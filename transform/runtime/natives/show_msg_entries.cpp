/*
 * Lets scripts show a message by passing their text straight on.
 */
#include "t7/message_natives.h"
#include "t7/plain_message.h"

extern "C" void T7_Func_showMsg(const std::string& s) { t7::showPlainMessage(s); }
