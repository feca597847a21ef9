// The interactive import of exchange files: load a copy for working offline, add another
// project's data under new identifiers, or merge data returned from working offline. An
// import succeeds whole or leaves the project's objects as they were.
#include <QApplication>
#include <optional>

#include "exchange/add_data.h"
#include "exchange/exchange_paths.h"
#include "exchange/form_import.h"
#include "exchange/merge_data.h"
#include "exchange/project_snapshot.h"
#include "interface/entry_guard.h"
#include "interface/session/session.h"
#include "platform/bstr.h"
#include "platform/qt_ui.h"
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/file_dialogs.h"
#include "repository/file_names.h"
#include "repository/message_log.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"

namespace exchange {

namespace {

// What the user chose in the import form. The merge action is used only when the mode leads to
// Merge.
struct Choice {
  uint8_t mode = 0;
  uint8_t mergeAction = 0;
};

// The result and the two closing messages (success, failure) of one import, and whether it
// changed the project's objects.
struct Outcome {
  bool success = false;
  int32_t successMessage = 13110;
  int32_t failureMessage = 13022;
  // True by default, so a successful import counts as a change of data unless Merge says
  // otherwise.
  bool changesObjects = true;
};

// No value means that the form was cancelled.
std::optional<Choice> AskMode(QWidget* owner) {
  TFormImport form(owner);
  if (platform::showModal(form) != QDialog::Accepted) return std::nullopt;
  return Choice{form.Mode(), form.MergeAction()};
}

bool HasObjects(const MyModel& model) {
  for (const MyObjType* type : model.objTypes()) {
    if (type->GetInstanceNum() > 0) return true;
  }
  return false;
}

WideString FolderOf(const WideString& file) { return platform::fromUtf8(ExtractFolder(platform::toUtf8(file))); }

// Asks until the folder of the chosen file passes IsImportSourceFolder, because its sub-folders
// are copied into the project afterwards. A file lying directly in the project folder is therefore
// refused and the question repeated; no value means a cancel.
std::optional<WideString> ChooseImportFile(const MyModel& model) {
  const WideString title = MessageText(12906);
  const WideString filter = MessageText(12912);
  const WideString initialFolder = repif::LibraryFolder();
  for (;;) {
    // Made anew in each round, so a refused name is not carried into the next dialog.
    platform::BstrHolder file;
    if (!myOpenFileDialogX(0, title.c_str(), filter.c_str(), initialFolder.c_str(), file.out())) return std::nullopt;
    const WideString folder = FolderOf(file.text());
    if (IsImportSourceFolder(folder, model.projectFolder)) return file.text();
    MXXW(MessageText(13105), folder);
  }
}

// The sub-folders beside the file come into the project only with data that was taken.
void CopyFoldersBeside(const MyModel& model, const WideString& file, bool all) {
  if (model.projectFolder.empty()) return;
  // A load takes all the sub-folders that CopyIntoProject accepts. Adding and merging leave out
  // Layouts and dgr_BP, so those of the project stay as they are.
  if (all)
    CopyIntoProject(FolderOf(file), model.projectFolder);
  else
    CopyIntoProject(FolderOf(file), model.projectFolder, u"Layouts", u"dgr_BP");
}

// The snapshot must be taken before RemoveData, since it is the way back to the old objects. It is
// restored after a failed read even if nothing was removed, because the read may have stopped
// halfway.
Outcome Load(MyModel& model, const WideString& file, const WideString& text, bool removeObjects) {
  PXXW(u"----------- Loading data from file \"%s\"", file);
  ProjectSnapshot snapshot(model);
  constexpr char kKeepFolders = 1;
  if (removeObjects) model.RemoveData(kKeepFolders);
  Outcome outcome;
  outcome.success = GetDataFromXMLString1(model, text, DataFileCheck::Refuse);
  if (!outcome.success) snapshot.Restore();
  else CopyFoldersBeside(model, file, true);
  return outcome;
}

// Takes no snapshot: AddData itself rolls the model back when its result is not 1.
Outcome Add(MyModel& model, const WideString& file, const WideString& text) {
  PXXW(u"----------- Adding data from file \"%s\"", file);
  Outcome outcome;
  outcome.success = AddData(model, text) == 1;
  if (outcome.success) CopyFoldersBeside(model, file, false);
  return outcome;
}

// A file the check could not read at all.
bool Unreadable(const MergeCheck& check) { return check.count < -899999999; }

void ShowCheckCounts(const MergeCheck& check) {
  if (check.toAdd == 0 && check.toModify == 0 && check.toDelete == 0) {
    MXXW(MessageText(13080));
    return;
  }
  MXXW(MessageText(13106), platform::IntToStr(check.toAdd), platform::IntToStr(check.toModify),
       platform::IntToStr(check.toDelete));
}

// Reports what the check found without merging. The count is read by range: -900000000 and below
// is an unreadable file, other negative numbers count invalid entries and positive ones conflicts.
// A count of -3 shows the number 3 and gives false; only 0 goes on to the numbers of additions,
// changes and deletions.
bool CheckOnly(const MergeCheck& check) {
  if (Unreadable(check)) return false;
  if (check.count < 0) MXXW(MessageText(13103), platform::IntToStr(-check.count));
  if (check.count > 0) MXXW(MessageText(13107), platform::IntToStr(check.count));
  if (check.count != 0) return false;
  ShowCheckCounts(check);
  return true;
}

// Whether the user goes on merging after what the check found.
bool AgreeToMerge(const MergeCheck& check) {
  // No question is asked about an unreadable file; the merge goes ahead and MergeData decides the
  // result.
  if (Unreadable(check)) return true;
  if (check.count < 0) {
    const WideString invalid = platform::IntToStr(-check.count);
    MXXW(MessageText(13103), invalid);
    // Invalid entries, like the conflicts below, don't stop the merge by themselves: the user sees
    // their number and decides.
    return QXXW(MessageText(13108), invalid) != 0;
  }
  if (check.count > 0) {
    const WideString conflicts = platform::IntToStr(check.count);
    MXXW(MessageText(13107), conflicts);
    return QXXW(MessageText(13109), conflicts) != 0;
  }
  ShowCheckCounts(check);
  return true;
}

// The check runs first for every action, since both ways need its counts. A check alone brings its
// own closing messages and never counts as a change. A merge the user declines returns the
// untouched outcome, which is a failure.
Outcome Merge(MyModel& model, const WideString& file, const WideString& text, uint8_t action) {
  const MergeCheck check = CheckMergeData(model, text);
  Outcome outcome;
  if (action == kMergeCheckConflicts) return {CheckOnly(check), 13113, 13097, false};
  if (!AgreeToMerge(check)) return outcome;
  // With nothing to take over, this is a success without calling MergeData. Clearing
  // changesObjects keeps Import from counting a change and forgetting the history.
  if (check.count == 0 && check.toAdd == 0 && check.toModify == 0 && check.toDelete == 0) {
    outcome.success = true;
    outcome.changesObjects = false;
    return outcome;
  }
  PXXW(u"----------- Merging data from file \"%s\"...\r\n", file);
  outcome.success = MergeData(model, text);
  if (outcome.success) CopyFoldersBeside(model, file, false);
  return outcome;
}

Outcome ReadInto(MyModel& model, const WideString& file, const Choice& choice, bool removeObjects) {
  const std::optional<WideString> text = ReadTextFile(file);
  if (!text || text->empty()) {
    MXXW(MessageText(13133), file);
    // The default outcome is a failure, so the general closing message follows this one.
    return {};
  }
  model.SortEntitiesByRef();
  // The model is sorted and its types loaded before any mode starts, so that all three work on the
  // full set of objects.
  model.EnsureAllTypesLoaded();
  switch (choice.mode) {
    case kImportLoad: return Load(model, file, *text, removeObjects);
    case kImportAdd: return Add(model, file, *text);
    // Every mode other than load and add merges; Import has turned the text modes away before
    // this.
    default: return Merge(model, file, *text, choice.mergeAction);
  }
}

// Asks for the mode, then for consent to replace existing objects, then for the file. Each refusal
// returns 0 before the log opens and before ReadInto touches the model.
int32_t Import(QWidget* owner) {
  SaveRequest(10);
  const std::optional<Choice> choice = AskMode(owner);
  if (!choice) return 0;
  // Turned away here because the switch in ReadInto would otherwise take these modes for a merge.
  if (choice->mode == kImportTextByNames || choice->mode == kImportTextByLabels) {
    MXXW(u"Import of TXT files is not available. Nothing was imported.");
    return 0;
  }
  MyModel* model = repif::ConnectedModel();
  if (model == nullptr) return 0;
  // The objects go only once the new ones are read, so that a cancelled or failed load keeps them.
  const bool removeObjects = choice->mode == kImportLoad && HasObjects(*model);
  if (removeObjects && !QXXW(MessageText(13104))) return 0;
  const std::optional<WideString> file = ChooseImportFile(*model);
  if (!file) return 0;
  OpenLogWindow(true);
  const Outcome outcome = ReadInto(*model, *file, *choice, removeObjects);
  if (!outcome.success) PXXW(MessageText(13019), *file);
  PXXW(u"----------- Finished importing data from file \"%s\"", *file);
  // A check alone or a merge with nothing to do succeeds too, but the history still fits the data
  // then and is kept.
  if (outcome.success && outcome.changesObjects) {
    ++model->dataChanges;
    // An import is not undone step by step: the history before it no longer fits the data.
    model->ForgetChanges();
  }
  EndLogWindowMode(outcome.success ? 1 : 0);
  if (outcome.success)
    MXXW(MessageText(outcome.successMessage));
  else
    MXXW(MessageText(outcome.failureMessage), u"1");
  return outcome.success ? 1 : 0;
}

}  // namespace

}  // namespace exchange

extern "C" {

int32_t ImportDataFromXMLFile(QWidget* owner) {
  return repif::Guarded("ImportDataFromXMLFile", 0, [&] { return exchange::Import(owner); });
}

// Without an application object there is no active window to own the dialogs, and the owner is
// null.
int32_t ImportXML() { return ImportDataFromXMLFile(qApp ? QApplication::activeWindow() : nullptr); }
}
