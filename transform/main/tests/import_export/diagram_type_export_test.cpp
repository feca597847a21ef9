// The diagram type export: the tool's diagram types listed in the "Diagram Type Export" dialog,
// and the ticked ones written with the tool-definition objects reached from them, in the form
// that the import reads back.
#include "import_export/export_project.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_export_testing {
namespace {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

// The roles along which a diagram type's definition is described, by class.
const std::map<std::string, Texts> kParts = {
    {"GraphDiagramType", {"elemType", "palette", "toolbar", "RClickEmpty", "RClickCollection"}},
    {"NodeType", {"compartType", "elemStyle", "popUpDiagram"}},
    {"EdgeType", {"compartType", "elemStyle", "popUpDiagram", "pair"}},
    {"PortType", {"compartType", "elemStyle", "popUpDiagram"}},
    {"CompartType", {"subCompartType", "compartStyle", "choiceItem"}},
    {"Palette", {"paletteElement"}},
    {"Toolbar", {"tool"}},
    {"PopUpDiagram", {"popUpElement"}},
};

// Each of these classes is emptied between export and import, so the definitions compared
// afterwards can only come from the file.
const Texts kDefinitionClasses = {"GraphDiagramType", "ElemType", "CompartType", "ElemStyle", "CompartStyle",
                                  "Palette", "PaletteElement", "Toolbar", "Tool", "PopUpDiagram",
                                  "PopUpElement", "ChoiceItem", "Notation", "Pair"};

// Walks depth first along the roles of kParts and writes one line per object, indented by two
// spaces per level, so a part at depth 2 stands after four spaces. Object ids stay out of the
// text, because the imported objects are new ones. Nothing remembers visited objects, so the roles
// in kParts must not lead round in a circle.
std::string described(int32_t object, int depth = 0) {
  const std::string className = classNameOf(object);
  std::string text = std::string(depth * 2, ' ') + className;
  for (const char* attribute : {"id", "caption", "procedure_name", "value"}) {
    // A class that lacks the attribute has property id 0 and is passed over. An attribute that
    // exists but is empty still prints, as "caption=", so the two cases stay distinct.
    if (GetPropertyTypeIdByName(GetObjectTypeId(object), platform::fromUtf8(attribute).c_str()) == 0) continue;
    text += std::string(" ") + attribute + "=" + attrOf(object, attribute);
  }
  text += "\n";
  const auto roles = kParts.find(className);
  // A class without an entry in kParts, such as ElemStyle or Tool, ends the branch with its own
  // line.
  if (roles == kParts.end()) return text;
  for (const std::string& role : roles->second) {
    // Parts are written in the order partnersOf gives them, so a link order that changed on the
    // way through the file changes the text too.
    for (int32_t part : partnersOf(object, role)) text += described(part, depth + 1);
  }
  return text;
}

class DiagramTypeExport : public ExportProject {
 protected:
  // Gives an empty string when no type has the id, which the check on the unticked type relies on.
  // Two types with the same id would both be written, so a duplicate made by the import shows as a
  // difference.
  static std::string definitionOf(const std::string& id) {
    std::string text;
    for (int32_t type : objectsOf("GraphDiagramType")) {
      if (attrOf(type, "id") == id) text += described(type);
    }
    return text;
  }
};

TEST_F(DiagramTypeExport, TwoOfThreeTypesComeBackWithTheirPartsInLinkOrder) {
  Texts captions;
  for (int32_t type : objectsOf("GraphDiagramType")) captions.push_back(attrOf(type, "caption"));
  ASSERT_EQ(captions.size(), 3u);
  // Both descriptions are taken now because the objects behind them are deleted before the import.
  const std::string specification = definitionOf("specificationDgr");
  const std::string diagramTypes = definitionOf("diagramTypeDiagram");
  // An earlier dialog's list of the same id, with its first entry still ticked.
  const int32_t stale = main_test_kit::createObject("D#ListBox");
  main_test_kit::setAttr(stale, "id", "allDgrTypes");
  const int32_t staleItem = main_test_kit::createObject("D#Item");
  main_test_kit::link("D#Item", "listBox", staleItem, stale);
  main_test_kit::link("D#Item", "parentListBox", staleItem, stale);
  // The answer is queued before the dialog runs, since the box appears while "OK" is being
  // handled. The expected text stops at the opening quote, where the path of the file follows.
  ui().answerMessage(platform::ButtonOk, u"Exported 164 objects to \"");
  runByName("exportDgrTypes", [&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), "Diagram Type Export");
    QListWidget* list = dialog::lists(window).at(0);
    QStringList expected;
    for (const std::string& caption : captions) expected.push_back(QString::fromStdString(caption));
    EXPECT_EQ(dialog::texts(list), expected);
    for (int32_t type : objectsOf("GraphDiagramType")) {
      // Rows are found by caption, and every type but "projectDiagram" is ticked, which leaves one
      // of the three out of the file.
      if (attrOf(type, "id") != "projectDiagram") dialog::tickRow(list, dialog::texts(list).indexOf(QString::fromStdString(attrOf(type, "caption"))), true);
    }
    dialog::click(window, "OK");
  });
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);

  for (const std::string& className : kDefinitionClasses) {
    for (int32_t object : objectsOf(className)) DeleteObjectHard(object);
  }
  // The procedure takes its argument by non-const reference, so it needs a named variable; a
  // temporary would not compile.
  t7::T7_Var_2 noElement;
  // The count equals the one in the export's message, so an object dropped between writing and
  // reading would show here.
  ui().answerMessage(platform::ButtonOk, u"Imported 164 objects from \"");
  procedure<void (*)(t7::T7_Var_2&)>("import")(noElement);
  // The texts pile up over the whole test: one box from the export and one from the import.
  EXPECT_EQ(boxTexts().size(), 2u);
  EXPECT_EQ(definitionOf("specificationDgr"), specification);
  EXPECT_EQ(definitionOf("diagramTypeDiagram"), diagramTypes);
  EXPECT_EQ(definitionOf("projectDiagram"), "") << "not ticked";
  EXPECT_TRUE(objectsOf("GraphDiagram").empty() || partnersOf(objectsOf("GraphDiagram")[0], "graphDiagramType").empty())
      << "diagrams are not part of a definition";
}

TEST_F(DiagramTypeExport, NothingTickedWritesNoFile) {
  // The file is given a known content first, so that overwriting, emptying or removing it would
  // all be noticed.
  writeExportResult("kept");
  ui().answerMessage(platform::ButtonOk, u"No diagram type is ticked: nothing is exported.");
  runByName("exportDgrTypes", [](QDialog& window) { dialog::click(window, "OK"); });
  EXPECT_EQ(boxTexts(), Texts{"No diagram type is ticked: nothing is exported."});
  EXPECT_EQ(fileText("ExportResult.txt"), "kept");
  // In the second round a row is ticked but the dialog is cancelled. No answer is queued for it,
  // as no message box is expected.
  runByName("exportDgrTypes", [](QDialog& window) {
    dialog::tickRow(dialog::lists(window).at(0), 0, true);
    dialog::click(window, "Cancel");
  });
  EXPECT_EQ(fileText("ExportResult.txt"), "kept");
}

TEST_F(DiagramTypeExport, TheCaptionsOfEveryElementType) {
  std::string expected;
  for (int32_t type : objectsOf("ElemType")) expected += attrOf(type, "caption") + "\n";
  // Without this check an empty repository would let two empty strings compare equal.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(procedure<std::string (*)(t7::T7_Var_2)>("collectElemTypes")(t7::T7_Var_2()), expected);
}

}  // namespace
}  // namespace main_export_testing
