#pragma once
// Lines between symbols, and the fork frames at which line trees branch.
#include <cstdint>
#include <memory>
#include <vector>

#include "darvik/values.h"
#include "plano/graphical.h"
#include "plano/point_collection.h"

class GEPin;
class GSupport;
class LineEndIndex;
class GPath;

enum GELineType : int32_t { kLineRectilinear = 1, kLineSegment = 2, kLineSpline = 4, kLinePolyline = 16 };

class PLANO_API GELine : public GEGraphicalSymbol {
 public:
  GELine();
  ~GELine() override;

  bool IsLine() const override { return true; }
  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;
  void MoveBy(int32_t dx, int32_t dy) override;
  void AddToBounds(GERect& rect) override;
  void GetBounds(GERect& rect) override;
  void ArrangeCompartments(GEDiagram& diagram) override;
  bool CompartmentsArranged(GEDiagram& diagram) override;
  void Invalidate(RepaintSink& window) override;
  void InvalidateFrame(RepaintSink& window) override { Invalidate(window); }
  void Paint(GEPainter& painter) override;

  GEGraphicalSymbol* GetStart() const { return StartBox; }
  GEGraphicalSymbol* GetEnd() const { return EndBox; }
  GEPin* GetStartPin() const { return SPin; }
  GEPin* GetEndPin() const { return EPin; }
  // A pin puts its box at the end and itself as the end's pin.
  void SetStart(GEGraphicalSymbol* symbol);
  void SetEnd(GEGraphicalSymbol* symbol);
  // The symbol an end is on, its pin left as it is. Every change of an end goes through these,
  // which keep the index of line ends of the diagram holding the line current.
  void SetStartBox(GEGraphicalSymbol* symbol);
  void SetEndBox(GEGraphicalSymbol* symbol);
  // Both ends on one fork would be one point of the layout library, which routes no line from
  // a point to itself: such a line is never made.
  static bool JoinsAForkToItself(const GEGraphicalSymbol* start, const GEGraphicalSymbol* end);
  bool JoinsAForkToItself() const { return JoinsAForkToItself(StartBox, EndBox); }
  // A line ends on a pin at the pin's box: a diagram's own pin, a pattern on no box, ends none.
  static bool MayEndOn(const GEGraphicalSymbol* symbol);
  int32_t GetLineType() const { return lineType_; }
  void SetLineType(int32_t type);
  int32_t GetDirection() const { return direction_; }
  void SetDirection(int32_t direction);
  int32_t GetWeight() const { return weight_; }
  void SetWeight(int32_t weight);
  bool IsRectilinear() const { return (lineType_ & 127) == kLineRectilinear; }
  bool IsSpline() const { return (lineType_ & 127) == kLineSpline; }
  GEShape& GetStartShape() { return *startShape_; }
  GEShape& GetEndShape() { return *endShape_; }
  GEShape& GetMiddleShape() { return *middleShape_; }
  const GEShape& GetStartShape() const { return *startShape_; }
  const GEShape& GetEndShape() const { return *endShape_; }
  const GEShape& GetMiddleShape() const { return *middleShape_; }
  PointCollection& Points() { return points_; }
  const PointCollection& Points() const { return points_; }
  void SetPoints(int32_t count, const int32_t* xy);
  void Reverse();
  bool IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const;
  bool Crosses(int32_t l, int32_t t, int32_t r, int32_t b) const;
  bool EndsSelected() const;
  bool EndsCopied() const;
  // Moves the ends that lie on boxes or pins onto the outlines of their shapes.
  void ClipEndsToShapes();
  GPath* GetPath() const;
  // The points of the curve that the layout library evaluates for a spline with a path; empty
  // for any other line.
  std::vector<GPoint> SplinePoints() const;
  // The spline's curve, else the line's own points: what bounds and repaints cover.
  PointCollection OutlinePoints() const;

  // Read freely; written only through SetStartBox and SetEndBox (or SetStart and SetEnd).
  GEGraphicalSymbol* StartBox = nullptr;
  GEGraphicalSymbol* EndBox = nullptr;
  GEPin* SPin = nullptr;
  GEPin* EPin = nullptr;
  GPoint StartPoint;
  GPoint EndPoint;
  GSupport* StartSupport = nullptr;
  GSupport* EndSupport = nullptr;
  int32_t StartSaveIndex = 0;
  int32_t StartPinIndex = 0;
  int32_t EndSaveIndex = 0;
  int32_t EndPinIndex = 0;
  // The host's first external identifiers of the end objects, 0 none; resolved after a load.
  int32_t StartRef = 0;
  int32_t EndRef = 0;

 private:
  friend class LineEndIndex;

  PointCollection points_;
  int32_t lineType_ = kLineRectilinear;
  std::unique_ptr<GEShape> startShape_;
  std::unique_ptr<GEShape> endShape_;
  std::unique_ptr<GEShape> middleShape_;
  int32_t direction_ = 0;
  int32_t weight_ = 1;
  // The index of line ends of the diagram that holds the line; null while none does.
  LineEndIndex* listedIn_ = nullptr;
};

enum GEForkType : int32_t { kForkHorizontal = 0, kForkVertical = 1, kForkNone = 2, kForkMm = 3 };

class PLANO_API GEFork : public GEGraphicalSymbol {
 public:
  GEFork();

  bool IsFork() const override { return true; }
  void SaveToStream(TSingleMemStream& stream, int32_t& counter) override;
  bool LoadFromStream(TSingleMemStream& stream) override;
  void AssignTo(GEObject& target) override;
  void CopyStyleTo(GEGraphicalObject& target, bool withCompartments) override;
  void AddToBounds(GERect& rect) override;
  void GetBounds(GERect& rect) override;

  GELine* GetRoot() const { return Root; }
  int32_t GetType() const { return forkType_; }
  void SetType(int32_t type);
  void AddBranch(GELine* line) { branches_.push_back(line); }
  void RemoveBranch(GELine* line);
  const std::vector<GELine*>& Branches() const { return branches_; }
  bool HitTest(int32_t x, int32_t y) const;

  GELine* Root = nullptr;

 private:
  int32_t forkType_ = kForkHorizontal;
  std::vector<GELine*> branches_;
};
