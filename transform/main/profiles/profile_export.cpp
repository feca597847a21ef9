/*
 * Turns the tool's stereotypes into a script in stages that share the export items. The items are
 * cleared, then filled, one per class, with the positions of the stereotypes and of the tag types
 * and styles linked to them. Next they are read back as one selection string, from which the
 * statements and declarations of the script are made and written out. Positions hold only while no
 * object of the counted classes is added or removed between counting and writing.
 */
#include "profiles/profile_export.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_choices.h"
#include "import_export/import_export.h"
#include "t7/natives.h"
#include "t7/script_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// One row for each class whose objects travel with a stereotype, and the role that leads to them
// from the choice item.
struct RelatedClass {
  const char* className;
  toolmm::Name role;
};

// Each element style is one of a node or an edge style; a port style is not part of a profile.
const RelatedClass kRelatedClasses[] = {
    {"CompartType", role::ChoiceItem_tag},
    {"CompartStyle", role::ChoiceItem_compartStyleByChoiceItem},
    {"NodeStyle", role::ChoiceItem_elemStyleByChoiceItem},
    {"EdgeStyle", role::ChoiceItem_elemStyleByChoiceItem},
};

// The instance list starts as an empty string, so a class with nothing chosen still appears in the
// selection, for example as "EdgeStyle()".
T7_Var_2 newExportItem(const std::string& className) {
  T7_Var_2 item = export_dialog::newObject(kExportItem);
  // Without the class the item is not made; reading on would stop the export.
  if (!item.isNull()) {
    item.setAttrString(kExportItemClassName, className);
    item.setAttrString(kExportItemInstances, "");
  }
  return item;
}

// Reuses the item already made for the class, so the numbers from several stereotypes gather in
// one list.
T7_Var_2 exportItemOf(const std::string& className) {
  T7_Var_2 item(kExportItem);
  item.assign(T7_Func_getExportItemByClassName(className));
  if (item.isNull()) item.assign(newExportItem(className));
  return item;
}

// The mark sits on the type that owns the choice item; an item without an owner is no stereotype.
bool isStereotype(const T7_Var_2& choiceItem) {
  T7_Var_2 owner(nm(cls::CompartType));
  return owner.setFirstByRelation(choiceItem, nm(role::ChoiceItem_compartType)) &&
         owner.getAttrBool(nm(attr::CompartType_isStereotype));
}

// The ChoiceItem choice, numbered with every stereotype of the tool.
void chooseStereotypes() {
  T7_Var_2 choiceItems = newExportItem(nm(cls::ChoiceItem));
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!item.setFirstToRoot(nm(cls::ChoiceItem))) return;
  int32_t position = 0;
  do {
    // Positions count the objects of exactly the class, as the script writer reads them.
    if (!item.isTypeOf(nm(cls::ChoiceItem))) continue;
    // A plain choice item takes a position as well: if the second and fourth of four items are
    // stereotypes, the list becomes "1,3".
    if (isStereotype(item)) {
      T7_Func_addInstanceNrToExportItem(T7_Var_2(choiceItems), position);
      T7_Func_addRelatedInstances(T7_Var_2(item));
    }
    ++position;
  } while (item.next());
}

}  // namespace

extern "C" {

void T7_Func_exportProfile() {
  auto trace = TracedProcedure::procedure("exportProfile");
  trace.step(1, "delete the export items");
  trace.step(2, "start counting the stereotypes at 0");
  export_dialog::prepareExportItems();
  trace.step(3, "an export item for the element styles' class");
  // The class of the element styles comes with its attributes and links, and no object.
  newExportItem(nm(cls::ElemStyle));
  trace.step(4, "choose each stereotype with its tag types and styles");
  chooseStereotypes();
  trace.step(6, "build the selection");
  // The string goes into addData as the selection and is used afterwards as the script's
  // statements.
  std::string statements = T7_Func_getExportString();
  std::string declarations;
  trace.step(7, "write the selection's statements and declarations");
  T7_Func_addData(statements, declarations, true);
  trace.step(9, "write the script to the profile file");
  // The check of a profile file starts after the "begin;" line and stops at "end;", so the
  // declarations stand above the one and the statements between the two.
  T7_Func_writeToFile("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" +
                          declarations + "begin;\n" + statements + "end;\n\nendTransformation;\n",
                      kProfileFile);
}

// The entries follow each other without a separator, as in "NodeStyle(0,2)EdgeStyle()"; with no
// export items the result is empty.
std::string T7_Func_getExportString() {
  auto trace = TracedProcedure::function("getExportString");
  std::string selection;
  T7_Var_2 item(kExportItem);
  if (!item.setFirstToRoot(kExportItem)) return selection;
  do {
    selection += item.getAttrString(kExportItemClassName) + "(" + item.getAttrString(kExportItemInstances) + ")";
  } while (item.next());
  return selection;
}

void T7_Func_addInstanceNrToExportItem(T7_Var_2 ei, int32_t i) {
  auto trace = TracedProcedure::procedure("addInstanceNrToExportItem", {{"ei", ei}, {"i", i}});
  const std::string instances = ei.getAttrString(kExportItemInstances);
  trace.step(3, "append the number");
  // An empty list becomes "3", and adding 5 then gives "3,5", so there is no comma at either end.
  ei.setAttrString(kExportItemInstances, instances.empty() ? std::to_string(i) : instances + "," + std::to_string(i));
}

int32_t T7_Func_getInstanceNr(std::string className, T7_Var_2 p) {
  auto trace = TracedProcedure::function("getInstanceNr", {{"className", className}, {"p", p}});
  T7_Var_2 object;
  trace.step(2, "walk the objects of the class");
  if (!object.setFirstToRoot(className)) return -1;
  int32_t position = 0;
  do {
    // The walk also meets objects of subclasses. They are passed over without taking a number, so
    // an object behind one plain object and one subclass object gets position 1.
    if (!object.isTypeOf(className)) continue;
    if (object.isEqual(p)) return position;
    ++position;
  } while (object.next());
  return -1;
}

void T7_Func_addRelatedInstances(T7_Var_2 ci) {
  auto trace = TracedProcedure::procedure("addRelatedInstances", {{"ci", ci}});
  for (const RelatedClass& related : kRelatedClasses) {
    trace.step(1, std::string("the export item of the class ") + related.className);
    T7_Var_2 exportItem(kExportItem);
    // Fetched before the partners are looked up, so the class has its item even when the
    // stereotype has no partner there.
    exportItem.assign(exportItemOf(related.className));
    T7_Var_2 partner;
    if (!partner.setFirstByRelation(ci, nm(related.role))) continue;
    do {
      const int32_t number = T7_Func_getInstanceNr(related.className, T7_Var_2(partner));
      // Both style rows follow the same role, so the NodeStyle row also meets edge styles; these
      // give -1 here and are numbered by their own row.
      if (number >= 0) T7_Func_addInstanceNrToExportItem(T7_Var_2(exportItem), number);
    } while (partner.next());
  }
}

}  // extern "C"
