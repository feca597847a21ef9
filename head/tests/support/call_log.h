#pragma once
// One log of the calls that the engines' stand-ins and the test libraries receive, kept in a
// file of the test's own current folder so that libraries loaded by name can add to it.
#include <string>
#include <string_view>
#include <vector>

namespace head::testing {

void recordCall(std::string_view call);
std::vector<std::string> recordedCalls();
void clearRecordedCalls();

}  // namespace head::testing
