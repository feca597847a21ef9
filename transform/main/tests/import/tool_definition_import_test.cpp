// The import of a tool definition from a script into a project made from the default tool:
// the three chained calls, the imported definition in place of the project's own, the failures
// that leave the project's definition as it was, and a second import after the first.
#include <algorithm>
#include <map>
#include <set>

#include "head/command_chain.h"
#include "import/import_project.h"
#include "main_test_kit/chain_inspector.h"
#include "main_test_kit/tool_fixture.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "t7/var.h"

namespace main_import_testing {
namespace {

using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

class ToolDefinitionImport : public ImportProject {
 protected:
  // Where the trace shows the three procedures begin, in order.
  static std::vector<size_t> procedureStarts() {
    const std::string trace = traceText();
    std::vector<size_t> starts;
    // A header that is missing from the trace gives npos, which the caller has to rule out.
    for (const char* header : {"procedure setara_import", "procedure delete_default_diagrams", "procedure import2"}) {
      starts.push_back(trace.find(header));
    }
    return starts;
  }

  static int32_t importedNamed(const std::string& className, const std::string& caption) {
    return objectWith(className, "caption", caption);
  }

  // Gives 0 for an element without a type, which several tests expect after the clean-up.
  static int32_t typeOf(int32_t element) { return firstPartner(element, "elemType"); }

  // The name compartment type of the own element type, and its first style.
  static std::pair<int32_t, int32_t> nameCompartTypeOf(int32_t elemType) {
    // Own and imported name compartment types share the id "VQ#Name". Tests therefore take the own
    // one from its element type and compare objects instead of ids. A pair of zeros means that no
    // such compartment type was found.
    for (int32_t compartType : partnersOf(elemType, "compartType")) {
      if (attrOf(compartType, "id") == "VQ#Name") return {compartType, firstPartner(compartType, "compartStyle")};
    }
    return {0, 0};
  }

  static int32_t nameCompartmentOf(int32_t element) { return firstPartner(element, "compartment"); }

  // What the project's own definition holds before an import, to be found unchanged after a
  // failed one.
  struct OwnState {
    Ids projectTypes;
    Ids diagrams;
    Ids elemTypes;
    // Compares the lists element by element, so a changed order counts as a change too.
    friend bool operator==(const OwnState&, const OwnState&) = default;
  };
  OwnState ownState() const {
    // The first list is looked up by id over the whole repository, the other two start from the
    // own project type. An imported project type that is left behind therefore changes only the
    // first.
    return {objectsWith("GraphDiagramType", "id", "projectDiagram"), partnersOf(projectType, "graphDiagram"),
            partnersOf(projectType, "elemType")};
  }
};

TEST_F(ToolDefinitionImport, TheImportedDefinitionTakesThePlaceOfTheProjectsOwn) {
  const Ids ownToolbars = partnersOf(projectType, "toolbar");
  const Ids ownEmptyMenus = partnersOf(projectType, "RClickEmpty");
  const Ids ownSelectionMenus = partnersOf(projectType, "RClickCollection");
  const Ids ownPalettes = partnersOf(projectType, "palette");
  // Remembers the toolbars and menus that exist before the import; whatever is not in this set
  // afterwards came from the script.
  std::set<int32_t> before;
  for (const char* className : {"Toolbar", "PopUpDiagram"}) {
    for (int32_t object : objectsOf(className)) before.insert(object);
  }
  // The script brings element types with the same ids as those of the default tool. Counting each
  // id before and after shows whether the imported duplicates were removed without losing an own
  // type.
  std::map<std::string, size_t> typesBefore;
  for (const char* id : {"diagramType", "diagramLine", "box", "line", "paletteBox"}) {
    typesBefore[id] = objectsWith("ElemType", "id", id).size();
  }
  writeScript();
  importThroughPopUp();

  // The streamed front() is evaluated only when the expectation fails, so it is not called on an
  // empty list.
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const std::vector<size_t> starts = procedureStarts();
  // npos is the largest size_t value, so a missing header can pass the sort check only if all the
  // later ones are missing too. Checking the last start against npos then covers all three.
  EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()) && starts.back() != std::string::npos) << traceText();
  // The specification diagram's window closes first, in the order in which setara_import queues
  // the two commands.
  EXPECT_EQ(head::testing::recordedCalls(), (Texts{"VL_Trovi_CloseEditor " + std::to_string(specDiagram),
                                                   "VL_Trovi_CloseEditor " + std::to_string(projectDiagram)}))
      << "the windows close before their diagrams go";

  // One project diagram type again: the own one, with the imported project diagram.
  EXPECT_EQ(objectsWith("GraphDiagramType", "id", "projectDiagram"), Ids{projectType});
  const int32_t importedProject = importedNamed("GraphDiagram", "Imported project");
  const int32_t importedSpec = importedNamed("GraphDiagram", "Imported specification");
  EXPECT_EQ(partnersOf(projectType, "graphDiagram"), Ids{importedProject});
  EXPECT_EQ(partnersOf(projectType, "presentation"), Ids{importedSpec});
  // The three are the imported project diagram, the imported specification diagram and "Process",
  // which are pp_2, pp_3 and pp_4 of the script.
  EXPECT_EQ(main_test_kit::objectCount("GraphDiagram"), 3) << "the own specification and project diagrams are gone";

  // The own toolbar and menus stay; the imported ones belong to no diagram type.
  EXPECT_EQ(partnersOf(projectType, "toolbar"), ownToolbars);
  EXPECT_EQ(partnersOf(projectType, "RClickEmpty"), ownEmptyMenus);
  EXPECT_EQ(partnersOf(projectType, "RClickCollection"), ownSelectionMenus);
  for (const char* className : {"Toolbar", "PopUpDiagram"}) {
    for (int32_t object : objectsOf(className)) {
      if (before.count(object) != 0) continue;
      // The sum over the three roles is zero only if the object has no partner by any of them.
      EXPECT_EQ(partnersOf(object, "graphDiagramType").size() + partnersOf(object, "eType").size() +
                    partnersOf(object, "cType").size(),
                0u)
          << className << " " << object;
    }
  }
  // The three extra objects are pp_7, pp_8 and pp_9. They lose their owner but are not deleted,
  // and none of the own ones is lost.
  EXPECT_EQ(objectsOf("Toolbar").size() + objectsOf("PopUpDiagram").size(), before.size() + 3)
      << "the imported toolbar and both menus";
  Ids palettes = ownPalettes;
  // The imported palette has no attribute to search by, so it is reached from its box "Process
  // seed". It must come after the own palettes, since the lists are compared in order.
  palettes.push_back(firstPartner(importedNamed("PaletteBox", "Process seed"), "palette"));
  EXPECT_EQ(partnersOf(projectType, "palette"), palettes) << "the imported palette beside the own";

  // The imported element types in their order, the own one deleted.
  const int32_t processSeed = objectWith("ElemType", "id", "ProcessSeed");
  // The order is that of the script's links, ProcessSeed before Flow, and the exact list also
  // shows that the own element type is no longer among them.
  EXPECT_EQ(partnersOf(projectType, "elemType"), (Ids{processSeed, objectWith("ElemType", "id", "Flow")}));
  EXPECT_EQ(objectWith("ElemType", "id", "OwnSeed"), 0);
  // The element on the imported project diagram keeps the type it came with, because that type was
  // moved to the own project type and not replaced.
  EXPECT_EQ(typeOf(firstPartner(importedProject, "element")), processSeed);

  // The specification diagram and its diagram-type diagram typed by the own definition.
  EXPECT_EQ(firstPartner(importedSpec, "graphDiagramType"), objectWith("GraphDiagramType", "id", "specificationDgr"));
  const Ids specElements = partnersOf(importedSpec, "element");
  // Stops the test here if an element is missing, as the checks below index the list. The elements
  // stand in the order of the script's links: the box pp_21, then the line pp_23.
  ASSERT_EQ(specElements.size(), 2u);
  const int32_t diagramTypeBox = ownElemType("specificationDgr", "diagramType");
  EXPECT_EQ(typeOf(specElements[0]), diagramTypeBox);
  EXPECT_EQ(typeOf(specElements[1]), ownElemType("specificationDgr", "diagramLine"));
  // The compartment has to move along with its element: both its type and its style must be those
  // of the own box type, otherwise it would point at objects that the clean-up deletes.
  const auto [boxName, boxNameStyle] = nameCompartTypeOf(diagramTypeBox);
  EXPECT_EQ(firstPartner(nameCompartmentOf(specElements[0]), "compartType"), boxName);
  EXPECT_EQ(firstPartner(nameCompartmentOf(specElements[0]), "compartStyle"), boxNameStyle);
  // Re-typing exchanges only the links; the text entered in the compartment is kept.
  EXPECT_EQ(attrOf(nameCompartmentOf(specElements[0]), "input"), "Process");

  const int32_t process = importedNamed("GraphDiagram", "Process");
  // This diagram is reached through the specification box that leads to it, so its type shows that
  // the import followed the link "target".
  EXPECT_EQ(firstPartner(process, "graphDiagramType"), objectWith("GraphDiagramType", "id", "diagramTypeDiagram"));
  const Ids processElements = partnersOf(process, "element");
  ASSERT_EQ(processElements.size(), 3u);
  const int32_t box = ownElemType("diagramTypeDiagram", "box");
  EXPECT_EQ(typeOf(processElements[0]), box);
  EXPECT_EQ(typeOf(processElements[1]), ownElemType("diagramTypeDiagram", "line"));
  // The specification has no own element type for it, so it gets no new type, and its imported one
  // disappears in the clean-up.
  EXPECT_EQ(typeOf(processElements[2]), 0) << "a palette box is not matched";
  EXPECT_EQ(firstPartner(nameCompartmentOf(processElements[0]), "compartType"), nameCompartTypeOf(box).first);

  // The imported element types that no diagram type holds are gone, with their compartment types.
  for (const auto& [id, count] : typesBefore) EXPECT_EQ(objectsWith("ElemType", "id", id).size(), count) << id;
  const Ids elemTypes = objectsOf("ElemType");
  // Holds for the whole repository: an element type without a diagram type would be a leftover of
  // the import.
  EXPECT_TRUE(std::all_of(elemTypes.begin(), elemTypes.end(),
                          [](int32_t type) { return firstPartner(type, "graphDiagramType") != 0; }));
}

// The first call, and the second from the script on: the check of what the script brought
// comes before anything is deleted.
TEST_F(ToolDefinitionImport, TheTraceOfTheFirstTwoCalls) {
  writeScript();
  importThroughPopUp();
  const std::string trace = neutralTrace();
  const std::string setaraEnd = "Return from  setara_import ";
  // The compared part begins at the very start of the trace, so nothing may be traced ahead of
  // setara_import.
  EXPECT_EQ(trace.substr(0, trace.find(setaraEnd) + setaraEnd.size()),
            "    180 : procedure setara_import\n"
            "    186 : setVarF script_opens = file_opens(\"ExportResult.txt\")\n"
            "       script_opens = true\n"
            "    187 : var script_opens == true else NoScript\n"
            "    188 : setPointerF project_diagram = get_project_diagram_by_id(\"projectDiagram\")\n"
            "        64 : function get_project_diagram_by_id\n"
            "          id = \"projectDiagram\"\n"
            "        67 : first type:GraphDiagramType else NotFound\n"
            "          type = #\n"
            "        68 : label Compare\n"
            "        69 : attr type.id == id else Next\n"
            "        72 : label Next\n"
            "        73 : next type else NotFound\n"
            "          type = #\n"
            "        74 : goto Compare\n"
            "        68 : label Compare\n"
            "        69 : attr type.id == id else Next\n"
            "        70 : first diagram:GraphDiagram from type by graphDiagram else Next\n"
            "          diagram = #\n"
            "        71 : goto Found\n"
            "        75 : label Found\n"
            "        78 : return diagram\n"
            "      Return from  get_project_diagram_by_id        project_diagram = #\n"
            "    189 : first project_type:GraphDiagramType from project_diagram by graphDiagramType else Failure\n"
            "       project_type = #\n"
            "    190 : first spec_diagram:GraphDiagram from project_type by presentation else Failure\n"
            "       spec_diagram = #\n"
            "    191 : call closeDgrCmd(spec_diagram)\n"
            "    192 : call closeDgrCmd(project_diagram)\n"
            "    193 : call execTransfCmd_withoutDiagram(\"delete_default_diagrams\")\n"
            "    194 : goto End\n"
            "    200 : label End\n"
            "    201 : end\n"
            "   Return from  setara_import ");
  // The comparison starts where the script is run; the steps of delete_default_diagrams before
  // that are not covered here.
  const size_t check = trace.find("    211 : call import_instances()");
  const std::string deleteEnd = "Return from  delete_default_diagrams ";
  ASSERT_NE(check, std::string::npos) << trace;
  // The loop passes four diagram types. The first and third have another id, and the second has
  // the right id but is project_type itself, so the pointer comparison rejects it. The fourth is
  // the imported one with its project diagram. Only after its presentation diagram is found as
  // well, at step 220, do the deletions begin. The single own element type is deleted and the next
  // one is null, which ends that loop.
  EXPECT_EQ(trace.substr(check, trace.find(deleteEnd) + deleteEnd.size() - check),
            "    211 : call import_instances()\n"
            "       237 : procedure import_instances\n"
            "       239 : call import()\n"
            "            1 : procedure import\n"
            "            2 : setVarF fault = check_script_file(\"ExportResult.txt\")\n"
            "             fault = \"\"\n"
            "            3 : var fault == \"\" else Fault\n"
            "            4 : call import_metamodel_and_data(\"ExportResult.txt\")\n"
            "            7 : end\n"
            "         Return from  import        240 : end\n"
            "      Return from  import_instances     212 : first candidate:GraphDiagramType else Failure\n"
            "       candidate = #\n"
            "    213 : label Candidate\n"
            "    214 : attr candidate.id == \"projectDiagram\" else NextCandidate\n"
            "    217 : label NextCandidate\n"
            "    218 : next candidate else Failure\n"
            "       candidate = #\n"
            "    219 : goto Candidate\n"
            "    213 : label Candidate\n"
            "    214 : attr candidate.id == \"projectDiagram\" else NextCandidate\n"
            "    215 : pointer candidate != project_type else NextCandidate\n"
            "    217 : label NextCandidate\n"
            "    218 : next candidate else Failure\n"
            "       candidate = #\n"
            "    219 : goto Candidate\n"
            "    213 : label Candidate\n"
            "    214 : attr candidate.id == \"projectDiagram\" else NextCandidate\n"
            "    217 : label NextCandidate\n"
            "    218 : next candidate else Failure\n"
            "       candidate = #\n"
            "    219 : goto Candidate\n"
            "    213 : label Candidate\n"
            "    214 : attr candidate.id == \"projectDiagram\" else NextCandidate\n"
            "    215 : pointer candidate != project_type else NextCandidate\n"
            "    216 : first diagram:GraphDiagram from candidate by graphDiagram else NextCandidate\n"
            "       diagram = #\n"
            "    220 : first diagram:GraphDiagram from candidate by presentation else Failure\n"
            "       diagram = #\n"
            "    221 : first elemType:ElemType from project_type by elemType else ElemTypesDeleted\n"
            "       elemType = #\n"
            "    222 : label DeleteElemType\n"
            "    223 : deleteObj elemType\n"
            "    224 : next elemType else ElemTypesDeleted\n"
            "       elemType =  null \n"
            "    226 : label ElemTypesDeleted\n"
            "    227 : deleteObj spec_diagram\n"
            "    228 : deleteObj project_diagram\n"
            "    229 : call execTransfCmd_withoutDiagram(\"import2\")\n"
            "    230 : goto End\n"
            "    234 : label End\n"
            "    235 : end\n"
            "   Return from  delete_default_diagrams ");
}

TEST_F(ToolDefinitionImport, EachCallQueuesTheNext) {
  writeScript();
  // The procedure takes its argument by reference, so a variable is needed even though it carries
  // nothing.
  t7::T7_Var_2 none;
  // The procedures are called one by one instead of through the pop-up, so that the state between
  // two calls can be looked at.
  procedure<void (*)(t7::T7_Var_2&)>("setara_import")(none);
  const auto queued = main_test_kit::queuedCommands();
  // Must hold before the queue is indexed below. Closing both windows is queued ahead of the
  // deleting call, so the windows are gone before their diagrams are.
  ASSERT_EQ(main_test_kit::queuedCommandNames(),
            (Texts{"CloseDgrCmd", "CloseDgrCmd", "ExecTransfCmd delete_default_diagrams"}));
  EXPECT_EQ(queued[0].graphDiagram, specDiagram);
  EXPECT_EQ(queued[1].graphDiagram, projectDiagram);
  EXPECT_EQ(partnersOf(projectType, "elemType"), Ids{ownSeed}) << "nothing is deleted before the script is read";

  procedure<void (*)()>("delete_default_diagrams")();
  // Nothing takes commands out of the queue here, so the earlier ones are still in it and only the
  // last one is of interest.
  EXPECT_EQ(main_test_kit::queuedCommandNames().back(), "ExecTransfCmd import2");
  EXPECT_TRUE(partnersOf(projectType, "graphDiagram").empty());
  EXPECT_TRUE(partnersOf(projectType, "presentation").empty());
  EXPECT_TRUE(partnersOf(projectType, "elemType").empty());
  const Ids projectTypes = objectsWith("GraphDiagramType", "id", "projectDiagram");
  // Between the second and third call two project diagram types exist side by side. The own one
  // comes first and is empty by now; the imported one still holds its diagrams until import2 moves
  // them over.
  ASSERT_EQ(projectTypes.size(), 2u);
  EXPECT_EQ(projectTypes[0], projectType);
  EXPECT_EQ(partnersOf(projectTypes[1], "graphDiagram"), Ids{importedNamed("GraphDiagram", "Imported project")})
      << "while the import runs, only the imported type has a diagram";

  procedure<void (*)()>("import2")();
  EXPECT_EQ(main_test_kit::queuedCommandNames().back(), "ExecTransfCmd import2") << "the last call queues nothing";
  // import2 leaves only the own type with this id, which ends the state with two of them.
  EXPECT_EQ(objectsWith("GraphDiagramType", "id", "projectDiagram"), Ids{projectType});
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ToolDefinitionImport, ASecondImportOfTheSameScriptReplacesTheFirst) {
  writeScript();
  importThroughPopUp();
  // Kept to tell the two imports apart, since both bring a project diagram with the same caption.
  const int32_t firstProject = importedNamed("GraphDiagram", "Imported project");
  importThroughPopUp();
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(objectsWith("GraphDiagramType", "id", "projectDiagram"), Ids{projectType});
  const Ids projects = objectsWith("GraphDiagram", "caption", "Imported project");
  ASSERT_EQ(projects.size(), 1u);
  // One diagram with a different id means that the second import deleted the first one's diagram
  // and added its own.
  EXPECT_NE(projects[0], firstProject);
  EXPECT_EQ(partnersOf(projectType, "graphDiagram"), projects);
  EXPECT_EQ(partnersOf(projectType, "presentation"), objectsWith("GraphDiagram", "caption", "Imported specification"));
  const Ids seeds = objectsWith("ElemType", "id", "ProcessSeed");
  // After the first import its types hang on the own project type, so the second import deletes
  // them just as it deleted OwnSeed before.
  ASSERT_EQ(seeds.size(), 1u) << "the first import's element types went with the own definition";
  EXPECT_EQ(partnersOf(projectType, "elemType"), (Ids{seeds[0], objectWith("ElemType", "id", "Flow")}));
  // The import deletes only the project diagram and the specification diagram. Diagrams that the
  // specification's boxes lead to are not touched, so each import adds another "Process".
  EXPECT_EQ(objectsWith("GraphDiagram", "caption", "Process").size(), 2u)
      << "diagram-type diagrams of the first import stay";
}

TEST_F(ToolDefinitionImport, WithoutTheScriptNothingIsDeletedOrQueued) {
  const OwnState before = ownState();
  // No script is written, and the test needs a working directory without ExportResult.txt. Two
  // boxes follow: one names the file, the other the procedure that gave up.
  answerBoxes({"File not found - ExportResult.txt", "Error in setara_import"});
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), (Texts{"File not found - ExportResult.txt", "Error in setara_import"}));
  // The file is tried before the windows are closed, so a missing script does not even close a
  // window.
  EXPECT_TRUE(head::testing::recordedCalls().empty());
  EXPECT_EQ(ownState(), before);
  EXPECT_EQ(partnersOf(projectType, "presentation"), Ids{specDiagram});
}

// One case: the name becomes part of the test's name, so it may hold only letters, digits and
// underscores, and the texts say which statements writeScript drops.
struct BrokenScript {
  const char* name;
  Texts leftOut;
};

// Adds the parameter to the existing fixture, which is not itself a parameterized one.
class BrokenScripts : public ToolDefinitionImport, public testing::WithParamInterface<BrokenScript> {};

TEST_P(BrokenScripts, LeaveTheProjectsDefinitionAsItWas) {
  const OwnState before = ownState();
  writeScript(GetParam().leftOut);
  answerBoxes({"Error in delete_default_diagrams"});
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_default_diagrams"});
  // Only two lists are compared, not the whole state. Where the script still brings its project
  // diagram type, that type stays behind with the same id, so the list of project types grows from
  // one to two.
  EXPECT_EQ(ownState().diagrams, before.diagrams);
  EXPECT_EQ(ownState().elemTypes, before.elemTypes);
  EXPECT_EQ(partnersOf(projectType, "presentation"), Ids{specDiagram});
  // delete_default_diagrams queues import2 only after its checks and deletions, so a failed check
  // ends the chain.
  EXPECT_EQ(traceText().find("procedure import2"), std::string::npos);
  EXPECT_NE(objectWith("GraphDiagram", "caption", "Imported specification"), 0) << "what the script added stays";
}

// Each case fails a different check. Without pp_1, or without its project diagram, the search runs
// out of candidates; without the presentation link a candidate is found, but it has no
// specification diagram. The first case needs both texts: dropping only the declaration would
// leave statements about an unknown object, and then the script would not be run at all.
INSTANTIATE_TEST_SUITE_P(, BrokenScripts,
                         testing::Values(BrokenScript{"NoProjectDiagramType", {"pp_1:", "pp_1."}},
                                         BrokenScript{"NoProjectDiagram", {"pp_1.graphDiagram."}},
                                         BrokenScript{"NoSpecificationDiagram", {"pp_1.presentation."}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script that does not read as a whole is not run at all.
TEST_F(ToolDefinitionImport, AScriptThatDoesNotReadAddsNothing) {
  const OwnState before = ownState();
  const size_t diagrams = main_test_kit::objectCount("GraphDiagram");
  // Only the declaration goes; the statements that use pp_3 stay and cannot be resolved.
  writeScript({"addObj pp_3:"});
  answerBoxes({"line 34, unknown object \"pp_3\".", "Error in delete_default_diagrams"});
  importThroughPopUp();
  EXPECT_EQ(boxTexts().size(), 2u);
  EXPECT_EQ(ownState(), before);
  // pp_2 is declared well before the faulty line and still does not exist, so the script is read
  // to the end before its first statement takes effect.
  EXPECT_EQ(objectWith("GraphDiagram", "caption", "Imported project"), 0);
  EXPECT_EQ(static_cast<size_t>(main_test_kit::objectCount("GraphDiagram")), diagrams);
}

TEST_F(ToolDefinitionImport, AnEmptySpecificationDiagramIsOnlyAttachedAndTheOrphansGo) {
  // Drops the links of both elements, pp_21 and pp_23, so the specification diagram arrives empty
  // while the objects themselves are still created.
  writeScript({"pp_3.element."});
  importThroughPopUp();
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const int32_t importedSpec = importedNamed("GraphDiagram", "Imported specification");
  EXPECT_EQ(firstPartner(importedSpec, "graphDiagramType"), objectWith("GraphDiagramType", "id", "specificationDgr"));
  const int32_t process = importedNamed("GraphDiagram", "Process");
  // The box pp_21 still leads to "Process", but it is no longer on the specification diagram, and
  // the import starts from that diagram's elements.
  EXPECT_EQ(firstPartner(process, "graphDiagramType"), 0) << "no box leads to it";
  EXPECT_EQ(typeOf(partnersOf(process, "element")[0]), 0) << "its imported box type held no diagram type and is gone";
  // The default tool has no element type with this id, so an empty list means that the imported
  // one was deleted.
  EXPECT_TRUE(objectsWith("ElemType", "id", "paletteBox").empty());
  // These are ProcessSeed and Flow. They hang on the project type and are therefore spared by the
  // clean-up.
  EXPECT_EQ(partnersOf(projectType, "elemType").size(), 2u);
}

TEST_F(ToolDefinitionImport, ABoxWithoutItsDiagramStopsTheImportBeforeTheCleanUp) {
  // The box stays on the specification diagram but leads to no diagram.
  writeScript({"pp_21.target."});
  answerBoxes({"Error in setara_import2"});
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), Texts{"Error in setara_import2"});
  const Ids specElements = partnersOf(importedNamed("GraphDiagram", "Imported specification"), "element");
  ASSERT_FALSE(specElements.empty());
  // The box gets its own type before its target is looked for, so a failure there leaves the
  // import half done.
  EXPECT_EQ(typeOf(specElements[0]), ownElemType("specificationDgr", "diagramType")) << "already re-typed";
  EXPECT_NE(typeOf(specElements[1]), ownElemType("specificationDgr", "diagramLine"))
      << "the elements after it keep their imported types";
  // The remaining type is the imported pp_16, which a finished import would have deleted as
  // belonging to no diagram type.
  EXPECT_EQ(objectsWith("ElemType", "id", "paletteBox").size(), 1u) << "no clean-up";
}

TEST_F(ToolDefinitionImport, AMissingOwnElementTypeIsReportedAndTheElementStaysUntyped) {
  // Removed before the import, so that the lookup by id finds nothing for the line on "Process".
  DeleteObjectHard(ownElemType("diagramTypeDiagram", "line"));
  writeScript();
  // One cause gives two boxes: the lookup reports the missing id and yields null, then adding the
  // link with that null is reported. No box says "Error in", so the import is not broken off as it
  // is for a missing diagram.
  answerBoxes({"get_elemType_by_id, nav elemType ar id line", "Null in AddLink."});
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), (Texts{"get_elemType_by_id, nav elemType ar id line", "Null in AddLink."}));
  const Ids processElements = partnersOf(importedNamed("GraphDiagram", "Process"), "element");
  ASSERT_EQ(processElements.size(), 3u);
  // The box ahead of the line is typed as usual; only the element whose type is missing is
  // affected.
  EXPECT_EQ(typeOf(processElements[0]), ownElemType("diagramTypeDiagram", "box"));
  // The link to the imported type is gone as well, so the element ends up with no type instead of
  // keeping the old one.
  EXPECT_EQ(typeOf(processElements[1]), 0);
}

}  // namespace
}  // namespace main_import_testing
