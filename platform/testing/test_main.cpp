/*
 * Hands both arguments to the shared runner and returns its result.
 */
#include "test_environment.h"

int main(int argc, char** argv) { return platform::testing::runAllTests(argc, argv); }
