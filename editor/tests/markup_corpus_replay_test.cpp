// The saved fuzz inputs of the link markup parsers, replayed: none may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(MarkupCorpus, ParsersTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("link_markup", fuzzentry::FeedLinkMarkup);
}

}  // namespace
