#pragma once
// The column terms of normalisation in automatic mode: a variable per column line and per gap
// between columns, holding each node on its column's line.
#include <vector>

#include "compaction/solve.h"
#include "compaction/vconf.h"

class GDiagram;

class MatrixTerms {
 public:
  MatrixTerms(const GDiagram& diagram, const GVconf& vconf);

  size_t ExtraCount() const { return columns_ == 0 ? 0 : 2 * static_cast<size_t>(columns_) - 1; }
  // Appends the start values of the extra variables, their pairs and the pull of the outer lines.
  void Add(QuadraticProblem& problem, std::vector<double>& start, std::vector<GVconf::Pair>& pairs) const;

 private:
  const GDiagram& diagram_;
  const GVconf& vconf_;
  int32_t columns_;
};
