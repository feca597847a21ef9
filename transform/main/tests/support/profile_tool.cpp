/*
 * Adds stereotypes, tags and styles to the stereotype tool, and gives tests the means to run
 * profile procedures on them and inspect the outcome. SetUp links the objects directly in the
 * repository, starting from the compartment types the base fixture has found. Tests then select
 * elements, run procedures by name, and compare object attributes or the text of a profile file in
 * the working directory.
 */
#include "support/profile_tool.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;

void ProfileToolTest::SetUp() {
  StereotypeToolTest::SetUp();
  // The calls to newChoiceItem fix the ChoiceItem order, so moving them changes what
  // order-dependent tests see. This item gets no "baseElemType", unlike the two stereotypes.
  plainValue = newChoiceItem(fieldType("note", "Text"), "plain");
  entity = newChoiceItem(classStereotypes, "Entity");
  setAttr(entity, "baseElemType", "Class");
  uses = newChoiceItem(flowStereotypes, "Uses");
  setAttr(uses, "baseElemType", "Flow");
  author = createObject("CompartType");
  setAttr(author, "id", "Author");
  setAttr(author, "caption", "Author");
  link("ChoiceItem", "tag", entity, author);
  entityLook = newStyle("NodeStyle", "Entity look");
  setAttr(entityLook, "bkgColor", "255");
  link("ChoiceItem", "elemStyleByChoiceItem", entity, entityLook);
  usesLook = newStyle("EdgeStyle", "Uses look");
  setAttr(usesLook, "lineWidth", "3");
  link("ChoiceItem", "elemStyleByChoiceItem", uses, usesLook);
  sharedLook = newStyle("CompartStyle", "Shared look");
  link("ChoiceItem", "compartStyleByChoiceItem", entity, sharedLook);
  link("ChoiceItem", "compartStyleByChoiceItem", uses, sharedLook);
  // The base SetUp has already given "Name" its own "Name style", so the shared style is linked as
  // a further one.
  link("CompartType", "compartStyle", fieldType("class", "Name"), sharedLook);
  collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
}

// The old selection is unlinked first, so an empty list simply clears it.
void ProfileToolTest::selectElements(const std::vector<int32_t>& elements) {
  for (int32_t selected : main_test_kit::partnersOf(collection, "element"))
    DeleteLink(main_test_kit::roleId("Collection", "element"), collection, selected);
  for (int32_t element : elements) link("Collection", "element", collection, element);
}

std::string ProfileToolTest::viewsWindowState() const {
  const std::vector<int32_t> views = main_test_kit::partnersOf(diagram, "activeView");
  return views.empty() ? std::string() : attrOf(views.front(), "viewsWindowActive");
}

void ProfileToolTest::runOn(const char* procedure, int32_t element) {
  // The parameter hides the member template of the same name, so "this->" is needed to reach the
  // template.
  this->procedure<void (*)(t7::T7_Var_2)>(procedure)(cursorOn("Element", element));
}

std::string ProfileToolTest::profilePath() {
  // The path is worked out on each call and follows the working directory if that changes.
  return (std::filesystem::current_path() / "ProfileExportResult.txt").string();
}

std::string ProfileToolTest::profileText() {
  std::ifstream file(profilePath(), std::ios::binary);
  std::string text;
  for (auto c = std::istreambuf_iterator<char>(file); c != std::istreambuf_iterator<char>(); ++c) {
    // The file is read in binary, so line ends are folded here: "a\r\nb" becomes "a\nb", while a
    // "\r" not followed by "\n" stays. A file that cannot be opened yields no characters and so
    // the empty text.
    if (*c == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
    text += *c;
  }
  return text;
}

void ProfileToolTest::writeProfile(const std::string& text) {
  // Binary mode writes line ends exactly as given, and any earlier content is replaced. The
  // temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(profilePath(), std::ios::binary) << text;
}

std::map<std::string, std::string> ProfileToolTest::attributesOf(int32_t object) {
  std::map<std::string, std::string> values;
  // Attributes outside this list are not reported; a test that compares another one must have it
  // added here.
  for (const char* name : {"id", "caption", "value", "baseElemType", "baseCompartType", "bkgColor", "lineWidth",
                           "lineColor", "isStereotype", "adornmentPrefix"}) {
    const std::string value = attrOf(object, name);
    if (!value.empty()) values[name] = value;
  }
  return values;
}

}  // namespace main_testing
