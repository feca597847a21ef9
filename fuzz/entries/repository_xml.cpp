// The repository's XML reader and the readers of the metamodel file, the package export file
// and the data file; a metamodel that was read is written out as type-identifier texts. The
// input's bytes are taken as 8-bit characters.
#include "default_answers.h"
#include "reader_entries.h"
#include "repository_models.h"
#include "repository/data_xml.h"
#include "repository/metamodel_xml.h"
#include "repository/type_id_files.h"
#include "repository/xml_reader.h"

namespace {

using namespace fuzzentry;

MyModel& metamodelTarget() {
  static MyModel model(u"RUV");
  return model;
}

void readAllUnits(std::u16string_view text) {
  MyImportProcess process(text, MyImportProcess::KeepIdsMode);
  while (MyTextUnitPtr unit = NextXMLUnit(process)) {
    TextUnitAsString(*unit);
    SkipInXMLString(process, unit->kind, unit->name);
  }
}

}  // namespace

namespace fuzzentry {

int FeedRepositoryXml(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  DropMessageLog();
  const WideString text(data, data + size);
  readAllUnits(text);

  if (GetMetamodelFromXMLString(metamodelTarget(), text)) MakeTypeIdTexts(metamodelTarget());
  ImportPackagesFromXMLString(metamodelTarget(), text);
  EmptyMetamodel(metamodelTarget());

  GetDataFromXMLString1(ProjectOfTeams(), text);
  EmptyData(ProjectOfTeams());
  return 0;
}

}  // namespace fuzzentry
