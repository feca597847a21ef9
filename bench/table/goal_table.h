#pragma once
// The table `make bench` ends with: a row per goal beside the figure measured in the same run,
// and a row with the figure alone for each benchmark without a goal. A figure is the median of
// the rounds with the lowest and highest in brackets.
#include <string>
#include <vector>

#include "goals_file.h"
#include "rounds/result_line.h"

struct TableRow {
  std::string benchmark, what, goal, figure, decides, verdict;
};

struct ProgramResults {
  std::string program;
  std::vector<ResultLine> runs;  // in the order they ran
  std::string failure;           // set when the program did not end cleanly
};

// The rows of one program's benchmarks and goals. `countersReadable` says whether instruction
// counts could be read on this machine at all.
std::vector<TableRow> RowsOfProgram(const ProgramResults& results, const std::vector<Goal>& goals,
                                    bool countersReadable);

std::string FormatTable(const std::vector<TableRow>& rows);
