// The saved fuzz inputs of the tool-definition import, replayed: no script may crash the import
// or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(ToolDefinitionCorpus, TheImportTakesEverySavedScript) {
  fuzzentry::ReplaySavedInputs("tool_definition_import", fuzzentry::FeedToolDefinitionImport);
}

}  // namespace
