// The interactive export of project data: the whole project, or a scope (an object type or one
// object) with the partners its objects take along, into a new numbered folder under "Exports".
#include <QApplication>
#include <filesystem>
#include <optional>
#include <system_error>

#include "exchange/export_settings.h"
#include "exchange/exchange_paths.h"
#include "exchange/form_export.h"
#include "exchange/scope_collection.h"
#include "interface/entry_guard.h"
#include "interface/session/session.h"
#include "platform/bstr.h"
#include "platform/qt_ui.h"
#include "repository/data_xml.h"
#include "repository/file_dialogs.h"
#include "repository/file_names.h"
#include "repository/folders.h"
#include "repository/message_log.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_hash_table.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"
#include "repository/xml_writer.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

// The choices of the export under way; the dialog works on them.
ExportSettings settings;

// Takes the scope from the caller's identifier, trying a type first and then an object, whose type
// is set along with it. False, for 0 or an identifier that is neither, makes Export show the
// dialog. On true the dialog is passed over and the other settings keep their defaults, so the
// purpose is returning data.
bool SetScope(MyModel& model, int32_t scopeId) {
  if (scopeId == 0) return false;
  if (auto* type = static_cast<MyObjType*>(model.GetTypeById(myCat_ObjType, scopeId))) {
    settings.scopeType = type;
  } else if (MyObject* object = model.GetObjectById(0, scopeId)) {
    settings.scopeObject = object;
    settings.scopeType = object->type();
  }
  return settings.scopeType != nullptr;
}

// The form writes straight into the shared settings. What a cancelled form leaves there does no
// harm to a later export, which resets them first.
bool AskScopeAndPurpose(QWidget* owner, MyModel& model) {
  TFormExport form(owner, model, settings);
  return platform::showModal(form) == QDialog::Accepted;
}

std::optional<WideString> ChooseSaveFile(int32_t filter, std::u16string_view extension, const WideString& folder,
                                         std::u16string_view proposed) {
  const WideString title = MessageText(12915);
  const WideString filterText = MessageText(filter);
  const WideString extensionText(extension);
  BSTR name = platform::allocBstr(proposed);
  const int chosen =
      mySaveFileDialogX(0, title.c_str(), filterText.c_str(), extensionText.c_str(), folder.c_str(), &name);
  // The dialog gets the address of the string and may change it, so the holder is built from it
  // only after the call.
  const platform::BstrHolder file(name);
  if (!chosen) return std::nullopt;
  return file.text();
}

void RemoveIfEmpty(const WideString& folder) {
  std::error_code error;
  // Removing a folder that still holds something fails and only sets the error, so files in it
  // stay.
  fs::remove(platform::toUtf8(folder), error);
}

// Proposes a new numbered folder under "Exports"; a file chosen elsewhere leaves no folder
// behind. Nothing when the user cancels; an empty text when the choice is to be asked again.
std::optional<WideString> ChooseExportFile(const MyModel& model, const WideString& proposed) {
  const WideString exports = model.projectFolder + u"/Exports";
  const WideString numbered = NewNumberedFolderName(exports, u"E");
  std::error_code error;
  // The folder is made before the dialog opens, so that it can be offered as the starting place;
  // each way out that doesn't use it has to remove it again.
  fs::create_directories(platform::toUtf8(numbered), error);
  const std::optional<WideString> file = ChooseSaveFile(12912, u"xml", numbered, proposed + u".xml");
  if (!file) {
    RemoveIfEmpty(numbered);
    return std::nullopt;
  }
  const WideString folder = platform::fromUtf8(ExtractFolder(platform::toUtf8(*file)));
  if (!SamePath(folder, numbered)) RemoveIfEmpty(numbered);
  // CopyProjectFolders later puts folders beside the file, so a folder that already holds
  // something is refused.
  if (!IsFolderEmpty(folder)) {
    MXXW(MessageText(13011), folder);
    return WideString();
  }
  return file;
}

// A connection leaves the project name empty; the project is then known by its folder.
WideString ProjectTitle(const MyModel& model) {
  return model.projectName.empty() ? ExtractLastName(model.projectFolder) : model.projectName;
}

// Asks until a file in a usable folder is chosen or the user cancels. The optional keeps two cases
// apart: no value is a cancel and ends the export, an empty text is a refused choice and starts
// the next round.
std::optional<WideString> ChooseTargetFile(const MyModel& model) {
  const WideString proposed = u"Exported from " + platform::fromUtf8(MakeFileName(ProjectTitle(model)));
  for (;;) {
    // The text for the spelling check starts in the library folder and needs neither a numbered
    // folder nor an empty one.
    const std::optional<WideString> file = settings.purpose == kPurposeSpellingCheck
                                               ? ChooseSaveFile(12913, u"txt", repif::LibraryFolder(), proposed + u".txt")
                                               : ChooseExportFile(model, proposed);
    if (!file || file->empty()) {
      if (file) continue;
      return std::nullopt;
    }
    const WideString folder = platform::fromUtf8(ExtractFolder(platform::toUtf8(*file)));
    if (!IsUsableFolder(folder)) {
      MXXW(MessageText(13012), folder);
      continue;
    }
    return file;
  }
}

// Puts the folders beside the exported file, which is where the import's CopyFoldersBeside looks
// for them. A model without a project folder has nothing to copy.
void CopyProjectFolders(const MyModel& model, const WideString& file) {
  if (model.projectFolder.empty()) return;
  const WideString target = platform::fromUtf8(ExtractFolder(platform::toUtf8(file)));
  CopySubFolders(model.projectFolder, target, u"Exports", u"dgr_BP", u"Layouts", u"Copies");
}

// Leaves out objects that have neither values nor links. It is also false for an identifier
// without an object, which is why WriteScope may use the object after this test.
bool HasValuesOrLinks(int32_t objectId, MyModel& model) {
  const MyObject* object = model.GetObjectById(0, objectId);
  return object && (object->values().Count() > 0 || object->links().Count() > 0);
}

// Writes the objects collected from one starting object, or from each object of the scope type in
// turn. One table is handed to every collection, so that a partner shared by two starting objects
// can be recognised the second time.
void WriteScope(MyModel& model, MyExportProcess& process) {
  MyHashTable collected(u"ExportScopeObjectsAsXMLFile.objTable", 65000, 5, 100000000);
  auto write = [&](int32_t startId) {
    for (int32_t id : CollectScopeObjects(settings, model, collected, startId)) {
      if (HasValuesOrLinks(id, model)) PutAsXMLString1(*model.GetObjectById(0, id), settings.purpose, process);
    }
  };
  // The object is tested first because choosing an object sets its type as well; testing the type
  // first would write all objects of that type.
  if (settings.scopeObject != nullptr) {
    write(settings.scopeObject->id());
    return;
  }
  // The identifiers are gathered beforehand, so the type's list is not walked by index while
  // objects are being collected and written.
  std::vector<int32_t> starts;
  for (int32_t i = 0; i < settings.scopeType->GetTotalInstanceNum(); ++i)
    starts.push_back(settings.scopeType->GetTotalInstanceByIndex(i)->id());
  for (int32_t id : starts) write(id);
}

WideString ScopeText(MyModel& model, const WideString& file) {
  WideString text;
  // The process writes into the text declared above it, which therefore has to outlive it.
  MyExportProcess process(text, MyExportProcess::ExportFileMode);
  const bool framed = settings.purpose != kPurposeSpellingCheck;
  WideString root;
  if (framed) {
    CopyProjectFolders(model, file);
    PutStartDataXMLString(model, settings.purpose, process, root);
  }
  WriteScope(model, process);
  // The name that PutStartDataXMLString gave the root closes it here, after the last object. The
  // spelling check text has no root and takes no folders along.
  if (framed) process.EndElement(root);
  return text;
}

// Human readable output and the offline copy cover the whole project even when a scope is set.
// With a type chosen, purpose 0 goes to ScopeText, while purpose 2 writes everything and copies
// the project folders.
WideString ExportText(MyModel& model, const WideString& file) {
  if (settings.purpose != kPurposeReadable && settings.purpose != kPurposeOfflineCopy && settings.scopeType)
    return ScopeText(model, file);
  WideString text;
  if (settings.purpose == kPurposeReadable) {
    PutDataAsXMLString(model, 1, text);
  } else {
    CopyProjectFolders(model, file);
    PutDataAsXMLString1X(model, settings.purpose, text, {});
  }
  return text;
}

// The settings live on between exports, so they are reset before anything reads them. All
// questions come before the log window opens, and a cancel at any of them returns 0 with no log
// shown.
int32_t Export(QWidget* owner, int32_t scopeId) {
  settings = ExportSettings();
  MyModel* model = repif::ConnectedModel();
  if (model == nullptr) return 0;
  if (!SetScope(*model, scopeId) && !AskScopeAndPurpose(owner, *model)) return 0;
  const std::optional<WideString> file = ChooseTargetFile(*model);
  if (!file) return 0;
  OpenLogWindow(true);
  PXXW(u"----------- Exporting data to file \"%s\"", *file);
  // Both calls come before any text is made, because the writing goes through the objects held in
  // the model.
  model->SortEntitiesByRef();
  model->EnsureAllTypesLoaded();
  const bool written = WriteTextFile(ExportText(*model, *file), *file);
  PXXW(u"----------- Finished exporting data to file \"%s\"", *file);
  EndLogWindowMode(written ? 1 : 0);
  return written ? 1 : 0;
}

}  // namespace

}  // namespace exchange

extern "C" {

int32_t ExportScopeObjectsAsXMLFile(QWidget* owner, int32_t scopeId) {
  return repif::Guarded("ExportScopeObjectsAsXMLFile", 0, [&] { return exchange::Export(owner, scopeId); });
}

// A null pointer counts as scope 0, which brings up the dialog. Without an application object
// there is no active window, and the owner is null.
int32_t ExportXML(const int32_t* scopeId) {
  return ExportScopeObjectsAsXMLFile(qApp ? QApplication::activeWindow() : nullptr, scopeId ? *scopeId : 0);
}
}
