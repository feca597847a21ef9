/*
 * Exercises the name binding and the typed accessors of the property metamodel against an empty
 * project that is connected for each test and disconnected afterwards. The binding tests build a
 * metamodel, complete or lacking one name, and look at the thrown message or the resulting ids.
 * The accessor tests bind a complete metamodel first, since the accessors work through those ids,
 * then create objects with DiagramBuilder and compare what the accessors do with what the
 * repository holds. The reading of texts as booleans is tested without a project.
 */
#include <gtest/gtest.h>

#include "metamodel/accessors.h"
#include "metamodel/metamodel_ids.h"
#include "metamodel/property_error.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/property_project.h"
#include "support/test_project.h"

namespace {

using namespace property;
using namespace property::testing;

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(head::testing::connectEmptyProject()); }
  void TearDown() override { head::testing::disconnectProject(); }
};

// Turns the outcome of a binding into a comparable text: the exception's message, or an empty
// string when no PropertyError was thrown.
std::string bindingMessage() {
  try {
    BindPropertyMetamodelIds();
  } catch (const PropertyError& error) {
    return error.what();
  }
  return {};
}

struct MissingNameCase {
  // A class name alone, or class and member joined by a dot. The metamodel is built without this
  // name.
  const char16_t* renamed;
  const char* message;
};
void PrintTo(const MissingNameCase& c, std::ostream* out) { *out << platform::toUtf8(c.renamed); }

// ProjectTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BindingTest : public ProjectTest, public ::testing::WithParamInterface<MissingNameCase> {};

TEST_P(BindingTest, FirstMissingNameStopsTheBindingWithItsMessage) {
  buildPropertyMetamodel(GetParam().renamed);
  EXPECT_EQ(bindingMessage(), GetParam().message);
}

// The three message forms are covered: object type, property type and link type. Comparing the
// whole text shows that the binding stopped at the intended name and not at another one.
INSTANTIATE_TEST_SUITE_P(
    MissingNames, BindingTest,
    ::testing::Values(
        MissingNameCase{u"CancelPropertyEvent", "Could not get 'CancelPropertyEvent' object type!"},
        MissingNameCase{u"CheckBox.checked", "Could not get CheckBox property type for 'checked'!"},
        MissingNameCase{u"InputField.row", "Could not get link type 'row' from class InputField!"},
        MissingNameCase{u"MenuItem.value", "Could not get MenuItem property type for 'value'!"},
        MissingNameCase{u"PropertyDgrCmd", "Could not get 'PropertyDgrCmd' object type!"},
        MissingNameCase{u"PropertyDiagram.okPropertyEvent",
                        "Could not get link type 'okPropertyEvent' from class PropertyDiagram!"},
        MissingNameCase{u"Row.single", "Could not get Row property type for 'single'!"},
        // A role the dialog never follows is required all the same.
        MissingNameCase{u"Row.propertyDiagram", "Could not get link type 'propertyDiagram' from class Row!"}));

TEST_F(ProjectTest, CompleteMetamodelBindsEveryName) {
  buildPropertyMetamodel();
  EXPECT_EQ(bindingMessage(), "");
  EXPECT_EQ(propertyIds().cancelPropertyEvent, GetObjectTypeIdByName(u"CancelPropertyEvent"));
  EXPECT_EQ(propertyIds().rowPropertyDiagram, GetLinkTypeIdByName(GetObjectTypeIdByName(u"Row"), u"propertyDiagram"));
}

TEST_F(ProjectTest, BindingStopsAtTheMissingNameAndLeavesTheLaterEntries) {
  buildPropertyMetamodel();
  BindPropertyMetamodelIds();
  // A copy, because the second binding below writes to the ids again.
  const PropertyMetamodelIds before = propertyIds();
  RenameType(before.menuItem, u"Choice");
  EXPECT_EQ(bindingMessage(), "Could not get 'MenuItem' object type!");
  EXPECT_EQ(propertyIds().menuRow, before.menuRow);
  // The failed lookup has stored 0 in its own entry before the exception, while the entry after it
  // keeps the id from the first binding.
  EXPECT_EQ(propertyIds().menuItem, 0);
  EXPECT_EQ(propertyIds().menuItemValue, before.menuItemValue);
}

struct BooleanCase {
  std::u16string text;
  bool value;
};
void PrintTo(const BooleanCase& c, std::ostream* out) { *out << "'" << platform::toUtf8(c.text) << "'"; }

class BooleanReadingTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(BooleanReadingTest, FalseOnlyForEmptyZeroOrFalse) { EXPECT_EQ(readsAsTrue(GetParam().text), GetParam().value); }

// Case is ignored, but the text is neither trimmed nor read as a number: " false" and "00" are
// both true, and so is "no".
INSTANTIATE_TEST_SUITE_P(Texts, BooleanReadingTest,
                         ::testing::Values(BooleanCase{u"", false}, BooleanCase{u"0", false},
                                           BooleanCase{u"false", false}, BooleanCase{u"FaLsE", false},
                                           BooleanCase{u"FALSE", false}, BooleanCase{u"true", true},
                                           BooleanCase{u"1", true}, BooleanCase{u"yes", true},
                                           BooleanCase{u"no", true}, BooleanCase{u" false", true},
                                           BooleanCase{u"00", true}));

class AccessorTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    buildPropertyMetamodel();
    BindPropertyMetamodelIds();
  }
};

TEST_F(AccessorTest, MissingSingleReadsFalse) {
  DiagramBuilder diagram;
  EXPECT_FALSE(Row{diagram.row().row}.single());
}

TEST_F(AccessorTest, CheckedIsWrittenAsTrueOrFalse) {
  DiagramBuilder diagram;
  const CheckBox box{diagram.checkBoxRow(u"Visible", false).checkBox};
  box.setChecked(true);
  // Reads the stored text directly, so the test fixes the spelling in the repository and not just
  // a matching pair of setter and getter.
  EXPECT_EQ(textOf(box.id, u"CheckBox", u"checked"), u"true");
  EXPECT_TRUE(box.checked());
  box.setChecked(false);
  EXPECT_EQ(textOf(box.id, u"CheckBox", u"checked"), u"false");
}

TEST_F(AccessorTest, EmptyValueLeavesNoValue) {
  DiagramBuilder diagram;
  const InputField field{diagram.editRow(u"Name", u"old").inputField};
  // Writing an empty text removes the old value; it does not store an empty one.
  field.setValue(u"");
  EXPECT_FALSE(hasValue(field.id, u"InputField", u"value"));
}

TEST_F(AccessorTest, TextsKeepEveryCharacter) {
  DiagramBuilder diagram;
  const InputField field{diagram.editRow(u"Name", u"").inputField};
  // The last character lies outside the basic plane and takes two char16_t units, so a conversion
  // that handles single units would damage it.
  field.setValue(u"Ūdens ∑ 水 😀");
  EXPECT_EQ(field.value(), u"Ūdens ∑ 水 😀");
}

TEST_F(AccessorTest, RoleWithoutPartnerCountsZeroAndReadsEmpty) {
  DiagramBuilder diagram;
  const Row row{diagram.row().row};
  EXPECT_EQ(row.nameField().count(), 0);
  // With no partner, at(0) yields an accessor with id 0. Reading through it gives an empty text or
  // false, so callers may skip the count check.
  EXPECT_EQ(row.nameField().at(0).id, 0);
  EXPECT_EQ(row.nameField().at(0).name(), u"");
  EXPECT_FALSE(row.checkBox().at(0).checked());
}

TEST_F(AccessorTest, RefusedLinkNamesTheRoleAndBothClasses) {
  DiagramBuilder diagram;
  const OkPropertyEvent event = OkPropertyEvent::create();
  const int32_t gone = diagram.diagram();
  // The id stays in the variable after the object is deleted, which makes the link below fail.
  DeleteObjectHard(gone);
  // The answer is queued before the call because the refused link raises a message box of its own
  // ahead of the exception.
  platform::testing::testUi().answerMessage(platform::ButtonOk, u"CreateLinkQ");
  try {
    event.propertyDiagram().link(gone);
    ADD_FAILURE() << "no error";
  } catch (const PropertyError& error) {
    // The two spaces before the last word surround the class name of the deleted object, which
    // comes out empty.
    EXPECT_STREQ(error.what(), "Couldn't create link propertyDiagram from OkPropertyEvent instance to  instance.");
  }
}

}  // namespace
