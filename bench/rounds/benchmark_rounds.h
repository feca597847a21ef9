#pragma once
// Benchmark programs run their benchmarks in rounds: a round runs every selected benchmark once,
// so a figure and the peer it is compared with are measured alternately, under the same load.
// "--rounds=N" (default 1) sets the number of rounds; "--results=FILE" appends one line per run
// to FILE (see result_line.h) for the benchmark table.
#include <benchmark/benchmark.h>

// Takes the rounds' own options out of the arguments, then lets Google Benchmark read the rest.
void InitializeBenchmarkRounds(int* argc, char** argv);

// Runs the rounds, each run shown on `display` (the console when null).
void RunBenchmarkRounds(benchmark::BenchmarkReporter* display = nullptr);

// A whole main: initialise, run the rounds, shut down.
int RunBenchmarkProgram(int argc, char** argv, benchmark::BenchmarkReporter* display = nullptr);
