#pragma once
// One diagram of the editor: its symbols in painting order, fonts, selection, undo states and
// its mirror in the layout library.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "plano/graphical.h"
#include "plano/line_end_index.h"
#include "plano/undo_room.h"
#include "plano/undo_tree.h"

class DeletionCascade;
class GDiagram;
class GEBox;
class GEDiagramHost;
class GEDiagramOwner;
class GEFork;
class GEFreeComment;
class GELine;
class GEPin;

// A negative colour names a system colour by its low byte; 5 is the window colour.
constexpr int32_t kSystemWindowColor = int32_t(0x80000005u);
// The diagram's own sequence layout: boxes are lifelines, lines are messages.
constexpr int32_t kSequenceLayout = 11;

class PLANO_API GEDiagram : public GEGraphicalObject {
 public:
  explicit GEDiagram(GEDiagramOwner& owner);
  ~GEDiagram() override;

  bool IsDiagram() const override { return true; }
  // A diagram made from a template takes its background colour too.
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;

  GEDiagramOwner& Owner() const { return owner_; }
  GEDiagramHost& Host() const;
  bool IsShown() const;
  GDiagram* LayoutDiagram() const { return layoutDiagram_; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  // Answers the flag and clears it when `clear` is not 0.
  bool GetModified(int32_t clear);

  int32_t GetScreenZoom() const { return ScreenZoomCoeff; }
  void SetScreenZoom(int32_t zoom) { ScreenZoomCoeff = zoom; }
  int32_t GetPrintZoom() const { return PrintZoomCoeff; }
  void SetPrintZoom(int32_t zoom);
  int32_t GetBkgColor() const { return Bkg; }
  void SetBkgColor(int32_t color);

  // Lists in painting order; later entries are painted over earlier ones.
  const std::vector<std::unique_ptr<GEBox>>& Boxes() const { return boxes_; }
  const std::vector<std::unique_ptr<GELine>>& Lines() const { return lines_; }
  const std::vector<std::unique_ptr<GEFork>>& Forks() const { return forks_; }
  const std::vector<std::unique_ptr<GEFreeComment>>& FreeComments() const { return freeComments_; }
  const std::vector<std::unique_ptr<GEPin>>& Pins() const { return pins_; }
  const std::vector<std::unique_ptr<GEFont>>& Fonts() const { return fonts_; }
  int32_t GetBoxCount() const { return int32_t(boxes_.size()); }
  int32_t GetLineCount() const { return int32_t(lines_.size()); }
  int32_t GetForkCount() const { return int32_t(forks_.size()); }
  GEBox* GetBox(int32_t index) const;
  GELine* GetLine(int32_t index) const;
  GEFork* GetFork(int32_t index) const;
  // classCode 0 or 9 searches the boxes, then 0 or 19 the lines.
  GEGraphicalSymbol* FindByExtId(int32_t id, int32_t classCode) const;
  GEGraphicalSymbol* FindByOwnNumber(int32_t number, int32_t classCode) const;
  // The lines with an end on the fork or line, in no order (none for a box or a pin).
  const std::vector<const GELine*>& LinesOn(const GEGraphicalSymbol* symbol) const { return lineEnds_.LinesOn(symbol); }
  // Whether the index of line ends agrees with a pass over the lines (for checks).
  bool LineEndIndexAgrees() const { return lineEnds_.Agrees(*this); }

  // Appending existing objects (readers); the diagram becomes their owner (a box keeps one).
  GEBox* AddBox(std::unique_ptr<GEBox> box);
  GELine* AddLine(std::unique_ptr<GELine> line);
  GEFork* AddFork(std::unique_ptr<GEFork> fork);
  GEFreeComment* AddFreeComment(std::unique_ptr<GEFreeComment> comment);
  GEPin* AddPin(std::unique_ptr<GEPin> pin);
  GEFont* AddFont(std::unique_ptr<GEFont> font);
  GEFont* AddLoadedFont(std::unique_ptr<GEFont> font);

  // Making symbols. The `...From` forms, pins and the line forms that take ends register the
  // symbol in the session; the others (readers, copies) do not. The line forms that take ends
  // make no line from a fork to the same fork and none that would close a ring of lines (null).
  GEBox* CreateBoxFrom(GEGraphicalObject* templ);
  GEBox* CreateBox(GEGraphicalObject* templ);
  GEFreeComment* CreateFreeCommentFrom(GEGraphicalObject* templ);
  GEFreeComment* CreateFreeComment(GEGraphicalObject* templ);
  GEPin* CreatePin(GEGraphicalObject* templ);
  GELine* CreateLine(GEGraphicalObject* templ);
  GELine* CreateLineBetween(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEGraphicalSymbol* end, int32_t type);
  GELine* CreateLineWithPoints(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEGraphicalSymbol* end,
                               const PointCollection& points, int32_t type);
  GEFork* CreateForkFrom(GEGraphicalObject* templ);
  GEFork* CreateFork();
  GELine* CreateRoot(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEFork* fork, int32_t type);
  GELine* CreateBranch(GEGraphicalObject* templ, GEFork* fork, GEGraphicalSymbol* end, int32_t type);

  // Fonts.
  GEFont& DefaultFont() { return defaultFont_; }
  // Takes over the values of the font.
  void SetDefaultFont(const GEFont& font);
  void SetFont(int32_t points, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName);
  // The diagram's font with these values, made when there is none.
  GEFont* FindOrAddFont(int32_t height, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName);
  // The diagram's font equal to the given one, copied into the diagram when there is none.
  GEFont* FindOrCopyFont(const GEFont& font);
  int32_t GetFontCount() const { return int32_t(fonts_.size()); }
  // Every font height in points becomes the negative pixel height of the screen.
  void FontPointsToPixels();
  // Destroys the fonts that no compartment uses.
  void PurgeUnusedFonts();

  // Deleting symbols; each answers 1 when the symbol is gone, 0 when the host refused.
  int32_t DeleteSymbol(GEObject* symbol);
  int32_t DeleteBox(GEBox* box, int32_t cascaded, bool quiet);
  int32_t DeletePin(GEPin* pin, bool quiet);
  int32_t DeleteFreeComment(GEFreeComment* comment);
  int32_t DeleteLine(GELine* line, int32_t cascaded, bool quiet);
  int32_t DeleteLineCascade(GELine* line, int32_t cascaded, bool quiet);
  int32_t DeleteFork(GEFork* fork, bool quiet);
  int32_t DeleteCompartment(GECompartment* compartment);
  void DeleteSelection();

  // Whole diagram.
  void Clean();
  // Links what a reader gives only as references: fork branches and roots, contained boxes.
  void LinkForksAfterLoad();
  void ArrangeAllCompartments();
  // Whether every symbol finds its compartments as they are laid out.
  bool CompartmentsArranged();

  // Painting; `clip` in diagram units.
  void Paint(GEPainter& painter, const GERect& clip);
  void PaintWithSelection(GEPainter& painter, bool noHighlight, const GERect& clip);
  void PaintSimplified(GEPainter& painter, int32_t bottom);
  GERect GetContentsRect();
  GERect GetExtent();
  GERect GetSymbolsRect();

  // The layout mirror.
  void RecreateLayoutDiagram();
  // Pushes every change into the layout diagram, lets it place and route, reads the result back.
  void Refresh();
  void Reposition(int32_t algorithm);
  void SetLayoutStyle(int32_t style);
  void Stretch(float quotient);
  void ReroutePaths();
  void RerouteSelectedPaths();
  void PlaceSequence();
  // The lines in the order of the y of their first points, equal ones keeping their order;
  // answers whether the order changed.
  bool SortLinesByFirstY();

  // Snapshots and undo states.
  void WriteStream(TSingleMemStream& stream);
  // False (and the diagram holding what was read) when the stream is malformed.
  bool ReadStream(TSingleMemStream& stream);
  // A temporary diagram of the stream, or null when the stream is malformed.
  static std::unique_ptr<GEDiagram> ReadStreamForPaste(GEDiagramOwner& owner, TSingleMemStream& stream);
  int32_t SaveForUndo(int32_t type);
  int32_t MakeUndo();
  int32_t MakeRedo();
  int32_t GoToUndoState(int32_t slot);
  int32_t GetUndoType() const { return undoTree_.GetUndoType(); }
  int32_t GetRedoType() const { return undoTree_.GetRedoType(); }
  int32_t CancelUndo();
  int32_t DropUndoStatesBefore(int32_t slot);
  int32_t DropUndoState(int32_t slot);
  int32_t RestoreState(TSingleMemStream& stream);
  const TUndoTree& UndoTree() const { return undoTree_; }

  // The active symbol and the selection.
  GEGraphicalSymbol* GetActiveSymbol() const { return active_; }
  void SetActiveSymbol(GEGraphicalSymbol* symbol);
  void ActivateSingleSelection();
  void Select(GEGraphicalSymbol* symbol);
  void ToggleSelection(GEGraphicalSymbol* symbol);
  void SelectClass(int32_t classCode);
  void SelectInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t mode);
  void ClearSelection();
  int32_t GetSelectedCount(int32_t classCode) const;
  int32_t GetSelectionSize() const { return GetSelectedCount(0); }
  GEGraphicalSymbol* GetSelected(int32_t classCode, int32_t index) const;
  // False when nothing selected has an extent.
  bool GetSelectionRect(GERect& rect);

  // Hit tests; the topmost symbol wins.
  GEGraphicalSymbol* BoxOrPinAt(int32_t x, int32_t y) const;
  GEBox* SymbolAt(int32_t x, int32_t y) const;
  GEGraphicalSymbol* SymbolWithLabelsAt(int32_t x, int32_t y) const;
  GEFreeComment* FreeCommentAt(int32_t x, int32_t y) const;
  GEFork* ForkAt(int32_t x, int32_t y) const;
  GELine* LineAt(int32_t x, int32_t y, const GELine* except) const;
  GELine* LineNear(int32_t x, int32_t y, const GELine* except) const;
  bool AnySymbolAt(int32_t x, int32_t y, GEGraphicalSymbol*& found) const;
  GEBox* FatherFor(int32_t l, int32_t t, int32_t r, int32_t b) const;

  // Fork trees.
  GELine* BranchForBox(const GEGraphicalSymbol* box, const GEGraphicalSymbol* parent) const;
  GEFork* ForkOfRoot(const GEGraphicalSymbol* box) const;
  GEFork* ForkForPoint(const GEBox* box, int32_t dx, int32_t dy) const;

  // Keyboard navigation between boxes.
  void ActivateNearestUp();
  void ActivateNearestDown();
  void ActivateNearestLeft();
  void ActivateNearestRight();

  void AlignAndSize(int32_t horizontal, int32_t vertical, int32_t widthMode, int32_t heightMode);
  void MoveBoxWithSubtree(GEBox* box, int32_t dx, int32_t dy);
  // A box that changed its father takes its layout node, with all that hangs on it, under the
  // father's node at once rather than at the next refresh: a former father deleted before that
  // would take the node along.
  void HangNodeUnderFather(GEBox& box);

  int32_t Bkg = kSystemWindowColor;
  int32_t ScreenZoomCoeff = 1000;
  int32_t PrintZoomCoeff = 1000;
  int32_t LayoutType = 0;
  int32_t Layout = 3;
  int32_t Status = 0;
  int32_t ObjectDistance;
  int32_t SmallMoveDistance;
  int32_t LabelNodeDistance;

 private:
  friend class DeletionCascade;
  friend class DiagramMirror;
  friend class DiagramStreamReader;

  GEFont* NewFont();
  // Every symbol goes, fonts stay; the layout diagram keeps none of them.
  void DestroySymbols();
  void PaintLifelines(GEPainter& painter, int32_t bottom, bool mirroredOnly);
  void ForgetSymbol(GEGraphicalSymbol& symbol);
  void LeaveSelection(GEGraphicalSymbol& symbol);
  void ClearSelectionLists();
  // Repaints the selection's rectangle in the window; false when nothing is selected.
  bool InvalidateSelection();
  // Repaint and selection bookkeeping of a deleted box, line or free comment.
  void RepaintDeleted(GEGraphicalSymbol& symbol);
  bool Ask(int32_t code, int32_t mouseX, int32_t mouseY, int32_t symbolId);
  // The steps of a box's deletion; false when the host refused.
  struct BoxOnItsWay;
  bool BeginBoxDeletion(BoxOnItsWay& going);
  GEBox* HandContainedBoxes(std::vector<BoxOnItsWay>& going);
  bool EndBoxDeletion(BoxOnItsWay& going);
  void RemoveLine(GELine* line);
  // Every line whose end names the pin lets it go, whatever box the line names.
  void LinesLeavePin(const GEPin* pin);
  // A line of a fork on its way whose own lines are still going: it leaves the fork, and its own
  // deletion takes it when they are gone.
  void LeaveGoingFork(GELine& line, GEFork& fork, bool branch);
  // What is left of a fork's deletion once its lines are gone.
  void RemoveFork(GEFork* fork);
  void AddSymbolsToBounds(GERect& rect);
  void PaintHighlight(GEPainter& painter, bool noHighlight);
  template <typename T>
  void RaiseToTop(std::vector<std::unique_ptr<T>>& list, T* symbol);
  void ActivateBestBox(int32_t rx, int32_t ry, bool vertical, int32_t sign);

  // Mirror steps; a layout-library failure is logged and the mirror rebuilt at the next refresh.
  void PushChanges(bool shown);
  void PushChangesWithoutLayout();
  void ReadBack(bool shown);
  // Gives every object without a layout object one first, quietly.
  void PushMissingQuietly();
  bool Guarded(const char* step, const std::function<void()>& action);
  void LogSolverError();
  void DetachMirror();
  void RebuildMirrorIfBroken();
  void RepaintAndSetExtent(int32_t flag);

  GEDiagramOwner& owner_;
  GDiagram* layoutDiagram_ = nullptr;
  GEFont defaultFont_;
  std::vector<std::unique_ptr<GEFont>> fonts_;
  std::vector<std::unique_ptr<GEBox>> boxes_;
  std::vector<std::unique_ptr<GEFork>> forks_;
  std::vector<std::unique_ptr<GEFreeComment>> freeComments_;
  std::vector<std::unique_ptr<GEPin>> pins_;
  std::vector<std::unique_ptr<GELine>> lines_;
  LineEndIndex lineEnds_;
  GEGraphicalSymbol* active_ = nullptr;
  std::vector<GEBox*> selectedBoxes_;
  std::vector<GELine*> selectedLines_;
  std::vector<GEFork*> selectedForks_;
  std::vector<GEFreeComment*> selectedComments_;
  TUndoTree undoTree_{kHighestUndoState + 1};
  bool modified_ = false;
  bool pendingRepaint_ = false;
  GERect pendingRect_;
  bool newLayoutObject_ = false;
  bool mirrorBroken_ = false;
  // The lines whose own lines are being deleted and the forks being deleted: a deletion that
  // reaches one of them again leaves it to the one on its way, so that each goes once.
  std::unordered_set<GELine*> clearing_;
  std::unordered_set<GEFork*> forksGoing_;
  // The deletion cascade running, null when none is.
  DeletionCascade* cascade_ = nullptr;
};
