// The saved fuzz inputs of the settings and project file readers, replayed: none may crash or
// fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(TagTreeCorpus, FilesReadEverySavedInput) {
  fuzzentry::ReplaySavedInputs("tag_tree_files", fuzzentry::FeedTagTreeFiles);
}

}  // namespace
