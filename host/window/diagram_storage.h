#pragma once
// Keeping a window's editor diagram and the repository consistent.
namespace host {

class TMyMDIForm;

// Creates the window's editor diagram from the repository; true when the load was incomplete.
bool LoadDiagramFromRepository(TMyMDIForm& window);
void SaveDiagramToRepository(TMyMDIForm& window);
void SaveStylesToRepository(TMyMDIForm& window);
void ReapplyElementStyles(TMyMDIForm& window);
void ReconcileEditorDiagram(TMyMDIForm& window);

}  // namespace host
