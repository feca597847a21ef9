// The "Specific Export" dialog as the user meets it: opened from the specification diagram's
// pop-up item "Export", worked through its lists, arrows and check boxes, and "OK" writing the
// choice to "ExportResult.txt".
#include <algorithm>
#include <filesystem>

#include "import_export/export_project.h"
#include "main_test_kit/tool_fixture.h"
#include "t7/var.h"

namespace main_export_testing {
namespace {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

// The file as written in text mode: every line feed after a carriage return.
std::string inTextMode(const std::string& text) {
  std::string written;
  // Only plain line feeds may come in: "a\nb" grows from three characters to four, while a text
  // that already had "\r\n" would end up with two carriage returns.
  for (char c : text) written += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return written;
}

// Spelled out in full and not built with fileOf, so the check for an empty choice does not depend
// on what addData returns.
const std::string kEmptyFrame = inTextMode(
    "transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\nbegin;\nend;\n\nendTransformation;\n");

class SpecificExport : public ExportProject {
 protected:
  // The base class runs first because its script declares the classes that the model objects are
  // made from.
  void SetUp() override {
    ExportProject::SetUp();
    makeModelObjects();
  }

  // The export file that the selection string gives.
  std::string fileOf(std::string selection, bool forImport = true) {
    // The selection is taken by value because addData rewrites it in place: it goes in as
    // "Person(0,2)Car()" and comes out as the statements between "begin;" and "end;". The
    // declarations come back separately and belong before "begin;".
    std::string declarations;
    procedure<void (*)(std::string&, std::string&, bool)>("addData")(selection, declarations, forImport);
    return inTextMode("transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\n" +
                      declarations + "begin;\n" + selection + "end;\n\nendTransformation;\n");
  }

  // The export choices as "<class>(<instances>)", in the repository's order.
  static std::string choices() {
    // With three persons and two cars fully chosen this gives "Person(0,1,2)Car(0,1)", where the
    // numbers are positions within the class and not object ids. The same notation is what fileOf
    // takes, so a choice and its file can be checked against each other.
    std::string text;
    for (int32_t item : objectsOf("ExportItem")) {
      text += attrOf(item, "className") + "(" + attrOf(item, "instances") + ")";
    }
    return text;
  }

  // Each call goes through the pop-up item, so a fresh dialog is opened every time, and the script
  // runs while that dialog is shown.
  void exportWith(const std::function<void(QDialog&)>& script) { pickPopUpItem("specific_export", script); }
};

// The form as built: its containers, controls and handlers in the order the engine shows them.
std::string treeOf(int32_t component, int depth = 0) {
  std::string line(depth * 2, ' ');
  line += classNameOf(component);
  for (const char* attribute : {"id", "caption"}) {
    // Empty attributes are left out, so a label without a caption appears as the bare class name.
    const std::string value = attrOf(component, attribute);
    if (!value.empty()) line += std::string(" ") + attribute + "=" + value;
  }
  for (int32_t handler : partnersOf(component, "eventHandler")) {
    line += " [" + attrOf(handler, "eventName") + " " + attrOf(handler, "procedureName") + "]";
  }
  line += "\n";
  // A list box ends its branch, which keeps the expected tree free of the list's contents. The
  // classes it offers are checked through its "item" links instead.
  if (classNameOf(component) == "D#ListBox") return line;
  for (int32_t child : partnersOf(component, "component")) line += treeOf(child, depth + 1);
  return line;
}

TEST_F(SpecificExport, TheFormListsEveryClassAndChoosesNone) {
  std::string tree;
  std::vector<std::string> listed;
  exportWith([&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), "Specific Export");
    const int32_t form = objectsOf("D#Form").back();
    // The tree must be read while the dialog is open, because closing it deletes the form's
    // objects.
    tree = treeOf(form);
    for (int32_t list : objectsOf("D#ListBox")) {
      // The entries are collected from the repository side here and compared with the number of
      // rows in the Qt list below, so both views of the list must agree.
      if (attrOf(list, "id") != "allClasses") continue;
      for (int32_t item : partnersOf(list, "item")) listed.push_back(attrOf(item, "value"));
      EXPECT_TRUE(partnersOf(list, "selected").empty());
    }
    const auto lists = dialog::lists(window);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0]->count(), static_cast<int>(listed.size()));
    EXPECT_EQ(lists[1]->count(), 0);
    EXPECT_EQ(lists[2]->count(), 0);
    EXPECT_FALSE(dialog::checkBox(window, "All/none")->isChecked());
    EXPECT_TRUE(dialog::checkBox(window, "Include subclasses")->isChecked());
    EXPECT_TRUE(dialog::checkBox(window, "With instances")->isChecked());
    EXPECT_FALSE(dialog::checkBox(window, "Include parts")->isEnabled());
    EXPECT_TRUE(dialog::checkBox(window, "Export in format for importing")->isChecked());
    dialog::click(window, "Cancel");
  });
  EXPECT_EQ(tree,
            "D#Form id=export caption=Specific Export\n"
            "  D#Row id=hb1\n"
            "    D#HorizontalBox\n      D#Label caption=All classes:\n"
            "    D#HorizontalBox\n      D#Label\n"
            "    D#HorizontalBox\n      D#Label caption=Selected classes:\n"
            "    D#HorizontalBox\n      D#Label caption=Instances:\n"
            "  D#Row id=hb2\n"
            "    D#ListBox id=allClasses [Change allClassesClick]\n"
            "    D#VerticalBox id=vb1\n"
            "      D#Button caption=--> [Click forwardClick]\n"
            "      D#Button caption=<-- [Click backClick]\n"
            "    D#ListBox id=selectedClasses [Change selectedClassesClick]\n"
            "    D#HorizontalScrollBoxWrapper\n"
            "      D#ListBox id=instances [Change instancesClick]\n"
            "  D#HorizontalBox id=hb3\n"
            "    D#VerticalBox id=vb2\n"
            "      D#CheckBox caption=All/none [Change cbAllClick]\n"
            "    D#VerticalBox id=vb3\n"
            "      D#CheckBox caption=Include subclasses\n"
            "      D#CheckBox caption=With instances\n"
            "      D#CheckBox caption=Include parts\n"
            "      D#CheckBox caption=Export in format for importing\n"
            "  D#HorizontalBox id=hb4\n"
            "    D#Button id=OK caption=OK [Click doExport]\n"
            "    D#Button id=Cancel caption=Cancel\n");
  // The list offers more than the model's own classes: those of the tool, of the dialog engine and
  // of the export itself are in it as well.
  for (const char* className : {"Person", "Employee", "Manager", "Car", "ExportItem", "D#Form", "Command"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), className), listed.end()) << className;
  }
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0) << "Cancel deletes the form";
  // The script that set up the model used the same file name, but runScript removes that file, so
  // one found here would have been written by the dialog.
  EXPECT_FALSE(std::filesystem::exists("ExportResult.txt"));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SpecificExport, ChoicesMadeInTheListsGoToTheFileAndAnEarlierDialogsListsAreNotTouched) {
  // Lists of the same ids that an earlier dialog left behind.
  Ids stale;
  for (const char* id : {"allClasses", "selectedClasses", "instances"}) {
    stale.push_back(createObject("D#ListBox"));
    setAttr(stale.back(), "id", id);
  }
  std::vector<std::string> steps;
  // No text is given here; the whole message, path included, is compared once the dialog has
  // closed.
  ui().answerMessage(platform::ButtonOk);
  exportWith([&](QDialog& window) {
    using namespace dialog;
    // The three lists are looked up on every use, because a handler may refresh the dialog and a
    // pointer kept from before would then be stale.
    auto all = [&] { return lists(window)[0]; };
    auto chosen = [&] { return lists(window)[1]; };
    auto instances = [&] { return lists(window)[2]; };
    for (const char* className : {"Person", "Car", "Manager"}) tick(all(), className, true);
    steps.push_back(choices());
    // Unticking and ticking again must leave exactly one entry for the class. Manager was ticked
    // last, so it returns to the same place at the end of the choice.
    tick(all(), "Manager", false);
    tick(all(), "Manager", true);
    click(window, "-->");
    EXPECT_EQ(texts(chosen()), (QStringList{"Person", "Car", "Manager"}));
    // A class moved by the arrow leaves the left list, so it is never offered on both sides.
    EXPECT_EQ(item(all(), "Person"), nullptr);
    choose(chosen(), "Person");
    // Each row joins the attributes as name=value pairs. Only the first person has an age, so the
    // others end in "age=;", and the employee does not appear among the persons.
    EXPECT_EQ(texts(instances()),
              (QStringList{"name=say \"hi\";age=42;", "name=C:\\dir\\;age=;", "name=two\nlines;age=;"}));
    // Unticking row 1 takes that position out of the choice, so Person(0,1,2) becomes Person(0,2).
    tickRow(instances(), 1, false);
    choose(chosen(), "Car");
    EXPECT_EQ(instances()->count(), 2);
    // With both rows unticked the class itself stays chosen, as "Car()".
    tickRow(instances(), 0, false);
    tickRow(instances(), 1, false);
    // Going to another class and back must rebuild the rows with the ticks made earlier, here on,
    // off, on.
    choose(chosen(), "Person");
    EXPECT_EQ(instances()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(instances()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(instances()->item(2)->checkState(), Qt::Checked);
    steps.push_back(choices());
    // Ticking and unticking everything works on the classes still in the left list. The choice
    // recorded afterwards is the same as before, so the classes already moved over keep their
    // instances.
    checkBox(window, "All/none")->click();
    EXPECT_EQ(item(all(), "Employee")->checkState(), Qt::Checked);
    checkBox(window, "All/none")->click();
    EXPECT_EQ(item(all(), "Employee")->checkState(), Qt::Unchecked);
    steps.push_back(choices());
    choose(chosen(), "Manager");
    // The class returns to the end of the left list and not to its former place. Its instances are
    // cleared from the right list and its entry leaves the choice.
    click(window, "<--");
    EXPECT_EQ(texts(chosen()), (QStringList{"Person", "Car"}));
    EXPECT_EQ(texts(all()).back(), "Manager");
    EXPECT_EQ(instances()->count(), 0);
    steps.push_back(choices());
    // Switched off so that Person does not bring in Employee and Manager, and the file holds just
    // the two chosen classes.
    checkBox(window, "Include subclasses")->click();
    click(window, "OK");
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"Person(0,1,2)Car(0,1)Manager()", "Person(0,2)Car()Manager()",
                                             "Person(0,2)Car()Manager()", "Person(0,2)Car()"}));
  const std::string written = (std::filesystem::current_path() / "ExportResult.txt").string();
  // The two objects are persons 0 and 2, since Car was chosen without instances.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Exported 2 objects to \"" + written + "\"."});
  const std::string file = fileText("ExportResult.txt");
  EXPECT_EQ(file, fileOf("Person(0,2)Car()"));
  // Quotes inside a value are written as they are, without an escape; the value ends at the quote
  // before the semicolon.
  EXPECT_NE(file.find(" setAttr pp_" + std::to_string(persons[0]) + ".name=\"say \"hi\"\";\r\n"), std::string::npos)
      << file;
  // The line feed inside the name is subject to text mode too, so it is written as carriage return
  // and line feed.
  EXPECT_NE(file.find(" setAttr pp_" + std::to_string(persons[2]) + ".name=\"two\r\nlines\";\r\n"), std::string::npos);
  EXPECT_EQ(file.find("pp_" + std::to_string(persons[1])), std::string::npos);
  for (int32_t list : stale) {
    EXPECT_TRUE(partnersOf(list, "item").empty());
    EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
  }
}

// One setting of the dialog's options. True is the state in which a box opens, so only the false
// ones need a click, and selection is the choice, in the notation of choices(), whose file is
// expected.
struct SubclassCase {
  const char* name;
  bool subclasses;
  bool instances;
  bool importFormat;
  const char* selection;
};

class SubclassOptions : public SpecificExport, public testing::WithParamInterface<SubclassCase> {};

TEST_P(SubclassOptions, WidenTheChoiceOfAClass) {
  const SubclassCase c = GetParam();
  // The shared model has no manager, so this one supplies the instance behind "Manager(0)".
  setAttr(createObject("Manager"), "name", "Max \"M\"");
  // The expected text stops before the number, because the cases export different numbers of
  // objects.
  ui().answerMessage(platform::ButtonOk, u"Exported ");
  exportWith([&](QDialog& window) {
    // The class is only ticked and never moved with the arrow, so the tick alone must be enough to
    // choose it.
    dialog::tick(dialog::lists(window)[0], "Person", true);
    if (!c.subclasses) dialog::checkBox(window, "Include subclasses")->click();
    if (!c.instances) dialog::checkBox(window, "With instances")->click();
    if (!c.importFormat) dialog::checkBox(window, "Export in format for importing")->click();
    dialog::click(window, "OK");
  });
  EXPECT_EQ(fileText("ExportResult.txt"), fileOf(c.selection, c.importFormat));
}

// Subclasses are followed through both levels, so Person brings in Employee and, below that,
// Manager. Without instances the subclasses arrive empty, while the ticked class keeps its own:
// "Person(0,1,2)Employee()Manager()".
INSTANTIATE_TEST_SUITE_P(
    , SubclassOptions,
    testing::Values(SubclassCase{"All", true, true, true, "Person(0,1,2)Employee(0)Manager(0)"},
                    SubclassCase{"WithoutInstances", true, false, true, "Person(0,1,2)Employee()Manager()"},
                    SubclassCase{"WithoutSubclasses", false, true, true, "Person(0,1,2)"},
                    SubclassCase{"ForCompiling", true, true, false, "Person(0,1,2)Employee(0)Manager(0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecificExport, NothingChosenWritesTheFrameAndAReopenedDialogStartsAfresh) {
  // Two answers for the two rounds that end with "OK"; the cancelled round in between shows no
  // box.
  for (int i = 0; i < 2; ++i) ui().answerMessage(platform::ButtonOk, u"Exported 0 objects to \"");
  exportWith([](QDialog& window) { dialog::click(window, "OK"); });
  EXPECT_EQ(fileText("ExportResult.txt"), kEmptyFrame);
  exportWith([](QDialog& window) {
    dialog::tick(dialog::lists(window)[0], "Car", true);
    dialog::click(window, "Cancel");
  });
  // The choice lives in ExportItem objects, which outlast the form, so the next opening has
  // something to clear.
  EXPECT_EQ(choices(), "Car(0,1)") << "closing keeps the choice";
  exportWith([&](QDialog& window) {
    EXPECT_EQ(choices(), "") << "opening again clears it";
    dialog::click(window, "OK");
  });
  EXPECT_EQ(fileText("ExportResult.txt"), kEmptyFrame);
  EXPECT_EQ(boxTexts().size(), 2u) << "the class of the choice is made once";
}

}  // namespace
}  // namespace main_export_testing
