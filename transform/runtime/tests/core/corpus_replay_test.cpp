// The saved fuzz inputs of the transformation script reader and of parse, replayed: none may
// crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"

namespace {

// The script entry connects a project of its own; it goes with the test.
class RuntimeCorpus : public ::testing::Test {
 protected:
  void TearDown() override {
    SaveRequest(12);
    DisconnectRepository4();
    SetSoftwareRootForTesting(u"");
  }
};

TEST_F(RuntimeCorpus, ScriptReaderTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("transformation_script", fuzzentry::FeedTransformationScript);
}

TEST_F(RuntimeCorpus, ParseTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("parse_patterns", fuzzentry::FeedParsePatterns);
}

}  // namespace
