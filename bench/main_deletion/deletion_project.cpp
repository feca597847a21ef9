/*
 * Makes chains and rings of lines in the repository and runs the main library's delete and open
 * events on them. The prepare step sets diagram_ and collection_, which the other methods use, so
 * it has to come first. A drawing method only creates objects; deleteSelected and reopen then hand
 * an event to runEvent, which calls the library's entry and walks the command chain before it
 * returns.
 */
#include "deletion_project.h"

#include "head/command_chain.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_deletion_bench {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::objectsOf;

namespace {

main_test_kit::ToolTable boxesAndLines() {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.elemTypes = {{"NodeType", "Box", "projectDiagram", {}, {}}, {"EdgeType", "Line", "projectDiagram", {}, {}}};
  // One compartment type for each element type, "BoxName" and "LineName"; element() builds the
  // same ids.
  for (const char* type : {"Box", "Line"}) table.compartTypes.push_back({type, std::string(type) + "Name", {}});
  return table;
}

}  // namespace

DeletionProject::DeletionProject() : MainBenchProject("main_deletion_bench", boxesAndLines()) {
  prepare([this] {
    diagram_ = objectsOf("GraphDiagram").front();
    // Pointers left from opening the project are removed, so that the one made next is the only
    // one.
    for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
    link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram_);
    collection_ = createObject("Collection");
    link("GraphDiagram", "collection", diagram_, collection_);
    head::testing::clearRecordedCalls();
  });
}

// Makes the element on diagram_ without selecting it. A line comes back with neither start nor
// end, which the caller has to link.
int32_t DeletionProject::element(const char* className, const char* typeId) {
  const int32_t made = createObject(className);
  link("Element", "elemType", made, objectsById("ElemType").at(typeId));
  link("Element", "graphDiagram", made, diagram_);
  const int32_t compartment = createObject("Compartment");
  link("Compartment", "compartType", compartment, objectsById("CompartType").at(std::string(typeId) + "Name"));
  link("Element", "compartment", made, compartment);
  return made;
}

// Every line starts at the same box, and lines.back() is the line before. A length of 3 gives a
// first line ending on a box of its own, a second ending on the first and a third ending on the
// second. A length of 0 makes the start box and answers an empty list.
std::vector<int32_t> DeletionProject::drawChainOfLines(int length, bool firstLostItsEnd) {
  const int32_t box = element("Node", "Box");
  std::vector<int32_t> lines;
  for (int i = 0; i < length; ++i) {
    const int32_t line = element("Edge", "Line");
    link("Edge", "start", line, box);
    if (!lines.empty()) {
      link("Edge", "end", line, lines.back());
    } else if (!firstLostItsEnd) {
      link("Edge", "end", line, element("Node", "Box"));
    }
    lines.push_back(line);
  }
  return lines;
}

void DeletionProject::drawRingOfTwoLines() {
  const int32_t box = element("Node", "Box");
  const int32_t first = element("Edge", "Line");
  const int32_t second = element("Edge", "Line");
  for (const int32_t line : {first, second}) link("Edge", "start", line, box);
  // Both lines must exist before either end is linked, since each end needs the id of the other
  // line.
  link("Edge", "end", first, second);
  link("Edge", "end", second, first);
}

void DeletionProject::runEvent(const char* eventClass) {
  // The event object alone tells the library what to do, as the entry takes no arguments; it has
  // to be created before the call.
  createObject(eventClass);
  platform::moduleFunction<void (*)()>(platform::loadedModule("main.so"), "T7_LibMain")();
  VL_Mavo_Continue();
  head::testing::clearRecordedCalls();
}

// Nothing is taken out of the collection here, so the element is selected alone only if the
// collection was empty before.
void DeletionProject::deleteSelected(int32_t element) {
  link("Collection", "element", collection_, element);
  runEvent("DeleteCollectionEvent");
}

void DeletionProject::reopen(int boxes) {
  // The number of answers has to match the boxes the open shows, and they are set up before the
  // event runs. The benchmarks pass 1 for a chain that is left out, 2 with a ring and 0 when
  // everything is kept.
  for (int i = 0; i < boxes; ++i) answerOk();
  runEvent("OpenProjectEvent");
}

}  // namespace main_deletion_bench
