/*
 * Describes a property form in the repository, with tabs, rows and a box whose compartments fill
 * them, and has the main library generate and fill the form. describe runs once from the
 * constructor and leaves boxType_ and box_, on which generateAndFill sets its cursors in each
 * round. The form it answers belongs to the caller, who can count what it shows with
 * shownCompartments and then has to delete it.
 */
#include "property_form_project.h"

#include <stdexcept>

#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_property_form_bench {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// describe picks from these by row % 5, so the divisor has to change with the length of the list.
const char* const kRowKinds[] = {"InputRow", "CheckBoxRow", "ComboBoxRow", "MultiLineTextBoxRow", "InputRow+Button"};

// The id and the caption of a row's compartment type, "C7" for row 7; describe finds the type
// again by it.
std::string typeId(int row) { return "C" + std::to_string(row); }

main_test_kit::ToolTable boxWithCompartments(int rows) {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.elemTypes = {{"NodeType", "Box", "projectDiagram", {}, {{"caption", "Box"}}}};
  for (int row = 0; row < rows; ++row) table.compartTypes.push_back({"Box", typeId(row), {{"caption", typeId(row)}}});
  return table;
}

// A cursor of the program on the object.
T7_Var_2 cursorOn(const std::string& className, int32_t object) {
  T7_Var_2 cursor(className);
  // Without any object of the class the cursor is answered as it is, set on nothing.
  if (!cursor.setFirstToRoot(className)) return cursor;
  // Steps through the class until the object is reached. An object that is not of the class is not
  // reported: the loop then ends when next() finds no more.
  while (cursor.getCurrentObjID() != object && cursor.next()) {
  }
  return cursor;
}

void* loadedMain() { return platform::loadedModule("main.so"); }

int32_t compartment(int32_t parent, int32_t compartType, const std::string& value) {
  const int32_t made = createObject("Compartment");
  link("Compartment", "compartType", made, compartType);
  setAttr(made, "value", value);
  setAttr(made, "input", value);
  link("Element", "compartment", parent, made);
  return made;
}

}  // namespace

PropertyFormProject::PropertyFormProject(int rows, int tabs, int lines)
    : MainBenchProject("main_property_form_bench", boxWithCompartments(rows)) {
  prepare([&] { describe(rows, tabs, lines); });
}

void PropertyFormProject::describe(int rows, int tabs, int lines) {
  // The ids must be those boxWithCompartments gave the table, so both have to be called with the
  // same number of rows.
  boxType_ = objectsById("ElemType").at("Box");
  const auto compartTypes = objectsById("CompartType");
  const int32_t description = createObject("PropertyDiagram");
  link("ElemType", "propertyDiagram", boxType_, description);
  std::vector<int32_t> tabList;
  for (int tab = 0; tab < tabs; ++tab) {
    tabList.push_back(createObject("PropertyTab"));
    setAttr(tabList.back(), "caption", "Tab " + std::to_string(tab));
    link("PropertyDiagram", "propertyTab", description, tabList.back());
  }
  box_ = createObject("Node");
  link("Element", "elemType", box_, boxType_);
  for (int row = 0; row < rows; ++row) {
    // The last row overrides the kind its number would give: of 200 rows, row 199 is the
    // multi-line one and not an "InputRow+Button".
    const bool multiLine = row == rows - 1;
    const int32_t propertyRow = createObject("PropertyRow");
    setAttr(propertyRow, "rowType", multiLine ? "MultiLineTextBoxRow+Button" : kRowKinds[row % 5]);
    // Rows are dealt out to the tabs in turn: with 4 tabs, rows 0, 4 and 8 go to the first, and
    // 200 rows make 50 on each.
    link("PropertyTab", "propertyRow", tabList[row % tabs], propertyRow);
    const int32_t compartType = compartTypes.at(typeId(row));
    link("CompartType", "propertyRow", compartType, propertyRow);
    // Each row has one compartment except the last, which has one per line, all of the same type.
    // 200 rows with 100 lines give 199 + 100 = 299 compartments.
    for (int line = 0; line < (multiLine ? lines : 1); ++line) {
      compartment(box_, compartType, "value " + std::to_string(row) + "." + std::to_string(line));
    }
  }
}

// Main keeps its own session count; sessions are begun on this side until it has caught up with
// the one main just started.
void PropertyFormProject::syncSessions() const {
  const auto startMainSession = platform::moduleFunction<void (*)()>(loadedMain(), "T7_StartSession");
  const auto mainSession = platform::moduleFunction<int32_t (*)()>(loadedMain(), "T7Test_currentSession");
  startMainSession();
  while (T7_Var_2::currentSession() < mainSession()) T7_Var_2::beginSession();
}

int32_t PropertyFormProject::generateAndFill() {
  // The sessions are brought level before any cursor is made, as cursors pass between this program
  // and main in both directions below.
  syncSessions();
  const auto generate =
      platform::moduleFunction<T7_Var_2 (*)(T7_Var_2)>(loadedMain(), "T7_Func_type__generate_property_diagram");
  const auto fill = platform::moduleFunction<void (*)(T7_Var_2, T7_Var_2)>(
      loadedMain(), "T7_Func_populate_d_form_from_presentationElement");
  const T7_Var_2 form = generate(cursorOn("ElemType", boxType_));
  // The form is handed over as a copy, and the cursor kept here still gives the id to answer.
  fill(T7_Var_2(form), cursorOn("Node", box_));
  return form.getCurrentObjID();
}

// Counts the links from compartments to components and text lines, so a compartment shown both
// ways counts twice. The benchmark expects 299 for its 200 rows and 100 lines: 199 single rows and
// 100 lines.
int32_t PropertyFormProject::shownCompartments(int32_t form) {
  int32_t shown = 0;
  for (int32_t element : partnersOf(form, "presentationElement")) {
    for (int32_t each : partnersOf(element, "compartment")) {
      shown += static_cast<int32_t>(partnersOf(each, "component").size() + partnersOf(each, "textLine").size());
    }
  }
  return shown;
}

}  // namespace main_property_form_bench
