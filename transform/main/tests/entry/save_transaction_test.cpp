// The entry's save transaction around one run of the transformations, with the repository's
// answers given by the test: a transaction the repository does not start is reported and nothing
// runs; one it does not end is reported after the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "t7_entry/lib_main.h"

namespace {

int32_t startAnswer = 1;
int32_t commitAnswer = 1;
std::vector<std::string> calls;

}  // namespace

// The repository's transaction entries, in place of the repository library's for this program.
extern "C" int32_t StartSaveTransaction1(int32_t, int32_t, const char16_t*) {
  calls.push_back("start");
  return startAnswer;
}

extern "C" int32_t CommitSaveTransaction() {
  calls.push_back("commit");
  return commitAnswer;
}

namespace t7entry {

void runRootProcedure() { calls.push_back("root"); }

}  // namespace t7entry

namespace {

struct Answers {
  const char* name;
  int32_t start;
  int32_t commit;
  std::vector<std::string> calls;
  std::vector<std::u16string> boxes;
};

TEST(SaveTransaction, ARepositoryAnswering0IsReported) {
  const Answers cases[] = {
      {"both started and ended", 1, 1, {"start", "root", "commit"}, {}},
      {"not started", 0, 1, {"start"}, {u"transaction was NOT started \n"}},
      {"not ended", 1, 0, {"start", "root", "commit"}, {u"transaction was NOT Ended \n"}},
  };
  auto& ui = platform::testing::testUi();
  for (const Answers& answers : cases) {
    SCOPED_TRACE(answers.name);
    startAnswer = answers.start;
    commitAnswer = answers.commit;
    calls.clear();
    ui.clear();
    for (size_t box = 0; box < answers.boxes.size(); ++box) ui.answerMessage(platform::ButtonOk);
    T7_LibMain();
    EXPECT_EQ(calls, answers.calls);
    std::vector<std::u16string> shown;
    for (const auto& message : ui.messages()) shown.push_back(message.text);
    EXPECT_EQ(shown, answers.boxes);
  }
}

}  // namespace
