// The saved fuzz inputs of the stored look and geometry texts and of the saved block, replayed:
// none may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(StorageCorpus, StoredTextReadersTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("stored_texts", fuzzentry::FeedStoredTexts);
}

}  // namespace
