#pragma once
// Stand-ins for the entries of the editor host, the project tree and the print library. The
// test program exports them, so they take the place of the linked engines' entries for the
// head library: each records its call, and the editor host's answers can be scripted.
#include <cstdint>
#include <map>
#include <string>

namespace head::testing {

struct EditorHostScript {
  // VL_Trovi_Continue's answer by the command's short class name; 1 (done) otherwise. An
  // answer of 2 first creates an ExecTransfEvent carrying the command's info.
  std::map<std::u16string, int32_t> continueAnswers;
  // When set, closing an editor creates an ExecTransfEvent with this info and calls the main
  // transformation, as closing a window does.
  std::u16string closingEventInfo;
};

EditorHostScript& editorHostScript();

}  // namespace head::testing
