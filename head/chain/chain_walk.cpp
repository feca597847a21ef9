// The walk of the command chain: each command goes to the engine that owns it and is deleted.
// Calls that may run transformations (and so nested walks) mark the command "EOC" first and
// check afterwards that the nested walk stopped in front of it.
#include <set>

#include "access/entry.h"
#include "chain/command_chain.h"
#include "chain/command_classes.h"
#include "chain/repository_values.h"
#include "chain/warning_box.h"
#include "head/command_chain.h"
#include "head/libraries.h"
#include "host/trovi.h"
#include "loading/transformation_libraries.h"
#include "repository/oxu_rep.h"
#include "tree/vl_tree.h"

namespace head::detail {
namespace {

enum class AfterDispatch {
  DeleteAndMoveOn,    // the command is still current: move to its successor and delete it
  CurrentAlreadySet,  // the command is gone or skipped and the current command is set
};

struct Command {
  int32_t id = 0;
  int32_t classId = 0;
  WideString info;
};

// A nested walk must have stopped at the command that was carried out.
void checkNestedWalkStopped(const Command& command, std::u16string_view caption) {
  if (chain().current != command.id) showWarning(caption, typeFullName(command.classId));
}

// The editor is called after the command is gone, so a walk it starts goes on past it.
template <typename EditorCall>
AfterDispatch carryOutDiagramWindowCommand(const Command& command, EditorCall call) {
  const CommandClassIds& ids = commandClasses();
  const int32_t diagram = partnerOf(command.id, ids.graphDiagram);
  chain().current = partnerOf(command.id, ids.next);
  deleteObject(command.id);
  call(diagram);
  return AfterDispatch::CurrentAlreadySet;
}

AfterDispatch carryOutTransformationCommand(const Command& command) {
  const CommandClassIds& ids = commandClasses();
  markEndOfChain(command.id);
  setPropertyText(CreateEventObject(ids.execTransfEvent), ids.eventInfo, command.info);
  VL_Mavo_CallTransformationMain();
  checkNestedWalkStopped(command, u"ExecTransfCmd chain error");
  return AfterDispatch::DeleteAndMoveOn;
}

AfterDispatch carryOutEditorCommand(const Command& command) {
  const int32_t answer = VL_Trovi_Continue(command.id);
  if (answer < 0) showWarning(u"Unknown command error", typeShortName(command.classId));
  if (answer == 2) {
    markEndOfChain(command.id);
    VL_Mavo_CallTransformationMain();
    checkNestedWalkStopped(command, u"TroviCmd chain error");
  }
  VL_Tree_Continue(command.classId);
  return AfterDispatch::DeleteAndMoveOn;
}

AfterDispatch dispatch(const Command& command) {
  const CommandClassIds& ids = commandClasses();
  if (isDialogCommandClass(command.classId)) {
    VL_Mavo_CallFormara("ExecuteDialogCommand");
    checkNestedWalkStopped(command, u"D#Command chain error");
    return AfterDispatch::DeleteAndMoveOn;
  }
  if (command.classId == ids.propertyDgrCmd) {
    // The property dialog deletes the command itself and the head is found again.
    VL_Mavo_ShowPropertyDialog();
    return AfterDispatch::CurrentAlreadySet;
  }
  if (command.classId == ids.activeDgrCmd) {
    return carryOutDiagramWindowCommand(command, [](int32_t diagram) { VL_Trovi_OpenEditor(0, diagram, 0); });
  }
  if (command.classId == ids.closeDgrCmd) {
    return carryOutDiagramWindowCommand(command, [](int32_t diagram) { VL_Trovi_CloseEditor(0, diagram); });
  }
  if (command.classId == ids.execTransfCmd) return carryOutTransformationCommand(command);
  if (command.classId == ids.afterConfigCmd) {
    VL_Trovi_AfterConfiguration(partnerOf(command.id, ids.graphDiagram));
    return AfterDispatch::DeleteAndMoveOn;
  }
  return carryOutEditorCommand(command);
}

void walkChain() {
  const CommandClassIds& ids = commandClasses();
  FindCommandChainHead();
  // A command met twice (one the property dialog left in place, or a chain that runs in a
  // circle) would keep the walk going for ever.
  std::set<int32_t> carriedOut;
  while (chain().current != 0) {
    Command command{chain().current, GetObjectTypeId(chain().current), {}};
    command.info = propertyText(command.id, ids.commandInfo);
    if (command.info == kEndOfChain) return;
    if (!carriedOut.insert(command.id).second) {
      reportCorruptedWalk();
      return;
    }
    if (dispatch(command) == AfterDispatch::DeleteAndMoveOn) {
      chain().current = partnerOf(command.id, ids.next);
      deleteObject(command.id);
    }
  }
}

bool eventExists() {
  const int32_t eventClass = commandClasses().event;
  return eventClass != 0 && GetObjectIdByIndex(eventClass, 0) != 0;
}

}  // namespace
}  // namespace head::detail

extern "C" {

void VL_Mavo_Continue() noexcept { head::detail::guardedEntry(__func__, [] { head::detail::walkChain(); }); }

int32_t VL_Mavo_GetCurrentCommand(int32_t classId) noexcept {
  using namespace head::detail;
  return guardedEntry(__func__, int32_t{0}, [&] {
    const int32_t head = FindCommandChainHead();
    if (head == 0 || GetObjectTypeId(head) != classId) return 0;
    if (!isDialogCommandClass(classId)) moveCurrentToNext();
    return head;
  });
}

bool VL_Mavo_CallTransformationMain() noexcept {
  return head::detail::guardedEntry(__func__, false, [] {
    const bool called = head::detail::CallMainLibMain() == 1;
    VL_Mavo_Continue();
    return called;
  });
}

bool VL_Mavo_CallTransformation(uint8_t flag) noexcept {
  return head::detail::guardedEntry(__func__, false, [&] {
    const bool called = head::detail::eventExists() && head::detail::CallMainLibMain() == 1;
    if (flag == 0) VL_Mavo_Continue();
    return called;
  });
}

}  // extern "C"
