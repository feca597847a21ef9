#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plano/line_rings.h"
#include "plano/lines.h"
#include "tests/scripted_host.h"

namespace {

// The diagram's index of line ends, against a pass over its lines after each kind of edit: an
// edit that changed an end behind the index's back would let the ring check miss a ring.
struct LineEndIndexTest : plano_test::HostedDiagramFixture, ::testing::Test {
  LineEndIndexTest() { host.shown = false; }

  // Each fork and line of the diagram lists the lines with an end on it, each once.
  static void ExpectIndexAgrees(const GEDiagram& held, const std::string& after) {
    std::map<const GEGraphicalSymbol*, std::multiset<const GELine*>> expected;
    for (const auto& line : held.Lines()) {
      const GEGraphicalSymbol* otherEnd = line->EndBox == line->StartBox ? nullptr : line->EndBox;
      for (const GEGraphicalSymbol* end : {static_cast<const GEGraphicalSymbol*>(line->StartBox), otherEnd}) {
        if (end && (end->IsLine() || end->IsFork())) expected[end].insert(line.get());
      }
    }
    std::vector<const GEGraphicalSymbol*> symbols;
    for (const auto& fork : held.Forks()) symbols.push_back(fork.get());
    for (const auto& line : held.Lines()) symbols.push_back(line.get());
    for (const GEGraphicalSymbol* symbol : symbols) {
      const std::vector<const GELine*>& listed = held.LinesOn(symbol);
      EXPECT_EQ(std::multiset<const GELine*>(listed.begin(), listed.end()), expected[symbol]) << "after " << after;
    }
  }
};

TEST_F(LineEndIndexTest, TheLinesOnEachForkAndLineFollowEveryEdit) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  diagram.CreateRoot(nullptr, a, fork, 0);
  GELine* branch = diagram.CreateBranch(nullptr, fork, b, 0);
  GELine* base = Line(a, b);
  GELine* onBase = Line(b, base);
  GELine* onBranch = Line(a, branch);
  GELine* onOnBranch = Line(b, onBranch);
  GELine* spare = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> edits = {
      {"making", [] {}},
      {"an end moved from a line to a fork", [&] { onBase->SetEnd(fork); }},
      {"an end moved onto a line", [&] { onBase->SetStart(base); }},
      {"a line reversed", [&] { onBase->Reverse(); }},
      {"both ends on one line", [&] {
         spare = Line(base, base);
         ASSERT_NE(spare, nullptr);
       }},
      {"one of them moved off", [&] { spare->SetEnd(a); }},
      {"a line on a line deleted", [&] { diagram.DeleteLineCascade(onOnBranch, 0, true); }},
      {"a state kept for undo", [&] { diagram.SaveForUndo(1); }},
      {"a line deleted with the lines on it", [&] { diagram.DeleteLineCascade(base, 0, true); }},
      {"the next state kept", [&] { diagram.SaveForUndo(1); }},
      {"undo", [&] {
         diagram.MakeUndo();
         ASSERT_EQ(diagram.GetLineCount(), 6);
       }},
      {"redo", [&] {
         diagram.MakeRedo();
         ASSERT_EQ(diagram.GetLineCount(), 3);
       }},
      {"a fork deleted", [&] {
         ASSERT_EQ(diagram.GetForkCount(), 1);
         diagram.DeleteFork(diagram.Forks().front().get(), true);
         EXPECT_EQ(diagram.GetLineCount(), 0);
       }},
      {"the whole diagram cleaned", [&] { diagram.Clean(); }},
  };
  for (const auto& [name, edit] : edits) {
    edit();
    ExpectIndexAgrees(diagram, name);
  }
}

// An end written past the setters leaves the index behind: the program's check of the index at
// every refresh and ring check fails the test that wrote it.
TEST_F(LineEndIndexTest, AnEndWrittenPastTheSettersFailsTheNextRefreshAndRingCheck) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  diagram.CreateRoot(nullptr, a, fork, 0);
  diagram.CreateBranch(nullptr, fork, b, 0);
  GELine* line = Line(a, b);
  ASSERT_TRUE(diagram.LineEndIndexAgrees());
  line->StartBox = fork;
  EXPECT_FALSE(diagram.LineEndIndexAgrees());
  EXPECT_NONFATAL_FAILURE(diagram.Refresh(), "disagrees with the lines at a refresh");
  EXPECT_NONFATAL_FAILURE(WouldCloseARing(diagram, nullptr, a, line), "disagrees with the lines at a ring check");
  line->StartBox = a;
  EXPECT_TRUE(diagram.LineEndIndexAgrees());
}

// Undo brings back lines that the check must see: a line that would close a ring with them is
// refused after it as before the deletion.
TEST_F(LineEndIndexTest, LinesBroughtBackByUndoStillRefuseARing) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  diagram.CreateRoot(nullptr, a, fork, 0);
  GELine* branch = diagram.CreateBranch(nullptr, fork, b, 0);
  GELine* onBranch = Line(a, branch);
  diagram.SaveForUndo(1);
  diagram.DeleteLineCascade(onBranch, 0, true);
  diagram.SaveForUndo(1);
  diagram.MakeUndo();
  ASSERT_EQ(diagram.GetLineCount(), 3);
  GELine* back = diagram.Lines().back().get();
  ASSERT_TRUE(back->EndBox && back->EndBox->IsLine());
  GEGraphicalSymbol* restoredFork = diagram.Forks().front().get();
  EXPECT_TRUE(WouldCloseARing(diagram, nullptr, back, restoredFork));
  EXPECT_EQ(diagram.CreateBranch(nullptr, static_cast<GEFork*>(restoredFork), back, 0), nullptr);
}

}  // namespace
