/*
 * Prepares the fixture that the import tests share. SetUp extends the default project with a
 * specification diagram and one element type, and keeps their ids in the members that the tests
 * compare against. writeScript turns the statement table into the script file, and
 * importThroughPopUp raises the pop-up event that makes the import read that file, so the script
 * has to be written first. The lookups find objects by attribute value afterwards, because
 * imported objects get their ids only while the script runs.
 */
#include "import/import_project.h"

#include <fstream>
#include <regex>

#include "head/command_chain.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_import_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

// The tool definition of another project: its project diagram type with the project diagram,
// palette, toolbar, both pop-up menus and two element types; its specification diagram with
// a "Diagram Type" box, whose name compartment has the imported name compartment type, and a
// "Diagram Line"; the box leads to the diagram-type diagram "Process" with a box, a line and a
// palette box. The element types of the two diagrams came along without their diagram types.
const Texts kStatements = {
    "addObj pp_1:GraphDiagramType;",
    "addObj pp_2:GraphDiagram;",
    "addObj pp_3:GraphDiagram;",
    "addObj pp_4:GraphDiagram;",
    "addObj pp_5:Palette;",
    "addObj pp_6:PaletteBox;",
    "addObj pp_7:Toolbar;",
    "addObj pp_8:PopUpDiagram;",
    "addObj pp_9:PopUpDiagram;",
    "addObj pp_10:NodeType;",
    "addObj pp_11:EdgeType;",
    "addObj pp_12:NodeType;",
    "addObj pp_13:EdgeType;",
    "addObj pp_14:NodeType;",
    "addObj pp_15:EdgeType;",
    "addObj pp_16:NodeType;",
    "addObj pp_17:CompartType;",
    "addObj pp_18:CompartType;",
    "addObj pp_19:CompartStyle;",
    "addObj pp_20:CompartStyle;",
    "addObj pp_21:Node;",
    "addObj pp_23:Edge;",
    "addObj pp_24:Node;",
    "addObj pp_25:Edge;",
    "addObj pp_26:Node;",
    "addObj pp_27:Compartment;",
    "addObj pp_28:Compartment;",
    "addObj pp_29:Node;",
    "setAttr pp_1.id=\"projectDiagram\";",
    "setAttr pp_2.caption=\"Imported project\";",
    "setAttr pp_3.caption=\"Imported specification\";",
    "setAttr pp_4.caption=\"Process\";",
    "setAttr pp_6.caption=\"Process seed\";",
    "setAttr pp_10.id=\"ProcessSeed\";",
    "setAttr pp_11.id=\"Flow\";",
    "setAttr pp_12.id=\"diagramType\";",
    "setAttr pp_13.id=\"diagramLine\";",
    "setAttr pp_14.id=\"box\";",
    "setAttr pp_15.id=\"line\";",
    "setAttr pp_16.id=\"paletteBox\";",
    "setAttr pp_17.id=\"VQ#Name\";",
    "setAttr pp_18.id=\"VQ#Name\";",
    "setAttr pp_19.id=\"ImportedName\";",
    "setAttr pp_20.id=\"ImportedName\";",
    "setAttr pp_27.input=\"Process\";",
    "setAttr pp_28.input=\"Task\";",
    "addLink pp_1.graphDiagram.pp_2;",
    "addLink pp_1.presentation.pp_3;",
    "addLink pp_1.palette.pp_5;",
    "addLink pp_5.paletteElement.pp_6;",
    "addLink pp_1.toolbar.pp_7;",
    "addLink pp_1.RClickEmpty.pp_8;",
    "addLink pp_1.RClickCollection.pp_9;",
    "addLink pp_1.elemType.pp_10;",
    "addLink pp_1.elemType.pp_11;",
    "addLink pp_12.compartType.pp_17;",
    "addLink pp_17.compartStyle.pp_19;",
    "addLink pp_14.compartType.pp_18;",
    "addLink pp_18.compartStyle.pp_20;",
    "addLink pp_3.element.pp_21;",
    "addLink pp_3.element.pp_23;",
    "addLink pp_21.elemType.pp_12;",
    "addLink pp_23.elemType.pp_13;",
    "addLink pp_21.compartment.pp_27;",
    "addLink pp_27.compartType.pp_17;",
    "addLink pp_27.compartStyle.pp_19;",
    "addLink pp_21.target.pp_4;",
    "addLink pp_4.element.pp_24;",
    "addLink pp_4.element.pp_25;",
    "addLink pp_4.element.pp_26;",
    "addLink pp_24.elemType.pp_14;",
    "addLink pp_25.elemType.pp_15;",
    "addLink pp_26.elemType.pp_16;",
    "addLink pp_24.compartment.pp_28;",
    "addLink pp_28.compartType.pp_18;",
    "addLink pp_28.compartStyle.pp_20;",
    "addLink pp_2.element.pp_29;",
    "addLink pp_29.elemType.pp_10;",
};

// Matches by substring, so one text drops each statement that contains it. The character after the
// number matters: "pp_1." hits "addLink pp_1.toolbar.pp_7;" but not "addLink
// pp_12.compartType.pp_17;", while a bare "pp_1" would also take pp_10 to pp_19. An empty list
// leaves the script whole.
bool leftOut(const std::string& statement, const Texts& texts) {
  for (const std::string& text : texts) {
    if (statement.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void ImportProject::SetUp() {
  // The base set-up has to come first: it makes the project whose diagram and types are looked up
  // and linked below.
  DefaultToolTest::SetUp();
  projectType = objectWith("GraphDiagramType", "id", "projectDiagram");
  projectDiagram = project;
  // The specification diagram, as the tool's own fix-up procedure presents it.
  specDiagram = createObject("GraphDiagram");
  setAttr(specDiagram, "caption", "Specification");
  link("GraphDiagram", "graphDiagramType", specDiagram, objectWith("GraphDiagramType", "id", "specificationDgr"));
  // The import reaches the specification diagram from the project diagram type through this link;
  // without it setara_import fails.
  link("GraphDiagramType", "presentation", projectType, specDiagram);
  // An element type that the script does not bring, so a test can tell that the project's own
  // types were deleted rather than kept beside the imported ones.
  ownSeed = createObject("NodeType");
  setAttr(ownSeed, "id", "OwnSeed");
  link("ElemType", "graphDiagramType", ownSeed, projectType);
  // Forgets the calls recorded during set-up, so that tests can compare the whole list with what
  // their import did.
  head::testing::clearRecordedCalls();
}

void ImportProject::writeScript(const Texts& omitted) {
  // Binary mode keeps the written "\r\n" as it is. A text stream on Windows would expand it to
  // "\r\r\n".
  std::ofstream file("ExportResult.txt", std::ios::binary);
  file << "transformation ADD_METAMODEL_AND_DATA;\r\n\r\nmain procedure metamodel_and_data();\r\nbegin;\r\n";
  for (const std::string& statement : kStatements) {
    if (!leftOut(statement, omitted)) file << " " << statement << "\r\n";
  }
  file << "end;\r\n\r\nendTransformation;\r\n";
}

void ImportProject::importThroughPopUp() {
  // The menu entry is found by the procedure it runs, not by its caption.
  const int32_t item = objectWith("PopUpElement", "procedure_name", "setara_import");
  eventOf("PopUpElemSelectEvent", {{"popUpElement", item}});
  callMain();
}

void ImportProject::answerBoxes(const Texts& texts) {
  for (const std::string& text : texts) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text));
}

// Keeps the order of objectsOf, which tests rely on when they index the result or compare whole
// lists.
Ids ImportProject::objectsWith(const std::string& className, const std::string& attribute, const std::string& value) {
  Ids found;
  for (int32_t object : objectsOf(className)) {
    if (attrOf(object, attribute) == value) found.push_back(object);
  }
  return found;
}

int32_t ImportProject::objectWith(const std::string& className, const std::string& attribute,
                                  const std::string& value) {
  // With several matches the first one is returned, and 0 means that there is none; tests compare
  // with 0 to show that an object is absent.
  const Ids found = objectsWith(className, attribute, value);
  return found.empty() ? 0 : found.front();
}

int32_t ImportProject::ownElemType(const std::string& diagramTypeId, const std::string& elemTypeId) {
  // Searches only the types that hang on the given diagram type. A lookup by id over all element
  // types could return an imported type that has the same id, such as "box".
  for (int32_t type : partnersOf(objectWith("GraphDiagramType", "id", diagramTypeId), "elemType")) {
    if (attrOf(type, "id") == elemTypeId) return type;
  }
  return 0;
}

std::string ImportProject::neutralTrace() {
  // Line ends are unified and object identifiers, "20000" followed by five digits, are masked, so
  // the expected traces can be fixed texts: "type = 2000012345" becomes "type = #".
  const std::string lines = std::regex_replace(traceText(), std::regex("\r\n"), "\n");
  return std::regex_replace(lines, std::regex("20000[0-9]{5}"), "#");
}

}  // namespace main_import_testing
