// The "Diagram Type Export" dialog: the tool's diagram types listed for ticking; "OK" writes the
// ticked ones, with the tool-definition objects reached from them, to "ExportResult.txt" in the
// form that the import reads.
#include <map>
#include <set>
#include <vector>

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_file.h"
#include "import_export/import_export.h"
#include "t7/cursor_natives.h"
#include "t7/message_natives.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// What a diagram type brings along: the roles followed from objects of each class (and of its
// subclasses), down to the styles and the items of palettes, toolbars and pop-up menus.
struct PartRoles {
  const char* className;
  std::vector<const char*> roles;
};

const PartRoles kPartRoles[] = {
    {"GraphDiagramType", {"elemType", "palette", "toolbar", "RClickEmpty", "RClickCollection"}},
    {"ElemType", {"compartType", "elemStyle", "popUpDiagram"}},
    {"EdgeType", {"pair"}},
    {"CompartType", {"subCompartType", "compartStyle", "choiceItem"}},
    {"ChoiceItem", {"notation"}},
    {"Palette", {"paletteElement"}},
    {"Toolbar", {"tool"}},
    {"PopUpDiagram", {"popUpElement"}},
};

bool belongsTo(const std::string& className, const char* family) {
  return className == family || t7::MM_isSubClassOf(className, family);
}

// The diagram types in the order of the list's items, which were made in this order.
std::vector<T7_Var_2> tickedDiagramTypes(const T7_Var_2& list) {
  std::vector<T7_Var_2> types;
  T7_Var_2 item(nm(cls::D_Item));
  T7_Var_2 type(nm(cls::GraphDiagramType));
  if (!item.setFirstByRelation(list, nm(role::D_ListBox_item))) return types;
  bool more = type.setFirstToRoot(nm(cls::GraphDiagramType));
  do {
    if (more && list.isLinked(item, nm(role::D_ListBox_selected))) types.emplace_back(type);
    if (more) more = type.next();
  } while (item.next());
  return types;
}

// The diagram types and everything reached from them along the part roles, by class.
std::map<std::string, std::set<int32_t>> partsOf(const std::vector<T7_Var_2>& types) {
  std::map<std::string, std::set<int32_t>> parts;
  std::set<int32_t> reached;
  std::vector<T7_Var_2> pending(types.rbegin(), types.rend());
  while (!pending.empty()) {
    const T7_Var_2 object(pending.back());
    pending.pop_back();
    const int32_t objectID = object.getCurrentObjID();
    if (!reached.insert(objectID).second) continue;
    const std::string className = T7_Func_getCurrObjClassName(object);
    parts[className].insert(objectID);
    for (const PartRoles& part : kPartRoles) {
      if (!belongsTo(className, part.className)) continue;
      for (const char* role : part.roles) {
        T7_Var_2 partner;
        if (!partner.setFirstByRelation(object, role)) continue;
        do {
          pending.emplace_back(partner);
        } while (partner.next());
      }
    }
  }
  return parts;
}

// The classes above those of the parts, without objects of their own: the links between the
// parts belong to the link types that these classes declare.
std::set<std::string> superClassesOf(const std::map<std::string, std::set<int32_t>>& parts) {
  std::set<std::string> supers;
  std::string candidate;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  for (bool more = metamodel.firstClass(candidate); more; more = metamodel.nextClass(candidate)) {
    if (parts.count(candidate) != 0) continue;
    for (const auto& part : parts) {
      if (t7::MM_isSubClassOf(part.first, candidate)) supers.insert(candidate);
    }
  }
  return supers;
}

// "<class>(<positions>)" for each class, the positions among the objects of exactly that class.
std::string selectionOf(const std::map<std::string, std::set<int32_t>>& parts) {
  std::string selection;
  for (const std::string& superClass : superClassesOf(parts)) selection += superClass + "()";
  for (const auto& [className, objects] : parts) {
    std::string positions;
    int32_t k = 0;
    T7_Var_2 object;
    if (object.setFirstToRoot(className)) {
      do {
        if (!object.isTypeOf(className)) continue;
        if (objects.count(object.getCurrentObjID()) != 0) positions += (positions.empty() ? "" : ",") + std::to_string(k);
        ++k;
      } while (object.next());
    }
    selection += className + "(" + positions + ")";
  }
  return selection;
}

}  // namespace

extern "C" {

void T7_Func_exportDgrTypes() {
  TracedCall call(TracedCall::Kind::Procedure, "exportDgrTypes", 700);
  T7_Var_2 form = newObject(nm(cls::D_Form));
  form.setAttrString(nm(attr::D_Component_id), "exportDgrTypes");
  form.setAttrString(nm(attr::D_Form_caption), "Diagram Type Export");
  T7_Var_2 captions = newContainer(nm(cls::D_Row), form, "hb1");
  captions.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  T7_Var_2 label = newObject(nm(cls::D_Label));
  label.setAttrString(nm(attr::D_Label_caption), "Select diagram types:");
  T7_Var_2 labelBox = newObject(nm(cls::D_HorizontalBox));
  putInto(labelBox, captions);
  putInto(label, labelBox);
  T7_Var_2 lists = newContainer(nm(cls::D_Row), form, "hb2");
  T7_Var_2 list = newObject(nm(cls::D_ListBox));
  list.setAttrBool(nm(attr::D_ListBox_multiSelect), true);
  list.setAttrString(nm(attr::D_Component_id), "allDgrTypes");
  putInto(list, lists);
  T7_Func_fillWithDgrTypes(T7_Var_2(list));
  addOkAndCancel(form, "doDgrTypeExport");
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  call.exit(760, "end");
}

void T7_Func_fillWithDgrTypes(T7_Var_2 lb) {
  TracedCall call(TracedCall::Kind::Procedure, "fillWithDgrTypes", 762);
  call.parameter("lb", lb);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  if (type.setFirstToRoot(nm(cls::GraphDiagramType))) {
    do {
      T7_Var_2 item = newObject(nm(cls::D_Item));
      item.setAttrString(nm(attr::D_Item_value), type.getAttrString(nm(attr::GraphDiagramType_caption)));
      link(item, nm(role::D_Item_listBox), lb);
    } while (type.next());
  }
  call.exit(780, "end");
}

void T7_Func_doDgrTypeExport() {
  TracedCall call(TracedCall::Kind::Procedure, "doDgrTypeExport", 782);
  const std::vector<T7_Var_2> types = tickedDiagramTypes(listBoxOfDialog("allDgrTypes"));
  if (types.empty()) {
    call.statement(790, "call showMsg(\"No diagram type is ticked: nothing is exported.\")");
    T7_Func_showMsg("No diagram type is ticked: nothing is exported.");
  } else {
    export_file::writeSelection(selectionOf(partsOf(types)), true);
  }
  call.exit(800, "end");
}

std::string T7_Func_collectElemTypes(T7_Var_2 c) {
  TracedCall call(TracedCall::Kind::Function, "collectElemTypes", 802);
  call.parameter("c", c);
  std::string captions;
  T7_Var_2 type(nm(cls::ElemType));
  if (type.setFirstToRoot(nm(cls::ElemType))) {
    do {
      captions += type.getAttrString(nm(attr::ElemType_caption)) + "\n";
    } while (type.next());
  }
  call.exit(815, "return s");
  return captions;
}

}  // extern "C"
