// A check point whose only changes are of the metamodel (a tool's definition changed through the
// interface with no data and no editor step) is a step of its own: the Undo after it takes back
// only those changes, and the step before keeps what it did until the next Undo.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "repository/my_obj_type.h"
#include "undo_fixture.h"

namespace {

using undo_test::UndoFixture;

// The one diagram that reports an editor step in this test. It does so in the renaming step, never
// in the step of the metamodel change.
constexpr int32_t kEarlierStepsDiagram = 7101;

struct MetamodelChange {
  const char* name;
  // Answers nonzero on success, which the test asserts before it looks at the metamodel.
  std::function<int32_t(UndoFixture&)> make;
  // Whether the metamodel holds what the change made of it.
  std::function<bool(UndoFixture&)> held;
};

void PrintTo(const MetamodelChange& change, std::ostream* out) { *out << change.name; }

// Indexes count from 0, so an attribute at index 0 is attached. A class that is gone also answers
// false, so the negated check in the detaching case relies on the class still being there.
bool Attached(int32_t objectType, int32_t propertyType) {
  const auto* type = static_cast<const MyObjType*>(GetModel()->GetTypeById(myCat_ObjType, objectType));
  return type != nullptr && type->PropTypeIndexOf(propertyType) >= 0;
}

// The entries take the fixture as an argument because its identifiers exist only once SetUp has
// run, after this table is built. Each entry runs on a fixture of its own, so a class or attribute
// deleted by one is there again for the next.
const MetamodelChange kChanges[] = {
    {"AClassMade", [](UndoFixture& t) { return CreateObjectType(t.box, u"Pad", u""); },
     [](UndoFixture&) { return GetObjectTypeIdByName(u"Pad") != 0; }},
    {"AClassNothingUsesDeleted", [](UndoFixture& t) { return DeleteObjectType(t.bigBox); },
     [](UndoFixture&) { return GetObjectTypeIdByName(u"BigBox") == 0; }},
    {"ASuperTypeSet", [](UndoFixture& t) { return UpdateObjectType1(t.box, t.circle, u"Circle", u""); },
     [](UndoFixture& t) { return GetExtendsId(t.circle) == t.box; }},
    {"APairOfRolesMade",
     [](UndoFixture& t) { return CreateLinkType(u"owner", u"", u"owned", t.box, 2, 0, 1, t.circle, 1, 0, 0); },
     [](UndoFixture& t) { return GetLinkTypeIdByName(t.box, u"owner") != 0; }},
    {"APairOfRolesNoLinkUsesDeleted", [](UndoFixture& t) { return DeleteLinkType(t.target); },
     [](UndoFixture& t) { return GetLinkTypeIdByName(t.event, u"target") == 0; }},
    {"AnAttributeMade", [](UndoFixture&) { return CreatePropertyType(u"weight", u"", 1, 1, u"", u""); },
     [](UndoFixture&) { return GetPropertyTypeIdByName(0, u"weight") != 0; }},
    {"AnAttributeAttached", [](UndoFixture& t) { return AddPropertyType(t.circle, t.kind); },
     [](UndoFixture& t) { return Attached(t.circle, t.kind); }},
    {"AnAttributeNoObjectHoldsAValueOfDetached", [](UndoFixture& t) { return RemovePropertyType(t.box, t.kind); },
     [](UndoFixture& t) { return !Attached(t.box, t.kind); }},
    {"AnAttributeDeleted", [](UndoFixture& t) { return DeletePropertyType(t.kind); },
     [](UndoFixture&) { return GetPropertyTypeIdByName(0, u"Kind") == 0; }},
    {"AClassPlacedInANewPackage",
     [](UndoFixture& t) { return SetPackage(t.bigBox, CreatePackage(u"Shapes", u"", 0)); },
     [](UndoFixture&) { return GetPackageIdByName(u"Shapes") != 0 && GetObjectTypeIdByName(u"Shapes::BigBox") != 0; }},
};

class MetamodelOnlySteps : public UndoFixture, public testing::WithParamInterface<MetamodelChange> {
 protected:
  std::u16string NameOfB1() const {
    return interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b1, name); });
  }
};

// Two steps are recorded, first the renaming of b1 from "one" to "renamed", then the metamodel
// change. Two Undos and two Redos walk over them, and after each move b1's name or the change's
// held check shows which step moved.
TEST_P(MetamodelOnlySteps, AreStepsOfTheirOwnThatTheStepBeforeKeepsOutOf) {
  const MetamodelChange& change = GetParam();
  CreateCheckPoint();
  AddProperty(b1, name, u"renamed");
  DiagramChanged(kEarlierStepsDiagram, 1);
  // Separates the two steps: without this check point the change would belong to the renaming, and
  // a single Undo would take back both.
  CreateCheckPoint();
  // The change must not hold yet, or the checks after Undo and Redo would prove nothing.
  ASSERT_FALSE(change.held(*this));
  ASSERT_NE(change.make(*this), 0);
  ASSERT_TRUE(change.held(*this));
  // Nothing is recorded after this check point, and the first Undo must still reach the change
  // before it.
  CreateCheckPoint();

  EXPECT_EQ(CanUndo(0), 1);
  EXPECT_EQ(interface_test::Items(Undo(0)), std::vector<int32_t>{}) << "no editor made the step";
  EXPECT_FALSE(change.held(*this)) << "the change undone";
  EXPECT_EQ(NameOfB1(), u"renamed") << "the step before is not undone with it";
  interface_test::Items(Undo(0));
  EXPECT_EQ(NameOfB1(), u"one");
  // Redo goes in the order the steps were made, so the name returns first and the change stays
  // undone until the second Redo.
  interface_test::Items(Redo(0));
  EXPECT_EQ(NameOfB1(), u"renamed");
  EXPECT_FALSE(change.held(*this)) << "the change is still undone";
  EXPECT_EQ(CanRedo(0), 1);
  interface_test::Items(Redo(0));
  EXPECT_TRUE(change.held(*this)) << "the change redone";
  EXPECT_EQ(CanRedo(0), 0);
}

// The entry's name becomes part of the test's name, so it must be unique in the table and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Changes, MetamodelOnlySteps, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<MetamodelChange>& info) { return std::string(info.param.name); });

}  // namespace
