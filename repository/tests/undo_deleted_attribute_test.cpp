// An attribute deleted through the interface (as a tool's class retypes an attribute: the old one
// let go and deleted, a new one made and attached) is a change of the history: Undo brings it
// back under its identifier with everything it had (description, type, default, package,
// enumeration items, its place among the metamodel's attributes and among each class's, the
// objects' values of it), Redo deletes it again, and a save after either writes the metamodel
// the history reached.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "repository/my_obj_type.h"
#include "undo_fixture.h"

namespace {

using interface_test::Items;
using interface_test::Text;
using undo_test::UndoFixture;

constexpr int32_t kRetypingDiagram = 7401;

class DeletedAttribute : public UndoFixture {
 protected:
  void SetUp() override {
    UndoFixture::SetUp();
    // Kind in a package, on Circle too, and held by b1 and b2: made outside the steps.
    const int32_t package = CreatePackage(u"Shapes", u"", 0);
    ASSERT_NE(package, 0);
    ASSERT_NE(SetPackage(kind, package), 0);
    ASSERT_NE(UpdatePropertyType1(kind, u"Kind", u"the shape's kind", 7, 1, u"square"), 0);
    ASSERT_NE(AddPropertyType(circle, size), 0);
    ASSERT_NE(AddPropertyType(circle, kind), 0);
    ASSERT_EQ(AddProperty(b1, kind, u"round"), 1);
    ASSERT_EQ(AddProperty(b2, kind, u"square"), 1);
    ASSERT_EQ(SaveRequest(11), 1);
    ASSERT_EQ(Reconnect(), 1);
  }

  // The data and the metamodel together.
  static std::string Project() { return Metamodel() + Dump(); }
};

// Attributes deleted in one step, and nothing else.
struct AttributeDeletion {
  const char* name;
  std::function<std::vector<int32_t>(const UndoFixture&)> attributes;
};

void PrintTo(const AttributeDeletion& deletion, std::ostream* out) { *out << deletion.name; }

class DeletedInItsPlace : public DeletedAttribute, public ::testing::WithParamInterface<AttributeDeletion> {};

// The deletion alone, a step of its own. Undo gives back the metamodel as it was written, each
// attribute in its place among the metamodel's attributes too.
TEST_P(DeletedInItsPlace, UndoBringsItBackWholeAndRedoDeletesItAgain) {
  const std::vector<int32_t> attributes = GetParam().attributes(*this);
  const std::string before = Project();
  CreateCheckPoint();
  for (const int32_t attribute : attributes) ASSERT_EQ(DeletePropertyType(attribute), 1);
  DiagramChanged(kRetypingDiagram, 1);
  CreateCheckPoint();
  for (const int32_t attribute : attributes) ASSERT_EQ(GetModel()->GetTypeById(myCat_PropType, attribute), nullptr);
  const std::string after = Project();
  ASSERT_NE(after, before);
  EXPECT_EQ(CanUndo(0), 1) << "the deletion kept the history";

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Items(Undo(0));
    EXPECT_EQ(Project(), before) << "undone";
    EXPECT_EQ(GetPropertyTypeIdByName(box, u"Kind"), kind);
    Items(Redo(0));
    EXPECT_EQ(Project(), after) << "redone";
  }
  Items(Undo(0));
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Project(), before) << "saved after the Undo and opened again";
}

// The metamodel lists Name (of the abstract Node, whose Boxes b1 and b2 hold values of it),
// Size and Kind, in that order.
const AttributeDeletion kAttributeDeletions[] = {
    {"TheFirstOfThree", [](const auto& t) { return std::vector<int32_t>{t.name}; }},
    {"TheMiddleOne", [](const auto& t) { return std::vector<int32_t>{t.size}; }},
    {"TheLastOne", [](const auto& t) { return std::vector<int32_t>{t.kind}; }},
    {"TheFirstAndTheLast", [](const auto& t) { return std::vector<int32_t>{t.name, t.kind}; }},
    {"TheMiddleThenTheFirst", [](const auto& t) { return std::vector<int32_t>{t.size, t.name}; }},
};

INSTANTIATE_TEST_SUITE_P(Attributes, DeletedInItsPlace, ::testing::ValuesIn(kAttributeDeletions),
                         [](const auto& info) { return std::string(info.param.name); });

// An attribute of Box that no object holds, given another type.
struct Retyping {
  const char* name;
  const char16_t* attributeName;
  int32_t UndoFixture::*attribute;
};

void PrintTo(const Retyping& retyping, std::ostream* out) { *out << retyping.name; }

class RetypedAttribute : public DeletedAttribute, public ::testing::WithParamInterface<Retyping> {
 protected:
  // What the "Class" dialog does for a new type of the attribute: the class lets the old one
  // go, the old one is deleted, one of the new type is made under the same name and attached.
  int32_t Retype(int32_t diagramStep) {
    const int32_t old = this->*GetParam().attribute;
    CreateCheckPoint();
    EXPECT_NE(RemovePropertyType(box, old), 0);
    EXPECT_EQ(DeletePropertyType(old), 1);
    const int32_t retyped = CreatePropertyType(GetParam().attributeName, u"", 0, 1, u"", u"");
    EXPECT_NE(retyped, 0);
    EXPECT_NE(AddPropertyType(box, retyped), 0);
    DiagramChanged(kRetypingDiagram, diagramStep);
    CreateCheckPoint();
    return retyped;
  }
};

// One Undo gives the class the old attribute back in its place, and the metamodel too, one Redo
// the new one; saved and opened again, the project holds what the history reached.
TEST_P(RetypedAttribute, ComesBackWithItsOldType) {
  const int32_t attribute = this->*GetParam().attribute;
  const char16_t* attributeName = GetParam().attributeName;
  DisableUndo();
  DeleteProperty(b1, attribute);
  DeleteProperty(b2, attribute);
  RemovePropertyType(circle, attribute);
  EnableUndo();
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  const std::string before = Project();
  Retype(1);

  Items(Undo(0));
  EXPECT_EQ(Project(), before) << "undone";
  EXPECT_EQ(GetPropertyTypeIdByName(box, attributeName), attribute);
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Project(), before) << "undone, saved and opened again";

  const int32_t again = Retype(2);
  const std::string retypedAgain = Project();
  Items(Undo(0));
  EXPECT_EQ(Project(), before) << "undone again";
  Items(Redo(0));
  EXPECT_EQ(Project(), retypedAgain) << "redone";
  EXPECT_EQ(GetPropertyTypeIdByName(box, attributeName), again);
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Project(), retypedAgain) << "redone, saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(Attributes, RetypedAttribute,
                         ::testing::Values(Retyping{"TheLastOne", u"Kind", &UndoFixture::kind},
                                           Retyping{"TheMiddleOne", u"Size", &UndoFixture::size}),
                         [](const auto& info) { return std::string(info.param.name); });

// Data made outside the history hold the attribute that Redo would delete again: the Redo
// changes nothing and ends the history.
TEST_F(DeletedAttribute, ARedoThatWouldDeleteAnAttributeDataHoldEndsTheHistory) {
  CreateCheckPoint();
  ASSERT_EQ(DeletePropertyType(kind), 1);
  CreateCheckPoint();
  Items(Undo(0));
  DisableUndo();
  const int32_t made = CreateObject(circle);
  ASSERT_EQ(AddProperty(made, kind, u"round"), 1);
  EnableUndo();
  const std::string held = Project();
  EXPECT_EQ(Items(Redo(0)), std::vector<int32_t>{});
  EXPECT_EQ(Project(), held);
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(CanRedo(0), 0);
}

// Deleted while the history records nothing, the attribute could not come back for the steps
// that hold its values: the history ends.
TEST_F(DeletedAttribute, DeletedWhileNothingIsRecordedItEndsTheHistory) {
  CreateCheckPoint();
  ASSERT_EQ(AddProperty(b1, kind, u"square"), 1);
  CreateCheckPoint();
  ASSERT_EQ(CanUndo(0), 1);
  DisableUndo();
  ASSERT_EQ(DeletePropertyType(kind), 1);
  EnableUndo();
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(Items(Undo(0)), std::vector<int32_t>{});
  EXPECT_EQ(GetPropertyTypeIdByName(0, u"Kind"), 0);
}

}  // namespace
