/*
 * Keeps the command chain, a list of repository objects joined by next links that ends at a
 * sentinel marked "EOC". A reset sets up the sentinel, queueing puts new commands in front of the
 * first mark, and finding the head follows the links backwards to where a walk begins. All of them
 * share the current command and the sentinel, and the class identifiers must be resolved
 * beforehand.
 */
#include "chain/command_chain.h"

#include "access/entry.h"
#include "chain/command_classes.h"
#include "chain/repository_values.h"
#include "chain/warning_box.h"
#include "head/command_chain.h"
#include "repository/oxu_rep.h"

namespace head::detail {
namespace {

ChainState gChain;

int32_t commandCount() { return GetObjectNum(commandClasses().command); }

int32_t commandAt(int32_t index) { return GetObjectIdByIndex(commandClasses().command, index); }

// The first "EOC" command reachable from the current one and the command before it (0 when
// it is the current one itself); no mark at all when the walk runs off the end or in a circle.
struct MarkInFront {
  int32_t mark = 0;
  int32_t previous = 0;
};

MarkInFront findFirstMark() {
  const CommandClassIds& ids = commandClasses();
  int32_t previous = 0;
  // Allows one step per existing command, so a circle of links ends the search.
  int32_t steps = commandCount();
  for (int32_t command = gChain.current; command != 0 && steps-- > 0; command = partnerOf(command, ids.next)) {
    if (propertyText(command, ids.commandInfo) == kEndOfChain) return {command, previous};
    previous = command;
  }
  return {};
}

// The command with the highest index that is not yet in the chain: not the sentinel and
// without a successor.
int32_t newestUnlinkedCommand() {
  // The sentinel has no successor either, so it must be ruled out by its identifier.
  const CommandClassIds& ids = commandClasses();
  for (int32_t index = commandCount() - 1; index >= 0; --index) {
    const int32_t command = commandAt(index);
    if (command != gChain.sentinel && partnerOf(command, ids.next) == 0) return command;
  }
  return 0;
}

void enqueueNewestCommand() {
  const CommandClassIds& ids = commandClasses();
  const int32_t added = newestUnlinkedCommand();
  const MarkInFront place = added != 0 ? findFirstMark() : MarkInFront{};
  if (place.mark == 0) {
    showWarning(u"Command enqueue error", u"Corrupted command chain");
    return;
  }
  // With A in front of the mark and B new, B is linked to the mark and A to B, so commands keep
  // their queueing order. With nothing in front, B becomes current and the next search starts from
  // it.
  CreateLink(ids.next, added, place.mark);
  if (place.previous != 0) {
    CreateLink(ids.next, place.previous, added);
  } else {
    gChain.current = added;
  }
}

}  // namespace

ChainState& chain() { return gChain; }

void reportCorruptedWalk() { showWarning(u"Command walk error", u"Corrupted command chain"); }

// Overwrites the command's info, so a caller that still needs the old text must read it first.
void markEndOfChain(int32_t commandId) { setPropertyText(commandId, commandClasses().commandInfo, kEndOfChain); }

void ForgetCommandChain() { gChain = {}; }

void ResetCommandChain() {
  const CommandClassIds& ids = commandClasses();
  gChain.current = 0;
  // Counts down, so of several ExecTransfCmd objects the one with the highest index is kept.
  for (int32_t index = commandCount() - 1; index >= 0; --index) {
    const int32_t command = commandAt(index);
    if (gChain.current == 0 && GetObjectTypeId(command) == ids.execTransfCmd) {
      gChain.current = command;
    } else {
      deleteObject(command);
    }
  }
  if (gChain.current == 0) gChain.current = createObject(ids.execTransfCmd);
  markEndOfChain(gChain.current);
  gChain.sentinel = gChain.current;
}

int32_t FindCommandChainHead() {
  const CommandClassIds& ids = commandClasses();
  // The sentinel stays current if no other command is found.
  gChain.current = gChain.sentinel;
  int32_t command = commandAt(0);
  if (command == gChain.sentinel) command = commandAt(1);
  for (int32_t steps = commandCount(); command != 0; command = partnerOf(command, ids.previous)) {
    // With three commands, three visits pass and a fourth proves that one was met twice.
    if (steps-- == 0) {
      reportCorruptedWalk();
      gChain.current = 0;
      return 0;
    }
    gChain.current = command;
  }
  return gChain.current;
}

void moveCurrentToNext() { gChain.current = partnerOf(gChain.current, commandClasses().next); }

int32_t CreateEventObject(int32_t eventClassId) {
  deleteAllObjects(commandClasses().event);
  CreateCheckPoint();
  return createObject(eventClassId);
}

}  // namespace head::detail

extern "C" {

void VL_Mavo_EnqueueCmd() noexcept { head::detail::guardedEntry(__func__, [] { head::detail::enqueueNewestCommand(); }); }

// Not a pure query: it also moves the current command to the head.
int32_t VL_Mavo_GetFirstCommand() noexcept {
  return head::detail::guardedEntry(__func__, int32_t{0}, [] { return head::detail::FindCommandChainHead(); });
}

}  // extern "C"
