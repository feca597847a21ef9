#pragma once
// The control's window: shows the session's active diagram under zoom and scrolling, maps
// window pixels to diagram units, turns keys into the editor's key commands, runs the mouse
// gestures with their rubber figures and cursors, and the waits of the host's blocking new-box
// and new-line calls.
#include <QAbstractScrollArea>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plano/point_collection.h"
#include "plano/services.h"

class CompartmentTextEngine;
class GEGraphicalSymbol;
class GELine;
class GESession;
class QEventLoop;
class QtTextMeasurer;

// Interaction states of the window; 0 is idle.
enum GEWindowState : uint8_t {
  ws_Idle = 0,
  ws_DrawRectilinear = 3,
  ws_DrawPolyline = 4,
  ws_Move = 5,
  ws_Resize = 6,
  ws_Lasso = 7,
  ws_MoveSegment = 8,
  ws_MoveBend = 9,
  ws_MoveLineEnd = 10,
  ws_MovePoint = 11,
  ws_WaitNewBox = 12,
  ws_PlaceNewBox = 13,
  ws_WaitRectilinear = 14,
  ws_WaitPaste = 15,
  ws_PlacePaste = 16,
  ws_PageBorder = 20,
  ws_WaitPolyline = 24,
  ws_MoveFreeSegment = 25,
};

// The window's cursors by number; 0 is the default arrow.
enum GECursor : int32_t {
  cr_Default = 0,
  cr_NewBox = 5,
  cr_NewLine = 6,
  cr_Lasso = 7,
  cr_Move = 8,
  cr_MoveLink = 9,
  cr_SizeWE = 10,
  cr_SizeNS = 11,
  cr_SizeNESW = 12,
  cr_SizeNWSE = 13,
  cr_HandPoint = -21,
  cr_HourGlass = -11,
};

// Line types of a new line.
constexpr int32_t kRectilinearLine = 1;
constexpr int32_t kPolyline = 16;

// What the paint event draws over the diagram while a drag is shown: a rectangle (with a
// cross at its centre for moves) or the point list. The mouse interaction sets it.
struct RubberFigure {
  enum Kind { None, Rectangle, RectangleWithCross, Polyline, PolylineTo, Segment } kind = None;
  GERect rect;
  // PolylineTo: the point list and a segment from its last point to `to`; Segment: from-to.
  GPoint from;
  GPoint to;
};

// The geometry of the drag in progress.
struct GEDrag {
  GPoint anchor;
  int32_t borderFlags = 0;
  int32_t bendKind = 0;
  int32_t segmentDirection = 0;
  GPoint segmentStart;
  GPoint segmentEnd;
  // Bend drags: the bend and its two neighbours; end drags: the end and its neighbour.
  GPoint previous;
  GPoint bend;
  GPoint next;
  // The compartment, label or point grabbed; -1 the symbol itself or a line's end, -2 a line's start.
  int32_t grabbed = -1;
  bool clickPending = false;
};

class PLANO_API TGEWindow : public QAbstractScrollArea, public RepaintSink {
 public:
  explicit TGEWindow(QWidget* parent = nullptr);
  ~TGEWindow() override;

  GESession& Session() { return *session_; }

  // Coordinates: zoom in promille, scroll positions in pixels.
  int32_t ClientToDiagramX(int32_t x) const;
  int32_t ClientToDiagramY(int32_t y) const;
  int32_t DiagramToClientX(int32_t x) const;
  int32_t DiagramToClientY(int32_t y) const;
  int32_t LengthToPixels(int32_t length) const;
  GERect ClientToDiagramRect(const GERect& rect) const;
  GERect DiagramToClientRect(const GERect& rect) const;
  // The client area in diagram units.
  GERect VisibleRect() const;

  // Extent and scrolling.
  // Answers whether the origin moved.
  bool SetExtent(const GERect& extent);
  // A newly shown diagram: the origin becomes the extent's top-left.
  void ShowExtent(const GERect& extent);
  void SetZoom(int32_t zoom);
  int32_t GetZoom() const { return zoom_; }
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  int32_t ExtentWidth() const { return extentWidth_; }
  int32_t ExtentHeight() const { return extentHeight_; }
  int32_t Hpos() const;
  int32_t Vpos() const;
  void SetHpos(int32_t pos);
  void SetVpos(int32_t pos);
  // The largest scroll positions.
  int32_t HorizontalRange() const { return hRange_; }
  int32_t VerticalRange() const { return vRange_; }
  void ScrollToDiagramPoint(int32_t x, int32_t y);
  void ScrollRectIntoView(int32_t margin, const GERect& rect);
  void CenterRect(const GERect& rect);
  bool IsRectVisible(int32_t margin, const GERect& rect) const;
  // A page step of three quarters of the client area; `horizontal` with Ctrl.
  void ScrollPage(bool horizontal, bool forward);

  // Look and modes.
  void SetBackgroundColor(int32_t color);
  int32_t GetBackgroundColor() const { return background_; }
  // The colour without a diagram.
  int32_t ControlColor() const { return controlColor_; }
  void SetControlColor(int32_t color) { controlColor_ = color; }
  void SetViewMode(bool on);
  bool ViewMode() const { return viewMode_; }
  void SetRestricted(bool on) { restricted_ = on; }
  bool Restricted() const { return restricted_; }

  // Interaction state and the host's waits.
  uint8_t State() const { return state_; }
  void SetState(uint8_t state);
  bool UserNewBox();
  bool UserNewLine(int32_t type);
  void CancelUserNew();
  // Esc in a non-idle state.
  void CancelByUser();
  int32_t WaitDepth() const { return waitDepth_; }
  PointCollection& Points() { return points_; }
  int32_t MouseX() const { return mouseX_; }
  int32_t MouseY() const { return mouseY_; }
  const RubberFigure& Rubber() const { return rubber_; }
  GEDrag& Drag() { return drag_; }
  int32_t GrabbedIndex() const { return drag_.grabbed; }
  int32_t CursorCode() const { return cursor_; }
  void SetCursorCode(int32_t code);

  // Arming a drag from a press; every arming but the lasso's and the page border's does nothing
  // in view mode.
  void ArmMove(const GERect& rect);
  void ArmResize(int32_t flags, const GERect& rect);
  void ArmSegmentDrag(GELine& line, int32_t index);
  void ArmPointDrag(GELine& line, int32_t index);
  void ArmLasso(int32_t x, int32_t y);
  void ArmPageBorder(int32_t width, int32_t height, int32_t flag);
  void ArmPastePlacement(const GERect& rect);
  // The link of the symbol's compartment under the point; -1 without a compartment, text or link.
  int32_t LinkIndexAt(GEGraphicalSymbol& symbol, int32_t compartment, int32_t x, int32_t y);

  // Repaints in diagram units.
  void RepaintRect(const GERect& rect, int32_t margin, bool erase) override;
  void RepaintSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) override;
  void RepaintRing(const GERect& rect, int32_t width) override;
  void RepaintAll();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool Wait(uint8_t waiting, uint8_t drawing);
  void WakeWaits();
  void EndWaits();
  void UpdateScrollBars();
  bool FollowLowSide(int32_t low, int32_t& origin, bool wasEmpty, bool horizontal);
  int32_t ScrollMargin() const;
  // The catch barrier of the window's user events.
  void Guarded(const char* event, const std::function<void()>& body);
  void PaintArea(QPainter& painter, const QRect& area);
  void PaintPageBorders(QPainter& painter, const GERect& visible);
  void PaintRubber(QPainter& painter);
  void StoreMousePixel(int32_t x, int32_t y);
  void RepaintPixels(const QRect& rect);
  // The mouse interaction.
  void MousePress(bool left, Qt::KeyboardModifiers modifiers);
  void LeftMouseDown(bool shift);
  void RightMouseDown();
  void MouseMove(int32_t dx, int32_t dy);
  bool StartPendingDrag(int32_t pendingCode);
  void MoveInState(int32_t& dx, int32_t& dy);
  void MoveBend(int32_t dx, int32_t dy);
  void MovePageBorder();
  void AutoScroll(int32_t& dx, int32_t& dy);
  void MouseRelease(bool left);
  void LeftMouseUp();
  void ReleaseInState();
  void RightMouseUp();
  void DoubleClick();
  void CancelAction();
  void TrackIdleCursor();
  void ShowRubber(RubberFigure::Kind kind);
  void HideRubber();
  void RepaintRubber();
  void DrawNewLineRubber();

  std::unique_ptr<QtTextMeasurer> measurer_;
  std::unique_ptr<CompartmentTextEngine> textEngine_;
  std::unique_ptr<GESession> session_;
  int32_t waitCounter_ = 0;
  int32_t waitDepth_ = 0;
  std::vector<QEventLoop*> waitLoops_;
  int32_t zoom_ = 1000;
  int32_t originX_ = 0;
  int32_t originY_ = 0;
  int32_t extentWidth_ = 0;
  int32_t extentHeight_ = 0;
  int32_t hRange_ = 0;
  int32_t vRange_ = 0;
  int32_t wheelRemainder_ = 0;
  int32_t background_;
  int32_t controlColor_;
  bool viewMode_ = false;
  bool restricted_ = false;
  uint8_t state_ = ws_Idle;
  PointCollection points_;
  RubberFigure rubber_;
  GEDrag drag_;
  int32_t cursor_ = cr_Default;
  int32_t mouseX_ = 0;
  int32_t mouseY_ = 0;
  int32_t mousePixelX_ = 0;
  int32_t mousePixelY_ = 0;
};
