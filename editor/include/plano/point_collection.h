#pragma once
// The bend points of a line, and the free geometry helpers the editor shares.
#include <cstdint>
#include <memory>
#include <vector>

#include "darvik/values.h"
#include "plano/export.h"
#include "plano/services.h"

class TSingleMemStream;

// Raised by the unchecked index operations, as the system's list raises its index error.
class PLANO_API EListError : public std::exception {
 public:
  explicit EListError(int32_t index) : index_(index) {}
  const char* what() const noexcept override { return "List index out of bounds"; }
  int32_t index() const { return index_; }

 private:
  int32_t index_;
};

class PLANO_API PointCollection {
 public:
  int32_t Count() const { return int32_t(points_.size()); }
  void GetFirstPoint(int32_t& x, int32_t& y) const;
  void GetLastPoint(int32_t& x, int32_t& y) const;
  void GetPointChecked(int32_t index, int32_t& x, int32_t& y) const;
  void GetPoint(int32_t index, int32_t& x, int32_t& y) const;
  const GPoint& At(int32_t index) const;
  void AddPoint(int32_t x, int32_t y) { points_.push_back({x, y}); }
  void InsertPoint(int32_t index, int32_t x, int32_t y);
  void DeletePoint(int32_t index);
  void SetPoint(int32_t index, int32_t x, int32_t y);
  void SetPointY(int32_t index, int32_t y);
  void ClearPoints(int32_t capacity);
  // Overwrites in place when the count stays, else replaces all points.
  void SetPoints(const int32_t* xy, int32_t n);
  std::unique_ptr<PointCollection> Clone() const;
  void CopyTo(PointCollection& target) const { target.points_ = points_; }
  std::vector<GPoint> ToArray() const { return points_; }
  // Whether a route differs from these points, whose ends may have been moved since (clipped to
  // shapes): the route's ends are compared with the expected ones, its inner points with these.
  bool DiffersFrom(const GPoint* array, int32_t n, GPoint expectedFirst, GPoint expectedLast) const;
  void Reverse();
  void MoveBy(int32_t dx, int32_t dy);
  void AddToBounds(GERect& rect) const;
  void GetBounds(GERect& rect) const;
  bool AllInside(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  bool IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  double PolylineLength() const;
  void PointAtDistance(int32_t& x, int32_t& y, double distance) const;
  void GetMiddlePoint(int32_t& x, int32_t& y) const;
  void AddRectilinearPoint(int32_t x, int32_t y);
  void RemoveDuplicates();
  void RemoveClosePoints();
  bool RemoveCollinear(int32_t index);
  void SaveToStream(TSingleMemStream& stream) const;
  // Replaces the points; false (stream in error) when the count does not fit the bytes left.
  bool LoadFromStream(TSingleMemStream& stream);

 private:
  void Check(int32_t index) const;
  bool RemoveOneCollinear();

  std::vector<GPoint> points_;
};

// Whether (x, y) lies within 5 units of the segment, strictly between its ends.
PLANO_API bool PointNearSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y);
// Moves a point near the rectangle onto its border; answers the sides touched (2 left, 4 right,
// 8 top, 16 bottom), 1 for a point strictly inside, 0 for one 5 or more outside.
PLANO_API int32_t SnapToRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t& x, int32_t& y);
// The sides of the rectangle a point is near, as SnapToRect answers them, without moving the point.
inline int32_t BorderTest(const GERect& r, int32_t x, int32_t y) {
  return SnapToRect(r.left, r.top, r.right, r.bottom, x, y);
}
// Sorts the keys ascending, moving the values in step; answers whether anything moved.
PLANO_API bool SortByKeys(int32_t n, int32_t* values, int32_t* keys);
