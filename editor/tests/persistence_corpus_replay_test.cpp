// The saved fuzz inputs of the diagram text, host block and clipboard readers, replayed: none
// may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(PersistenceCorpus, DiagramTextReaderTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("diagram_text", fuzzentry::FeedDiagramText);
}

TEST(PersistenceCorpus, HostBlockReaderTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("host_block", fuzzentry::FeedHostBlock);
}

TEST(PersistenceCorpus, ClipboardReaderTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("clipboard_data", fuzzentry::FeedClipboardData);
}

}  // namespace
