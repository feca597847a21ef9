#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_map>
#include <vector>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "tests/fakes.h"

namespace {

// Rings found the plain way, over the whole set each time: every line and fork a node, the
// nodes at a fork one unit, and a search from the unit of the line asked about for a way back.
class RingOracle {
 public:
  explicit RingOracle(const std::vector<LineEnds>& lines) : lines_(lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].line) lineAt_[lines[i].line] = i;
    }
    parent_.resize(lines.size());
    std::iota(parent_.begin(), parent_.end(), size_t{0});
    std::unordered_map<const GEGraphicalSymbol*, size_t> firstAtFork;
    for (size_t i = 0; i < lines.size(); ++i) {
      for (const GEGraphicalSymbol* end : {lines[i].start, lines[i].end}) {
        if (!end || !end->IsFork()) continue;
        const auto [first, added] = firstAtFork.emplace(end, i);
        if (!added) parent_[Find(i)] = Find(first->second);
      }
    }
  }

  bool LiesOnARing(size_t index) {
    const size_t from = Find(index);
    std::vector<bool> seen(lines_.size());
    std::vector<size_t> open{from};
    while (!open.empty()) {
      const size_t unit = open.back();
      open.pop_back();
      for (size_t i = 0; i < lines_.size(); ++i) {
        if (Find(i) != unit) continue;
        for (const GEGraphicalSymbol* end : {lines_[i].start, lines_[i].end}) {
          const auto target = end ? lineAt_.find(end) : lineAt_.end();
          if (target == lineAt_.end()) continue;
          const size_t next = Find(target->second);
          if (next == from) return true;
          if (!seen[next]) {
            seen[next] = true;
            open.push_back(next);
          }
        }
      }
    }
    return false;
  }

 private:
  size_t Find(size_t i) {
    while (parent_[i] != i) i = parent_[i];
    return i;
  }

  const std::vector<LineEnds>& lines_;
  std::unordered_map<const GEGraphicalSymbol*, size_t> lineAt_;
  std::vector<size_t> parent_;
};

// Two boxes, three forks and a dozen lines, whose ends are drawn at random among them.
struct RingMaterial {
  RingMaterial() {
    for (auto& fork : forks) fork = std::make_unique<GEFork>();
    for (auto& line : lines) line = std::make_unique<GELine>();
  }

  const GEGraphicalSymbol* AnyEnd(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    auto pick = [&random](const auto& symbols) {
      return symbols[std::uniform_int_distribution<size_t>(0, std::size(symbols) - 1)(random)].get();
    };
    if (kind == 0) return nullptr;
    if (kind <= 2) return pick(boxes);
    if (kind <= 5) return pick(forks);
    return pick(lines);
  }

  std::unique_ptr<GEBox> boxes[2] = {std::make_unique<GEBox>(), std::make_unique<GEBox>()};
  std::unique_ptr<GEFork> forks[3];
  std::unique_ptr<GELine> lines[12];
};

// Each line in turn is asked about as the readers ask, and the plain search over the lines
// taken so far says which would close a ring; left out, or kept with its ends on lines free
// where that closes none (a line through a fork may still close one). A kept line stays on its
// forks and joins the lines taken, so that a later line ending on it closes a ring through them.
TEST(LineRings, AReadLeavesOutOrFreesTheLinesThatThePlainSearchFindsClosingARing) {
  std::mt19937 random(132);
  RingMaterial material;
  for (int round = 0; round < 4000; ++round) {
    const bool freeing = round % 2 == 1;
    std::vector<LineEnds> listed;
    const size_t count = std::uniform_int_distribution<size_t>(1, std::size(material.lines))(random);
    for (size_t i = 0; i < count; ++i) {
      listed.push_back({material.lines[i].get(), material.AnyEnd(random), material.AnyEnd(random)});
    }
    auto freed = [](LineEnds line) {
      for (const GEGraphicalSymbol** end : {&line.start, &line.end}) {
        if (*end && (*end)->IsLine()) *end = nullptr;
      }
      return line;
    };
    std::vector<size_t> expected;
    std::unordered_map<size_t, LineEnds> kept;
    std::vector<LineEnds> taken;
    for (size_t i = 0; i < listed.size(); ++i) {
      taken.push_back(listed[i]);
      if (!RingOracle(taken).LiesOnARing(taken.size() - 1)) continue;
      expected.push_back(i);
      taken.back() = freed(listed[i]);
      if (freeing && !RingOracle(taken).LiesOnARing(taken.size() - 1)) {
        kept.emplace(i, taken.back());
      } else {
        taken.pop_back();
      }
    }
    std::vector<size_t> asked;
    TakeLinesBreakingRings(listed, [&](size_t index) -> std::optional<LineEnds> {
      asked.push_back(index);
      const auto found = kept.find(index);
      if (found == kept.end()) return std::nullopt;
      return found->second;
    });
    ASSERT_EQ(asked, expected) << "round " << round;
    ASSERT_EQ(HoldsARing(listed), !expected.empty()) << "round " << round;
  }
}

// Diagrams without a ring, each asked about new lines and about its own lines with new ends.
TEST(LineRings, ADiagramsLineClosesARingWhereThePlainSearchFindsOne) {
  std::mt19937 random(4);
  RingMaterial material;
  for (int round = 0; round < 400; ++round) {
    plano_test::DiagramFixture fixture;
    GEDiagram& diagram = fixture.diagram;
    for (size_t i = 0; i < std::size(material.lines); ++i) diagram.AddLine(std::make_unique<GELine>());
    auto anyEnd = [&]() -> GEGraphicalSymbol* {
      const GEGraphicalSymbol* end = material.AnyEnd(random);
      if (!end || !end->IsLine()) return const_cast<GEGraphicalSymbol*>(end);
      return diagram.Lines()[std::uniform_int_distribution<size_t>(0, diagram.Lines().size() - 1)(random)].get();
    };
    auto held = [&diagram](const GELine* apart) {
      std::vector<LineEnds> lines;
      for (const auto& line : diagram.Lines()) {
        if (line.get() != apart) lines.push_back({line.get(), line->StartBox, line->EndBox});
      }
      return lines;
    };
    // Each line in turn takes ends at random, and gives them up when they close a ring.
    for (const auto& line : diagram.Lines()) {
      line->SetStartBox(anyEnd());
      line->SetEndBox(anyEnd());
      std::vector<LineEnds> lines = held(line.get());
      lines.push_back({line.get(), line->StartBox, line->EndBox});
      if (RingOracle(lines).LiesOnARing(lines.size() - 1)) {
        line->SetStartBox(nullptr);
        line->SetEndBox(nullptr);
      }
    }
    ASSERT_FALSE(HoldsARing(held(nullptr)));
    for (int query = 0; query < 40; ++query) {
      const size_t which = std::uniform_int_distribution<size_t>(0, diagram.Lines().size())(random);
      const GELine* line = which < diagram.Lines().size() ? diagram.Lines()[which].get() : nullptr;
      const LineEnds asked{line, anyEnd(), anyEnd()};
      std::vector<LineEnds> lines = held(line);
      lines.push_back(asked);
      ASSERT_EQ(WouldCloseARing(diagram, line, asked.start, asked.end), RingOracle(lines).LiesOnARing(lines.size() - 1))
          << "round " << round << ", query " << query;
    }
  }
}

// A fork of many branches is too large to look through before each walk: the walk decides, and
// refuses a new branch onto a line that ends on one of the others, but not onto a line apart.
TEST(LineRings, ANewBranchOfAForkOfManyBranchesIsAskedAboutByTheWalk) {
  plano_test::DiagramFixture fixture;
  GEDiagram& diagram = fixture.diagram;
  GEBox* a = diagram.CreateBoxFrom(nullptr);
  GEBox* b = diagram.CreateBoxFrom(nullptr);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  ASSERT_NE(diagram.CreateRoot(nullptr, a, fork, kLineRectilinear), nullptr);
  std::vector<GELine*> branches;
  for (int i = 0; i < 100; ++i) branches.push_back(diagram.CreateBranch(nullptr, fork, b, kLineRectilinear));
  GELine* onABranch = diagram.CreateLineBetween(nullptr, a, branches[50], kLineRectilinear);
  GELine* apart = diagram.CreateLineBetween(nullptr, a, b, kLineRectilinear);
  ASSERT_NE(onABranch, nullptr);
  ASSERT_NE(apart, nullptr);
  EXPECT_EQ(diagram.CreateBranch(nullptr, fork, onABranch, kLineRectilinear), nullptr);
  EXPECT_NE(diagram.CreateBranch(nullptr, fork, apart, kLineRectilinear), nullptr);
}

}  // namespace
