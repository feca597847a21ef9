#pragma once
// What a diagram needs of the session that shows it: the host's callbacks, whether the diagram
// is the one in the window, repaint requests, the window's extent and the session's options.
// The editor window implements it; a session without a window uses the quiet host.
#include <cstdint>

#include "plano/export.h"
#include "plano/services.h"

class GEDiagram;

// Callback codes of the reports a diagram sends itself.
enum GECallbackType : int32_t {
  cbt_DeleteSymbol = 4,
  cbt_ChangeParent = 17,
  cbt_DeleteSymbolJust = 23,
  cbt_DeleteInclusionWithChild = 32,
  cbt_SetActiveSymbol = 35,
  cbt_SelectSymbol = 36,
  cbt_UnselectSymbol = 37,
  cbt_UndoSaved = 41,
  cbt_UndoStateDrop = 42,
};

enum GEUndoType : int32_t { ut_MoveBox = 1, ut_ResizeBox = 2, ut_MoveLine = 3, ut_PasteBox = 4, ut_Reposition = 5 };

// Session option: fork frames are drawn.
constexpr int32_t oc_ForkFrame = 3;

class PLANO_API GEDiagramHost {
 public:
  virtual ~GEDiagramHost() = default;
  // Reports to the host, which may change `symbolId` (0 refuses); answers symbolId != 0.
  virtual bool FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) = 0;
  // Whether the diagram is the one in the control's window.
  virtual bool IsShown(const GEDiagram& diagram) const = 0;
  // Repaints of parts of the shown diagram.
  virtual RepaintSink& Window() = 0;
  virtual void RepaintWindow() = 0;
  virtual bool OverviewOpen() const = 0;
  virtual void RepaintOverview() = 0;
  // flag 1 after a layout, 0 after a refresh or a restored state.
  virtual void SetDiagramExtent(int32_t flag, const GERect& rect) = 0;
  virtual void ScrollIntoView(const GERect& rect, int32_t margin) = 0;
  virtual int32_t GetOption(int32_t code) const = 0;
};

// No window: nothing is shown or repainted, and every report keeps the answer it was given.
class PLANO_API GEQuietHost final : public GEDiagramHost, private RepaintSink {
 public:
  bool FireCallback(int32_t, int32_t, int32_t, int32_t& symbolId) override { return symbolId != 0; }
  bool IsShown(const GEDiagram&) const override { return false; }
  RepaintSink& Window() override { return *this; }
  void RepaintWindow() override {}
  bool OverviewOpen() const override { return false; }
  void RepaintOverview() override {}
  void SetDiagramExtent(int32_t, const GERect&) override {}
  void ScrollIntoView(const GERect&, int32_t) override {}
  int32_t GetOption(int32_t) const override { return 0; }

 private:
  void RepaintRect(const GERect&, int32_t, bool) override {}
  void RepaintSegment(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void RepaintRing(const GERect&, int32_t) override {}
};
