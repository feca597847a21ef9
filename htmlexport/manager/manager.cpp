/*
 * Rebuilds repository diagrams one at a time in the session of a window that the manager owns, and
 * prints them. BuildDiagramFromRepository binds the metamodel when needed, empties the session,
 * loads the diagram and returns a pointer that the session owns; RemoveBuiltDiagram ends its life.
 * The text engine's DefaultFont points into the built diagram, so it is set to null before that
 * diagram goes.
 */
#include "manager/manager.h"

#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "manager/export_ids.h"
#include "manager/picture_names.h"
#include "manager/repository_diagram.h"
#include "platform/bstr.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"
#include "repository/oxu_rep.h"

namespace pexo {
namespace {

constexpr int32_t kPrinted = 17;
constexpr int32_t kBlankModeOption = 14;

// The link and highlight colours the editor host gives its diagram windows.
struct ColourOption {
  int32_t code;
  uint32_t red, green, blue;
};
constexpr ColourOption kHostColours[] = {
    {7, 0, 0, 238}, {8, 83, 125, 185}, {10, 0, 0, 255}, {11, 0, 64, 128}, {13, 0, 0, 128}};

std::unique_ptr<MyManager> gManager;

std::string RepositoryFolder() {
  const platform::BstrHolder path(VL_Mavo_GetRepositoryPathW());
  return platform::toUtf8(path.text());
}

// Symbol pictures named relatively are looked up in the project's Pictures folder.
void SetPictureFolder(GESession& session) {
  const std::string folder = RepositoryFolder();
  session.SetPicturePath(folder.empty() ? WideString() : platform::fromUtf8(folder + "/Pictures/"));
}

}  // namespace

MyManager::MyManager() : window_(std::make_unique<TGEWindow>()) { SetPictureFolder(Session()); }

MyManager::~MyManager() = default;

GESession& MyManager::Session() { return window_->Session(); }

CompartmentTextEngine& MyManager::TextEngine() {
  // The cast to a reference throws std::bad_cast when the session's layout is of another class.
  return dynamic_cast<CompartmentTextEngine&>(*Session().GetTextLayout());
}

MyManager::ProjectIdentity MyManager::ConnectedProject() { return {GetModel(), RepositoryFolder()}; }

void MyManager::EnsureMetamodelBound() {
  // bound_ is empty until the first Bind and then compares unequal to every project, so the first
  // call binds even without a request.
  if (rebind_ || bound_ != ConnectedProject()) Bind();
}

void MyManager::Bind() {
  // This comes first because BindExportIds reads the element class from the host's ids.
  host::BindEditorMetamodelIds();
  BindExportIds();
  const platform::BstrHolder fontName(VL_Mavo_GetProjectFontNameW());
  fontName_ = fontName.text();
  fontCharset_ = VL_Mavo_GetProjectFontCharset();
  SetPictureFolder(Session());
  // Recorded after the steps above, so that if one of them throws, the next call binds again.
  bound_ = ConnectedProject();
  rebind_ = false;
}

void MyManager::ApplyHostOptions() {
  GESession& session = Session();
  session.SetOption(kBlankModeOption, 1);
  // Red goes into the lowest byte: {8, 83, 125, 185} gives 0xB97D53.
  for (const ColourOption& c : kHostColours) session.SetOption(c.code, intptr_t(c.red | c.green << 8 | c.blue << 16));
}

GEDiagram* MyManager::BuildDiagramFromRepository(int32_t diagram) {
  EnsureMetamodelBound();
  GESession& session = Session();
  // The font may belong to a diagram that Clean is about to remove.
  TextEngine().DefaultFont = nullptr;
  session.Clean();
  ApplyHostOptions();
  GEDiagram* built = LoadRepositoryDiagram(session, diagram, host::ProjectFont{fontName_, fontCharset_});
  editorDiagram_ = built ? built->GetId() : 0;
  // Read before the null check, so the caption is also there for a diagram that could not be
  // rebuilt.
  diagramCaption_ = host::propertyText(diagram, host::editorIds().graphDiagram.caption);
  if (!built) return nullptr;
  built->SetName(diagramCaption_);
  KeepPicturesInFolder(*built, session.GetPicturePath());
  TextEngine().DefaultFont = &built->DefaultFont();
  // A picture shows the selection when there is one; the export shows the whole diagram.
  built->ClearSelection();
  return session.FindDiagram(editorDiagram_);
}

void MyManager::RemoveBuiltDiagram() {
  TextEngine().DefaultFont = nullptr;
  // An id of 0 means that the last build gave nothing or that its diagram is already out, so a
  // second call does no harm.
  if (editorDiagram_ != 0) Session().RemoveDiagram(Session().FindDiagram(editorDiagram_));
  editorDiagram_ = 0;
}

int32_t MyManager::PrintDiagram(int32_t diagram) {
  GEDiagram* built = BuildDiagramFromRepository(diagram);
  if (!built) return 0;
  Session().PrintDiagram(built);
  RemoveBuiltDiagram();
  return kPrinted;
}

MyManager* manager() { return gManager.get(); }

void createManager() { gManager = std::make_unique<MyManager>(); }

void releaseManager() { gManager.reset(); }

}  // namespace pexo
