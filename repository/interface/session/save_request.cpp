// Saving the connected project: the question, the metamodel file with its ".old" copy and the
// data file. A file that could not be written keeps its change counter, so the changes still
// count as unsaved.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "interface/session/session.h"
#include "platform/path.h"
#include "platform/ui_services.h"
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"

namespace repif {

namespace {

constexpr int32_t kAskMode = 7;
constexpr int32_t kAskModeToo = 10;
constexpr int32_t kDiscardMode = 12;
constexpr uint8_t kWholeMetamodel = 1;
constexpr std::u16string_view kDataNotSaved =
    u"Warning! Project data not saved. The data file \"%s\" could not be read when the project was opened.";

class SaveInProgress {
 public:
  explicit SaveInProgress(bool& flag) : flag_(flag) { flag_ = true; }
  ~SaveInProgress() { flag_ = false; }
  SaveInProgress(const SaveInProgress&) = delete;
  SaveInProgress& operator=(const SaveInProgress&) = delete;

 private:
  bool& flag_;
};

// The previous metamodel file becomes "metamodel.xml.old", replacing an older copy.
void KeepOldCopy(const WideString& path) {
  const std::string file = platform::toUtf8(path);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !platform::writeFileAtomically(file + ".old", bytes)) {
    PXXW(u"Unable to copy \"%s\" to \"%s.old\".", path, path);
  }
}

bool WriteMetamodel(MyModel& model) {
  if (model.metamodelChanges <= 0) return true;
  if (model.metamodelError) {
    MXXW(MessageText(13076));
    return false;
  }
  platform::WaitCursor wait;
  KeepOldCopy(model.metamodelPath);
  model.SortEntitiesByRef();
  WideString text;
  if (!PutTypesAsXMLString(model, kWholeMetamodel, 0, text) || !WriteTextFile(text, model.metamodelPath)) return false;
  PXXW(u"----------- Metamodel data saved in \"%s\"", model.metamodelPath);
  model.metamodelChanges = 0;
  return true;
}

bool WriteData(Session& session, MyModel& model) {
  if (model.dataChanges <= 0) return true;
  if (session.dataFileUnusable) {
    MXXW(kDataNotSaved, model.dataPath);
    return false;
  }
  platform::WaitCursor wait;
  WideString text;
  if (!PutProjectDataFile(model, text) || !WriteTextFile(text, model.dataPath)) return false;
  PXXW(u"----------- Project data saved in \"%s\"", model.dataPath);
  model.dataChanges = 0;
  session.savedData = LastingData(model);
  return true;
}

// The root element's time stamp tells when the text was written, not what it holds.
WideString WithoutTimeStamp(WideString text) {
  constexpr std::u16string_view kTime = u" Time=\"";
  const size_t rootEnd = text.find(u'>', text.find(u"<RUV_"));
  const size_t at = text.find(kTime);
  if (at == WideString::npos || at > rootEnd) return text;
  const size_t end = text.find(u'"', at + kTime.size());
  if (end != WideString::npos) text.erase(at, end + 1 - at);
  return text;
}

// The file is there and holds the text, whenever each was written.
bool FileHolds(const WideString& path, const WideString& text) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(platform::toUtf8(path), ignored)) return false;
  const std::optional<WideString> held = ReadTextFile(path);
  return held && WithoutTimeStamp(*held) == WithoutTimeStamp(text);
}

// Counted changes may cancel out (a value stored again as it was, a window's selection emptied
// and made again, an association a form holds while it is open): what saving would write is
// compared with the file.
bool MetamodelDiffersFromFile(MyModel& model) {
  if (model.metamodelChanges <= 0) return false;
  if (model.metamodelError) return true;
  model.SortEntitiesByRef();
  WideString text;
  return !PutTypesAsXMLString(model, kWholeMetamodel, 0, text) || !FileHolds(model.metamodelPath, text);
}

// The links in which the editor windows mirror themselves, by their two ends: which diagram
// is current and what each diagram has selected. They follow the window the user activates and
// what is clicked, and are made again as windows open.
std::vector<int32_t> WindowMirrorLinkTypes() {
  struct End {
    std::u16string_view objectType, role;
  };
  constexpr End kEnds[] = {{u"GraphDiagram", u"currentDgrPointer"},
                           {u"CurrentDgrPointer", u"graphDiagram"},
                           {u"Collection", u"element"},
                           {u"Element", u"collection"}};
  std::vector<int32_t> linkTypes;
  for (const End& end : kEnds) {
    const int32_t objectType = GetObjectTypeIdByName(WideString(end.objectType).c_str());
    const int32_t linkType = objectType != 0 ? GetLinkTypeIdByName(objectType, WideString(end.role).c_str()) : 0;
    if (linkType != 0) linkTypes.push_back(linkType);
  }
  return linkTypes;
}

// Takes the compact link entries of the link type out of the text, with the white space before
// each, so that an object reads the same with and without them.
void RemoveLinkEntries(WideString& text, int32_t linkType) {
  const WideString start = u"<L T=\"" + platform::IntToStr(linkType) + u"\">";
  constexpr std::u16string_view kEnd = u"</L>";
  for (size_t at = text.find(start); at != WideString::npos; at = text.find(start, at)) {
    const size_t end = text.find(kEnd, at);
    if (end == WideString::npos) return;
    size_t from = at;
    while (from > 0 && (text[from - 1] == u' ' || text[from - 1] == u'\r' || text[from - 1] == u'\n')) --from;
    text.erase(from, end + kEnd.size() - from);
    at = from;
  }
}

}  // namespace

// What the data file holds without its time stamp and without the windows' mirror links: what
// the user made.
WideString LastingData(MyModel& model) {
  WideString text;
  PutProjectDataFile(model, text);
  text = WithoutTimeStamp(std::move(text));
  for (const int32_t linkType : WindowMirrorLinkTypes()) RemoveLinkEntries(text, linkType);
  return text;
}

void TakeDataAsSaved(Session& session, MyModel& model) {
  if (session.dataFileUnusable || model.loadCorrections != 0) return;
  session.savedData = LastingData(model);
}

namespace {

// False when the user declined; the changes then stay counted.
bool AgreedToSave(int32_t mode) {
  if (mode != kAskMode && mode != kAskModeToo) return true;
  return QXXW(MessageText(13100)) == 1;
}

}  // namespace

bool ModifiedSinceSave(const Session& session, MyModel& model) {
  if (MetamodelDiffersFromFile(model)) return true;
  if (model.dataChanges <= 0) return false;
  return session.dataFileUnusable || LastingData(model) != session.savedData;
}

int32_t RequestSave(int32_t mode) {
  Session& session = CurrentSession();
  MyModel* model = session.model.get();
  if (model == nullptr || session.saveInProgress) return 1;
  platform::WaitCursor wait;
  SaveInProgress guard(session.saveInProgress);
  PXXW(u"DataModificationNum=%s", platform::IntToStr(model->dataChanges));
  if (model->metamodelChanges <= 0 && model->dataChanges <= 0) return 1;
  if (mode == kDiscardMode) {
    model->metamodelChanges = 0;
    model->dataChanges = 0;
    return 1;
  }
  if (mode == kAskMode || mode == kAskModeToo) {
    if (!ModifiedSinceSave(session, *model)) {
      model->metamodelChanges = 0;
      model->dataChanges = 0;
      return 1;
    }
  }
  if (!AgreedToSave(mode)) return 1;
  if (!WriteMetamodel(*model)) return 0;
  return WriteData(session, *model) ? 1 : 0;
}

}  // namespace repif

// Every start and every click make an event object afresh for the transformations they call, and
// the next one deletes it: whichever event is left over at a save is no part of what the user made.
bool PutProjectDataFile(MyModel& model, WideString& target) {
  model.SortEntitiesByRef();
  const auto* event = static_cast<const MyObjType*>(model.GetTypeById(myCat_ObjType, GetObjectTypeIdByName(u"Event")));
  return PutDataLeavingOut(model, kProjectDataMode, event, target);
}
