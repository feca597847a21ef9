#pragma once
// The library's list of open diagram windows, in order of creation, and the diagram of the
// window activated last.
#include <cstdint>
#include <vector>

namespace host {

class TMyMDIForm;

std::vector<TMyMDIForm*>& EditorWindows();
// Not reset when that window is deactivated or closed; 0 after a project was opened.
int32_t& ActiveDiagramId();
// The first window showing the diagram; diagram 0 means ActiveDiagramId.
TMyMDIForm* FindEditorWindow(int32_t diagram);

}  // namespace host
