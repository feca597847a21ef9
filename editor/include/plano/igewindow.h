#pragma once
// The editor control's interfaces as its host sees them: the dual interface IGEWindow, whose
// members come from one table in their vtable order, the events of IGEWindowEvents, and the
// interface that hands out the control's widget for embedding.
#include <cstdint>

#include "platform/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/font.h"
#include "platform/memory_block.h"
#include "plano/callbacks.h"
#include "plano/control_ids.h"
#include "plano/igewindow_table.h"

class GESession;
class QWidget;

using OLE_COLOR = uint32_t;
// A diagram in the binary host format; whoever holds the pointer owns the block.
using MemHandle = platform::MemoryBlock*;

class IGEWindow : public IDispatch {
 public:
#define GE_MEMBER(slot, kind, name, dispid, result, params) virtual result name params = 0;
  GE_WINDOW_MEMBERS
#undef GE_MEMBER

 protected:
  ~IGEWindow() = default;
};

// The embedding side of the control: its widget, which the host places in its own window.
class IGEWidget : public IUnknown {
 public:
  virtual QWidget* Widget() = 0;

 protected:
  ~IGEWidget() = default;
};

// Dispatch identifiers of IGEWindowEvents. OnCallback takes EventType, MouseX, MouseY by value
// and SymbolId by reference (VT_I4 | VT_BYREF), in the reverse order of DISPPARAMS.
enum GEWindowEventId : DISPID {
  ev_OnActivate = 1,
  ev_OnClick = 2,
  ev_OnCreate = 3,
  ev_OnDblClick = 4,
  ev_OnDestroy = 5,
  ev_OnDeactivate = 6,
  ev_OnCallback = 7,
  ev_OnPaint = 15,
};

// At most this many sinks connect to IGEWindowEvents.
constexpr size_t kMaxEventSinks = 5;
