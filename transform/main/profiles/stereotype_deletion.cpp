#include "profiles/stereotype_deletion.h"

#include <string>

#include "elements/commands.h"
#include "elements/compartment_values.h"
#include "elements/element_deletion.h"
#include "elements/model_accessors.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Deleting a figure deletes the lines at its boxes through their types' own deletion, which
// may be one of these procedures again: the inner call deletes only its own figure.
bool figureDeletionRunning = false;

class FigureDeletion {
 public:
  FigureDeletion() { figureDeletionRunning = true; }
  ~FigureDeletion() { figureDeletionRunning = false; }
  FigureDeletion(const FigureDeletion&) = delete;
  FigureDeletion& operator=(const FigureDeletion&) = delete;
};

void deleteAllPartners(const T7_Var_2& owner, const toolmm::Name& role, const toolmm::Name& partnerClass) {
  T7_Var_2 partner(nm(partnerClass));
  while (partner.setFirstByRelation(owner, nm(role))) partner.deleteObj();
}

void deleteTagType(T7_Var_2& tagType) {
  T7_Var_2 compartment(nm(cls::Compartment));
  while (compartment.setFirstByRelation(tagType, nm(role::CompartType_compartment))) {
    T7_Func_set_compartment_value(T7_Var_2(compartment), "");
    // The value may have moved the cursor's list; the compartment is the first one still.
    if (compartment.setFirstByRelation(tagType, nm(role::CompartType_compartment))) compartment.deleteObj();
  }
  deleteAllPartners(tagType, role::CompartType_compartStyle, cls::CompartStyle);
  tagType.deleteObj();
}

// The value of the figure's field of that type id; a figure without it stops the caller.
std::string fieldValue(const T7_Var_2& figure, const std::string& typeId) {
  T7_Var_2 field(nm(cls::Compartment));
  field.assign(T7_Func_getCompartmentByTypeId(T7_Var_2(figure), typeId));
  return field.getAttrString(nm(attr::Compartment_value));
}

// The default deletion of the figure; its diagram is redrawn once the call has returned.
void deleteFigure(T7_Var_2& figure) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (figure.isNull()) return;
  if (diagram.setFirstByRelation(figure, nm(role::Element_graphDiagram))) T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
  T7_Func_default_delete_element(figure);
}

// True when the call is an inner one and the figure was deleted plainly.
bool deletedAsInnerCall(T7_Var_2& figure) {
  if (!figureDeletionRunning) return false;
  T7_Func_default_delete_element(figure);
  return true;
}

}  // namespace

extern "C" {

void T7_Func_deleteStereotypeStuff(T7_Var_2 ci) {
  auto trace = TracedProcedure::procedure("deleteStereotypeStuff", {{"ci", ci}});
  if (ci.isNull()) return;
  T7_Var_2 shown(nm(cls::Compartment));
  trace.step(1, "clear the compartments that show the stereotype");
  if (shown.setFirstByRelation(ci, nm(role::ChoiceItem_compartment))) {
    do {
      // Held apart from the stereotype, whose link the new value takes away.
      T7_Var_2 compartment(nm(cls::Compartment));
      compartment.assign(shown);
      T7_Func_set_compartment_value(T7_Var_2(compartment), "");
    } while (shown.next());
  }
  T7_Var_2 tagType(nm(cls::CompartType));
  trace.step(2, "delete the tagged values");
  while (tagType.setFirstByRelation(ci, nm(role::ChoiceItem_tag))) deleteTagType(tagType);
  trace.step(3, "delete the element style");
  deleteAllPartners(ci, role::ChoiceItem_elemStyleByChoiceItem, cls::ElemStyle);
  trace.step(4, "delete the compartment style");
  deleteAllPartners(ci, role::ChoiceItem_compartStyleByChoiceItem, cls::CompartStyle);
  trace.step(5, "delete the stereotype");
  ci.deleteObj();
}

void T7_Func_deleteElementStereotype(T7_Var_2 el) {
  auto trace = TracedProcedure::procedure("deleteElementStereotype", {{"el", el}});
  trace.step(1, "read the base type");
  const std::string baseName = fieldValue(el, "Base type");
  T7_Var_2 stereotypes(nm(cls::CompartType));
  trace.step(2, "find the base element type \"" + baseName + "\"");
  trace.step(3, "take its stereotype compartment type");
  stereotypes.assign(T7_Func_getStereotypeCompartment(T7_Func_getElemTypeByNameForStBase(baseName)));
  trace.step(4, "read the stereotype name");
  const std::string name = fieldValue(el, "Stereotype name");
  trace.step(5, "find the stereotype \"" + name + "\"");
  trace.step(6, "delete it with what belongs to it");
  T7_Func_deleteStereotypeStuff(T7_Func_getChoiceItemByName(T7_Var_2(stereotypes), name));
}

void T7_Func_deleteNodeStereotype(T7_Var_2 n) {
  auto trace = TracedProcedure::procedure("deleteNodeStereotype", {{"n", n}});
  if (deletedAsInnerCall(n)) return;
  FigureDeletion running;
  T7_Func_deleteElementStereotype(T7_Var_2(n));
  deleteFigure(n);
}

void T7_Func_deleteEdgeStereotype(T7_Var_2 e) {
  auto trace = TracedProcedure::procedure("deleteEdgeStereotype", {{"e", e}});
  if (deletedAsInnerCall(e)) return;
  FigureDeletion running;
  T7_Func_deleteElementStereotype(T7_Var_2(e));
  // Held apart from the line, which goes with the first box.
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  start.assign(T7_Func_get_edge_start_element(T7_Var_2(e)));
  end.assign(T7_Func_get_edge_end_element(T7_Var_2(e)));
  // The boxes take the line with them; a line without boxes goes by itself.
  if (start.isNull() && end.isNull()) deleteFigure(e);
  deleteFigure(start);
  deleteFigure(end);
}

void T7_Func_deleteCompStereotype(T7_Var_2 n) {
  auto trace = TracedProcedure::procedure("deleteCompStereotype", {{"n", n}});
  if (deletedAsInnerCall(n)) return;
  FigureDeletion running;
  T7_Var_2 baseElemType(nm(cls::ElemType));
  baseElemType.assign(T7_Func_getElemTypeByNameForStBase(fieldValue(n, "Base element type")));
  T7_Var_2 stereotypes(nm(cls::CompartType));
  stereotypes.assign(T7_Func_getStereotypeCompartment(
      T7_Func_getCompartTypeByNameForStBase(T7_Var_2(baseElemType), fieldValue(n, "Base compartment type"))));
  const std::string name = fieldValue(n, "Stereotype name");
  T7_Func_deleteStereotypeStuff(T7_Func_getChoiceItemByName(T7_Var_2(stereotypes), name));
  deleteFigure(n);
}

}  // extern "C"
