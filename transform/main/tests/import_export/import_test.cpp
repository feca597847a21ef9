// The import of "ExportResult.txt": a choice exported from one project's model comes back into
// a project of the same metamodel with its values and links; a file from elsewhere is checked
// as a whole first and, when it does not read, changes nothing at all.
#include <filesystem>

#include "import_export/export_project.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/value_check.h"

namespace main_export_testing {
namespace {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

// The import is driven the way a user does it: a script file lies in the current directory, the
// answers to the coming message boxes are queued, and then the "import" item is picked from the
// pop-up. The outcome is read back through the box texts, the repository state and modelText().
// The answers have to be queued before the pick, because the boxes open while it runs. Scripts
// come from a real export, from scriptOf() or from framed(), whose fixed header makes the line
// numbers in the messages predictable.
class Import : public ExportProject {
 protected:
  // The model's objects class by class, each with its values and its cars by their places.
  static std::string modelText() {
    const Ids objects = modelObjects();
    // Object ids change when the model is imported again, so a car is written as its place in this
    // list. That lets the text from before the deletion be compared with the text after the
    // import.
    const Ids carsNow = ownObjects("Car");
    std::string text;
    for (int32_t object : objects) {
      const std::string className = classNameOf(object);
      text += className;
      for (const char* attribute : {"name", "age", "plate"}) {
        // A car is printed with its plate alone and the others with name and age alone, since
        // attrOf() is meant to be asked just for what the class has.
        if (className != "Car" && std::string(attribute) == "plate") continue;
        if (className == "Car" && std::string(attribute) != "plate") continue;
        text += std::string(" ") + attribute + "=[" + attrOf(object, attribute) + "]";
      }
      if (className != "Car") {
        text += " cars";
        for (int32_t car : partnersOf(object, "car")) {
          // The links keep the order in which partnersOf() gives them, so a changed link order
          // changes the text too. A linked object missing from carsNow would print as the list's
          // size, for example 2 beside two cars, and so fail the comparison.
          text += " " + std::to_string(std::find(carsNow.begin(), carsNow.end(), car) - carsNow.begin());
        }
      }
      text += "\n";
    }
    return text;
  }

  // The exact class name is compared, so an Employee that objectsOf("Person") also lists is not
  // counted as a Person.
  static Ids ownObjects(const std::string& className) {
    Ids own;
    for (int32_t object : objectsOf(className)) {
      if (classNameOf(object) == className) own.push_back(object);
    }
    return own;
  }

  void exportPersonsAndCars() {
    // Queued ahead of the pick, because the box that reports the export comes up before
    // pickPopUpItem() returns.
    ui().answerMessage(platform::ButtonOk, u"Exported ");
    pickPopUpItem("specific_export", [](QDialog& window) {
      dialog::tick(dialog::lists(window)[0], "Person", true);
      dialog::tick(dialog::lists(window)[0], "Car", true);
      dialog::click(window, "OK");
    });
  }

  // Unlike the export, no window handler is passed: the tests meet the import through message
  // boxes alone.
  void importThroughPopUp() { pickPopUpItem("import"); }

  // The path is built from the current directory at the moment of the call, so the directory must
  // not change between the import and the comparison with its message.
  static std::string fullName(const std::string& file) {
    return (std::filesystem::current_path() / file).string();
  }
};

TEST_F(Import, TheChoiceComesBackWithItsValuesAndLinksAndASecondImportOnlyDoublesTheObjects) {
  makeModelObjects();
  const std::string model = modelText();
  // The names hold what could break a quoted, line by line script: quotes, a backslash right
  // before the closing quote and a line break. The first person's cars are linked in the order 1,
  // 0, so the import has to keep the link order as well.
  EXPECT_EQ(model,
            "Person name=[say \"hi\"] age=[42] cars 1 0\n"
            "Person name=[C:\\dir\\] age=[] cars\n"
            "Person name=[two\nlines] age=[] cars\n"
            "Employee name=[Eve] age=[] cars 0\n"
            "Car plate=[X-1]\n"
            "Car plate=[Y-2]\n");
  // Six objects go out: three persons, one employee and two cars, although the dialog is ticked
  // here for Person and Car.
  exportPersonsAndCars();
  deleteModelObjects();
  // Taken after the deletion, so that the class comparisons below show whether an import touched
  // the metamodel.
  const RepositoryState emptied = repositoryState();

  ui().answerMessage(platform::ButtonOk);
  importThroughPopUp();
  const std::string file = fullName("ExportResult.txt");
  // boxTexts() gathers the boxes of the whole test, so the export's message is still the first
  // entry here.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Exported 6 objects to \"" + file + "\".",
                                                  "Imported 6 objects from \"" + file + "\"."}));
  EXPECT_EQ(modelText(), model);
  EXPECT_EQ(repositoryState().classes, emptied.classes) << "the metamodel is the same";

  // Nothing is deleted before this second import, so its objects are added beside those of the
  // first.
  ui().answerMessage(platform::ButtonOk, u"Imported 6 objects from ");
  importThroughPopUp();
  EXPECT_EQ(repositoryState().classes, emptied.classes);
  // Twice the exported numbers: 3 persons, 1 employee and 2 cars become 6, 2 and 4.
  EXPECT_EQ(ownObjects("Person").size(), 6u);
  EXPECT_EQ(ownObjects("Employee").size(), 2u);
  EXPECT_EQ(ownObjects("Car").size(), 4u);
  // Person 3 is the first one of the second copy. Its cars are places 3 and 2, which is the
  // original order 1, 0 moved up by the two cars of the first copy.
  EXPECT_EQ(partnersOf(ownObjects("Person")[3], "car"), (Ids{ownObjects("Car")[3], ownObjects("Car")[2]}))
      << "the second copy links its own cars";
}

// The test writes no file itself, so it needs a current directory that holds no "ExportResult.txt"
// when it starts.
TEST_F(Import, AMissingFileIsNamedInFull) {
  const RepositoryState before = repositoryState();
  const std::string message = "File not found - " + fullName("ExportResult.txt");
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(message));
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), Texts{message});
  EXPECT_EQ(repositoryState(), before);
}

// One row of the table below: a whole file and the message it must bring.
struct BadScript {
  // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores, as the test framework demands.
  const char* name;
  std::string text;
  // Written without the closing period, which the test adds itself.
  std::string fault;  // after "line "
};

std::string framed(const std::string& statements) {
  return "transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\nbegin;\n" + statements +
         "end;\n\nendTransformation;\n";
}

class BadScripts : public Import, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, AreNamedWithTheirLineAndChangeNothing) {
  // With objects present, a script that did part of its work before failing, or cleared something,
  // would show in the state comparison.
  makeModelObjects();
  const RepositoryState before = repositoryState();
  // The text is written as it stands, since some rows leave out the frame on purpose.
  writeExportResult(GetParam().text);
  const std::string message =
      "Can not import \"" + fullName("ExportResult.txt") + "\": line " + GetParam().fault + ".";
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(message));
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), Texts{message});
  EXPECT_EQ(repositoryState(), before) << "neither objects nor metamodel";
}

INSTANTIATE_TEST_SUITE_P(
    , BadScripts,
    testing::Values(
        BadScript{"NoBegin", "transformation X;\n\nmain procedure metamodel_and_data();\n\n\n addClass Spy;\n",
                  "6, no \"begin;\" before the statements"},
        BadScript{"NoBeginInAShortFile", "transformation X;\n addClass Spy;\n", "2, no \"begin;\""},
        BadScript{"NoBeginAtAll", "transformation X;\n", "1, no \"begin;\""},
        BadScript{"BrokenStatement", framed(" addClass Spy;\n addObj pp_1Spy;\n"),
                  "6, broken statement \"addObj pp_1Spy;\""},
        BadScript{"UnknownKeyword", framed(" addClass Spy;\n dropAll Person;\n"),
                  "6, broken statement \"dropAll Person;\""},
        BadScript{"NoSemicolon", framed(" addClass Spy\n"), "5, broken statement \"addClass Spy\""},
        BadScript{"IdNotANumber", framed(" addClass Spy;\n addObj pp_x1:Person;\n"),
                  "6, object number \"x1\" is not a number"},
        BadScript{"UnknownClass", framed(" addClass Spy;\n addObj pp_1:Nobody;\n"), "6, unknown class \"Nobody\""},
        BadScript{"ClassDeclaredTooLate", framed(" addObj pp_1:Later;\n addClass Later;\n"),
                  "5, unknown class \"Later\""},
        BadScript{"UnknownObject", framed(" addObj pp_1:Person;\n addLink pp_1.car.pp_2;\n"),
                  "6, unknown object \"pp_2\""},
        BadScript{"UnknownAttribute", framed(" addObj pp_1:Person;\n setAttr pp_1.plate=\"X\";\n"),
                  "6, unknown attribute \"plate\" of class \"Person\""},
        BadScript{"UnknownRole", framed(" addObj pp_1:Car;\n addObj pp_2:Car;\n addLink pp_1.car.pp_2;\n"),
                  "7, unknown role \"car\" of class \"Car\""},
        BadScript{"RefusedValue", framed(" addObj pp_1:Person;\n setAttr pp_1.age=old;\n"),
                  "6, value \"old\" not valid for \"age\""},
        BadScript{"RefusedDeclaredValue",
                  framed(" addClass Spy;\n addAttr Spy.armed:Boolean;\n addObj pp_1:Spy;\n setAttr pp_1.armed=maybe;\n"),
                  "8, value \"maybe\" not valid for \"armed\""},
        BadScript{"HugeObjectNumber", framed(" addObj pp_99999999999:Person;\n"),
                  "5, object number \"99999999999\" is not a number"},
        // A quote that no line closes takes the rest of the file into its value.
        BadScript{"QuoteLeftOpen", framed(" addObj pp_1:Person;\n setAttr pp_1.name=\"open;\n addObj pp_2:Person;\n"),
                  "6, quote never closed in \"setAttr pp_1.name=\"open;...\""},
        BadScript{"QuoteLeftOpenAfterAnEmptyLine",
                  framed(" addObj pp_1:Person;\n\n setAttr pp_1.name=\"open;\n addObj pp_2:Person;\n"),
                  "7, quote never closed in \"setAttr pp_1.name=\"open;...\""},
        BadScript{"QuoteLeftOpenOverTheEndLine",
                  "transformation X;\n\nmain procedure p();\nbegin;\n addObj pp_1:Person;\n"
                  " setAttr pp_1.name=\" addObj pp_2:Person;\n addObj pp_2:Person;\n end",
                  "6, quote never closed in \"setAttr pp_1.name=\" addObj pp_2:Person;...\""},
        BadScript{"QuoteOpenedAtTheEnd", "transformation X;\n\nmain procedure p();\nbegin;\n setAttr pp_1.name=\";",
                  "5, quote never closed in \"setAttr pp_1.name=\";\""},
        BadScript{"QuotedNumber", framed(" addObj pp_1:Person;\n setAttr pp_1.age=\"42\";\n"),
                  "6, value \"\"42\"\" not valid for \"age\""},
        BadScript{"UnknownType", framed(" addClass Spy;\n addAttr Spy.x:Pointer;\n"),
                  "6, broken statement \"addAttr Spy.x:Pointer;\""},
        BadScript{"LateFaultAfterManyGoodLines",
                  framed(" addClass Spy;\n addAttr Spy.code:Integer;\n addObj pp_1:Spy;\n setAttr pp_1.code=7;\n"
                         " addLink pp_1.owner.pp_1;\n"),
                  "9, unknown role \"owner\" of class \"Spy\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two lines ending on each other, which no project holds: the second closes the ring and is left
// out after the import, and the first, which ended on it, with it.
TEST_F(Import, ALineClosingARingOfLinesOnLinesIsLeftOut) {
  // pp_2 ends on pp_3 and pp_3 ends on pp_2, while both start at the box pp_1. The box itself
  // takes no part in the ring and stays.
  writeExportResult(scriptOf({"addObj pp_1:Node;", "addObj pp_2:Edge;", "addObj pp_3:Edge;", "addLink pp_2.start.pp_1;",
                              "addLink pp_2.end.pp_3;", "addLink pp_3.start.pp_1;", "addLink pp_3.end.pp_2;"}));
  // The counts are compared with those from before the import, so the test does not depend on what
  // the fixture already holds.
  const size_t lines = objectsOf("Edge").size();
  const size_t boxes = objectsOf("Node").size();
  // One answer for each of the three boxes: the import, the line of the ring and the line that
  // lost its end.
  for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk);
  importThroughPopUp();
  // The first message still counts all three objects, because the lines are left out after the
  // import has reported.
  EXPECT_EQ(boxTexts(), (Texts{"Imported 3 objects from \"" + fullName("ExportResult.txt") + "\".",
                               "Left out 1 line closing a ring of lines ending on lines.",
                               "Left out 1 line with a missing end."}));
  EXPECT_EQ(objectsOf("Edge").size(), lines);
  EXPECT_EQ(objectsOf("Node").size(), boxes + 1);
}

// Beside the ring, a line imported without its end, and a line on it: they go with the line the
// ring lost, in one count.
TEST_F(Import, LinesMissingAnEndGoWithTheLinesOnALineClosingARing) {
  // pp_2 and pp_3 form the ring, pp_4 has a start but no end, and pp_5 ends on pp_4. One line goes
  // for the ring. The other ring line, pp_4 and pp_5 make the three with a missing end, pp_5
  // because its end goes with pp_4.
  writeExportResult(scriptOf({"addObj pp_1:Node;", "addObj pp_2:Edge;", "addObj pp_3:Edge;", "addObj pp_4:Edge;",
                              "addObj pp_5:Edge;", "addLink pp_2.start.pp_1;", "addLink pp_2.end.pp_3;",
                              "addLink pp_3.start.pp_1;", "addLink pp_3.end.pp_2;", "addLink pp_4.start.pp_1;",
                              "addLink pp_5.start.pp_1;", "addLink pp_5.end.pp_4;"}));
  const size_t lines = objectsOf("Edge").size();
  for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk);
  importThroughPopUp();
  EXPECT_EQ(boxTexts(), (Texts{"Imported 5 objects from \"" + fullName("ExportResult.txt") + "\".",
                               "Left out 1 line closing a ring of lines ending on lines.",
                               "Left out 3 lines with a missing end."}));
  // 1 + 3 lines are left out, which is all four that the file brought, so the count is back where
  // it was.
  EXPECT_EQ(objectsOf("Edge").size(), lines);
}

TEST_F(Import, WhatAScriptDeclaresItMayUse) {
  // "code" is declared for Spy but set on an Agent, which works only if the subclass line is
  // already in force. The association is then used from both sides, once by each of its role
  // names.
  writeExportResult(framed(
      " addClass Spy;\n addClass Agent;\n addRel Agent.subClassOf.Spy;\n addAttr Spy.code:Integer;\n"
      " addAssoc Spy.[*]handler/agent[*].Agent;\n addObj pp_1:Spy;\n addObj pp_2:Agent;\n"
      " setAttr pp_2.code=7;\n addLink pp_1.agent.pp_2;\n addLink pp_2.handler.pp_1;\n"));
  ui().answerMessage(platform::ButtonOk, u"Imported 2 objects from ");
  importThroughPopUp();
  // A single box means that nothing was left out and nothing was reported beside the import.
  EXPECT_EQ(boxTexts().size(), 1u);
  const Ids agents = objectsOf("Agent");
  ASSERT_EQ(agents.size(), 1u);
  EXPECT_EQ(attrOf(agents[0], "code"), "7");
}

TEST_F(Import, ADateIsTakenOnlyInTheFormsTheRepositoryTakes) {
  constexpr uint8_t kDateTime = 5;
  const int32_t born = CreatePropertyType1(u"born", u"", kDateTime, 1, u"");
  // The attribute is added straight to the repository, so the state to compare with has to be
  // taken after this line.
  AddPropertyType(main_test_kit::classId("Person"), born);
  const RepositoryState before = repositoryState();
  // There is no month 31, so the value is wrong whether the day or the month is read first.
  writeExportResult(framed(" addObj pp_1:Person;\n setAttr pp_1.born=31/31/2020;\n"));
  ui().answerMessage(platform::ButtonOk, u"line 6, value \"31/31/2020\" not valid for \"born\".");
  importThroughPopUp();
  EXPECT_EQ(repositoryState(), before);

  // The good date is formatted by the runtime itself, so the test holds whatever date order the
  // locale uses.
  const std::string date = platform::toUtf8(LocaleDateTimeToStr(platform::DateTime{2026, 6, 5}));
  writeExportResult(framed(" addObj pp_1:Person;\n setAttr pp_1.born=" + date + ";\n"));
  ui().answerMessage(platform::ButtonOk, u"Imported 1 object from ");
  importThroughPopUp();
  EXPECT_EQ(boxTexts().size(), 2u) << boxTexts().back();
  // Just one person exists: the refused script also created pp_1 in its first statement, and that
  // object must not be there.
  ASSERT_EQ(ownObjects("Person").size(), 1u);
  // Tested only for not being empty, so the test does not fix the form in which the date reads
  // back.
  EXPECT_FALSE(attrOf(ownObjects("Person")[0], "born").empty());
}

TEST_F(Import, TheCleanUpOfTheDefaultDiagramTypesChangesNothingAndEmptyingLeavesTheMetamodel) {
  makeModelObjects();
  const RepositoryState before = repositoryState();
  // The first parentheses look the procedure up by its name and the second call it.
  procedure<void (*)()>("deleteNeedlessDiagrams")();
  for (const char* name : {"ExportForward", "ExportBack"}) procedure<void (*)()>(name)();
  EXPECT_EQ(repositoryState(), before);
  // The box of "formClose" is answered only now, so a box from one of the three calls before it
  // would have found no answer waiting.
  ui().answerMessage(platform::ButtonOk, u"buu");
  procedure<void (*)()>("formClose")();
  EXPECT_EQ(boxTexts(), Texts{"buu"});

  procedure<void (*)()>("deleteAllInstances")();
  const RepositoryState emptied = repositoryState();
  EXPECT_EQ(emptied.classes, before.classes);
  // The classes stay as keys with empty object lists, and the class name in the output tells which
  // one kept an object.
  for (const auto& [className, objects] : emptied.objects) EXPECT_TRUE(objects.empty()) << className;
}

}  // namespace
}  // namespace main_export_testing
