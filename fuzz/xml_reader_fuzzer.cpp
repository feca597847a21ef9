// Feeds arbitrary text to the repository's XML reader and to the readers of the metamodel file,
// the package export file and the data file. The input's bytes are taken as 8-bit characters.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/ui_services.h"
#include "repository/data_xml.h"
#include "repository/message_log.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_link_type.h"
#include "repository/my_prop_type.h"
#include "repository/xml_reader.h"

namespace {

// Boxes are answered with their default button without a word; the log goes to a folder that
// does not exist, so its lines are dropped.
class SilentUi final : public platform::UiServices {
 public:
  platform::MessageButton messageBox(const platform::MessageRequest& request) override {
    return platform::defaultButtonOf(request);
  }
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest&) override { return {}; }
  bool chooseFont(platform::FontChoice&) override { return false; }
  bool chooseColor(uint32_t&) override { return false; }
  bool choosePrint(platform::PrintChoice&) override { return false; }
  bool choosePageSetup(platform::PageSetupChoice&) override { return false; }
  void setWaitCursor(bool) override {}
};

// A small metamodel for the data reader to fill; its identifiers are those the seeds use.
constexpr std::u16string_view kMetamodel =
    u"<RUV_Metamodel>"
    u"<PropertyType Id=\"3\" Name=\"Legacy\"><Cardinality>1</Cardinality></PropertyType>"
    u"<PropertyType Id=\"4\" Name=\"Name\"><Cardinality>1</Cardinality></PropertyType>"
    u"<ObjectType Id=\"1\" Name=\"Team\"><PropertyType Id=\"4\" Name=\"Name\"/></ObjectType>"
    u"<ObjectType Id=\"2\" Name=\"Person\"><Extends Id=\"1\" Name=\"Team\"/></ObjectType>"
    u"<LinkType Id=\"6\" Name=\"members\"><InverseLinkType Id=\"7\" Name=\"teams\"/>"
    u"<SideObjectType1 Id=\"1\" Name=\"Team\"/><Cardinality1>2</Cardinality1>"
    u"<SideObjectType2 Id=\"2\" Name=\"Person\"/><Cardinality2>1</Cardinality2><Ordered2>1</Ordered2></LinkType>"
    u"<LinkType Id=\"7\" Name=\"teams\"><InverseLinkType Id=\"6\" Name=\"members\"/>"
    u"<SideObjectType1 Id=\"2\" Name=\"Person\"/><SideObjectType2 Id=\"1\" Name=\"Team\"/></LinkType>"
    u"</RUV_Metamodel>";

// Models are costly to make (their tables are sized for millions of entities), so two live for
// the whole run and are emptied after every input.
MyModel& metamodelTarget() {
  static MyModel model(u"RUV");
  return model;
}

MyModel& project() {
  static MyModel model(u"RUV");
  return model;
}

template <typename List>
void deleteAll(const List& list) {
  while (!list.empty()) delete list.back();
}

void emptyMetamodel(MyModel& model) {
  deleteAll(model.linkTypes());
  deleteAll(model.objTypes());
  deleteAll(model.propTypes());
  deleteAll(model.packages());
  deleteAll(model.views());
  model.metamodelCounter = 0;
  model.secondCounter = 10000;
  model.metamodelError = false;
}

void emptyData(MyModel& model) {
  for (MyObjType* type : model.objTypes()) {
    while (type->GetInstanceNum() > 0) delete type->GetInstanceByIndex(type->GetInstanceNum() - 1);
  }
  model.objectCounter = 2000000000;
  model.SetInterval(0, 0);
  model.dataChanges = model.loadCorrections = 0;
  model.preparedType = nullptr;
}

bool setUp() {
  static SilentUi ui;
  platform::setUiServices(&ui);
  SetUpMessageLog(nullptr, u"/nonexistent-veltra-fuzz", u"/nonexistent-veltra-fuzz", u"OXU_REP");
  GetMetamodelFromXMLString(project(), kMetamodel);
  project().dataLoaded = true;
  return true;
}

void readAllUnits(std::u16string_view text) {
  MyImportProcess process(text, MyImportProcess::KeepIdsMode);
  while (MyTextUnitPtr unit = NextXMLUnit(process)) {
    TextUnitAsString(*unit);
    SkipInXMLString(process, unit->kind, unit->name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = setUp();
  (void)ready;
  const WideString text(data, data + size);
  readAllUnits(text);

  GetMetamodelFromXMLString(metamodelTarget(), text);
  ImportPackagesFromXMLString(metamodelTarget(), text);
  emptyMetamodel(metamodelTarget());

  GetDataFromXMLString1(project(), text);
  emptyData(project());
  return 0;
}
