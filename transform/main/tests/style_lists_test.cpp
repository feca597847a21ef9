// The styles of the Define Views dialog: stereotype values of the element type chosen in
// "classes", made, renamed and deleted from the buttons beside "styles", with the name checks
// that views have, and the list that each handler redraws.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/views_tool.h"

using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;

namespace {

using Texts = std::vector<std::string>;

struct StyleCase {
  const char* what;
  std::string chosenClass;  // in "classes"; none when empty
  std::string chosenStyle;  // in "styles"; none when empty
  const char* opener;       // the button that opens the name-input form; none when null
  const char* handler;      // the button or OK procedure the user ends with
  std::string typed;        // into the name field
  Texts expectedValues;     // of "class"'s stereotype compartment type
  std::string refreshed;    // the list redrawn; none when empty
  std::string message;      // the box shown; none when empty
};

void PrintTo(const StyleCase& styleCase, std::ostream* out) { *out << styleCase.what; }

class StyleLists : public main_testing::ViewsToolTest, public ::testing::WithParamInterface<StyleCase> {
 protected:
  Texts stereotypeValues() const {
    Texts values;
    for (int32_t item : partnersOf(compartType("Stereotype"), "choiceItem")) values.push_back(attrOf(item, "value"));
    return values;
  }
};

TEST_P(StyleLists, ChangeTheStylesAsTheUserAskedOrSayWhyNot) {
  const StyleCase& c = GetParam();
  if (!c.message.empty()) ui().answerMessage(platform::ButtonOk);
  defineViews();
  select("classes", c.chosenClass);
  run("classesClick");
  select("styles", c.chosenStyle);
  if (c.opener) {
    run(c.opener);
    typeName(c.typed);
  }
  if (*c.handler != '\0') run(c.handler);
  EXPECT_EQ(stereotypeValues(), c.expectedValues);
  EXPECT_EQ(boxTexts(), c.message.empty() ? Texts{} : Texts{c.message});
  const Texts classesRefreshes = dialogCommandsFor("classes");
  const Texts stylesRefreshes = dialogCommandsFor("styles");
  // classesClick redraws "styles" once before the handler runs.
  const size_t ownStyleRefreshes = stylesRefreshes.size() - 1;
  EXPECT_EQ(c.refreshed == "classes" ? classesRefreshes.size() : ownStyleRefreshes + classesRefreshes.size(),
            c.refreshed.empty() ? 0u : 1u);
  if (c.refreshed == "styles" && c.chosenClass == "class") {
    EXPECT_EQ(itemsOf(listBox("styles")), c.expectedValues);
  }
}

const Texts kValues{"Entity", "Control"};

INSTANTIATE_TEST_SUITE_P(
    Cases, StyleLists,
    ::testing::Values(
        StyleCase{"make", "class", "", "makeNewStyle", "NewStyleToCreate", "Boundary", {"Entity", "Control", "Boundary"}, "styles", ""},
        StyleCase{"make without a class", "", "", "makeNewStyle", "", "", kValues, "",
                  "Please select the type you want to create a style for!"},
        StyleCase{"make an empty name", "class", "", "makeNewStyle", "NewStyleToCreate", "", kValues, "styles",
                  "The name of a style cannot be empty."},
        StyleCase{"make a name the type has", "class", "", "makeNewStyle", "NewStyleToCreate", "Control", kValues,
                  "styles", "A style named \"Control\" already exists."},
        StyleCase{"make on a type without stereotype", "box", "", "makeNewStyle", "NewStyleToCreate", "Boundary",
                  kValues, "styles", ""},
        StyleCase{"rename", "class", "Entity", "renameStyle", "ExistingStyleToRename", "Thing", {"Thing", "Control"},
                  "styles", ""},
        StyleCase{"rename to its own name", "class", "Entity", "renameStyle", "ExistingStyleToRename", "Entity",
                  kValues, "styles", ""},
        StyleCase{"rename to another's name", "class", "Entity", "renameStyle", "ExistingStyleToRename", "Control",
                  kValues, "styles", "A style named \"Control\" already exists."},
        StyleCase{"rename with nothing chosen", "class", "", "renameStyle", "ExistingStyleToRename", "Thing", kValues,
                  "styles", ""},
        StyleCase{"rename without a class", "", "", "renameStyle", "ExistingStyleToRename", "Thing", kValues,
                  "classes", ""},
        StyleCase{"delete", "class", "Control", nullptr, "deleteStyle", "", {"Entity"}, "styles", ""},
        StyleCase{"delete with nothing chosen", "class", "", nullptr, "deleteStyle", "", kValues, "styles", ""},
        StyleCase{"delete without a class", "", "", nullptr, "deleteStyle", "", kValues, "classes", ""}));

TEST_F(StyleLists, ARenamedStyleStaysChosenUnderItsNewName) {
  defineViews();
  select("classes", "class");
  run("classesClick");
  select("styles", "Control");
  run("renameStyle");
  typeName("Boundary");
  run("ExistingStyleToRename");
  EXPECT_EQ(itemsOf(listBox("styles")), (Texts{"Entity", "Boundary"}));
  const auto chosen = partnersOf(listBox("styles"), "selected");
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(attrOf(chosen.front(), "value"), "Boundary");
  EXPECT_EQ(attrOf(choiceItem("ActorStereotype", "Entity"), "value"), "Entity") << "another type's value";
}

}  // namespace
