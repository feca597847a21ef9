// A fresh project of the default tool has no presentation link from its project diagram type
// to its specification diagram, so the tool-definition import cannot find what it replaces until
// the tool designer runs addPresentationLink by name.
#include "import/import_project.h"
#include "main_test_kit/chain_inspector.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace main_import_testing {
namespace {

using main_test_kit::partnersOf;
using main_test_kit::roleId;

// Takes the presentation link away again, which brings the fixture back to the state of a fresh
// project.
class PresentationLink : public ImportProject {
 protected:
  void SetUp() override {
    ImportProject::SetUp();
    // Must follow the base set-up, which fills both members and makes the link deleted here.
    DeleteLink(roleId("GraphDiagramType", "presentation"), projectType, specDiagram);
  }
};

TEST_F(PresentationLink, TheImportWorksOnlyOnceTheLinkIsAdded) {
  writeScript();
  // setara_import fails when it looks for the specification diagram by presentation. That is
  // before it queues the next call, so the script is not run and no imported diagram exists.
  answerBoxes({"Error in setara_import"});
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), Texts{"Error in setara_import"});
  EXPECT_EQ(objectWith("GraphDiagram", "caption", "Imported project"), 0);

  procedure<void (*)()>("addPresentationLink")();
  EXPECT_EQ(partnersOf(projectType, "presentation"), Ids{specDiagram});
  const std::string trace = neutralTrace();
  const std::string header = "procedure addPresentationLink";
  const std::string end = "Return from  addPresentationLink ";
  const size_t start = trace.find(header);
  ASSERT_NE(start, std::string::npos) << trace;
  // Cuts out just this procedure's part: from its header up to and including the return text,
  // which is searched for from the header on. The length is the end position plus the size of the
  // end text, less the start.
  EXPECT_EQ(trace.substr(start, trace.find(end, start) + end.size() - start),
            "procedure addPresentationLink\n"
            "      2 : setPointerF spec_type = get_graphDiagramType_by_id(\"specificationDgr\")\n"
            "       spec_type = #\n"
            "      3 : first spec_diagram:GraphDiagram from spec_type by graphDiagram else End\n"
            "       spec_diagram = #\n"
            "      4 : setPointerF project_type = get_graphDiagramType_by_id(\"projectDiagram\")\n"
            "       project_type = #\n"
            "      5 : var project_type <> null else End\n"
            "      6 : addLink project_type.presentation.spec_diagram\n"
            "      7 : label End\n"
            "      8 : end\n"
            "   Return from  addPresentationLink ")
      << "the link is there: no line says it was not created";

  // Drops the box of the failed attempt, which would otherwise break the check for no boxes. The
  // script file written above is used again.
  ui().clear();
  importThroughPopUp();
  EXPECT_TRUE(boxTexts().empty());
  const int32_t imported = objectWith("GraphDiagram", "caption", "Imported specification");
  // The imported diagram is the only partner, so the own diagram was replaced and not merely
  // joined.
  EXPECT_EQ(partnersOf(projectType, "presentation"), Ids{imported});
}

}  // namespace
}  // namespace main_import_testing
