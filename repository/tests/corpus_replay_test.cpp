// The saved fuzz inputs of the repository's readers, replayed: none may crash or fail a check.
#include "corpus_replay.h"
#include "reader_entries.h"
#include "repository/message_log.h"

namespace {

class RepositoryCorpus : public ::testing::Test {
 protected:
  void TearDown() override { ResetMessageLog(); }
};

TEST_F(RepositoryCorpus, XmlReadersTakeEverySavedInput) {
  fuzzentry::ReplaySavedInputs("repository_xml", fuzzentry::FeedRepositoryXml);
}

TEST_F(RepositoryCorpus, ExchangeImportTakesEverySavedInput) {
  fuzzentry::ReplaySavedInputs("exchange_import", fuzzentry::FeedExchangeImport);
}

}  // namespace
