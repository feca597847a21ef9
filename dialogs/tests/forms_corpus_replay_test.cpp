// The saved fuzz inputs of the dialog engine's readers, replayed: no project data file may crash
// the engine or fail a check while its forms, tables and trees are shown and worked.
#include "corpus_replay.h"
#include "reader_entries.h"

namespace {

TEST(DialogCorpus, FormsOfEverySavedDataFileAreShown) {
  fuzzentry::ReplaySavedInputs("dialog_forms", fuzzentry::FeedDialogForms);
}

TEST(DialogCorpus, TablesAndTreesOfEverySavedDataFileAreWorked) {
  fuzzentry::ReplaySavedInputs("dialog_contents", fuzzentry::FeedDialogContents);
}

}  // namespace
