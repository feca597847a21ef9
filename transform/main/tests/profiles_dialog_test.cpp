// The "Profiles" dialog: the objects it is built of, the base types it lists, the split of a
// base type's line, and its handlers as the user's choices run them.
#include "main_test_kit/chain_inspector.h"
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
using namespace main_testing::dialog_lists;

namespace {

using Texts = std::vector<std::string>;

// Checks the dialog by what its procedures leave in the repository: the component tree, the items
// and selected links of the two list boxes, the queued commands and the message boxes shown. A
// test first prepares the types, then runs "profiles" to build the dialog, and only then selects
// lines and runs handlers by name. Selecting a line and running its handler are separate calls
// here, so a test can change a choice without the lists following it. The duplicate check and the
// split of a line are called directly, with no dialog open.
class ProfilesDialog : public main_testing::ProfileToolTest {
 protected:
  // To be called before "profiles" runs, since the list of base types is filled then. The name may
  // be empty or shared with another type, which the tests of the list rely on.
  void markStereotypable(int32_t type, const std::string& baseName) {
    setAttr(type, "isStereotypable", "true");
    setAttr(type, "nameForStereotypeBase", baseName);
  }
  // The component's class, id or caption, and its components below it, one line each.
  static void describe(int32_t component, const std::string& indent, Texts& lines) {
    std::string line = indent + classNameOf(component);
    // The order of the names here is the order in which the attributes stand in the expected
    // lines.
    for (const char* name : {"id", "caption", "horizontalAlignment", "multiSelect", "preferredRelativeWidth",
                             "preferredRelativeHeight", "preferredHeight", "maximumWidth", "visible", "closeOnClick",
                             "deleteOnClick"}) {
      const std::string value = attrOf(component, name);
      // An empty attribute is left out, so the third label of the dialog, which has no caption,
      // comes out as a bare "D#Label".
      if (!value.empty()) line += " " + std::string(name) + "=" + value;
    }
    for (int32_t handler : partnersOf(component, "eventHandler"))
      line += " on " + attrOf(handler, "eventName") + ":" + attrOf(handler, "procedureName");
    // Added before the components below are visited, so a parent stands above its children, each
    // level two spaces further in.
    lines.push_back(line);
    for (int32_t child : partnersOf(component, "component")) describe(child, indent + "  ", lines);
  }
};

TEST_F(ProfilesDialog, IsBuiltAsTheUserSeesItAndShownModally) {
  // Counted before the dialog is built, so that objects already in the repository don't enter the
  // difference taken below.
  const size_t before = objectsOf("D#Component").size() + objectsOf("D#EventHandler").size();
  run("profiles");
  ASSERT_EQ(objectsOf("D#Form").size(), 1u);
  const int32_t form = objectsOf("D#Form").front();
  Texts lines;
  describe(form, "", lines);
  EXPECT_EQ(lines, (Texts{
                       "D#Form id=profiles caption=Profiles",
                       "  D#Row id=hb1 horizontalAlignment=0",
                       "    D#HorizontalBox",
                       "      D#Label caption=Base types:",
                       "    D#HorizontalBox",
                       "      D#Label caption=Stereotypes:",
                       "    D#HorizontalBox",
                       "      D#Label",
                       "  D#Row id=hb2",
                       "    D#ListBox id=baseTypes multiSelect=false preferredRelativeWidth=1 "
                       "preferredRelativeHeight=1 preferredHeight=200 on Change:baseTypesClick",
                       "    D#ListBox id=stereotypes multiSelect=false preferredRelativeWidth=1 "
                       "preferredRelativeHeight=1",
                       "    D#VerticalBox id=vb1 maximumWidth=0",
                       "      D#Button caption=View Style visible=false on Click:viewStyle",
                       "      D#Button caption=Delete Stereotype on Click:deleteStereotype",
                       "      D#Button caption=Import From File on Click:importProfileAndRefresh",
                       "  D#HorizontalBox id=hb4 horizontalAlignment=1",
                       "    D#Button id=Close caption=Close closeOnClick=true deleteOnClick=true",
                   }));
  // The tree above has 17 components and 4 handlers, one Change and three Click, which makes 21. A
  // component or handler made but left unattached to the form would not show in the described
  // lines, but would raise this number.
  EXPECT_EQ(objectsOf("D#Component").size() + objectsOf("D#EventHandler").size() - before, 21u);
  // The form's last component is the row "hb4", and its first component is the Close button, which
  // must be the form's default button.
  const int32_t close = partnersOf(partnersOf(form, "component").back(), "component").front();
  EXPECT_EQ(partnersOf(close, "defaultButtonForm"), std::vector<int32_t>{form});
  EXPECT_TRUE(itemsOf(listBox("stereotypes")).empty());
  EXPECT_TRUE(partnersOf(listBox("baseTypes"), "selected").empty());
  const auto commands = main_test_kit::queuedCommands();
  // Stops the test here when nothing was queued, as back() on an empty list is undefined.
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().info, "ShowModal");
  EXPECT_EQ(partnersOf(commands.back().id, "receiver"), std::vector<int32_t>{form});
}

// The lines for element types are compared with case, so "class" and "Class" both stay, while the
// "Class" of "actor" is dropped as a repeat of that of "class". Two element types with an empty
// name still leave a single empty line. Compartment types are not checked for repeats: "Name" of
// "class" and "Title" of "actor" both give "Class:ClassName", and it stands twice.
TEST_F(ProfilesDialog, ListsElementTypesOncePerNameThenEveryCompartmentType) {
  markStereotypable(type("CompartmentStereotype"), "class");
  markStereotypable(type("class"), "Class");
  markStereotypable(type("actor"), "Class");
  markStereotypable(type("note"), "");
  markStereotypable(type("NodeStereotype"), "");
  markStereotypable(fieldType("class", "Name"), "ClassName");
  markStereotypable(fieldType("actor", "Title"), "ClassName");
  // Without an element type a compartment type is no base.
  markStereotypable(nameStereotypes, "Orphan");
  run("profiles");
  EXPECT_EQ(itemsOf(listBox("baseTypes")), (Texts{"", "class", "Class", "Class:ClassName", "Class:ClassName"}));
}

TEST_F(ProfilesDialog, NotYetAddedComparesWholeTextsWithCase) {
  const int32_t list = createObject("D#ListBox");
  // Looks the procedure up by name and calls it with a cursor placed on the list box, which is how
  // it receives the list.
  const auto notYetAdded = [this](int32_t list, const std::string& text) {
    return procedure<bool (*)(t7::T7_Var_2, std::string)>("notYetAdded")(cursorOn("D#ListBox", list), text);
  };
  // A list without items holds no text, not even the empty one.
  EXPECT_TRUE(notYetAdded(list, ""));
  EXPECT_TRUE(notYetAdded(list, "Class"));
  const int32_t line = createObject("D#Item");
  setAttr(line, "value", "Class");
  link("D#ListBox", "item", list, line);
  EXPECT_FALSE(notYetAdded(list, "Class"));
  EXPECT_TRUE(notYetAdded(list, "class"));
  // A mere beginning of a line already there counts as a new text.
  EXPECT_TRUE(notYetAdded(list, "Clas"));
}

// What follows the first colon is kept whole, so "E:C:D" gives "E" and "C:D". A missing colon and
// a colon at the end give the same split, an empty compartment type, and a leading colon gives an
// empty element type.
TEST_F(ProfilesDialog, SplitsABaseTypeLineAtItsFirstColon) {
  struct Split {
    std::string text, elemType, compartType;
  };
  const auto elemTypeName = procedure<std::string (*)(std::string)>("extractElemTypeName");
  const auto compartTypeName = procedure<std::string (*)(std::string)>("extractCompartTypeName");
  for (const Split& split : std::vector<Split>{{"E:C", "E", "C"},
                                               {"E", "E", ""},
                                               {"E:", "E", ""},
                                               {":C", "", "C"},
                                               {"E:C:D", "E", "C:D"},
                                               {"", "", ""}}) {
    EXPECT_EQ(elemTypeName(split.text), split.elemType) << split.text;
    EXPECT_EQ(compartTypeName(split.text), split.compartType) << split.text;
  }
}

// One step of the user in the dialog over "Class" (stereotypes "Entity" and "Model") and
// "Class:ClassName", and the lists and messages after it.
struct HandlerStep {
  // Names the step in the test output, through PrintTo.
  const char* what;
  std::string baseType;     // selected in "baseTypes" before the step; none when empty
  std::string stereotype;   // selected in "stereotypes" before the step; none when empty
  const char* handler;
  Texts stereotypeLines;    // afterwards
  Texts stereotypeValues;   // of "class"'s stereotype compartment type, afterwards
  std::string message;      // shown; none when empty
  bool refreshed;           // "stereotypes" redrawn
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandlerStep; without it a failing step would be printed as raw bytes.
void PrintTo(const HandlerStep& step, std::ostream* out) { *out << step.what; }

class ProfilesDialogHandlers : public main_testing::ProfileToolTest,
                               public ::testing::WithParamInterface<HandlerStep> {};

TEST_P(ProfilesDialogHandlers, ChangeListsAndModelAsTheUserAsked) {
  const HandlerStep& step = GetParam();
  newChoiceItem(classStereotypes, "Model");
  setAttr(type("class"), "isStereotypable", "true");
  setAttr(fieldType("class", "Name"), "isStereotypable", "true");
  run("profiles");
  // Fills "stereotypes" with "Entity" and "Model" before every step. The step without a base type
  // can then still select the line "Model", and a step that should empty the list has something to
  // empty.
  select("baseTypes", "Class");
  run("baseTypesClick");
  // Replaces the choice made for the filling; an empty text leaves no line selected.
  select("baseTypes", step.baseType);
  select("stereotypes", step.stereotype);
  // Taken after the filling, whose own redraw must not be counted for the step.
  const size_t refreshes = dialogCommandsFor("stereotypes").size();
  // The answer has to be waiting before the handler runs, because the box is shown during the run.
  if (!step.message.empty()) ui().answerMessage(platform::ButtonOk);
  run(step.handler);
  EXPECT_EQ(itemsOf(listBox("stereotypes")), step.stereotypeLines);
  EXPECT_EQ(valuesOf(stereotypesOf(classStereotypes), "value"), step.stereotypeValues);
  EXPECT_EQ(boxTexts(), step.message.empty() ? Texts{} : Texts{step.message});
  EXPECT_EQ(dialogCommandsFor("stereotypes").size() - refreshes, step.refreshed ? 1u : 0u);
  // A redrawn list has lost its choice, also when the chosen line was the one just deleted.
  if (step.refreshed) {
    EXPECT_TRUE(partnersOf(listBox("stereotypes"), "selected").empty());
  }
}

// The lines shown and the values in the model are given apart because they may differ: choosing
// "Class:ClassName" or no base type empties the list, yet both stereotypes of "class" stay in the
// model. Only the deletion with both lines chosen changes the model, and the two refused deletions
// leave the list as it was, without a redraw.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProfilesDialogHandlers,
    ::testing::Values(
        HandlerStep{"a base type chosen", "Class", "", "baseTypesClick", {"Entity", "Model"}, {"Entity", "Model"}, "",
                    true},
        HandlerStep{"a base type without stereotypes", "Class:ClassName", "", "baseTypesClick", {}, {"Entity", "Model"},
                    "", true},
        HandlerStep{"no base type", "", "", "baseTypesClick", {}, {"Entity", "Model"}, "", true},
        HandlerStep{"a stereotype deleted", "Class", "Entity", "deleteStereotype", {"Model"}, {"Model"}, "", true},
        HandlerStep{"no stereotype chosen", "Class", "", "deleteStereotype", {"Entity", "Model"}, {"Entity", "Model"},
                    "Please select the stereotype you want to delete!", false},
        HandlerStep{"a stereotype line without a base type", "", "Model", "deleteStereotype", {"Entity", "Model"},
                    {"Entity", "Model"}, "Please select the base type of the stereotype you want to delete!", false},
        HandlerStep{"view style", "Class", "Entity", "viewStyle", {"Entity", "Model"}, {"Entity", "Model"}, "",
                    false}));

TEST_F(ProfilesDialog, ImportClearsTheBaseTypeChoiceAndKeepsTheStereotypeLines) {
  setAttr(type("class"), "isStereotypable", "true");
  setAttr(type("class"), "nameForStereotypeBase", "Class");
  // Exported while "Entity" still exists, so the profile can bring it back after the deletion
  // below.
  run("exportProfile");
  procedure<void (*)(t7::T7_Var_2)>("deleteStereotypeStuff")(cursorOn("ChoiceItem", entity));
  run("profiles");
  select("baseTypes", "Class");
  run("baseTypesClick");
  EXPECT_TRUE(itemsOf(listBox("stereotypes")).empty());
  // "Uses" is there still: the profile's is refused.
  ui().answerMessage(platform::ButtonOk);
  run("importProfileAndRefresh");
  EXPECT_TRUE(partnersOf(listBox("baseTypes"), "selected").empty());
  EXPECT_EQ(dialogCommandsFor("baseTypes"), Texts{"D#Command Refresh"});
  // The import has brought "Entity" back into the model, but the list shows it only once the base
  // type is chosen again and its handler runs.
  EXPECT_TRUE(itemsOf(listBox("stereotypes")).empty());
  select("baseTypes", "Class");
  run("baseTypesClick");
  EXPECT_EQ(itemsOf(listBox("stereotypes")), Texts{"Entity"});
  // Without a chosen base type the import changes neither list.
  select("baseTypes", "");
  ui().answerMessage(platform::ButtonOk);
  run("importProfileAndRefresh");
  EXPECT_EQ(itemsOf(listBox("stereotypes")), Texts{"Entity"});
  // The commands add up over the test, so the one Refresh is still that of the first import.
  EXPECT_EQ(dialogCommandsFor("baseTypes"), Texts{"D#Command Refresh"});
}

}  // namespace
