// Getters of a class with descendants, on a hand-made metamodel in which D#Button has its own
// property type "bottomMargin" beside the one of D#Component.

#include "metamodel/accessors.h"

#include <gtest/gtest.h>

#include "metamodel/ids.h"
#include "metamodel/registry.h"
#include "repository/oxu_rep.h"
#include "support/tool_project.h"

namespace metamodel {
namespace {

// The margins are declared with this value type although their getters return integers: the
// repository holds texts such as "7", and the getter converts them.
constexpr uint8_t kString = 0;
constexpr uint8_t kZeroOrOne = 1;

// Each test gets a new fixture object and so a newly built metamodel, which keeps values added in
// one test out of the next.
class DelegationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper would only leave the helper. The wrapper makes SetUp stop
    // as well, so that no types are created without a connected project.
    ASSERT_NO_FATAL_FAILURE(testing::connectEmptyProject("Project"));
    // The base type comes first because its id is the parent argument of the two types below; 0
    // stands for no parent.
    const int32_t component = CreateObjectType(0, u"D#Component", u"");
    const int32_t button = CreateObjectType(component, u"D#Button", u"");
    // D#CheckBox gets no margin of its own, which makes it the counterpart of D#Button: its id for
    // bottomMargin has to come from D#Component.
    ASSERT_NE(CreateObjectType(component, u"D#CheckBox", u""), 0);
    componentMargin = CreatePropertyType1(u"bottomMargin", u"", kString, kZeroOrOne, u"");
    // The same name is used on purpose. The call has to return a second property type and not the
    // existing one, or the tests could not tell whose value was read; the next assertion makes
    // sure of that.
    buttonMargin = CreatePropertyType1(u"bottomMargin", u"", kString, kZeroOrOne, u"");
    ASSERT_NE(buttonMargin, componentMargin);
    ASSERT_EQ(AddPropertyType(component, componentMargin), 1);
    ASSERT_EQ(AddPropertyType(button, buttonMargin), 1);
    // This has to follow the creation and linking of the types, because it fills the id tables
    // that the getters use. The two assertions after it check the lookup: a class's own property
    // type wins over the inherited one of the same name, and a class without its own gets the
    // inherited one.
    initialize(false);
    ASSERT_EQ(ButtonIds.bottomMargin, buttonMargin);
    ASSERT_EQ(CheckBoxIds.bottomMargin, componentMargin);
  }
  // GoogleTest calls this also after SetUp has stopped at a failed assertion, so it can run with
  // the metamodel only partly built.
  void TearDown() override { testing::disconnectProject(); }

  // Both ids are assigned in SetUp and differ from each other once it has succeeded, so a test can
  // choose which of the two values it writes.
  int32_t componentMargin = 0;
  int32_t buttonMargin = 0;
};

// The Component view and the Button share one object id but read different property types. With
// only the button's value 7 stored, the Component getter finds nothing under its own type and goes
// on to the getter of the object's real class.
TEST_F(DelegationTest, AnEmptyValueIsReadThroughTheObjectsClass) {
  const Button button = Button::create();
  AddProperty(button.id(), buttonMargin, u"7");
  EXPECT_EQ(button.asComponent().getBottomMargin(), 7);
  // Only the getter delegates. The has-member looks at the Component property type alone, so it
  // answers false although the getter just returned 7.
  EXPECT_FALSE(button.asComponent().hasBottomMargin());
  // Once the Component's own type has a value, that value is used and delegation stops: the view
  // gives 3, while the Button getter still reads its own 7.
  AddProperty(button.id(), componentMargin, u"3");
  EXPECT_EQ(button.asComponent().getBottomMargin(), 3);
  EXPECT_EQ(button.getBottomMargin(), 7);
}

// A stored text can begin with the mark U+0001, which is not part of the value. It has to be
// removed on the delegated path too, because toInt would read the marked text as 0 and not as 5.
TEST_F(DelegationTest, TheDescendantsValueDropsItsMarkToo) {
  const Button button = Button::create();
  AddProperty(button.id(), buttonMargin, u"\u0001" u"5");
  EXPECT_EQ(button.asComponent().getBottomMargin(), 5);
  // A text that holds nothing but the mark counts as empty, so the Component getter still
  // delegates and returns the button's 5 and not 0.
  AddProperty(button.id(), componentMargin, u"\u0001");
  EXPECT_EQ(button.asComponent().getBottomMargin(), 5);
}

// Three ways to end without a value: a descendant that shares the Component property type, an
// object of the base class itself, and a reference without an object.
TEST_F(DelegationTest, OtherClassesAnswerTheDefault) {
  const CheckBox check = CheckBox::create();
  EXPECT_EQ(check.asComponent().getBottomMargin(), 0);
  EXPECT_EQ(Component::create().getBottomMargin(), 0);
  // A default-constructed reference can be asked as well; the getter answers 0 and does not need a
  // preceding check by the caller.
  EXPECT_EQ(Component().getBottomMargin(), 0);
}

}  // namespace
}  // namespace metamodel
