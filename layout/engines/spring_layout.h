#pragma once
// The spring embedder: nodes are discs that repel each other, edges are springs, and the nodes
// move in three dimensions with the third pulled flat while the temperature falls. Containers
// of style 5 and the flat layout of style 6 use it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/bh_tree.h"
#include "engines/layout_random.h"
#include "funcmin/tgraph.h"

class TSpringLay {
 public:
  // An embedder over n objects and m edges.
  TSpringLay(int32_t objectCount, int32_t edgeCount);

  // Overwrites x and y (top-left corners; read as start positions when keepStart) and frees
  // the boxes of overlaps. Weights may be null (all 1); negative weights count as 0, weights
  // above 100 as 100. Throws GLayoutError, x and y untouched, on input out of range.
  void Layout(int32_t delta, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from, int32_t* to,
              int32_t* weight, bool keepStart);

 private:
  struct Spring {
    int32_t first;
    int32_t second;
    double k;
    double length;
  };

  void CollectSprings(const int32_t* from, const int32_t* to, const int32_t* weight, int32_t m);
  void Init();
  void Anneal();
  void Sweep();
  void MoveNode(int32_t i);
  void Shuffle();
  // Drawn from the generator, so it advances the state.
  double Jitter();

  funcmin::TGraph graph_;
  std::unique_ptr<BHTree> tree_;
  int32_t n_;
  int32_t m_;
  std::vector<SpringBody> nodes_;
  std::vector<Spring> springs_;
  std::vector<int32_t> permutation_;
  static constexpr uint32_t kSeed = 87654321u;
  LayoutRandom random_{kSeed};
  double q_ = 0.1;
  double temperature_ = 0;
  double lengthUnit_ = 1;
  bool keepStart_ = false;
};
