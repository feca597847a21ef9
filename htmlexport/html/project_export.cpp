/*
 * Exports the open project into a folder the user picks. The contents page stays open during the
 * whole run: for each diagram type its entries are written, and each diagram's picture and page
 * are made right after its entry. A file that fails throws ExportStopped through all these levels
 * up to ExportProjectToHtml, which reports it; files finished by then stay in the folder.
 */
#include "html/project_export.h"

#include <optional>
#include <string>
#include <vector>

#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/linked_objects.h"
#include "host/property_text.h"
#include "html/diagram_page.h"
#include "html/html_file.h"
#include "html/html_text.h"
#include "html/sense_records.h"
#include "manager/export_ids.h"
#include "manager/manager.h"
#include "platform/bstr.h"
#include "platform/format.h"
#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/session.h"
#include "repository/oxu_rep.h"

namespace pexo {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kExportCaption[] = u"Export model to HTML";
constexpr int32_t kExported = 17;

void Report(const WideString& text, platform::MessageIcon icon = platform::MessageIcon::Error) {
  platform::showMessage(kExportCaption, text, icon, platform::ButtonOk);
}

// The folder the user chose, created when it does not exist and the user agrees; none when
// the user cancelled or the folder could not be made.
std::optional<fs::path> ChooseExportFolder() {
  platform::FileDialogRequest request;
  request.caption = kExportCaption;
  const platform::BstrHolder projectFolder(VL_Mavo_GetRepositoryPathW());
  request.folder = projectFolder.text();
  const std::optional<WideString> chosen = platform::ui().chooseFolder(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  const fs::path folder(platform::toUtf8(*chosen));
  std::error_code error;
  // The overload with an error code reports a path that cannot be examined as no directory instead
  // of throwing.
  if (fs::is_directory(folder, error)) return folder;
  const WideString question = platform::Format(u"The folder \"%s\" does not exist. Create it?", {*chosen});
  if (platform::showMessage(kExportCaption, question, platform::MessageIcon::Question,
                            platform::ButtonYes | platform::ButtonNo) != platform::ButtonYes) {
    return std::nullopt;
  }
  // create_directories also returns false when it had nothing to create, so the second test
  // accepts a folder that exists by now.
  if (fs::create_directories(folder, error) || fs::is_directory(folder, error)) return folder;
  Report(platform::Format(u"Cannot create the folder \"%s\": %s.", {*chosen, error.message()}));
  return std::nullopt;
}

void WriteDiagramType(MyManager& manager, HtmlFile& index, int32_t type, const fs::path& folder) {
  const host::EditorMetamodel& ids = host::editorIds();
  index << "<LI>DIAGRAM TYPE " << EscapeHtml(host::propertyText(type, ids.graphDiagramType.caption))
        << "<UL TYPE=\"circle\">\r\n";
  // The diagrams of a type are found through their link to it.
  for (int32_t diagram : host::ObjectsLinkedTo(ids.graphDiagram.cls, ids.graphDiagram.graphDiagramType, type)) {
    index << "<LI><A HREF=\"" << std::to_string(diagram) << ".htm#Main\">DIAGRAM "
          << EscapeHtml(host::propertyText(diagram, ids.graphDiagram.caption)) << "</A>\r\n";
    ExportDiagramToHtml(manager, diagram, folder);
  }
  index << "</UL>\r\n";
}

void WriteProject(MyManager& manager, const fs::path& folder) {
  // Creating the contents page first lets a folder that cannot be written to stop the export
  // before any diagram is built.
  HtmlFile index(folder / "index.htm");
  const platform::BstrHolder projectName(VL_Mavo_GetProjectNameW());
  index << kPageHead << "<H2>" << EscapeHtml(projectName.text()) << "</H2>\r\n<HR><UL TYPE=\"disc\">\r\n";
  const int32_t typeClass = host::editorIds().graphDiagramType.cls;
  const platform::WaitCursor wait;
  // Without a class for diagram types the count is taken as 0, and the contents list stays empty.
  const int32_t types = typeClass != 0 ? GetObjectNum(typeClass) : 0;
  for (int32_t i = 0; i < types; ++i) WriteDiagramType(manager, index, GetObjectIdByIndex(typeClass, i), folder);
  index << "</UL>\r\n" << kPageEnd;
  // Closing explicitly brings out a write error that the destructor would swallow.
  index.Close();
}

}  // namespace

int32_t ExportDiagramToHtml(MyManager& manager, int32_t diagram, const fs::path& folder) {
  // The built diagram goes again however the page ends.
  struct Removal {
    MyManager& manager;
    ~Removal() { manager.RemoveBuiltDiagram(); }
  } removal{manager};
  // The manager is told to remove this diagram when the function ends, so the pointer must not be
  // kept beyond it.
  GEDiagram* built = manager.BuildDiagramFromRepository(diagram);
  if (!built) return 0;
  const std::string id = std::to_string(diagram);
  // The picture comes before the page because the page must know whether there is one: when saving
  // fails, the page is still written, with its caption but without image and map.
  const bool pictured = manager.Session().SaveAsPicture(built, platform::fromUtf8((folder / (id + ".jpg")).string())) != 0;
  WriteDiagramHtmlPage(folder / (id + ".htm"), diagram, manager.DiagramCaption(),
                       CollectSenseRecords(*built, manager.TextEngine(), DiagramOfElement), pictured);
  return kExported;
}

int32_t ExportProjectToHtml(MyManager& manager) {
  const std::optional<fs::path> folder = ChooseExportFolder();
  if (!folder) return 0;
  // Done only once a folder is settled, so a cancelled dialog costs no binding.
  manager.EnsureMetamodelBound();
  // Other exceptions than ExportStopped pass on to the caller.
  try {
    WriteProject(manager, *folder);
  } catch (const ExportStopped& stopped) {
    Report(stopped.Message());
  }
  return 0;
}

}  // namespace pexo
