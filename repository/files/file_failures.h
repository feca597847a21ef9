#pragma once
// How the file layer shows a failure: the repository's warning with the system's reason for the
// error number in a box captioned "GetLastError", then the warning as a repository message.
#include <string_view>

void ShowFileFailure(int errorNumber, std::u16string_view warning, std::u16string_view a1,
                     std::u16string_view a2 = {});
