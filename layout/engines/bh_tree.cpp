// Bodies move every sweep, so a move only touches the cells from the first one where the old and
// the new place part; everything above just shifts its sums.
#include "engines/bh_tree.h"

#include <algorithm>
#include <cmath>

// The root exists from the start as an empty bucket, so the methods never test for a missing one.
BHTree::BHTree() { root_ = NewCell(); }

BHTree::~BHTree() {
  // allCells_ lists cells in use and free ones alike, so no walk of the tree is needed. The bodies
  // are not owned.
  for (Cell* cell : allCells_) delete cell;
}

BHTree::Cell* BHTree::NewCell() {
  if (free_ == nullptr) {
    allCells_.push_back(new Cell);
    return allCells_.back();
  }
  Cell* cell = free_;
  free_ = cell->quadrant[0];
  cell->quadrant[0] = nullptr;
  return cell;
}

void BHTree::Release(Cell* cell) {
  *cell = Cell{};
  // The link is written after the reset, which would wipe it. Cells below this one are not
  // released; that is up to the caller.
  cell->quadrant[0] = free_;
  free_ = cell;
}

// Bit 0 means right, bit 1 lower; a point on a middle line belongs to the left or upper side. With
// left = top = 0 and half = 8, the point (8, 9) lies in quadrant 2. Removal finds a body again
// only because insertion uses this same rule.
int32_t BHTree::QuadrantOf(const Frame& frame, double x, double y) {
  return (x > frame.left + frame.half ? 1 : 0) | (y > frame.top + frame.half ? 2 : 0);
}

// Cells do not store their place, so it is worked out on the way down. From left 0 and half 8,
// quadrant 1 starts at 8 with half 4.
BHTree::Frame BHTree::Descend(const Frame& frame, int32_t quadrant) {
  return {frame.cell->quadrant[quadrant], frame.left + ((quadrant & 1) != 0 ? frame.half : 0),
          frame.top + ((quadrant & 2) != 0 ? frame.half : 0), frame.half / 2, frame.depth + 1};
}

void BHTree::Enclose(double x, double y) {
  // With a NaN the loop condition would never be met and the square would grow forever.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  while (!(x0_ < x && x <= x0_ + side_ && y0_ < y && y <= y0_ + side_)) {
    // Growing to the left makes the old square the right half of the new one, hence bit 0. For x =
    // -600 the square from -512 to 512 becomes -1536 to 512.
    int32_t oldQuadrant = 0;
    if (x < x0_ + side_ / 2) {
      x0_ -= side_;
      oldQuadrant |= 1;
    }
    if (y < y0_ + side_ / 2) {
      y0_ -= side_;
      oldQuadrant |= 2;
    }
    side_ *= 2;
    // A bucket holds its bodies wherever they lie, so only an inner root has to be wrapped in a
    // new one.
    if (!root_->inner) continue;
    Cell* grown = NewCell();
    grown->sumX = root_->sumX;
    grown->sumY = root_->sumY;
    grown->sumR = root_->sumR;
    grown->count = root_->count;
    grown->inner = true;
    for (int32_t k = 0; k < 4; ++k) grown->quadrant[k] = k == oldQuadrant ? root_ : NewCell();
    root_ = grown;
  }
}

// The cell's own sums stay valid, as its bodies only move one level down. All of them may land in
// the same quadrant; InsertBelow then splits that one in turn.
void BHTree::Split(Cell* cell, const Frame& frame) {
  cell->inner = true;
  for (Cell*& quadrant : cell->quadrant) quadrant = NewCell();
  for (SpringBody* body : cell->bodies) {
    Cell* below = cell->quadrant[QuadrantOf(frame, body->x, body->y)];
    below->bodies.push_back(body);
    below->sumX += body->x;
    below->sumY += body->y;
    below->sumR += body->r;
    ++below->count;
  }
  cell->bodies.clear();
}

void BHTree::InsertBelow(Frame frame, SpringBody* body) {
  for (;;) {
    Cell* cell = frame.cell;
    // The fifth body splits a bucket, so an inner cell holds at least five.
    if (!cell->inner && (cell->count < 4 || frame.depth >= kDeepest)) {
      cell->bodies.push_back(body);
    } else if (!cell->inner) {
      Split(cell, frame);
    }
    cell->sumX += body->x;
    cell->sumY += body->y;
    cell->sumR += body->r;
    ++cell->count;
    if (!cell->inner) return;
    frame = Descend(frame, QuadrantOf(frame, body->x, body->y));
  }
}

void BHTree::Insert(SpringBody* body) {
  // Must come first, as it can replace the root and the square that the next line reads.
  Enclose(body->x, body->y);
  InsertBelow({root_, x0_, y0_, side_ / 2, 0}, body);
}

// Expects four buckets below. That holds because an inner cell has more than four bodies, and
// RemoveBelow collapses from the bottom up.
void BHTree::Collapse(Cell* cell) {
  cell->inner = false;
  for (Cell*& quadrant : cell->quadrant) {
    cell->bodies.insert(cell->bodies.end(), quadrant->bodies.begin(), quadrant->bodies.end());
    Release(quadrant);
    quadrant = nullptr;
  }
}

// The old position must be the one the tree knows the body by, and its r must be unchanged;
// otherwise the descent and the sums go astray.
void BHTree::RemoveBelow(Frame frame, SpringBody* body, double oldX, double oldY) {
  path_.clear();
  for (;;) {
    Cell* cell = frame.cell;
    cell->sumX -= oldX;
    cell->sumY -= oldY;
    cell->sumR -= body->r;
    --cell->count;
    path_.push_back(cell);
    if (!cell->inner) {
      auto it = std::find(cell->bodies.begin(), cell->bodies.end(), body);
      if (it != cell->bodies.end()) cell->bodies.erase(it);
      break;
    }
    frame = Descend(frame, QuadrantOf(frame, oldX, oldY));
  }
  for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
    if ((*it)->inner && (*it)->count <= 4) Collapse(*it);
  }
}

void BHTree::Remove(SpringBody* body, double oldX, double oldY) {
  RemoveBelow({root_, x0_, y0_, side_ / 2, 0}, body, oldX, oldY);
}

// The body already carries its new position. Cells that hold both places keep their count and sumR
// and only shift their position sums.
void BHTree::Move(SpringBody* body, double oldX, double oldY) {
  Enclose(body->x, body->y);
  const double dx = body->x - oldX;
  const double dy = body->y - oldY;
  Frame frame{root_, x0_, y0_, side_ / 2, 0};
  for (;;) {
    Cell* cell = frame.cell;
    cell->sumX += dx;
    cell->sumY += dy;
    if (!cell->inner) return;
    const int32_t oldQuadrant = QuadrantOf(frame, oldX, oldY);
    const int32_t newQuadrant = QuadrantOf(frame, body->x, body->y);
    if (oldQuadrant != newQuadrant) {
      InsertBelow(Descend(frame, newQuadrant), body);
      RemoveBelow(Descend(frame, oldQuadrant), body, oldX, oldY);
      return;
    }
    frame = Descend(frame, oldQuadrant);
  }
}

// Drops one level per call, and only when a single quadrant holds all bodies. If that is quadrant
// 3 of the square from -512 to 512, the new square starts at 0 with side 512.
void BHTree::Shrink() {
  if (!root_->inner) return;
  int32_t kept = -1;
  int32_t empty = 0;
  for (int32_t k = 0; k < 4; ++k) {
    if (root_->quadrant[k]->count == 0) {
      ++empty;
    } else {
      kept = k;
    }
  }
  if (empty != 3) return;
  const Frame inner = Descend({root_, x0_, y0_, side_ / 2, 0}, kept);
  x0_ = inner.left;
  y0_ = inner.top;
  side_ /= 2;
  Cell* old = root_;
  root_ = old->quadrant[kept];
  for (int32_t k = 0; k < 4; ++k) {
    if (k != kept) Release(old->quadrant[k]);
  }
  // Released last, since the loop still reads its quadrants and Release clears them.
  Release(old);
}

void BHTree::Force(const SpringBody* body, double& fx, double& fy, double& fz) {
  double force[3] = {0, 0, 0};
  Visit(root_, side_ * side_, body, force);
  fx += force[0];
  fy += force[1];
  fz += force[2];
}

// The threshold is the squared side of the cell, so it falls to a quarter with each level. Cells
// farther away than their side act as one point.
void BHTree::Visit(const Cell* cell, double threshold, const SpringBody* body, double* force) const {
  if (cell->count == 0) return;
  const double dx = body->x - cell->sumX / cell->count;
  const double dy = body->y - cell->sumY / cell->count;
  const double d2 = dx * dx + dy * dy;
  if (d2 > threshold) {
    // Agrees with the near formula for equal sizes: with r = 3 on both sides, 20 * 3 * 3 and 5 * 6
    // * 6 are both 180. The z part is left out here.
    const double f = 20 * body->r * cell->sumR / (d2 * std::sqrt(d2));
    force[0] += f * dx;
    force[1] += f * dy;
    return;
  }
  if (cell->inner) {
    for (const Cell* quadrant : cell->quadrant) Visit(quadrant, threshold / 4, body, force);
    return;
  }
  for (const SpringBody* other : cell->bodies) {
    if (other == body) continue;
    const double ex = body->x - other->x;
    const double ey = body->y - other->y;
    const double ez = body->z - other->z;
    double e2 = ex * ex + ey * ey + ez * ez;
    const double p = body->r + other->r;
    // Puts a floor under the squared distance so that the force stays bounded: with q = 0.1 and
    // sizes adding up to 2, anything below 20 counts as 20.
    if (e2 * q < p) e2 = p / q;
    // Bodies without size that coincide exert nothing on each other.
    if (!(e2 > 0)) continue;
    const double f = 5 * p * p / (e2 * std::sqrt(e2));
    force[0] += f * ex;
    force[1] += f * ey;
    force[2] += f * ez;
  }
}
