// A window's editor diagram loaded from, pasted from and saved into the repository's texts; the
// blocks themselves are built and read by the storage library.
#include "window/diagram_storage.h"

#include "host/editor_metamodel.h"
#include "host/stored_diagram.h"
#include "host/stored_geometry.h"
#include "platform/ui_services.h"
#include "repository/oxu_rep.h"
#include "repository/shown_state.h"
#include "storage/repository_access.h"
#include "window/diagram_window.h"

namespace host {
namespace {

constexpr int32_t kDiagramFontHeight = 10;

ProjectFont projectFontOf(const TMyMDIForm& window) { return {window.FontName, window.FontCharset}; }

// The editor's saved block of the window's diagram; none while the window has no editor diagram.
platform::MemoryBlockPtr savedBlockOf(TMyMDIForm& window) {
  if (window.EditorDiagram == 0) return nullptr;
  return window.Control().GEDiagramSaveForVL(window.EditorDiagram);
}

std::vector<int32_t> pastedObjects(int32_t cls, int32_t command) {
  return ObjectsLinkedTo(cls, GetInverseLinkTypeId(editorIds().pasteCmd.first), command);
}

}  // namespace

bool LoadDiagramFromRepository(TMyMDIForm& window) {
  LoadBlock load = BuildLoadBlock(window.DiagramId, projectFontOf(window));
  EditorControl& control = window.Control();
  window.EditorDiagram = load.block ? control.GEDiagramLoadForVL(std::move(load.block)) : 0;
  if (window.EditorDiagram == 0) {
    platform::showMessage(u"Error", u"The diagram could not be loaded.", platform::MessageIcon::Warning);
    return false;
  }
  if (!window.FontName.empty()) {
    control.GEDiagramSetFont(window.EditorDiagram, kDiagramFontHeight, 0, window.FontCharset, 0, window.FontName);
  }
  return load.incomplete;
}

// What the window shows is stored, whatever asked for it (an editor step, a save, a closing
// window, a copy): the stored texts are no undo step of their own.
void SaveDiagramToRepository(TMyMDIForm& window) {
  platform::MemoryBlockPtr block = savedBlockOf(window);
  if (!block) return;
  struct Storing {
    Storing() { StoringDiagram(1); }
    ~Storing() { StoringDiagram(0); }
  } storing;
  StoreDiagramTexts(window.DiagramId, std::move(block));
}

void SaveStylesToRepository(TMyMDIForm& window) {
  if (platform::MemoryBlockPtr block = savedBlockOf(window)) StoreStyleDefaults(std::move(block));
}

bool PasteFromRepository(TMyMDIForm& window, int32_t command) {
  if (window.EditorDiagram == 0) return false;
  const EditorMetamodel& ids = editorIds();
  const std::vector<int32_t> nodes = pastedObjects(ids.node.cls, command);
  if (nodes.empty()) return false;
  EditorControl& control = window.Control();
  const GPoint offset = PasteOffset(nodes, {control.GEGetMousePositionX(), control.GEGetMousePositionY()});
  window.RightClickX = offset.x;
  window.RightClickY = offset.y;
  platform::MemoryBlockPtr block =
      BuildPasteBlock(nodes, pastedObjects(ids.edge.cls, command), offset, projectFontOf(window));
  if (block) control.GEDiagramPasteForVL(window.EditorDiagram, std::move(block));
  return true;
}

}  // namespace host
