// The saved fuzz inputs of the picture files that symbols and compartments name, replayed: none
// may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(PictureCorpus, PictureFilesTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("picture_files", fuzzentry::FeedPictureFiles);
}

}  // namespace
