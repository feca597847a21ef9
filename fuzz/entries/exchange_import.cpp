// The exchange files a project imports: another project's data added under new identifiers,
// and data returned from working offline, checked and merged. Each is read into a project that
// holds a team and a member, as the import finds a project. The input's bytes are taken as
// 8-bit characters. (Loading an offline copy is the data reader of the repository's XML entry.)
#include "default_answers.h"
#include "exchange/add_data.h"
#include "exchange/merge_data.h"
#include "reader_entries.h"
#include "repository/data_xml.h"
#include "repository_models.h"

namespace {

using namespace fuzzentry;

constexpr std::u16string_view kProjectData =
    u"<RUV_Project_Data Time=\"2026.12.14 08:00:00 U\">"
    u"<O O=\"2000000001\" T=\"1\"><P T=\"4\">Red</P><L T=\"6\">2000000002</L></O>"
    u"<O O=\"2000000002\" T=\"2\"><P T=\"4\">Ann</P></O>"
    u"</RUV_Project_Data>";

MyModel& FreshProject() {
  MyModel& project = ProjectOfTeams();
  EmptyData(project);
  GetDataFromXMLString1(project, kProjectData);
  project.SortEntitiesByRef();
  project.EnsureAllTypesLoaded();
  return project;
}

}  // namespace

namespace fuzzentry {

int FeedExchangeImport(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  DropMessageLog();
  const WideString text(data, data + size);
  // The check only reads: the project is made again only after a merge.
  MyModel& project = FreshProject();
  if (exchange::CheckMergeData(project, text).count != exchange::kUnreadableMergeFile) {
    exchange::MergeData(project, text);
    FreshProject();
  }
  exchange::AddData(project, text);
  EmptyData(project);
  return 0;
}

}  // namespace fuzzentry
