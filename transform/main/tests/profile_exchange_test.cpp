// A tool's profile written to "ProfileExportResult.txt" and read into a tool with the same base
// names: what the file holds, the stereotypes as they come back, a profile read twice, and
// files that must change nothing.
#include <algorithm>
#include <filesystem>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/profile_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;
using Attributes = std::map<std::string, std::string>;

// The base fixture supplies a tool with two stereotypes, "Entity" on a class and "Uses" on a flow,
// their styles and one shared compartment style. Export and import are run as the tool's
// procedures, and a test either deletes the stereotypes in between, to play the receiving tool, or
// imports over them.
class ProfileExchange : public main_testing::ProfileToolTest {
 protected:
  // Maps each class chosen for export to the positions of its chosen instances. Each ExportItem
  // adds a ";", so "1,2;" also shows that the class was chosen by a single item; two items would
  // give two semicolons.
  std::map<std::string, std::string> exportChoices() {
    std::map<std::string, std::string> choices;
    for (int32_t item : objectsOf("ExportItem")) choices[attrOf(item, "className")] += attrOf(item, "instances") + ";";
    return choices;
  }
  // The search resumes one character after each hit, so overlapping occurrences would be counted
  // too.
  static size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  // The tool as the other user has it: the same bases, none of the stereotypes.
  void deleteStereotypes() {
    // Deleting a stereotype takes its tags and styles along, so the import has to bring all of
    // them back.
    for (int32_t item : {entity, uses}) {
      procedure<void (*)(t7::T7_Var_2)>("deleteStereotypeStuff")(cursorOn("ChoiceItem", item));
    }
  }
  // The profile's objects and the links that attach them, as a comparable picture.
  static std::map<std::string, std::vector<int32_t>> profileObjects() {
    // The picture consists of object ids in order, so an object replaced by an equal copy would
    // show as a difference even when the counts agree.
    std::map<std::string, std::vector<int32_t>> objects;
    for (const char* className : {"ChoiceItem", "CompartType", "CompartStyle", "NodeStyle", "EdgeStyle", "ElemStyle"})
      objects[className] = objectsOf(className);
    return objects;
  }
};

TEST_F(ProfileExchange, ExportWritesTheStereotypesWithTheirTagsAndStylesOnce) {
  run("exportProfile");
  const std::string text = profileText();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix of the file.
  ASSERT_EQ(text.rfind("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n", 0), 0u);
  // The expected ending is 25 characters long, which is the number cut off here.
  EXPECT_EQ(text.substr(text.size() - 25), "end;\n\nendTransformation;\n");
  // Every ChoiceItem is counted, only the stereotypes are chosen.
  const auto choices = exportChoices();
  // Positions count from 0 over all objects of the class. The ChoiceItem at position 0 is no
  // stereotype and is left out.
  EXPECT_EQ(choices.at("ChoiceItem"), "1,2;");
  EXPECT_EQ(choices.at("ElemStyle"), ";");
  // Gives the zero-based position of the object among all objects of its class, in the form in
  // which the export stores its choice.
  const auto positionOf = [](const std::string& className, int32_t object) {
    const std::vector<int32_t> objects = objectsOf(className);
    return std::to_string(std::find(objects.begin(), objects.end(), object) - objects.begin());
  };
  EXPECT_EQ(choices.at("CompartType"), positionOf("CompartType", author) + ";");
  EXPECT_EQ(choices.at("NodeStyle"), positionOf("NodeStyle", entityLook) + ";");
  EXPECT_EQ(choices.at("EdgeStyle"), positionOf("EdgeStyle", usesLook) + ";");
  const std::string shared = positionOf("CompartStyle", sharedLook);
  // Both stereotypes use the one style, so its position is chosen twice. The text must still
  // create the object once, as the counts below check.
  EXPECT_EQ(choices.at("CompartStyle"), shared + "," + shared + ";");
  for (int32_t object : {entity, uses, author, entityLook, usesLook, sharedLook}) {
    EXPECT_EQ(countOf(text, " addObj pp_" + std::to_string(object) + ":" + classNameOf(object) + ";\n"), 1u) << object;
  }
  // Six is the number of objects in the loop above, so nothing else is written, neither the plain
  // value nor any base type.
  EXPECT_EQ(countOf(text, " addObj "), 6u);
  EXPECT_EQ(countOf(text, "pp_" + std::to_string(plainValue)), 0u);
  EXPECT_EQ(countOf(text, "setAttr pp_" + std::to_string(entity) + ".baseElemType=\"Class\";\n"), 1u);
  // The five links are Entity to its tag, Entity and Uses each to its element style, and both of
  // them to the shared compartment style.
  EXPECT_EQ(countOf(text, "addLink pp_"), 5u) << text;
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ProfileExchange, ExportingTwiceWritesTheSameAndLeavesOnlyItsOwnChoices) {
  run("exportProfile");
  const std::string first = profileText();
  // A choice left over from some other export would add a class to the file, so the export has to
  // clear it before choosing.
  const int32_t left = createObject("ExportItem");
  setAttr(left, "className", "Project");
  run("exportProfile");
  EXPECT_EQ(profileText(), first);
  const std::vector<int32_t> choices = objectsOf("ExportItem");
  EXPECT_EQ(std::count(choices.begin(), choices.end(), left), 0);
  // One item for each of the six classes seen in the first test. The choices of the first run were
  // replaced, not added to.
  EXPECT_EQ(choices.size(), 6u);
}

TEST_F(ProfileExchange, RoundTripPutsEachStereotypeAtItsBaseWithEqualTagsAndStyles) {
  run("exportProfile");
  // The attributes are copied now because the objects are deleted before the import and their ids
  // mean nothing afterwards.
  const Attributes entityBefore = attributesOf(entity), usesBefore = attributesOf(uses);
  const Attributes authorBefore = attributesOf(author), entityLookBefore = attributesOf(entityLook);
  const Attributes usesLookBefore = attributesOf(usesLook), sharedBefore = attributesOf(sharedLook);
  deleteStereotypes();
  // A stale stereotype of the other tool, whose base is gone, stops nothing.
  const int32_t stale = newChoiceItem(classStereotypes, "Stale");
  setAttr(stale, "baseElemType", "Gone");
  run("importProfile");
  EXPECT_TRUE(boxTexts().empty());
  const std::vector<int32_t> classItems = stereotypesOf(classStereotypes);
  // The stale stereotype was there before the import and the imported one is appended, which is
  // why back() below is the new Entity.
  ASSERT_EQ(valuesOf(classItems, "value"), (Texts{"Stale", "Entity"}));
  ASSERT_EQ(valuesOf(stereotypesOf(flowStereotypes), "value"), Texts{"Uses"});
  const int32_t newEntity = classItems.back(), newUses = stereotypesOf(flowStereotypes).front();
  EXPECT_EQ(attributesOf(newEntity), entityBefore);
  EXPECT_EQ(attributesOf(newUses), usesBefore);
  ASSERT_EQ(partnersOf(newEntity, "tag").size(), 1u);
  EXPECT_EQ(attributesOf(partnersOf(newEntity, "tag").front()), authorBefore);
  const int32_t newEntityLook = partnersOf(newEntity, "elemStyleByChoiceItem").at(0);
  const int32_t newUsesLook = partnersOf(newUses, "elemStyleByChoiceItem").at(0);
  EXPECT_EQ(attributesOf(newEntityLook), entityLookBefore);
  EXPECT_EQ(attributesOf(newUsesLook), usesLookBefore);
  const int32_t newShared = partnersOf(newEntity, "compartStyleByChoiceItem").at(0);
  // The style must come back as one object linked from both stereotypes, not as a copy for each.
  EXPECT_EQ(partnersOf(newUses, "compartStyleByChoiceItem"), std::vector<int32_t>{newShared});
  EXPECT_EQ(attributesOf(newShared), sharedBefore);
  // The bases offer the styles.
  const auto offers = [](int32_t type, int32_t style) {
    // A style linked to the stereotype alone is not enough: the base element type must list it
    // too.
    const std::vector<int32_t> styles = partnersOf(type, "elemStyle");
    return std::find(styles.begin(), styles.end(), style) != styles.end();
  };
  EXPECT_TRUE(offers(type("class"), newEntityLook));
  EXPECT_TRUE(offers(type("flow"), newUsesLook));
}

TEST_F(ProfileExchange, ReadingAProfileAgainDoublesNothingAndSaysSo) {
  run("exportProfile");
  const auto before = profileObjects();
  // The links are compared as well as the objects, since a second import could add a link to a
  // style that already exists.
  const std::vector<int32_t> classLinks = partnersOf(type("class"), "elemStyle");
  ui().answerMessage(platform::ButtonOk);
  run("importProfile");
  EXPECT_EQ(boxTexts(), Texts{"Stereotypes of \"" + profilePath() + "\" not imported:\n" +
                              "\"Entity\" of \"Class\": its base has a stereotype of that name\n" +
                              "\"Uses\" of \"Flow\": its base has a stereotype of that name"});
  // The script creates its objects before the stereotypes are refused, so equal ids here mean that
  // the refused ones were removed with their tags and styles.
  EXPECT_EQ(profileObjects(), before);
  EXPECT_EQ(partnersOf(type("class"), "elemStyle"), classLinks);
  EXPECT_EQ(stereotypesOf(classStereotypes), std::vector<int32_t>{entity});
}

TEST_F(ProfileExchange, AnImportTracesItsSteps) {
  run("exportProfile");
  ui().answerMessage(platform::ButtonOk);
  // Importing into the same tool makes both stereotypes clash with existing ones, so the step that
  // leaves them out is traced too. The helpers below are compared for "Uses", the last one
  // handled.
  run("importProfile");
  expectTracedSteps({
      {"importProfile",
       {"1 : run the script of \"ProfileExportResult.txt\"", "2 : attach the stereotype \"Entity\" to its base",
        "2 : attach the stereotype \"Uses\" to its base",
        "2 : leave out the stereotypes that found no place, and name them"}},
      {"getElemTypeByNameForStBase", {"1 : find the first element type of the base name \"Flow\""}},
      {"getStereotypeCompartment",
       {"2 : an element type: take its compartment types", "3 : take the first of them marked as stereotype"}},
      {"getChoiceItemByName", {"1 : find its first value \"Uses\""}}});
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(ProfileExchange, AStereotypeWithoutItsBaseIsNamedAndTheRestAttached) {
  // Changed before the export, so that the file itself carries the base name that the import
  // cannot find.
  setAttr(uses, "baseElemType", "Nowhere");
  run("exportProfile");
  deleteStereotypes();
  // Counted after the deletion, so the differences below come from the import alone.
  const auto styles = objectsOf("CompartStyle");
  const auto edgeStyles = objectsOf("EdgeStyle");
  ui().answerMessage(platform::ButtonOk);
  run("importProfile");
  EXPECT_EQ(boxTexts(), Texts{"Stereotypes of \"" + profilePath() + "\" not imported:\n" +
                              "\"Uses\" of \"Nowhere\": no element type \"Nowhere\""});
  EXPECT_EQ(valuesOf(stereotypesOf(classStereotypes), "value"), Texts{"Entity"});
  EXPECT_TRUE(stereotypesOf(flowStereotypes).empty());
  // The refused one went with its own style; the style it shared stays with "Entity".
  EXPECT_EQ(objectsOf("EdgeStyle"), edgeStyles);
  for (int32_t item : objectsOf("ChoiceItem")) EXPECT_NE(attrOf(item, "value"), "Uses");
  // The one added style is the shared one. It was linked to the refused "Uses" too, but must stay
  // because "Entity" still uses it.
  EXPECT_EQ(objectsOf("CompartStyle").size(), styles.size() + 1);
}

// A profile that must be refused and the line its message must name. Lines count from 1 over the
// whole file, including the three of kHead.
struct HostileFile {
  const char* what;
  std::string text;   // none: no file
  int line;           // 0: no line named
};

// GoogleTest calls this to print the parameter, so a failure shows the case's description instead
// of raw bytes.
void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.what; }

class HostileProfile : public main_testing::ProfileToolTest, public ::testing::WithParamInterface<HostileFile> {};

const std::string kHead = "transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n";

TEST_P(HostileProfile, IsRefusedWithOneMessageAndChangesNothing) {
  const HostileFile& file = GetParam();
  if (!file.text.empty()) writeProfile(file.text);
  // The picture is taken after the file is written but before the import. Statements ahead of the
  // bad one may be valid, and their objects must not remain either.
  std::map<std::string, std::vector<int32_t>> before;
  for (const char* className : {"ChoiceItem", "CompartType", "ElemStyle", "CompartStyle", "GraphDiagram", "Element"})
    before[className] = objectsOf(className);
  ui().answerMessage(platform::ButtonOk);
  run("importProfile");
  const Texts boxes = boxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  if (file.line == 0) {
    EXPECT_EQ(boxes.front(), "File not found - " + profilePath());
  } else {
    // The message is checked up to the comma after the line number; the wording of the reason
    // stays free.
    const std::string start = "Can not import \"" + profilePath() + "\": line " + std::to_string(file.line) + ", ";
    EXPECT_EQ(boxes.front().rfind(start, 0), 0u) << boxes.front();
  }
  for (const auto& [className, objects] : before) EXPECT_EQ(objectsOf(className), objects) << className;
  EXPECT_EQ(main_test_kit::classId("Intruder"), 0);
  EXPECT_TRUE(attrOf(stereotypesOf(classStereotypes).front(), "evil").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileProfile,
    ::testing::Values(
        HostileFile{"no file", "", 0},
        HostileFile{"no begin", kHead + " addObj pp_1:ChoiceItem;\n", 4},
        HostileFile{"a broken statement", kHead + "begin;\n addObj pp_1:ChoiceItem;\n setAttr pp_1.value;\nend;\n", 6},
        HostileFile{"an undefined object", kHead + "begin;\n setAttr pp_7.value=\"x\";\nend;\n", 5},
        HostileFile{"an object of another class",
                    kHead + "begin;\n addObj pp_1:ChoiceItem;\n addObj pp_2:GraphDiagram;\nend;\n", 6},
        HostileFile{"a new class", kHead + "begin;\n addClass Intruder;\nend;\n", 5},
        HostileFile{"an attribute of another class", kHead + "begin;\n addAttr GraphDiagram.evil:String;\nend;\n", 5},
        HostileFile{"a new generalization", kHead + "begin;\n addRel ChoiceItem.subClassOf.CompartStyle;\nend;\n", 5},
        HostileFile{"a new link type",
                    kHead + "begin;\n addAssoc ChoiceItem.[*]evilA/evilB[*].CompartStyle;\nend;\n", 5},
        HostileFile{"a statement after a value over two lines",
                    kHead + "begin;\n addObj pp_1:ChoiceItem;\n setAttr pp_1.value=\"a\nb\";\n"
                            " addObj pp_2:Project;\nend;\n",
                    8}));

}  // namespace
