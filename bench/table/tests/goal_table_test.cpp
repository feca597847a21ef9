/*
 * Feeds hand-made benchmark results and goals to RowsOfProgram and compares the texts of the table
 * rows it returns. run makes the result line of one round, and goalFrom turns a goal's text into a
 * Goal through ParseGoals, so these tests also rest on that parser. A benchmark with several
 * rounds appears as several lines of the same name, in the order of the rounds. The last test
 * leaves the table aside and checks that ResultLine::parse reads back what ResultLine::format
 * writes.
 */
#include "goal_table.h"

#include <gtest/gtest.h>

namespace {

// Gives the real and the cpu clock the same time, so a test about the choice of clock has to set
// them apart itself.
ResultLine run(const std::string& name, double seconds, std::map<std::string, double> counters = {}) {
  ResultLine line;
  line.name = name;
  line.realSeconds = line.cpuSeconds = seconds;
  line.iterations = 1;
  line.counters = std::move(counters);
  return line;
}

// The expectation reports a refused line with its text; at(0) then throws when no goal came of it,
// which ends the test instead of reading past the vector.
Goal goalFrom(const std::string& line) {
  const GoalsFile file = ParseGoals(line);
  EXPECT_TRUE(file.errors.empty()) << line;
  return file.goals.at(0);
}

TEST(GoalTable, TimeGoalJudgedOnTheMedianOfTheRounds) {
  // Sorted, the rounds take 8, 9 and 30 ms. The median of 9 ms meets the limit of 10, while the
  // mean of about 15.7 would not; the brackets show the fastest and the slowest round.
  const ProgramResults results{"p", {run("BM_A", 0.009), run("BM_A", 0.030), run("BM_A", 0.008)}, {}};
  const auto rows = RowsOfProgram(results, {goalFrom("p | BM_A | time < 10 ms | a")}, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].benchmark, "p: BM_A");
  EXPECT_EQ(rows[0].figure, "9 ms [8-30]");
  EXPECT_EQ(rows[0].decides, "cpu time (no counters)");
  EXPECT_EQ(rows[0].verdict, "met");
}

TEST(GoalTable, TimeGoalJudgedOnTheProcessOwnWork) {
  ResultLine waited = run("BM_A", 0.004);
  waited.realSeconds = 0.020;  // the machine ran others meanwhile
  // Copied after realSeconds was set, so both lines hold 4 ms of cpu time and 20 ms of real time
  // and differ in their clock alone. A manual time is read from realSeconds, which is why it
  // misses the limit.
  ResultLine timed = waited;
  waited.clock = ResultLine::Clock::Real;
  timed.clock = ResultLine::Clock::Manual;
  const Goal goal = goalFrom("p | BM_A | time < 10 ms | a");
  const auto realRows = RowsOfProgram({"p", {waited}, {}}, {goal}, false);
  EXPECT_EQ(realRows.at(0).figure, "4 ms [4-4]");
  EXPECT_EQ(realRows.at(0).verdict, "met");
  const auto manualRows = RowsOfProgram({"p", {timed}, {}}, {goal}, false);
  EXPECT_EQ(manualRows.at(0).figure, "20 ms [20-20]");
  EXPECT_EQ(manualRows.at(0).decides, "manual time (no counters)");
  EXPECT_EQ(manualRows.at(0).verdict, "NOT MET");
  // Without a goal the figure is the time the benchmark asked for.
  EXPECT_EQ(RowsOfProgram({"p", {waited}, {}}, {}, false).at(0).figure, "20 ms [20-20]");
}

TEST(GoalTable, RatioTakenRoundByRound) {
  // A slow round of the machine slows both sides of that round alike.
  const ProgramResults results{
      "p", {run("BM_Ours", 1), run("BM_Peer", 2), run("BM_Ours", 9), run("BM_Peer", 10), run("BM_Ours", 1), run("BM_Peer", 1)},
      {}};
  // The nth line of one benchmark pairs with the nth of the other: 1/2, 9/10 and 1/1 give a median
  // of 0.9. Dividing the medians, 1 by 2, would show 0.5x instead.
  const auto rows = RowsOfProgram(results, {goalFrom("p | BM_Ours | ratio BM_Peer < 1 | faster")}, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].figure, "0.9x [0.5-1]");
  EXPECT_EQ(rows[0].verdict, "met");
  EXPECT_EQ(rows[1].benchmark, "p: BM_Peer");
  EXPECT_EQ(rows[1].goal, "-");
  EXPECT_EQ(rows[1].verdict, "");
}

TEST(GoalTable, InstructionsDecideWhereCountedAndBudgeted) {
  const ProgramResults results{"p", {run("BM_A", 0.02, {{"instructions", 900}}), run("BM_A", 0.03, {{"instructions", 950}})}, {}};
  const struct {
    const char* goal;
    const char* decides;
    const char* verdict;
  } cases[] = {
      {"p | BM_A | time < 10 ms, instructions < 1000 | a", "instructions", "met"},
      {"p | BM_A | time < 10 ms, instructions < 900 | a", "instructions", "NOT MET"},
      {"p | BM_A | time < 10 ms | a", "cpu time (no instruction goal)", "NOT MET"},
  };
  // With two rounds the median is their midpoint: 25 ms and 925 instructions. The first case is
  // met on 925 < 1000 although 25 ms misses the time limit; without an instruction budget the time
  // decides.
  for (const auto& c : cases) {
    const auto rows = RowsOfProgram(results, {goalFrom(c.goal)}, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].figure, "25 ms [20-30], 925 instr [900-950]") << c.goal;
    EXPECT_EQ(rows[0].decides, c.decides) << c.goal;
    EXPECT_EQ(rows[0].verdict, c.verdict) << c.goal;
  }
}

TEST(GoalTable, CounterGoalsAndMissingFigures) {
  ResultLine failed;
  failed.name = "BM_Broken";
  failed.error = "Graphviz not available";
  const ProgramResults results{"p", {run("BM_A", 1, {{"bytes", 230}}), failed}, {}};
  const auto rows = RowsOfProgram(results,
                                  {goalFrom("p | BM_A | bytes <= 226 | memory"), goalFrom("p | BM_Broken | time < 1 s | b"),
                                   goalFrom("p | BM_Gone | time < 1 s | c"), goalFrom("q | BM_A | time < 1 s | other")},
                                  false);
  // Four goals give three rows: the one for program q does not belong to these results, while
  // BM_Gone, which has no result line, keeps a row so that its goal does not vanish unnoticed.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].figure, "230 [230-230]");
  EXPECT_EQ(rows[0].verdict, "NOT MET");
  EXPECT_EQ(rows[1].figure, "failed: Graphviz not available");
  EXPECT_EQ(rows[1].verdict, "not measured");
  EXPECT_EQ(rows[2].benchmark, "p: BM_Gone");
  EXPECT_EQ(rows[2].verdict, "not measured");
  // A program that failed shows even when no goal names it.
  const auto failedRows = RowsOfProgram({"r", {}, "exit code 1"}, {}, false);
  ASSERT_EQ(failedRows.size(), 1u);
  EXPECT_EQ(failedRows[0].figure, "failed: exit code 1");
}

// One round that reported an error leaves the goal unmeasured, however well the other rounds went,
// for the benchmark itself and for the peer of a ratio.
TEST(GoalTable, AnErrorInAnyRoundLeavesTheGoalUnmeasured) {
  ResultLine failed;
  failed.name = "BM_Copy";
  failed.error = "not all were copied";
  const ProgramResults results{"p", {run("BM_Copy", 0.1), run("BM_Peer", 0.2), failed, run("BM_Peer", 0.2)}, {}};
  ResultLine failedPeer = failed;
  failedPeer.name = "BM_Peer";
  const ProgramResults peerFailed{"p", {run("BM_Ours", 0.1), run("BM_Peer", 0.2), run("BM_Ours", 0.1), failedPeer}, {}};
  const struct {
    const ProgramResults& results;
    const char* goal;
  } cases[] = {
      {results, "p | BM_Copy | time < 1 s | copied"},
      {results, "p | BM_Copy | ratio BM_Peer < 1 | copied, over the peer"},
      {peerFailed, "p | BM_Ours | ratio BM_Peer < 1 | ours, over a peer that failed once"},
  };
  for (const auto& c : cases) {
    const auto rows = RowsOfProgram(c.results, {goalFrom(c.goal)}, false);
    ASSERT_FALSE(rows.empty()) << c.goal;
    EXPECT_EQ(rows[0].figure, "failed: not all were copied") << c.goal;
    EXPECT_EQ(rows[0].verdict, "not measured") << c.goal;
  }
}

TEST(GoalTable, ResultLinesReadBackAsWritten) {
  ResultLine line = run("BM_Read/compact", 0.25, {{"MB", 134.5}, {"instructions", 1e9}});
  // Differs from the 0.25 s of real time, so a parser that swapped the two fields would show up in
  // the formatted text.
  line.cpuSeconds = 0.5;
  for (const auto clock : {ResultLine::Clock::Cpu, ResultLine::Clock::Real, ResultLine::Clock::Manual}) {
    line.clock = clock;
    const auto back = ResultLine::parse(line.format());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->format(), line.format());
    EXPECT_EQ(back->clock, clock);
    EXPECT_EQ(back->counters, line.counters);
  }
  ResultLine failed;
  failed.name = "BM_X";
  failed.error = "refused";
  EXPECT_EQ(ResultLine::parse(failed.format())->error, "refused");
  // Fields are parted by tabs. Refused are an empty line, a name alone, an unknown clock word, a
  // time that is not a number and a counter without an equals sign.
  for (const char* bad : {"", "BM_X", "BM_X\t1\t2\tsometimes\t1\t", "BM_X\t1\tx\tcpu\t1\t", "BM_X\t1\t2\tcpu\t1\tnoequals"}) {
    EXPECT_FALSE(ResultLine::parse(bad).has_value()) << bad;
  }
}

}  // namespace
