/*
 * Hands the command line to RunBenchmarkProgram and returns its exit code.
 */
#include "rounds/benchmark_rounds.h"

int main(int argc, char** argv) { return RunBenchmarkProgram(argc, argv); }
