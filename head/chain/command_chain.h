#pragma once
// The chain's state and the operations on it that the walk, the lifecycle and the library
// calls share. All of it lives once per process and runs on the main thread.
#include <cstdint>
#include <string_view>

namespace head::detail {

constexpr std::u16string_view kEndOfChain = u"EOC";

struct ChainState {
  // Where queueing starts its search and what the walk is about to carry out; 0 = none.
  int32_t current = 0;
  // The ExecTransfCmd chosen or made by the last reset; its info is "EOC".
  int32_t sentinel = 0;
};

ChainState& chain();

// Keeps one ExecTransfCmd as the sentinel, marked "EOC", and deletes every other command.
void ResetCommandChain();
// A closed project's chain is nobody's: its identifiers may name other objects in the next one.
void ForgetCommandChain();
// Makes the first command of the chain the current one and returns it. A chain whose
// predecessors run in a circle has no head: that is reported, and 0 becomes current.
int32_t FindCommandChainHead();
void moveCurrentToNext();
// Deletes every event object, sets a check point and creates an event of the class.
int32_t CreateEventObject(int32_t eventClassId);
void markEndOfChain(int32_t commandId);
// A walk along the chain that met more commands than exist has met one twice.
void reportCorruptedWalk();

}  // namespace head::detail
