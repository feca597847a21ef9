// The lookups of the export: instance lists made and read number by number, instances counted
// and described by exactly their class, and the dialog's controls found by their texts.
#include "import_export/export_project.h"
#include "main_test_kit/tool_fixture.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_export_testing {
namespace {

using main_test_kit::createObject;
using main_test_kit::setAttr;
using t7::T7_Var_2;

// The export's lookup procedures are fetched by name and called directly, without opening the
// dialog. Objects are made in the repository first, then handed over as cursors or searched for by
// text, and a search that finds nothing gives a null variable. The list reader works on the
// caller's string and shortens it, so its calls depend on each other.
class SelectionLookups : public ExportProject {
 protected:
  // The list goes in by reference, because the procedure removes from it what it returns.
  std::string nextIndex(std::string& list) {
    return procedure<std::string (*)(std::string&)>("getNextIndex")(list);
  }
  int32_t instancesCount(const std::string& className) {
    return procedure<int32_t (*)(std::string)>("getInstancesCount")(className);
  }
};

TEST_F(SelectionLookups, AnInstanceListIsReadNumberByNumberThenEndsForEver) {
  struct Case {
    std::string list;
    Texts numbers;
  };
  // A repeated "-1" shows that a finished list stays finished. A trailing comma adds no number, as
  // in "7,", but a leading one gives an empty text first, as in ",3".
  for (const Case& c : {Case{"0,1,2", {"0", "1", "2", "-1", "-1"}}, Case{"7,", {"7", "-1"}},
                        Case{"", {"-1", "-1"}}, Case{"12", {"12", "-1"}}, Case{",3", {"", "3", "-1"}}}) {
    std::string list = c.list;
    Texts read;
    // The reader is called as often as answers are expected, so the calls past the end are part of
    // the case.
    for (size_t i = 0; i < c.numbers.size(); ++i) read.push_back(nextIndex(list));
    EXPECT_EQ(read, c.numbers) << c.list;
    EXPECT_EQ(list, "") << c.list;
  }
  std::string list = "0,1,2";
  nextIndex(list);
  EXPECT_EQ(list, "1,2") << "the caller's list loses the number and its comma";
}

TEST_F(SelectionLookups, TheFullInstanceListOfACount) {
  const auto instancesList = procedure<std::string (*)(int32_t)>("getInstancesList");
  // A count of n gives the numbers 0 to n - 1, so 3 gives "0,1,2". Zero and negative counts give
  // an empty text, and 11 reaches a number with two digits.
  for (const auto& [count, list] : std::vector<std::pair<int32_t, std::string>>{
           {-2, ""}, {0, ""}, {1, "0"}, {3, "0,1,2"}, {11, "0,1,2,3,4,5,6,7,8,9,10"}}) {
    EXPECT_EQ(instancesList(count), list) << count;
  }
}

TEST_F(SelectionLookups, InstancesAreCountedAndDescribedByExactlyTheirClass) {
  makeModelObjects();
  createObject("Manager");
  EXPECT_EQ(instancesCount("Person"), 3) << "the employee and the manager are not persons' own instances";
  EXPECT_EQ(instancesCount("Employee"), 1);
  EXPECT_EQ(instancesCount("Manager"), 1);
  // An unknown class counts as zero, and the check below makes sure that no message box reports
  // it.
  EXPECT_EQ(instancesCount("NoSuchClass"), 0);
  EXPECT_TRUE(boxTexts().empty());
  // The manager is removed again to show that the count follows the repository and is not kept
  // from the call before.
  DeleteObjectHard(main_test_kit::objectsOf("Manager").front());
  EXPECT_EQ(instancesCount("Manager"), 0);

  const auto describe = procedure<std::string (*)(std::string, T7_Var_2)>("getAttributesList");
  // Each attribute is written as name=value with a semicolon after it, the last one included. The
  // quotes in the value are not escaped.
  EXPECT_EQ(describe("Person", cursorOn("Person", persons[0])), "name=say \"hi\";age=42;");
  EXPECT_EQ(describe("Employee", cursorOn("Employee", employee)), "name=Eve;age=;") << "inherited attributes too";
  EXPECT_EQ(describe("Car", cursorOn("Car", cars[1])), "plate=Y-2;");
  // A class without attributes has to be declared first; its description is an empty text.
  runScript(scriptOf({"addClass Bare;"}));
  EXPECT_EQ(describe("Bare", cursorOn("Bare", createObject("Bare"))), "");
}

TEST_F(SelectionLookups, ControlsAndChoicesAreTheFirstWithTheirText) {
  EXPECT_TRUE(procedure<T7_Var_2 (*)(std::string)>("getListBoxById")("instances").isNull());
  // This box gets no id, so the search for an empty text further down finds it.
  const int32_t unnamed = createObject("D#ListBox");
  const int32_t first = createObject("D#ListBox");
  const int32_t second = createObject("D#ListBox");
  setAttr(first, "id", "instances");
  setAttr(second, "id", "instances");
  // A new session, in which the runtime lists the objects made directly in the repository.
  const auto listBoxById = procedure<T7_Var_2 (*)(std::string)>("getListBoxById");
  EXPECT_EQ(listBoxById("instances").getCurrentObjID(), first) << "an earlier dialog's comes first";
  EXPECT_EQ(listBoxById("").getCurrentObjID(), unnamed);
  // The id is compared with its case, so "Instances" does not match "instances".
  EXPECT_TRUE(listBoxById("Instances").isNull());

  const int32_t item = createObject("D#Item");
  setAttr(item, "value", "Person");
  main_test_kit::link("D#Item", "listBox", item, first);
  const int32_t box = createObject("D#CheckBox");
  setAttr(box, "caption", "All/none");
  const auto containsItem = procedure<bool (*)(T7_Var_2, std::string)>("containsItem");
  EXPECT_TRUE(containsItem(cursorOn("D#ListBox", first), "Person"));
  EXPECT_FALSE(containsItem(cursorOn("D#ListBox", first), "person"));
  // A cursor on object 0 stands on no list box, and the answer is a plain false.
  EXPECT_FALSE(containsItem(cursorOn("D#ListBox", 0), "Person"));

  const auto checkBox = procedure<T7_Var_2 (*)(std::string)>("getCheckBoxByCaption");
  EXPECT_EQ(checkBox("All/none").getCurrentObjID(), box);
  // The whole caption has to match; its beginning is not enough.
  EXPECT_TRUE(checkBox("All").isNull());
}

TEST_F(SelectionLookups, TheExportChoiceOfAClassBeforeTheDialogMadeItsClass) {
  const auto exportItem = procedure<T7_Var_2 (*)(std::string)>("getExportItemByClassName");
  // The class is still missing here, so the lookup reports that in one box and then returns null
  // instead of failing.
  ui().answerMessage(platform::ButtonOk, u"Class \"ExportItem\" does not exist.");
  EXPECT_TRUE(exportItem("Person").isNull());
  EXPECT_EQ(boxTexts(), Texts{"Class \"ExportItem\" does not exist."});
}

}  // namespace
}  // namespace main_export_testing
