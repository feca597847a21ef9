/*
 * Writes every view to a file as a script that rebuilds them when it is run. Two texts grow side
 * by side, the pointer declarations and the statements, and are joined only at the end. A single
 * counter runs through all the functions and gives each object its variable number, so names never
 * repeat within the script. Views and compartment views are created anew by the script, while
 * types and styles are looked up in the importing project.
 */
#include "views/views_export.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "import_export/import_export.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The variable names and value quoting of the script reader: a text value stands between
// double quotes as it is, the lookup keys bare.
std::string var(int32_t number) { return "pp_" + std::to_string(number); }

std::string declaration(int32_t number, const char* className) {
  return " pointer " + var(number) + ":" + className + ";\n";
}

// A compartment type or style of the compartment view, found in the importing project by the
// ids of its owner and its own, linked back to the compartment view.
struct Lookup {
  // The struct holds references and bare pointers and owns nothing, so what it is built from must
  // outlive the call to addLookup.
  const toolmm::Name& viewRole;
  const char* className;
  const toolmm::Name& ownerRole;
  const char* function;
  const toolmm::Name& backRole;
};

// Nothing for a partner or an owner missing.
void addLookup(const T7_Var_2& compartView, const Lookup& lookup, int32_t compartViewNumber, int32_t& id,
               std::string& vars, std::string& body) {
  T7_Var_2 object;
  T7_Var_2 owner;
  if (!object.setFirstByRelation(compartView, nm(lookup.viewRole)) ||
      !owner.setFirstByRelation(object, nm(lookup.ownerRole)))
    return;
  // The number is taken only once both the object and its owner are found, so a skipped lookup
  // leaves no declaration without a statement that sets it.
  const int32_t number = id++;
  vars += declaration(number, lookup.className);
  // For number 2, owner id 7 and own id 12 the line reads setPointerF pp_2 = getCompartType(7,12);
  // the owner comes first.
  body += " setPointerF " + var(number) + " = " + lookup.function + "(" + owner.getAttrByObjType("id") + "," +
          object.getAttrByObjType("id") + ");\n";
  body += " addLink " + var(number) + "." + nm(lookup.backRole) + "." + var(compartViewNumber) + ";\n";
}

}  // namespace

extern "C" {

void T7_Func_exportViews() {
  auto trace = TracedProcedure::procedure("exportViews");
  trace.step(1, "start the counter and the texts");
  int32_t id = 0;
  std::string body;
  std::string vars;
  T7_Var_2 view(nm(cls::View));
  if (view.setFirstToRoot(nm(cls::View))) {
    do {
      trace.step(2, "the lines of the view \"" + view.getAttrString(nm(attr::View_caption)) + "\"");
      vars += declaration(id, "View");
      body += " addObj " + var(id) + ":View;\n";
      body += " setAttr " + var(id) + ".caption=\"" + view.getAttrString(nm(attr::View_caption)) + "\";\n";
      // The counter must still stand at this view's number here, because the callee takes it as
      // the view's and steps past it. A first view is pp_0, its compartment view pp_1, the type
      // pp_2 and the style pp_3; the counter returns as 4, and the step below makes the next view
      // pp_5.
      body += T7_Func_getCompartViewsExportString(T7_Var_2(view), id, vars);
      ++id;
    } while (view.next());
  }
  trace.step(3, "put the script together");
  trace.step(4, "write it to \"" + std::string(kExportResult) + "\"");
  // The declarations stand before begin and the statements after it, which is why they are
  // gathered apart.
  T7_Func_writeToFile("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" + vars +
                          "begin;\n" + body + "end;\n\nendTransformation;\n",
                      kExportResult);
}

std::string T7_Func_getCompartViewsExportString(T7_Var_2 v, int32_t& id, std::string& vars) {
  auto trace = TracedProcedure::function("getCompartViewsExportString", {{"v", v}, {"id", id}, {"vars", vars}});
  std::string body;
  trace.step(1, "number the view");
  const int32_t viewNumber = id++;
  T7_Var_2 compartView(nm(cls::CompartView));
  if (compartView.setFirstByRelation(v, nm(role::View_compartView))) {
    do {
      trace.step(2, "the lines of a compartment view");
      const int32_t number = id++;
      vars += declaration(number, "CompartView");
      body += " addObj " + var(number) + ":CompartView;\n";
      body += " addLink " + var(number) + ".view." + var(viewNumber) + ";\n";
      addLookup(compartView,
                {role::CompartView_compartType, "CompartType", role::CompartType_elemType, "getCompartType",
                 role::CompartType_compartView},
                number, id, vars, body);
      addLookup(compartView,
                {role::CompartView_compartStyle, "CompartStyle", role::CompartStyle_elemStyle, "getCompartStyle",
                 role::CompartStyle_compartView},
                number, id, vars, body);
      // The kept style is looked up by the same function as the current one; only the two roles
      // differ, so the script links it back as the old style.
      addLookup(compartView,
                {role::CompartView_oldCompartStyle, "CompartStyle", role::CompartStyle_elemStyle, "getCompartStyle",
                 role::CompartStyle_compartViewForOldStyle},
                number, id, vars, body);
    } while (compartView.next());
  }
  trace.step(3, "return the lines");
  return body;
}

}  // extern "C"
