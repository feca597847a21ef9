#pragma once
// The one manager of the library: an invisible editor window whose session rebuilds a project
// diagram from the repository for each print or export, and the tool metamodel binding those
// rebuilds need.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/wide_string.h"

class CompartmentTextEngine;
class GEDiagram;
class GESession;
class MyModel;
class TGEWindow;

namespace pexo {

class MyManager {
 public:
  MyManager();
  MyManager(const MyManager&) = delete;
  MyManager& operator=(const MyManager&) = delete;
  ~MyManager();

  GESession& Session();
  // Lays out and measures compartment texts for the session; the link areas measure with it too.
  CompartmentTextEngine& TextEngine();

  // A project was opened: the next print or export binds again.
  void RequestRebind() { rebind_ = true; }
  // Binds when asked to, and whenever the connected project is not the one bound last.
  void EnsureMetamodelBound();

  // The session's diagram rebuilt from the repository diagram, or null.
  GEDiagram* BuildDiagramFromRepository(int32_t diagram);
  // Takes the diagram last built out of the session again.
  void RemoveBuiltDiagram();
  const WideString& DiagramCaption() const { return diagramCaption_; }

  // 17 when the diagram was rebuilt and handed to the editor's printing, 0 when not.
  int32_t PrintDiagram(int32_t diagram);

 private:
  // What tells one connected project from another.
  struct ProjectIdentity {
    MyModel* model = nullptr;
    std::string folder;
    bool operator==(const ProjectIdentity&) const = default;
  };
  static ProjectIdentity ConnectedProject();
  void Bind();
  void ApplyHostOptions();

  std::unique_ptr<TGEWindow> window_;
  WideString diagramCaption_;
  bool rebind_ = false;
  std::optional<ProjectIdentity> bound_;
  WideString fontName_;
  int32_t fontCharset_ = 0;
  int32_t editorDiagram_ = 0;
};

// The manager of the process; null before VL_Pexo_Init and after VL_Pexo_Release.
MyManager* manager();
void createManager();
void releaseManager();

}  // namespace pexo
