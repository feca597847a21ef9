#pragma once
// The control's central state: its diagrams and the active one, the identifier table, the
// options, the host callbacks, zoom and printing.
#include <cstdint>
#include <memory>
#include <vector>

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include "platform/wide_string.h"
#include "plano/diagram_host.h"
#include "plano/diagram_owner.h"
#include "plano/callbacks.h"
#include "plano/export.h"
#include "plano/painter.h"
#include "plano/printer.h"

class GEAnimator;
class GECompartment;
class GEDiagram;
class GEFont;
class GEGraphicalObject;
class GEObject;
class GELine;
class GEShape;
class GEBox;
class GEGraphicalSymbol;
class TGEWindow;
class TextLayout;

class PLANO_API GESession final : public GEDiagramHost, public GEDiagramOwner {
 public:
  GESession();
  GESession(const GESession&) = delete;
  GESession& operator=(const GESession&) = delete;
  ~GESession() override;

  ObjectTable& Objects() override { return *objects_; }
  GEObject* FindObject(int32_t id) const { return objects_->FindObject(id); }
  void RegisterObject(GEObject& object) { objects_->RegisterObject(object); }
  void RegisterObjectAs(GEObject& object, int32_t storedId) { objects_->RegisterObjectAs(object, storedId); }

  // Folder of symbol pictures, ending in a separator; empty when not set. A text of one
  // character or none clears it; a missing separator is appended.
  const WideString& GetPicturePath() const { return settings_.picturePath; }
  void SetPicturePath(const WideString& path);
  // The name relative to the picture folder when it lies in it (compared exactly), else whole.
  void SetSymbolPicture(GEGraphicalObject& symbol, const WideString& fileName);
  TextLayout* GetTextLayout() const override { return textLayout_; }
  void SetTextLayout(TextLayout* layout) { textLayout_ = layout; }
  // The window side of the diagrams: the session itself unless another host is set.
  GEDiagramHost& Host() const override { return host_ ? *host_ : const_cast<GESession&>(*this); }
  void SetHost(GEDiagramHost* host) { host_ = host; }
  TGEWindow* EditorWindow() const { return window_; }
  void SetEditorWindow(TGEWindow* window) { window_ = window; }
  // Option slots and picture folder as a painting pass reads them.
  const PaintSettings& Settings() const override { return settings_; }

  // Diagrams; identifier 0 names the active one.
  GEDiagram* CreateDiagram(GEDiagram* templ);
  // Takes a diagram made by a reader into the session's list; it does not become active.
  GEDiagram* AdoptDiagram(std::unique_ptr<GEDiagram> diagram);
  int32_t RemoveDiagram(GEDiagram* diagram);
  GEDiagram* FindDiagram(int32_t id) const;
  GEShape* FindShape(int32_t id, int32_t shapeId) const;
  const std::vector<std::unique_ptr<GEDiagram>>& Diagrams() const { return diagrams_; }
  GEDiagram* GetActiveDiagram() const { return active_; }
  int32_t SetActiveDiagram(GEDiagram* diagram);
  const GERect& GetExtent() const { return extent_; }
  void SetDiagramBkgColor(GEDiagram* diagram, int32_t color);
  int32_t GetDiagramBkgColor(GEDiagram* diagram) const;
  // Destroys every diagram and starts the identifiers again at 1; options and paths stay.
  void Clean();

  // Options by code; a value is pointer-sized (55 carries the owner widget, 56 an icon).
  void SetOption(int32_t code, intptr_t value);
  int32_t GetOption(int32_t code) const override;
  QWidget* OwnerWindow() const { return owner_; }
  const QIcon& AlignIcon() const { return alignIcon_; }
  const WideString& GetCaptionText() const override { return captionText_; }
  void SetCaptionText(const WideString& text) { captionText_ = text; }

  // Zoom in promille.
  void SetDiagramZoom(GEDiagram* diagram, int32_t operation, bool fromOverview = false);
  int32_t GetDiagramZoom(GEDiagram* diagram) const;
  void SetPrintZoom(GEDiagram* diagram, int32_t operation);
  // The release of a dragged page: fits the print zoom to the page's new size.
  void FitPrintZoom(int32_t width, int32_t height);
  bool ComputePageLayout();
  int32_t PageWidth() const { return pageWidth_; }
  int32_t PageHeight() const { return pageHeight_; }
  void SetPrinter(std::unique_ptr<GEPrinter> printer);
  void PrintDiagram(GEDiagram* diagram);

  // Host callbacks: a raw callback when one is set, else every connected sink.
  void SetCallbackAddress(GERawCallback callback) { callback_ = callback; }
  void ConnectSink(GECallbackSink* sink);
  void DisconnectSink(GECallbackSink* sink);
  GECallbackRecord& Record() { return record_; }
  // Sends the record with the code; answers whether SymbolId is non-zero afterwards.
  bool FireCallback(int32_t code, GECallbackRecord& record);

  // The symbol under a new box's click, or the start of a new line; the new line's end and type.
  int32_t HitSymbol = 0;
  int32_t NewLineEnd = 0;
  int32_t NewLineType = 1;

  // The mouse gestures of the window, in diagram units.
  void LeftMouseDownAt(int32_t x, int32_t y);
  void ShiftClickAt(int32_t x, int32_t y);
  void RightMouseDownAt(int32_t x, int32_t y);
  // The cursor for the idle mouse at the point; reports the symbol under it to the host.
  int32_t TrackMouse(int32_t x, int32_t y);
  // The identifier of the symbol last reported under the mouse, 0 none.
  int32_t HoveredSymbol() const { return hoveredId_; }

  // The operations that complete a gesture.
  void FireNewBox();
  void FireNewLine(int32_t type);
  int32_t CreateUserBox(int32_t templateId);
  int32_t CreateUserPin(int32_t templateId);
  int32_t CreateUserLine(int32_t templateId);
  void EndMoveBoxes(int32_t dx, int32_t dy, const GERect& rect);
  void EndResizeBox(const GERect& rect);
  void LassoSelect(const GERect& rect);
  // 2 for an unknown diagram or symbol or nothing to delete, 0 when the host refused.
  int32_t RemoveSymbol(int32_t diagramId, int32_t symbolId);
  bool InvalidateSelection();
  bool ClearSelectionArea();

  // Line drags and reconnection.
  void EndMoveLine(int32_t index, bool endMoved);
  // Answers whether the host refused the new end.
  bool ReconnectLineEnd(GELine& line, GEGraphicalSymbol* symbol, bool isStart);
  // The host's own rewiring, without callbacks; 0 when the line or an end is unknown.
  int32_t ChangeLineEnds(int32_t lineId, int32_t startId, int32_t endId);

  // Key commands of the editor, with modifier bits 1 Shift, 2 Alt, 4 Ctrl.
  void KeyDown(int32_t key, int32_t modifiers);
  void ScrollToCurrent();
  void CenterSymbol(int32_t id);
  // A negative identifier is a client coordinate to convert (kept in the record's MouseX or
  // MouseY); 0 the active diagram's extent; any other the symbol's position.
  int32_t SymbolPositionX(int32_t symbolId);
  int32_t SymbolPositionY(int32_t symbolId);
  // The active symbol's compartment under the last mouse point, 0 when none.
  int32_t CompartmentHit() const;
  // The font dialogs (compartment 0: the active diagram's default font); 1 on OK.
  int32_t CompartmentFontDialog(int32_t compartmentId);
  // The same for a compartment of the diagram, registered or not.
  int32_t CompartmentFontDialog(GECompartment& compartment, GEDiagram& diagram);
  // The style dialogs; 1 on OK.
  int32_t SymbolStyleDialog(int32_t symbolId);
  int32_t AlignSizeDialog();
  // Clipboard, pictures and animation; each answers 1 when it did its work.
  int32_t CopyToClipboard(GEDiagram* diagram, int32_t contentsFlag, int32_t format);
  int32_t PasteFromClipboard(GEDiagram* diagram, int32_t format);
  // The paste buffer inserted where the user placed its rectangle, offset by (dx, dy).
  void PastePlaced(int32_t dx, int32_t dy, const GERect& rect);
  // What the last read of the clipboard gave, until it is placed; null when none.
  GEDiagram* PasteBuffer() const { return pasteBuffer_.get(); }
  int32_t SaveAsPicture(GEDiagram* diagram, const WideString& fileName);
  int32_t StartAnimation(int32_t symbolId, int32_t startTime, int32_t interval);
  GEAnimator& Animator() { return *animator_; }

  // The window side of the diagrams.
  bool FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) override;
  bool IsShown(const GEDiagram& diagram) const override;
  RepaintSink& Window() override;
  void RepaintWindow() override;
  bool OverviewOpen() const override;
  void RepaintOverview() override;
  // Asks the overview to move its frame to the editor's view once the current event is done.
  void PostViewportChanged();
  void SetDiagramExtent(int32_t flag, const GERect& rect) override;
  void ScrollIntoView(const GERect& rect, int32_t margin) override;

  GELayoutDistances LayoutDistances() const override { return {ObjectDistance, LabelDistance, SmallMoveDistance}; }
  int32_t ObjectDistance = GELayoutDistances{}.object;
  int32_t LabelDistance = GELayoutDistances{}.label;
  int32_t SmallMoveDistance = GELayoutDistances{}.smallMove;

 private:
  class NoRepaints final : public RepaintSink {
    void RepaintRect(const GERect&, int32_t, bool) override {}
    void RepaintSegment(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void RepaintRing(const GERect&, int32_t) override {}
  };

  bool OptionStored(int32_t code, intptr_t value);
  void StoreSlot(int32_t code, int32_t value);
  bool OptionAction(int32_t code, intptr_t value);
  bool UndoOption(int32_t code, int32_t value);
  void RefreshKeepingPlaces(int32_t diagramId);
  bool OverviewOption(int32_t code, intptr_t value);
  bool NewSymbolOption(int32_t code, int32_t value);
  int32_t NextZoom(GEDiagram& diagram, int32_t operation) const;
  void ApplyZoomToWindow(int32_t zoom);
  // Diagrams the host removes meanwhile stay until the outermost holder ends: the diagram whose
  // report the host answered is still at work when the handler returns.
  class RemovalsHeld {
   public:
    explicit RemovalsHeld(GESession& session) : session_(session) { ++session_.removalsHeld_; }
    ~RemovalsHeld();
    RemovalsHeld(const RemovalsHeld&) = delete;
    RemovalsHeld& operator=(const RemovalsHeld&) = delete;

   private:
    GESession& session_;
  };

  bool KeyCommand(int32_t key, int32_t modifiers);
  bool EscapeKey();
  void PageKey(int32_t key, int32_t modifiers);
  void ArrowKey(int32_t key);
  void ShowLineEnds();
  void OpenOverview();
  // The overview stops showing this session.
  void LeaveOverview();
  bool FontDialog(const GEFont& initial, const WideString& title, GEFont& chosen);
  void DispatchToHost(GECallbackRecord& record);
  bool StartDragOnActive(int32_t x, int32_t y);
  bool StartDragOnBox(GEGraphicalSymbol*& symbol, int32_t x, int32_t y);
  bool StartDragOnLine(GELine& line, int32_t x, int32_t y);
  bool StartDragOnCompartment(GEGraphicalSymbol& symbol, int32_t index, int32_t x, int32_t y);
  bool RightClickHits(GEGraphicalSymbol* symbol, int32_t x, int32_t y);
  void ArmLassoOrPageBorder(int32_t x, int32_t y);
  void ReportHovered(GEGraphicalObject* symbol);
  int32_t TrackActiveBox(GEGraphicalSymbol& symbol, int32_t x, int32_t y);
  int32_t TrackActiveLine(GELine& line, int32_t x, int32_t y);
  int32_t TrackUnderPoint(int32_t x, int32_t y);
  int32_t LinkCursor(GEGraphicalSymbol& symbol, int32_t x, int32_t y, int32_t otherwise) const;
  int32_t PageBorderNear(int32_t x, int32_t y) const;
  bool EndMoveActive(GEGraphicalSymbol& symbol, int32_t dx, int32_t dy, GEBox* father);
  void EndMoveSelection(int32_t dx, int32_t dy, GEBox* father);
  void EndMoveMessage(GELine& line);
  void AfterLineMoved(GELine& line, int32_t index);
  void DeleteKey();
  // The active diagram's picture to the clipboard, in the format its option code (61 or 62) asks for.
  void CopyPicture(int32_t code);

  std::unique_ptr<ObjectTable> objects_;
  std::vector<std::unique_ptr<GEDiagram>> diagrams_;
  int32_t removalsHeld_ = 0;
  std::vector<std::unique_ptr<GEDiagram>> removedWhileHeld_;
  GEDiagram* active_ = nullptr;
  GERect extent_;
  PaintSettings settings_;
  TextLayout* textLayout_ = nullptr;
  GEDiagramHost* host_ = nullptr;
  TGEWindow* window_ = nullptr;
  NoRepaints noRepaints_;
  GERawCallback callback_ = nullptr;
  std::vector<GECallbackSink*> sinks_;
  GECallbackRecord record_;
  WideString captionText_ = kDefaultCaption;
  QIcon alignIcon_;
  QPointer<QWidget> owner_;
  std::unique_ptr<GEPrinter> printer_;
  int32_t pageWidth_ = 0;
  int32_t pageHeight_ = 0;
  int32_t hoveredId_ = 0;
  std::unique_ptr<GEDiagram> pasteBuffer_;
  std::unique_ptr<GEAnimator> animator_;
};
