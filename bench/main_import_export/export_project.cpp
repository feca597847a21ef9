/*
 * Fills a project with a large model by importing a generated script, then calls the main
 * library's export, import and instance list procedures directly by name. The constructor makes
 * the model first and the dialog's objects second, and the other methods count on both. Before
 * these procedures run, startMainSession brings the session counter on this side up to main's.
 * importFile reads what exportChoice wrote, and deleteImported brings the ten classes back to
 * their size for the next import.
 */
#include "export_project.h"

#include <fstream>
#include <stdexcept>

#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_import_export_bench {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;

namespace {

// The number wraps round, so classOf(10) is "C0" again and the class after the last is the first.
std::string classOf(int i) { return "C" + std::to_string(i % kClasses); }

void* loadedMain() { return platform::loadedModule("main.so"); }

// Finds a procedure of main by its name with "T7_Func_" in front. The lookup knows nothing of
// parameters, so Function must match the procedure's real signature exactly; a mismatch is not
// noticed here.
template <typename Function>
Function mainProcedure(const std::string& name) {
  const auto function = platform::moduleFunction<Function>(loadedMain(), ("T7_Func_" + name).c_str());
  if (function == nullptr) throw std::runtime_error("main has no " + name);
  return function;
}

// The model as a transformation script: classes, attributes, link types, objects, values, links.
std::string modelScript() {
  // Collected apart and joined at the end, because a link may name an object of a later class:
  // pp_0 links to pp_2000, which has to be added before it.
  std::string declarations, objects, values, links;
  for (int c = 0; c < kClasses; ++c) {
    declarations += " addClass " + classOf(c) + ";\n addAttr " + classOf(c) + ".name:String;\n addAttr " +
                    classOf(c) + ".size:Integer;\n";
  }
  for (int c = 0; c < kClasses; ++c) {
    // With the wrap in classOf the associations form a ring, the one of C9 leading to C0.
    declarations += " addAssoc " + classOf(c) + ".[*]prev/next[*]." + classOf(c + 1) + ";\n";
  }
  declarations += " addClass Big;\n addAttr Big.name:String;\n addClass ExportItem;\n"
                  " addAttr ExportItem.className:String;\n addAttr ExportItem.instances:String;\n";
  // Numbers run on through all classes, so object j of class c is pp_(c * 2000 + j) and the
  // objects of Big are pp_20000 to pp_29999.
  int number = 0;
  for (int c = 0; c < kClasses; ++c) {
    for (int j = 0; j < kObjectsPerClass; ++j, ++number) {
      const std::string var = "pp_" + std::to_string(number);
      objects += " addObj " + var + ":" + classOf(c) + ";\n";
      values += " setAttr " + var + ".name=\"object " + std::to_string(number) + "\";\n setAttr " + var +
                ".size=" + std::to_string(j) + ";\n";
      // The object of the same place in the next class: pp_5 of C0 links to pp_2005, and pp_18005
      // of C9 wraps round to pp_5.
      const int partner = ((c + 1) % kClasses) * kObjectsPerClass + j;
      links += " addLink " + var + ".next.pp_" + std::to_string(partner) + ";\n";
    }
  }
  for (int j = 0; j < kBigObjects; ++j, ++number) {
    const std::string var = "pp_" + std::to_string(number);
    objects += " addObj " + var + ":Big;\n";
    values += " setAttr " + var + ".name=\"big " + std::to_string(j) + "\";\n";
  }
  return "transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\nbegin;\n" + declarations +
         objects + values + links + "end;\n\nendTransformation;\n";
}

}  // namespace

ExportProject::ExportProject() : MainBenchProject("main_import_export_bench", main_test_kit::projectDiagramTool("Demo")) {
  // The order matters: the choice creates ExportItem objects, and that class comes into being with
  // the imported model.
  prepare([&] { makeModel(); });
  prepare([&] { makeChoiceAndForm(); });
}

void ExportProject::makeModel() {
  std::ofstream("model.txt", std::ios::binary) << modelScript();
  mainProcedure<int32_t (*)(const std::string&)>("import_metamodel_and_data")("model.txt");
  // C9 is the last of the numbered classes and Big follows it in the script, so their full counts
  // show that the import got through the objects.
  if (ownObjectCount("C9") != kObjectsPerClass || ownObjectCount("Big") != kBigObjects) {
    throw std::runtime_error("the model was not made");
  }
}

// The dialog's state when "OK" is clicked: its form with the option boxes, the click event,
// the instances list, and one export choice per class with every instance.
void ExportProject::makeChoiceAndForm() {
  const int32_t form = createObject("D#Form");
  for (const char* caption : {"Include subclasses", "With instances", "Export in format for importing"}) {
    const int32_t box = createObject("D#CheckBox");
    setAttr(box, "caption", caption);
    setAttr(box, "checked", "true");
    link("D#Component", "container", box, form);
  }
  instancesList_ = createObject("D#ListBox");
  setAttr(instancesList_, "id", "instances");
  link("D#Component", "container", instancesList_, form);
  link("D#Event", "form", createObject("D#Event"), form);
  std::string all;
  // The places of the instances from 0, joined by commas without spaces: "0,1,2" and so on to
  // 1999.
  for (int j = 0; j < kObjectsPerClass; ++j) all += (j == 0 ? "" : ",") + std::to_string(j);
  for (int c = 0; c < kClasses; ++c) {
    const int32_t item = createObject("ExportItem");
    setAttr(item, "className", classOf(c));
    setAttr(item, "instances", all);
  }
}

// Main and this program count sessions separately. Main starts a new one, and then sessions are
// begun here until the counts are level: with main at 5 and this side at 3, two are begun. Nothing
// is done when this side is already level or ahead.
void ExportProject::startMainSession() {
  const auto mainSession = platform::moduleFunction<int32_t (*)()>(loadedMain(), "T7Test_currentSession");
  platform::moduleFunction<void (*)()>(loadedMain(), "T7_StartSession")();
  while (t7::T7_Var_2::currentSession() < mainSession()) t7::T7_Var_2::beginSession();
}

void ExportProject::exportChoice() {
  startMainSession();
  answerOk();  // the file written
  mainProcedure<void (*)()>("doExport")();
}

void ExportProject::importFile() {
  startMainSession();
  // The procedure takes its argument by non-const reference, so it needs a named variable; this
  // one is set on no object.
  t7::T7_Var_2 noElement;
  answerOk();  // the objects that came in
  mainProcedure<void (*)(t7::T7_Var_2&)>("import")(noElement);
}

// Relies on imported objects coming after the model's own in the index. With 4000 objects in a
// class, the one at index 2000 is deleted 2000 times, the rest moving up, until 2000 are left. Big
// is not touched, as the export choice does not include it.
void ExportProject::deleteImported() {
  for (int c = 0; c < kClasses; ++c) {
    const int32_t classID = GetObjectTypeIdByName(platform::fromUtf8(classOf(c)).c_str());
    while (GetObjectNum(classID) > kObjectsPerClass) DeleteObjectHard(GetObjectIdByIndex(classID, kObjectsPerClass));
  }
}

int32_t ExportProject::listBigInstances() {
  startMainSession();
  // Items of the round before are removed first, since the count answered at the end would
  // otherwise include them.
  for (int32_t item : main_test_kit::partnersOf(instancesList_, "item")) DeleteObjectHard(item);
  startMainSession();
  t7::T7_Var_2 list("D#ListBox");
  // Sets the cursor on the first list box, while the items are counted on instancesList_; the
  // count holds only if the two are the same object, so no other D#ListBox may come before it.
  list.setFirstToRoot("D#ListBox");
  mainProcedure<void (*)(t7::T7_Var_2, std::string)>("addInstances")(t7::T7_Var_2(list), "Big");
  return static_cast<int32_t>(main_test_kit::partnersOf(instancesList_, "item").size());
}

int32_t ExportProject::ownObjectCount(const std::string& className) {
  const int32_t classID = GetObjectTypeIdByName(platform::fromUtf8(className).c_str());
  int32_t count = 0;
  // The comparison adds 1 for an object whose own type is the class and 0 for one of another type
  // that the index also yields.
  for (int32_t i = 0; i < GetObjectNum(classID); ++i) count += GetObjectTypeId(GetObjectIdByIndex(classID, i)) == classID;
  return count;
}

}  // namespace main_import_export_bench
