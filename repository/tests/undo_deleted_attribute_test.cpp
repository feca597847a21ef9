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

// What the "Class" dialog does for a new type of an attribute no object holds: the class lets
// the old one go, the old one is deleted, one of the new type is made under the same name and
// attached. One Undo gives the class the old attribute back in its place, one Redo the new one;
// saved and opened again, the project holds what the history reached.
TEST_F(DeletedAttribute, ARetypedAttributeComesBackWithItsOldType) {
  DisableUndo();
  DeleteProperty(b1, kind);
  DeleteProperty(b2, kind);
  RemovePropertyType(circle, kind);
  EnableUndo();
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  const std::string before = Project();
  CreateCheckPoint();
  ASSERT_NE(RemovePropertyType(box, kind), 0);
  ASSERT_EQ(DeletePropertyType(kind), 1);
  const int32_t retyped = CreatePropertyType(u"Kind", u"", 0, 1, u"", u"");
  ASSERT_NE(retyped, 0);
  ASSERT_NE(AddPropertyType(box, retyped), 0);
  DiagramChanged(kRetypingDiagram, 1);
  CreateCheckPoint();

  Items(Undo(0));
  EXPECT_EQ(Project(), before) << "undone";
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Kind"), kind);
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Project(), before) << "undone, saved and opened again";

  CreateCheckPoint();
  ASSERT_NE(RemovePropertyType(box, kind), 0);
  ASSERT_EQ(DeletePropertyType(kind), 1);
  const int32_t again = CreatePropertyType(u"Kind", u"", 0, 1, u"", u"");
  ASSERT_NE(AddPropertyType(box, again), 0);
  DiagramChanged(kRetypingDiagram, 2);
  CreateCheckPoint();
  const std::string retypedAgain = Project();
  Items(Undo(0));
  EXPECT_EQ(Project(), before) << "undone again";
  Items(Redo(0));
  EXPECT_EQ(Project(), retypedAgain) << "redone";
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Kind"), again);
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Project(), retypedAgain) << "redone, saved and opened again";
}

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
