/*
 * Answers the engine entries with fixed values after logging each call under its own entry name,
 * followed by a diagram id or class name where that matters. The editor host's answers also depend
 * on a shared script that tests fill in beforehand. Through it, closing an editor or continuing a
 * command can create a transformation event in the repository, which the main transformation then
 * reads.
 */
#include "support/engine_recorder.h"

#include <string>

#include "head/command_chain.h"
#include "host/trovi.h"
#include "htmlexport/pexo.h"
#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/tool_metamodel.h"
#include "tree/vl_tree.h"

namespace head::testing {
namespace {

// One script for the whole test program, so its settings last until they are reset;
// EmptyProjectTest::TearDown does that.
EditorHostScript gScript;

std::string shortClassName(int32_t classId) {
  platform::BstrHolder name;
  GetShortTypeName(name.out(), classId);
  return platform::toUtf8(name.text());
}

template <typename Answer>
Answer recorded(const std::string& call, Answer answer) {
  recordCall(call);
  return answer;
}

std::string withNumber(const char* entry, int32_t number) { return std::string(entry) + " " + std::to_string(number); }

// The editor host creates the event itself before it answers 2 or calls the transformation.
void createTransformationEvent(std::u16string_view info) {
  // Old events go first, because currentEvent() takes the event at index 0 and must find the new
  // one. Counting down keeps the indexes still to be visited valid while objects disappear.
  const int32_t eventClass = classId(u"Event");
  for (int32_t index = GetObjectNum(eventClass) - 1; index >= 0; --index) {
    DeleteObjectHard(GetObjectIdByIndex(eventClass, index));
  }
  setInfo(CreateObject(classId(u"ExecTransfEvent")), info);
}

}  // namespace

EditorHostScript& editorHostScript() { return gScript; }

}  // namespace head::testing

using namespace head::testing;

extern "C" {

void VL_Trovi_Init() noexcept { recordCall(__func__); }
void VL_Trovi_Close() noexcept { recordCall(__func__); }
bool VL_Trovi_OpenProject() noexcept { return recorded(__func__, true); }
bool VL_Trovi_CreateProject() noexcept { return recorded(__func__, true); }
bool VL_Trovi_CloseProject() noexcept { return recorded(__func__, true); }
bool VL_Trovi_OpenProjectDiagram() noexcept { return recorded(__func__, false); }
bool VL_Trovi_OpenMetaModel() noexcept { return recorded(__func__, true); }
bool VL_Trovi_OpenProfile() noexcept { return recorded(__func__, false); }

// Just the diagram id is logged: for diagram 42 the line reads "VL_Trovi_OpenEditor 42".
QWidget* VL_Trovi_OpenEditor(int32_t, int32_t diagramId, int32_t) noexcept {
  return recorded(withNumber(__func__, diagramId), static_cast<QWidget*>(nullptr));
}

int32_t VL_Trovi_CloseEditor(int32_t, int32_t diagramId) noexcept {
  recordCall(withNumber(__func__, diagramId));
  // The event must exist before the transformation runs, since the test main library takes its
  // script from the event's info. All of this happens inside the close call, so commands queued by
  // the script are there before the caller gets its answer. The info is not cleared here, so each
  // further close repeats it.
  if (!gScript.closingEventInfo.empty()) {
    createTransformationEvent(gScript.closingEventInfo);
    VL_Mavo_CallTransformationMain();
  }
  return 1;
}

int32_t VL_Trovi_CloseAllEditors(int32_t) noexcept { return recorded(__func__, 1); }
int32_t VL_Trovi_SaveAllEditors(int32_t) noexcept { return recorded(__func__, 1); }
int32_t VL_Trovi_AfterConfiguration(int32_t diagramId) noexcept { return recorded(withNumber(__func__, diagramId), 1); }

int32_t VL_Trovi_Continue(int32_t commandId) noexcept {
  const std::string className = shortClassName(GetObjectTypeId(commandId));
  recordCall(std::string(__func__) + " " + className);
  const auto scripted = gScript.continueAnswers.find(platform::fromUtf8(className));
  // A class without an entry in the script answers 1. With {u"ExecTransfCmd", 2} in the map, an
  // ExecTransfCmd answers 2 and its info is carried into a new event first; calling the
  // transformation is left to the caller.
  const int32_t answer = scripted == gScript.continueAnswers.end() ? 1 : scripted->second;
  if (answer == 2) createTransformationEvent(infoOf(commandId));
  return answer;
}

void VL_Tree_Init() noexcept { recordCall(__func__); }
void VL_Tree_Close() noexcept { recordCall(__func__); }
bool VL_Tree_OpenProject() noexcept { return recorded(__func__, true); }
bool VL_Tree_CreateProject() noexcept { return recorded(__func__, true); }
int32_t VL_Tree_CloseProject() noexcept { return recorded(__func__, 1); }
int32_t VL_Tree_Refresh() noexcept { return recorded(__func__, 0); }
// The parameter is a class id, not a command id as in VL_Trovi_Continue, and it hides the helper
// function classId here.
int32_t VL_Tree_Continue(int32_t classId) noexcept {
  return recorded(std::string(__func__) + " " + shortClassName(classId), 0);
}

void VL_Pexo_Init() noexcept { recordCall(__func__); }
bool VL_Pexo_OpenProject() noexcept { return recorded(__func__, true); }
bool VL_Pexo_CreateProject() noexcept { return recorded(__func__, true); }
int32_t VL_Pexo_PrintDiagram(int32_t diagramId) noexcept { return recorded(withNumber(__func__, diagramId), 17); }
int32_t VL_Pexo_ExportProjectToHTML() noexcept { return recorded(__func__, 1); }
void VL_Pexo_Release() noexcept { recordCall(__func__); }

}  // extern "C"
