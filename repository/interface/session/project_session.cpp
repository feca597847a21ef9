// Connecting and disconnecting the project folder.

#include <filesystem>
#include <optional>

#include "interface/session/session.h"
#include "interface/session/undo_history.h"
#include "platform/loader.h"
#include "platform/path.h"
#include "platform/ui_services.h"
#include "repository/data_xml.h"
#include "repository/file_names.h"
#include "repository/message_log.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/text_files.h"

namespace repif {

namespace {

const WideString kBannerHeader(82, u'-');
constexpr std::u16string_view kAbnormalHeader =
    u"------------------------------ ABNORMAL TERMINATION ------------------------------";
constexpr std::u16string_view kSystemName = u"OXU_REP";
constexpr std::u16string_view kModelName = u"RUV";

// An empty optional means no test folder is set, and LibraryFolder then works from the library's
// own file.
std::optional<WideString>& RootForTesting() {
  static std::optional<WideString> root;
  return root;
}

// "Proj/" gives "Proj", so that appending "/metamodel.xml" makes no double slash. Just one slash
// goes: "Proj//" still ends in one.
WideString WithoutOneTrailingSlash(WideString folder) {
  if (!folder.empty() && folder.back() == u'/') folder.pop_back();
  return folder;
}

// Must run before LoadMetamodel: SetPaths resolves against the softwareRoot filled in here, and
// the model takes its logFolder from the session. The log folder is made before the log is set up
// in it; a failure to make it does not stop the connection.
void PrepareLog(Session& session) {
  session.softwareRoot = LibraryFolder();
  session.logFolder = session.softwareRoot + u"/Log";
  std::error_code ignored;
  std::filesystem::create_directories(platform::toUtf8(session.logFolder), ignored);
  SetUpMessageLog(nullptr, session.softwareRoot, session.logFolder, kSystemName);
  WriteLogBanner(kBannerHeader, u"----------- Opening project \"%s\"...\r\n", session.projectFolder);
  OpenLogWindow(true);
}

// A relative project folder is resolved against the software root, not the working directory of
// the process. With the root "/opt/x", the folder "Proj/" is thus looked for below "/opt/x".
void SetPaths(const Session& session, MyModel& model) {
  const WideString folder = WithoutOneTrailingSlash(session.projectFolder);
  model.projectFolder = MakeAbsolutePath(session.softwareRoot, folder);
  model.metamodelPath = MakeAbsolutePath(session.softwareRoot, folder + u"/metamodel.xml");
  model.dataPath = MakeAbsolutePath(session.softwareRoot, folder + u"/data.xml");
}

// A file that cannot be read and a text that cannot be parsed both answer false; LoadMetamodel
// reports the two with the same message.
bool ReadMetamodel(MyModel& model) {
  const std::optional<WideString> text = ReadTextFile(model.metamodelPath);
  return text && GetMetamodelFromXMLString(model, *text);
}

// Set first: while the old model goes, the session answers the new one already.
void ReplaceModel(Session& session, std::unique_ptr<MyModel> model) {
  connectedModel = model.get();
  session.model = std::move(model);
}

// The new model is connected before it is read, so code that asks for ConnectedModel during the
// reading finds the one being filled.
bool LoadMetamodel(Session& session) {
  platform::WaitCursor wait;
  ReplaceModel(session, std::make_unique<MyModel>(WideString(kModelName)));
  MyModel& model = *session.model;
  model.Name = session.projectName;
  model.projectName = session.projectName;
  model.logFolder = session.logFolder;
  SetPaths(session, model);
  const bool read = ReadMetamodel(model);
  if (read) {
    model.SortEntitiesByRef();
  } else {
    EndLogWindowMode(0);
    // A failed read may have left part of a metamodel behind; an empty model takes its place until
    // Connect abandons the session.
    ReplaceModel(session, std::make_unique<MyModel>(WideString(kModelName)));
    PXXW(MessageText(12807));
    MXXW(MessageText(12807));
  }
  EndLogWindowMode(read ? 1 : 0);
  return read;
}

// False when the data file is there but could not be used.
bool ReadData(MyModel& model) {
  std::error_code ignored;
  // A project without a data file is simply one without data yet, so this counts as success and
  // leaves saving allowed.
  if (!std::filesystem::exists(platform::toUtf8(model.dataPath), ignored)) return true;
  const std::optional<WideString> text = ReadTextFile(model.dataPath);
  if (!text) return false;
  if (GetDataFromXMLString1(model, *text)) return true;
  MXXW(MessageText(13056), model.dataPath);
  return false;
}

// Needs the metamodel already read into the session's model. A data file that fails does not undo
// the connection: the project stays open with whatever was read, and the session is marked so that
// WriteData refuses to replace the file.
void LoadData(Session& session) {
  MyModel& model = *session.model;
  if (model.dataLoaded) return;
  model.GetScopeFromRegistry();
  OpenLogWindow(false);
  bool usable = false;
  {
    platform::WaitCursor wait;
    model.loadCorrections = 0;
    usable = ReadData(model);
    model.dataLoaded = true;
    // Overwrites whatever the counter reached during reading, so that just the corrections remain.
    // With 3 corrections dataChanges is 3 and savedData stays empty; with none it is 0 and
    // savedData holds the text to compare with later.
    model.dataChanges = model.loadCorrections;
    model.GetScopeFromRegistry();
  }
  session.dataFileUnusable = !usable;
  // Corrections made while reading count as changes still to be saved.
  session.savedData = usable && model.loadCorrections == 0 ? LastingData(model) : WideString();
  EndLogWindowMode(usable ? 1 : 0);
  PXXW(u"----------- LoadData: Finished loading.");
}

// The banner is written before ResetMessageLog, while the log of this project is still set up.
void Abandon(Session& session) {
  WriteLogBanner(kAbnormalHeader, u"----------- Project closed \"%s\"\r\n", session.projectFolder);
  ReplaceModel(session, nullptr);
  ResetMessageLog();
}

}  // namespace

Session& CurrentSession() {
  static Session session;
  return session;
}

MyModel* connectedModel = nullptr;

WideString LibraryFolder() {
  if (RootForTesting()) return *RootForTesting();
  // The address of this very function identifies the module it was loaded from, which gives the
  // library's folder even when the host program lies elsewhere.
  const std::string file = platform::moduleFileOf(reinterpret_cast<const void*>(&LibraryFolder));
  return file.empty() ? WideString() : platform::fromUtf8(platform::folderPart(file));
}

// Answers 1 once the metamodel is read, even if the data file proved unusable. An open project is
// never replaced: the call warns, answers 0 and leaves it as it was.
int32_t Connect(std::u16string_view projectFolder) {
  Session& session = CurrentSession();
  if (session.model) {
    MXXW(u"Project \"%s\" already open.", session.projectName);
    return 0;
  }
  session.projectFolder = WideString(projectFolder);
  session.projectName.clear();
  session.dataFileUnusable = false;
  PrepareLog(session);
  if (!LoadMetamodel(session)) {
    Abandon(session);
    return 0;
  }
  LoadData(session);
  session.model->GetScopeFromRegistry();
  // Comes after loading because it attaches the history to the model as its change log; earlier,
  // the objects being read would be recorded as steps to undo.
  ResetUndoHistory();
  return 1;
}

int32_t Disconnect() {
  Session& session = CurrentSession();
  if (!session.model) return 1;
  // Mode 7 asks the user if something really differs. Declining also answers 1 and closes
  // normally; 0 means a file was not written, and the project is closed all the same.
  if (RequestSave(7) == 1) {
    WriteLogBanner(kBannerHeader, u"----------- Project closed normally: \"%s\"\r\n", session.projectName);
  } else {
    constexpr std::u16string_view closedWithErrors = u"ATTENTION! Project closed with errors: \"%s\"\r\n";
    PXXW(closedWithErrors, session.projectName);
    MXXW(closedWithErrors, session.projectName);
  }
  ReplaceModel(session, nullptr);
  session.dataFileUnusable = false;
  session.savedData.clear();
  // Must follow the release of the model: the history takes over ConnectedModel(), now null, and
  // would otherwise keep a pointer to the deleted model.
  ResetUndoHistory();
  ResetMessageLog();
  return 1;
}

}  // namespace repif

void SetSoftwareRootForTesting(std::u16string_view folder) {
  if (folder.empty()) {
    repif::RootForTesting().reset();
  } else {
    repif::RootForTesting() = WideString(folder);
  }
}
