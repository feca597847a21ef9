#pragma once
// Everything that one layout pass derives from the working tree: solver variables, the size
// limits of every box dimension, relative-size groups, gaps, requested sizes, attractions,
// centrings and orderings. Each entry speaks of a pair of variables (u, v) and of x[v] - x[u].
#include <cstdint>
#include <map>
#include <vector>

namespace formara::layout {

// An ordered map whose index operation inserts the initial value of an absent key.
template <class K, class V>
using MyMap = std::map<K, V>;

// The size limits of one box dimension.
class AbsoluteConstraintElement {
 public:
  virtual ~AbsoluteConstraintElement() = default;

  void raiseMinimum(int32_t value);
  void lowerMaximum(int32_t value);
  // A negative value clears the samples; the last sample's weight wins.
  void addPreferred(int32_t value, double weight);
  bool hasPreferred() const { return preferredCount > 0; }
  // The samples' mean, rounded half up.
  int32_t preferredAverage() const;
  void raiseMinimumShrinkFactor(double factor);
  void lowerMaximumGrowFactor(double factor);

  int32_t minimum = 0;
  int32_t maximum = 9999;
  double preferredWeight = 0.0;
  double preferredSum = 0.0;
  int32_t preferredCount = 0;
  double minimumShrinkFactor = 0.0;
  double maximumGrowFactor = 9999.0;
};

// One member of a relative-size group, measured in units of the group.
class RelativeConstraintElement {
 public:
  void raiseMinimum(double value);
  void lowerMaximum(double value);
  void addPreferred(double value);
  double preferredAverage() const;

  double minimum = 0.0;
  double maximum = 9999.0;
  double preferredSum = 0.0;
  int32_t preferredCount = 0;
};

class ComponentTreeConstraints {
 public:
  // A centring or a content pull: x[b] - x[a] and x[d] - x[c] are pulled to equal size.
  struct Pairs {
    int32_t a, b, c, d;
  };

  virtual ~ComponentTreeConstraints() = default;

  // Answers the first of count new consecutive variables.
  int32_t allocate(int32_t count);
  int32_t newVariable() { return allocate(1); }

  void setRequestedSize(int32_t u, int32_t v, int32_t size);
  void addAbsolute(int32_t u, int32_t v, int32_t minimum, int32_t preferred, int32_t maximum, double weight,
                   double minimumShrinkFactor, double maximumGrowFactor);
  void addRelative(int32_t group, int32_t u, int32_t v, double minimum, double preferred, double maximum);
  // x[v] - x[u] at least c, and preferably exactly c.
  void setGap(int32_t u, int32_t v, int32_t c);
  // x[v] - x[u] exactly c.
  void setExactGap(int32_t u, int32_t v, int32_t c);
  // The objective grows by w for every pixel of x[v] - x[u].
  void setAttraction(int32_t u, int32_t v, double w);
  void addCentring(int32_t a, int32_t b, int32_t c, int32_t d);
  // A box x[b] - x[a] that does not hold its content x[d] - x[c] is pulled to its size where
  // nothing else decides the box's size.
  void addContentPull(int32_t a, int32_t b, int32_t c, int32_t d);
  // x[v] - x[u] at least 0. Every distinct ordering of a variable is kept: a container's
  // inner box and its children's cells share their first variables, and dropping the later
  // orderings would let attracted children leave their container.
  void addOrdering(int32_t u, int32_t v);

  int32_t variableCount = 0;
  MyMap<int32_t, MyMap<int32_t, int32_t>> requestedSizes;
  MyMap<int32_t, MyMap<int32_t, AbsoluteConstraintElement>> absoluteElements;
  MyMap<int32_t, MyMap<int32_t, MyMap<int32_t, RelativeConstraintElement>>> relativeElements;
  MyMap<int32_t, MyMap<int32_t, int32_t>> gaps;
  MyMap<int32_t, MyMap<int32_t, int32_t>> exactGaps;
  MyMap<int32_t, MyMap<int32_t, double>> attractions;
  std::vector<Pairs> centrings;
  std::vector<Pairs> contentPulls;
  std::multimap<int32_t, int32_t> orderings;  // by u, then in order of addition
};

// Calls visit(u, v, value) for every entry of a two-level table, in ascending key order.
template <class Table, class Visit>
void forEachPair(Table& table, Visit&& visit) {
  for (auto& [u, row] : table) {
    for (auto& [v, value] : row) visit(u, v, value);
  }
}

}  // namespace formara::layout
