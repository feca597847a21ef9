// The system representation: the project's content replaced by the script "ExportResult.txt",
// whose "SystemDgr" diagram type becomes the project diagram type. Three calls chained through
// the command chain: the diagram windows close, the content is replaced, and the project diagram
// is made in a later session, in which the imported objects are walked. The script is checked
// and the user asked before anything changes; the running command chain is kept throughout,
// and no command, event or chain pointer is taken from the file.
#include <set>

#include "elements/commands.h"
#include "elements/line_rings.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/import_export.h"
#include "platform/ui_services.h"
#include "t7/message_natives.h"
#include "t7/mm_elem_iter.h"
#include "t7/script_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The classes of the command chain: what the file may not bring and the clearing keeps.
constexpr const char* kChainClasses[] = {"Command", "Event", "FirstCmdPtr", "LastCmdPtr"};
constexpr const char* kChainClassList = "Command,Event,FirstCmdPtr,LastCmdPtr";

bool isChainClass(const std::string& className) {
  for (const char* chainClass : kChainClasses) {
    if (className == chainClass || t7::MM_isSubClassOf(className, chainClass)) return true;
  }
  return false;
}

// The script's fault shown; true when it reads.
bool scriptReads(TracedCall& call, int32_t line) {
  call.statement(line, "setVarF fault = check_script_file(\"" + std::string(kExportResult) + "\")");
  const std::string fault = T7_Func_check_script_file(kExportResult);
  call.textValue("fault", fault);
  if (fault.empty()) return true;
  T7_Func_showMsg(fault);
  return false;
}

bool userAgrees() {
  const std::u16string text = u"The content of the project will be replaced by \"ExportResult.txt\". Go on?";
  return platform::showMessage(u"System representation", text, platform::MessageIcon::Question,
                               platform::ButtonYes | platform::ButtonNo) == platform::ButtonYes;
}

// Every diagram's window, open or not, is asked to close: its diagram is about to go.
void closeEveryDiagram() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstToRoot(nm(cls::GraphDiagram))) return;
  do {
    T7_Func_closeDgrCmd(T7_Var_2(diagram));
  } while (diagram.next());
}

// Every object but those of the command chain, class by class.
void deleteAllButTheChain() {
  std::string className;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  for (bool more = metamodel.firstClass(className); more; more = metamodel.nextClass(className)) {
    if (isChainClass(className)) continue;
    T7_Var_2 object;
    if (!object.setFirstToRoot(className)) continue;
    do {
      if (object.isTypeOf(className)) object.deleteObj();
    } while (object.next());
  }
}

void addFirstCommand() {
  T7_Var_2 command(nm(cls::ExecTransfCmd));
  command.addObj(nm(cls::ExecTransfCmd));
  command.setAttrString(nm(attr::Command_info), "EOC");
  T7_Var_2 pointer(nm(cls::FirstCmdPtr));
  if (!pointer.setFirstToRoot(nm(cls::FirstCmdPtr))) pointer.addObj(nm(cls::FirstCmdPtr));
  pointer.addLink(command, nm(role::FirstCmdPtr_command));
}

}  // namespace

extern "C" {

void T7_Func_makeSystemRep() {
  TracedCall call(TracedCall::Kind::Procedure, "makeSystemRep", 50);
  if (scriptReads(call, 51) && userAgrees()) {
    closeEveryDiagram();
    T7_Func_execTransfCmd_withoutDiagram("continueMakingSystemRep");
    T7_Func_printCommands();
  }
  call.exit(75, "end");
}

void T7_Func_continueMakingSystemRep() {
  TracedCall call(TracedCall::Kind::Procedure, "continueMakingSystemRep", 77);
  if (scriptReads(call, 78)) {
    deleteAllButTheChain();
    call.statement(80, "setVarF dropped = import_script_without(\"" + std::string(kExportResult) + "\", \"" +
                           kChainClassList + "\")");
    const int32_t dropped = T7_Func_import_script_without(kExportResult, kChainClassList);
    call.textValue("dropped", std::to_string(dropped));
    if (dropped > 0) {
      T7_Func_showMsg(std::to_string(dropped) + " command, event and chain objects of \"" + kExportResult +
                      "\" were not made.");
    }
    LeaveOutLinesClosingRings();
    T7_Func_execTransfCmd_withoutDiagram("finishMakingSystemRep");
  }
  call.exit(90, "end");
}

void T7_Func_finishMakingSystemRep() {
  TracedCall call(TracedCall::Kind::Procedure, "finishMakingSystemRep", 92);
  T7_Func_makeProjectDgrFromSystemDgr();
  T7_Func_printCommands();
  call.exit(95, "end");
}

void T7_Func_makeProjectDgrFromSystemDgr() {
  TracedCall call(TracedCall::Kind::Procedure, "makeProjectDgrFromSystemDgr", 97);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  if (type.setFirstToRoot(nm(cls::GraphDiagramType))) {
    do {
      if (type.getAttrString(nm(attr::GraphDiagramType_id)) != "SystemDgr") continue;
      type.setAttrString(nm(attr::GraphDiagramType_id), "projectDiagram");
      T7_Var_2 project(nm(cls::Project));
      project.addObj(nm(cls::Project));
      project.setAttrString(nm(attr::Project_name), "Project");
      T7_Var_2 diagram(nm(cls::GraphDiagram));
      diagram.addObj(nm(cls::GraphDiagram));
      diagram.addLink(project, nm(role::GraphDiagram_project));
      diagram.addLink(type, nm(role::GraphDiagram_graphDiagramType));
      diagram.setAttrString(nm(attr::GraphDiagram_caption), "Project");
      T7_Var_2 pointer(nm(cls::CurrentDgrPointer));
      if (!pointer.setFirstToRoot(nm(cls::CurrentDgrPointer))) pointer.addObj(nm(cls::CurrentDgrPointer));
      pointer.addLink(diagram, nm(role::CurrentDgrPointer_graphDiagram));
      call.exit(120, "end");
      return;
    } while (type.next());
  }
  T7_Var_2 command(nm(cls::ExecTransfCmd));
  if (!command.setFirstToRoot(nm(cls::ExecTransfCmd))) addFirstCommand();
  call.exit(130, "end");
}

void T7_Func_printCommands() {
  TracedCall call(TracedCall::Kind::Procedure, "printCommands", 132);
  std::string text = "!!!";
  T7_Var_2 pointer(nm(cls::FirstCmdPtr));
  if (pointer.setFirstToRoot(nm(cls::FirstCmdPtr))) {
    text.clear();
    T7_Var_2 command(nm(cls::Command));
    std::set<int32_t> shown;  // a chain that runs into itself is shown once round
    for (bool more = command.setFirstByRelation(pointer, nm(role::FirstCmdPtr_command));
         more && shown.insert(command.getCurrentObjID()).second;
         more = command.setFirstByRelation(T7_Var_2(command), nm(role::Command_next))) {
      text += "* " + command.getAttrString(nm(attr::Command_info)) + "\n";
    }
  }
  T7_Func_showMsg(text);
  call.exit(150, "end");
}

}  // extern "C"
