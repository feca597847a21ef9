#pragma once
// The one report the control sends its host: a small record, delivered to a raw callback or to
// the sinks connected to the control's callback event. The host answers in `SymbolId`.
#include <cstddef>
#include <cstdint>

#include "plano/export.h"

// Its layout is part of the raw callback's interface.
struct GECallbackRecord {
  uint8_t EventType = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  int32_t SymbolId = 0;
};
static_assert(offsetof(GECallbackRecord, MouseX) == 4 && offsetof(GECallbackRecord, MouseY) == 8 &&
              offsetof(GECallbackRecord, SymbolId) == 12 && sizeof(GECallbackRecord) == 16);

// A host's raw callback: it gets the record's address and writes its answer into SymbolId.
using GERawCallback = void (*)(GECallbackRecord* record);

// A handler connected to the control's callback event; it sees SymbolId as the previous
// handler left it.
class PLANO_API GECallbackSink {
 public:
  virtual ~GECallbackSink() = default;
  virtual void OnCallback(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) = 0;
};

// Codes the session and its window send besides those of the diagram.
constexpr int32_t cbt_NewContents = 3;
constexpr int32_t cbt_ChangeConnection = 5;
constexpr int32_t cbt_CallAction = 6;
constexpr int32_t cbt_RightMouseUp = 7;
constexpr int32_t cbt_KeyDown = 8;
constexpr int32_t cbt_MouseDblClick = 9;
constexpr int32_t cbt_LeftMouseUp = 10;
constexpr int32_t cbt_StartMoveBox = 11;
constexpr int32_t cbt_StartResizeBox = 12;
constexpr int32_t cbt_StartMoveLine = 14;
constexpr int32_t cbt_EndMoveBox = 15;
constexpr int32_t cbt_EndResizeBox = 16;
constexpr int32_t cbt_ChangeStart = 21;
constexpr int32_t cbt_ChangeEnd = 22;
constexpr int32_t cbt_ChangedZoom = 26;
constexpr int32_t cbt_ClosedOverview = 27;
constexpr int32_t cbt_NewBox = 28;
constexpr int32_t cbt_NewLine = 29;
constexpr int32_t cbt_StartDelete = 30;
constexpr int32_t cbt_EndDelete = 31;
constexpr int32_t cbt_EndMoveLine = 33;
constexpr int32_t cbt_CancelNew = 34;
constexpr int32_t cbt_KeyDownMessage = 39;
constexpr int32_t cbt_MouseOverSymbol = 78;
constexpr int32_t cbt_PasteBox = 18;
constexpr int32_t cbt_PasteFork = 19;
constexpr int32_t cbt_PasteLine = 20;
constexpr int32_t cbt_StartPaste = 24;
constexpr int32_t cbt_EndPaste = 25;
constexpr int32_t cbt_IntervalElapsed = 40;

// The answer a host that writes nothing gives to the codes that preset it.
constexpr int32_t kPresetYes = 17;
