// The interactive import of packages into the metamodel and export of one package, through
// the file choosers.
#include <optional>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/metamodel/metamodel_editing.h"
#include "interface/session/session.h"
#include "repository/file_dialogs.h"
#include "repository/message_log.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_entity.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"

namespace repif {

namespace {

// Runs the two exchanges from the file choice to the metamodel or the file on disk. An import
// reads the chosen file, merges its packages, and sorts the entities and counts a change only if
// something came in. An export checks the package and the metamodel's error flag before it asks
// for a file, then sorts the entities and writes the package's XML text. A cancelled chooser is an
// empty optional and ends either exchange before anything is logged or changed.
constexpr uint8_t kPackageForm = 2;
constexpr int32_t kFilter = 12912;

std::optional<WideString> ChooseImportFile() {
  platform::BstrHolder file;
  const WideString title = MessageText(12917);
  const WideString filter = MessageText(kFilter);
  if (!myOpenFileDialogX(0, title.c_str(), filter.c_str(), CurrentSession().softwareRoot.c_str(), file.out())) {
    return std::nullopt;
  }
  return file.text();
}

// The proposed name is passed by address, so the dialog can put another string in its place.
std::optional<WideString> ChooseExportFile() {
  const WideString title = MessageText(12918);
  const WideString filter = MessageText(kFilter);
  BSTR proposed = platform::allocBstr(u"Exported package.xml");
  const int chosen =
      mySaveFileDialogX(0, title.c_str(), filter.c_str(), u"xml", CurrentSession().softwareRoot.c_str(), &proposed);
  // The holder takes the string only after the dialog returns, when the pointer is final, and
  // before the cancel test, so that the string is released on both ways out.
  const platform::BstrHolder file(proposed);
  if (!chosen) return std::nullopt;
  return file.text();
}

// A file that cannot be read counts as zero packages. A negative result of the import is passed on
// unchanged, with no sorting and no counted change.
int32_t MergeFile(MyModel& model, const WideString& file) {
  const std::optional<WideString> text = ReadTextFile(file);
  const int32_t imported = text ? ImportPackagesFromXMLString(model, *text) : 0;
  if (imported > 0) {
    model.SortEntitiesByRef();
    CountMetamodelChange(model);
  }
  return imported;
}

// Zero can mean no connected model, a cancelled chooser or a file that brought nothing in. The log
// window is opened only once a file is chosen.
int32_t Import() {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return 0;
  const std::optional<WideString> file = ChooseImportFile();
  if (!file) return 0;
  OpenLogWindow(true);
  PXXW(u"----------- Importing into metamodel from file \"%s\"...", *file);
  const int32_t imported = MergeFile(*model, *file);
  PXXW(u"----------- Finished importing into metamodel from file \"%s\"", *file);
  // A negative result gets no count message but is still returned to the caller.
  if (imported >= 0) {
    MXXW(MessageText(13090), Decimal(imported));
    PXXW(MessageText(13090), Decimal(imported));
  }
  EndLogWindowMode(0);
  return imported;
}

void Export(int32_t packageId) {
  const MyPackage* package = PackageOf(packageId);
  if (package == nullptr) return;
  MyModel& model = *package->model();
  // Tested before the chooser opens, so nobody picks a file for an export that will be refused.
  if (model.metamodelError) {
    MXXW(MessageText(13075));
    return;
  }
  const std::optional<WideString> file = ChooseExportFile();
  if (!file) return;
  const WideString name = package->FullName();
  PXXW(u"----------- Exporting metamodel package \"%s\" into file \"%s\"...", name, *file);
  model.SortEntitiesByRef();
  WideString text;
  // The file is written only when the text was produced; otherwise a file already there stays as
  // it is.
  if (PutTypesAsXMLString(model, kPackageForm, packageId, text)) WriteTextFile(text, *file);
  PXXW(u"----------- Finished exporting metamodel package \"%s\" into file \"%s\"...", name, *file);
}

}  // namespace

}  // namespace repif

extern "C" {

int32_t ImportPackages() { return repif::Guarded("ImportPackages", 0, [] { return repif::Import(); }); }

void ExportPackage(int32_t packageId) {
  repif::GuardedVoid("ExportPackage", [&] { repif::Export(packageId); });
}
}
