// The saved fuzz inputs of the path expressions and of the universal mappings, replayed: none
// may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(PathsCorpus, PathExpressionsTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("kpath_expressions", fuzzentry::FeedKPathExpressions);
}

TEST(PathsCorpus, UniversalMappingsTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("universal_mappings", fuzzentry::FeedUniversalMappings);
}

}  // namespace
