// Matrix rows and columns: nodes whose spans overlap share a column, a row never holds two
// nodes of one column, and the grid puts every node at minimum size on its lines.
#include <algorithm>
#include <numeric>

#include "compaction/pass_axis.h"
#include "darvik/diagram.h"
#include "normalize/matrix_terms.h"

namespace {

GNode* nodeAt(const GDiagram& d, int32_t i) { return static_cast<GNode*>(d.nodes->Get(i)); }

struct Span {
  int32_t low;
  int32_t high;
  int32_t Centre() const { return low + (high - low) / 2; }
};

// A node without length is a point at its centre and gets a span of M() around it: at 100 with M()
// 31 it covers 85 to 116.
Span spanOf(const GNode* node, const PassAxis& axis) {
  const int32_t x = axis.Pos(node->rect);
  const int32_t l = axis.Length(node->rect);
  if (l > 0) return {x, x + l};
  const int32_t m = node->M();
  return {x - m / 2, x - m / 2 + m};
}

int32_t& lineOf(GNode* node, bool vertical) { return vertical ? node->matrixV : node->matrixH; }

}  // namespace

// Sweeps the nodes by low edge; the first without a line opens one and takes in later nodes whose
// centre does not pass the line's end, which grows with its members. Spans 0-10, 4-16 and 14-18
// share a line, as centres 10 and 16 do not pass the ends 10 and 16; 18-24 with centre 21 opens
// the next.
void GDiagram::DetectColumns() {
  const int32_t n = nodes->Count();
  if (n == 0) return;
  const PassAxis axis{workspace.vertical != 0};
  std::vector<Span> spans(n);
  for (int32_t i = 0; i < n; ++i) {
    spans[i] = spanOf(nodeAt(*this, i), axis);
    lineOf(nodeAt(*this, i), axis.vertical) = -1;
  }
  std::vector<int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&spans](int32_t a, int32_t b) {
    if (spans[a].low != spans[b].low) return spans[a].low < spans[b].low;
    return spans[a].high - spans[a].low > spans[b].high - spans[b].low;
  });
  int32_t next = 0;
  for (int32_t opener : order) {
    if (lineOf(nodeAt(*this, opener), axis.vertical) >= 0) continue;
    const int32_t line = next++;
    std::vector<int32_t> members;
    int32_t end = spans[opener].high;
    for (int32_t candidate : order) {
      GNode* node = nodeAt(*this, candidate);
      if (lineOf(node, axis.vertical) >= 0 || spans[candidate].Centre() > end) continue;
      // Reads matrixH, so the horizontal pass must have run before. A refused node stays at -1 and
      // opens or joins a later row.
      const bool clash = axis.vertical && candidate != opener &&
                         std::any_of(members.begin(), members.end(), [&](int32_t m) {
                           return nodeAt(*this, m)->matrixH == node->matrixH;
                         });
      if (clash) continue;
      lineOf(node, axis.vertical) = line;
      members.push_back(candidate);
      end = std::max(end, spans[candidate].high);
    }
  }
}

void GDiagram::MakeMatrix() {
  for (int32_t pass = 0; pass <= 1; ++pass) {
    workspace.vertical = pass;
    DetectColumns();
    const bool vertical = pass != 0;
    int32_t largest = 0;
    for (int32_t i = 0; i < nodes->Count(); ++i) {
      const GNode* node = nodeAt(*this, i);
      largest = std::max(largest, vertical ? node->GetMinH() : node->GetMinL());
    }
    const int64_t pitch = int64_t{largest} + delta;
    const PassAxis axis{vertical};
    for (int32_t i = 0; i < nodes->Count(); ++i) {
      GNode* node = nodeAt(*this, i);
      const int64_t line = pitch * lineOf(node, vertical);
      const int32_t minimum = vertical ? node->GetMinH() : node->GetMinL();
      const bool point = axis.Length(node->rect) <= 0;
      axis.PutPos(node->rect, static_cast<int32_t>(std::clamp<int64_t>(point ? line : line - minimum / 2, INT32_MIN, INT32_MAX)));
      if (!point) axis.PutLength(node->rect, minimum);
    }
  }
  workspace.vertical = 1;
}

// Outside matrix mode the 0 switches MatrixTerms::Add off; in matrix mode the result is at least
// 1, even without nodes.
int32_t GDiagram::ColN() const {
  if (mode != layoutMode::matrix) return 0;
  int32_t highest = 0;
  for (int32_t i = 0; i < nodes->Count(); ++i) highest = std::max(highest, lineOf(nodeAt(*this, i), workspace.vertical != 0));
  return highest + 1;
}

// A line lies in the middle of the strip its members share: spans 0-40 and 30-50 give (30 + 40) /
// 2 = 35. Where they share none, it falls halfway between the highest low and the lowest high. A
// line without members gets 0.
void GDiagram::CalcColumnX(int32_t count, int32_t* positions) const {
  const PassAxis axis{workspace.vertical != 0};
  std::vector<int64_t> lows(count, INT64_MIN);
  std::vector<int64_t> highs(count, INT64_MAX);
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    GNode* node = nodeAt(*this, i);
    const int32_t line = lineOf(node, axis.vertical);
    if (line < 0 || line >= count) continue;
    const Span span = spanOf(node, axis);
    lows[line] = std::max<int64_t>(lows[line], span.low);
    highs[line] = std::min<int64_t>(highs[line], span.high);
  }
  for (int32_t c = 0; c < count; ++c) {
    positions[c] = lows[c] == INT64_MIN ? 0 : static_cast<int32_t>((lows[c] + highs[c]) / 2);
  }
}

MatrixTerms::MatrixTerms(const GDiagram& diagram, const GVconf& vconf)
    : diagram_(diagram), vconf_(vconf), columns_(diagram.ColN()) {}

void MatrixTerms::Add(QuadraticProblem& problem, std::vector<double>& start, std::vector<GVconf::Pair>& pairs) const {
  if (columns_ == 0) return;
  const auto first = static_cast<int32_t>(start.size());
  std::vector<int32_t> lines(columns_);
  diagram_.CalcColumnX(columns_, lines.data());
  for (int32_t c = 0; c < columns_; ++c) start.push_back(lines[c]);
  // Separators between neighbouring lines follow the lines themselves. With first 10 and three
  // columns the lines are variables 10 to 12 and the separators 13 and 14, so a node in column 1
  // is paired with 13, 11 and 14.
  for (int32_t c = 0; c + 1 < columns_; ++c) start.push_back((int64_t{lines[c]} + lines[c + 1]) / 2);
  const double half = diagram_.delta / 2;
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    GNode* node = nodeAt(diagram_, i);
    const int32_t column = lineOf(node, vconf_.axis.vertical);
    if (column < 0 || column >= columns_) continue;
    const int32_t left = vconf_.NodeVariable(i);
    pairs.push_back({left, first + column, node->M() / 2.0});
    pairs.push_back({first + column, left + 1, node->M() / 2.0});
    if (column > 0) pairs.push_back({first + columns_ + column - 1, left, half});
    if (column < columns_ - 1) pairs.push_back({left + 1, first + columns_ + column, half});
  }
  // Draws the outer lines together and with them the whole grid; a single column would give the
  // same variable twice.
  if (columns_ > 1) problem.AddSquaredDifference(first, first + columns_ - 1, 10.0);
}
