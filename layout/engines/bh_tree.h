#pragma once
// The Barnes-Hut quadtree of the spring embedder: far cells repel a body as one point. Cells of
// four bodies or fewer are buckets; cells are recycled through a free list.
#include <cstdint>
#include <vector>

struct SpringBody {
  double x = 0;
  double y = 0;
  double r = 0;
  double z = 0;
  double fx = 0;  // the force remembered from the last move
  double fy = 0;
  double fz = 0;
  double stiffness = 0;
};

class BHTree {
 public:
  struct Cell {
    double sumX = 0;
    double sumY = 0;
    double sumR = 0;
    int32_t count = 0;
    bool inner = false;
    Cell* quadrant[4] = {};  // inner cells; the free list links through quadrant[0]
    std::vector<SpringBody*> bodies;  // buckets
  };

  BHTree();
  ~BHTree();
  BHTree(const BHTree&) = delete;
  BHTree& operator=(const BHTree&) = delete;

  void Insert(SpringBody* body);
  // Takes the body out from where it stood at (oldX, oldY).
  void Remove(SpringBody* body, double oldX, double oldY);
  void Move(SpringBody* body, double oldX, double oldY);
  // Adds the repulsion on the body to fx, fy and fz.
  void Force(const SpringBody* body, double& fx, double& fy, double& fz);
  void Shrink();

  const Cell* Root() const { return root_; }
  double Left() const { return x0_; }
  double Top() const { return y0_; }
  double Side() const { return side_; }
  double q = 0.1;  // bounds the near repulsion; the embedder sets it before every sweep

 private:
  // Deeper cells stay buckets, so bodies that coincide cannot split cells without end.
  static constexpr int32_t kDeepest = 100;

  struct Frame {
    Cell* cell;
    double left;
    double top;
    double half;
    int32_t depth;
  };

  Cell* NewCell();
  void Release(Cell* cell);
  void Enclose(double x, double y);
  void InsertBelow(Frame frame, SpringBody* body);
  void RemoveBelow(Frame frame, SpringBody* body, double oldX, double oldY);
  void Split(Cell* cell, const Frame& frame);
  void Collapse(Cell* cell);
  void Visit(const Cell* cell, double threshold, const SpringBody* body, double* force) const;
  static int32_t QuadrantOf(const Frame& frame, double x, double y);
  static Frame Descend(const Frame& frame, int32_t quadrant);

  Cell* root_ = nullptr;
  double x0_ = -512;
  double y0_ = -512;
  double side_ = 1024;
  Cell* free_ = nullptr;
  std::vector<Cell*> allCells_;
  std::vector<Cell*> path_;
};
