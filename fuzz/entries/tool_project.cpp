/*
 * Keeps one tool project connected and one class diagram in it, which inputs share while the data
 * stay unchanged. ConnectToolProject has to succeed first, since the other functions work on the
 * model it connects. FreshClassDiagram then hands out the diagram, and ReleaseChangedClassDiagram
 * follows once the input is done. Both compare the change count and the session with those
 * recorded when the diagram was made.
 */
#include "tool_project.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "repository_models.h"
#include "scratch_folder.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/cursor_names.h"
#include "tool_metamodel/tool_metamodel.h"

using t7::T7_Var_2;
using namespace toolmm::cursor;

namespace fuzzentry {

namespace {

bool ConnectOnce() {
  const std::filesystem::path project = ScratchFolder() / "ToolProject";
  std::filesystem::create_directories(project);
  // The project is connected with an empty metamodel; the tool's own is built into it afterwards.
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  SetSoftwareRootForTesting(platform::fromUtf8(ScratchFolder().string()));
  if (ConnectRepository4(platform::fromUtf8(project.string()).c_str()) != 1) return false;
  DisableUndo();
  // A single refused part of the metamodel makes the whole connection count as failed.
  return toolmm::buildInRepository(toolmm::toolMetamodel()).refused.empty();
}

void MakeLinked(T7_Var_2& made, const std::string& className, T7_Var_2& owner, const std::string& role) {
  made.addObj(className);
  owner.addLink(made, role);
}

// A cursor placed on a new object holds the classes it may walk: for a cursor of no class that
// is every class of the metamodel, which the diagram, made again after most inputs, would ask for
// each of its objects.
ClassDiagram CursorsOfTheDiagramsClasses() {
  // The order is that of ClassDiagram's fields, which this list fills by position.
  return {T7_Var_2(nm(cls::GraphDiagramType)), T7_Var_2(nm(cls::NodeType)), T7_Var_2(nm(cls::CompartType)),
          T7_Var_2(nm(cls::GraphDiagram)),     T7_Var_2(nm(cls::Node)),     T7_Var_2(nm(cls::Compartment))};
}

// The diagram as made, with the project's change count and the variables' session then.
struct MadeDiagram {
  std::unique_ptr<ClassDiagram> diagram;
  int32_t changes = 0;
  int32_t session = 0;
};

MadeDiagram& Made() {
  static MadeDiagram made;
  return made;
}

// The count alone would not do: EmptyData sets it back to 0, and another entry's changes could
// bring it to the recorded number again. Before the first diagram is made the pointer is null and
// the answer is false.
bool Unchanged(const MadeDiagram& made) {
  return made.diagram && GetModel()->dataChanges == made.changes && T7_Var_2::currentSession() == made.session;
}

}  // namespace

bool ConnectToolProject() {
  // A failure is remembered too, so later inputs do not try to connect again.
  static const bool connected = ConnectOnce();
  return connected;
}

// The reference holds until the diagram is next dropped, here or in ReleaseChangedClassDiagram.
const ClassDiagram& FreshClassDiagram() {
  MadeDiagram& made = Made();
  if (Unchanged(made)) return *made.diagram;
  // The old cursors go before the objects they stand on are deleted.
  made.diagram.reset();
  MyModel& model = *GetModel();
  EmptyData(model);
  T7_Var_2::beginSession();
  made.diagram = std::make_unique<ClassDiagram>(CursorsOfTheDiagramsClasses());
  ClassDiagram& d = *made.diagram;
  d.diagramType.addObj(nm(cls::GraphDiagramType));
  d.diagramType.setAttrString(nm(attr::GraphDiagramType_id), "Class diagram");
  MakeLinked(d.nodeType, nm(cls::NodeType), d.diagramType, nm(role::GraphDiagramType_elemType));
  d.nodeType.setAttrString(nm(attr::ElemType_id), "Class");
  MakeLinked(d.compartType, nm(cls::CompartType), d.nodeType, nm(role::ElemType_compartType));
  d.compartType.setAttrString(nm(attr::CompartType_id), "Name");
  MakeLinked(d.diagram, nm(cls::GraphDiagram), d.diagramType, nm(role::GraphDiagramType_graphDiagram));
  MakeLinked(d.node, nm(cls::Node), d.diagram, nm(role::GraphDiagram_element));
  d.node.addLink(d.nodeType, nm(role::Element_elemType));
  MakeLinked(d.compartment, nm(cls::Compartment), d.node, nm(role::Element_compartment));
  d.compartment.addLink(d.compartType, nm(role::Compartment_compartType));
  d.compartment.setAttrString(nm(attr::Compartment_input), "Account");
  // Recorded after the last attribute is set, so that making the diagram does not itself count as
  // a change.
  made.changes = model.dataChanges;
  made.session = T7_Var_2::currentSession();
  return d;
}

void ReleaseChangedClassDiagram() {
  MadeDiagram& made = Made();
  if (Unchanged(made)) return;
  made.diagram.reset();
  EmptyData(*GetModel());
}

}  // namespace fuzzentry
