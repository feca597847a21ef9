// What Undo and Redo do to the metamodel is what the next save writes, and an Undo or Redo never
// takes a type or member that data made outside the history hold.
#include <functional>
#include <string>

#include "repository/my_obj_type.h"
#include "undo_fixture.h"

namespace {

using interface_test::Items;
using interface_test::Text;
using undo_test::UndoFixture;

WideString ValueOf(int32_t object, int32_t propertyType) {
  return Text([&](BSTR* r) { GetPropertyValue(r, object, propertyType); });
}

class UndoSavedMetamodel : public UndoFixture {
 protected:
  // Saved as a user's Ctrl+S saves: without a question.
  static void Save() { ASSERT_EQ(SaveRequest(11), 1); }
  static void Step() { CreateCheckPoint(); }
};

// One change of the metamodel a tool's definition makes, and whether a project holds it; what
// it needs made before, in a step of its own, where it needs anything.
struct MetamodelChangeCase {
  const char* name;
  std::function<void(UndoFixture&)> make;
  std::function<bool(UndoFixture&)> holds;
  std::function<void(UndoFixture&)> prepare = nullptr;
};

void PrintTo(const MetamodelChangeCase& change, std::ostream* out) { *out << change.name; }

class SavedAfterUndoAndRedo : public UndoSavedMetamodel, public ::testing::WithParamInterface<MetamodelChangeCase> {
 protected:
  void Prepare(const MetamodelChangeCase& change) {
    if (!change.prepare) return;
    Step();
    change.prepare(*this);
  }
};

bool UsesDirectly(int32_t type, int32_t propType) {
  const MyObjType* objType = GetObjectTypeX(type);
  return objType != nullptr && objType->UsesPropertyTypeDirectly(propType);
}

// The class is there and lies in the package of that name (its name is then the package's
// name, "::" and its own).
bool InPackage(int32_t type, const char16_t* package) {
  const MyObjType* objType = GetObjectTypeX(type);
  return objType != nullptr && objType->package() != nullptr && objType->package()->Name() == package;
}

const MetamodelChangeCase kMetamodelChanges[] = {
    {"ClassMade", [](auto& t) { ASSERT_NE(CreateObjectType(t.box, u"Pad", u""), 0); },
     [](auto&) { return GetObjectTypeIdByName(u"Pad") != 0; }},
    {"UnusedClassDeleted", [](auto& t) { ASSERT_NE(DeleteObjectType(t.bigBox), 0); },
     [](auto&) { return GetObjectTypeIdByName(u"BigBox") == 0; }},
    {"AttributeMadeAndAttached",
     [](auto& t) {
       const int32_t weight = CreatePropertyType(u"weight", u"", 1, 1, u"7", u"");
       ASSERT_NE(AddPropertyType(t.circle, weight), 0);
     },
     [](auto& t) { return GetPropertyTypeIdByName(t.circle, u"weight") != 0; }},
    {"AttributeDetached", [](auto& t) { ASSERT_NE(RemovePropertyType(t.box, t.kind), 0); },
     [](auto& t) { return !UsesDirectly(t.box, t.kind); }},
    {"AttributeDeleted", [](auto& t) { ASSERT_NE(DeletePropertyType(t.kind), 0); },
     [](auto& t) { return GetPropertyTypeIdByName(0, u"Kind") == 0 && !UsesDirectly(t.box, t.kind); }},
    {"SuperTypeSet", [](auto& t) { ASSERT_NE(UpdateObjectType1(t.bigBox, t.circle, u"Circle", u""), 0); },
     [](auto& t) { return GetExtendsId(t.circle) == t.bigBox; }},
    {"LinkTypePairMade",
     [](auto& t) { ASSERT_NE(CreateLinkType(u"owner", u"", u"owned", t.box, 2, 0, 1, t.circle, 1, 0, 0), 0); },
     [](auto& t) { return GetLinkTypeIdByName(t.box, u"owner") != 0; }},
    // A pair made before another of its classes.
    {"UnusedLinkTypePairDeleted", [](auto& t) { ASSERT_NE(DeleteLinkType(GetLinkTypeIdByName(t.box, u"loose")), 0); },
     [](auto& t) { return GetLinkTypeIdByName(t.box, u"loose") == 0; },
     [](auto& t) {
       ASSERT_NE(CreateLinkType(u"loose", u"", u"looseOf", t.box, 2, 0, 1, t.circle, 1, 0, 0), 0);
       ASSERT_NE(CreateLinkType(u"later", u"", u"laterOf", t.box, 2, 0, 0, t.circle, 2, 0, 0), 0);
     }},
    // Both directions start at Box, the inverse after the link type it is deleted through.
    {"UnusedLinkTypePairOfOneClassDeletedThroughItsInverse",
     [](auto& t) { ASSERT_NE(DeleteLinkType(GetLinkTypeIdByName(t.box, u"parentOf")), 0); },
     [](auto& t) { return GetLinkTypeIdByName(t.box, u"parent") == 0; },
     [](auto& t) {
       ASSERT_NE(CreateLinkType(u"parent", u"", u"parentOf", t.box, 2, 0, 0, t.box, 1, 0, 0), 0);
       ASSERT_NE(CreateLinkType(u"later", u"", u"laterOf", t.box, 2, 0, 0, t.circle, 2, 0, 0), 0);
     }},
    {"PackageMadeAndClassPlacedInIt",
     [](auto& t) {
       const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
       ASSERT_NE(shapes, 0);
       ASSERT_NE(SetPackage(t.bigBox, shapes), 0);
     },
     [](auto& t) { return GetPackageIdByName(u"Shapes") != 0 && InPackage(t.bigBox, u"Shapes"); }},
    {"ClassOfAPackageDeleted", [](auto& t) { ASSERT_NE(DeleteObjectType(t.bigBox), 0); },
     // Back, the class lies in its package again.
     [](auto& t) { return !InPackage(t.bigBox, u"Shapes"); },
     [](auto& t) { ASSERT_NE(SetPackage(t.bigBox, CreatePackage(u"Shapes", u"", 0)), 0); }},
    {"EmptyPackageDeleted", [](auto&) { ASSERT_NE(DeletePackage(GetPackageIdByName(u"Shapes")), 0); },
     [](auto&) { return GetPackageIdByName(u"Shapes") == 0; },
     [](auto&) {
       ASSERT_NE(CreatePackage(u"Shapes", u"", 0), 0);
       ASSERT_NE(CreatePackage(u"Tools", u"", 0), 0);
     }},
};

// Undone after a save, then saved, the project opens without the change; undone, saved, redone
// and saved, with it.
TEST_P(SavedAfterUndoAndRedo, TheSaveWritesTheMetamodelTheHistoryReached) {
  const MetamodelChangeCase& change = GetParam();
  Prepare(change);
  Step();
  change.make(*this);
  ASSERT_TRUE(change.holds(*this));
  Save();
  Items(Undo(0));
  ASSERT_FALSE(change.holds(*this));
  EXPECT_GT(MetamodelChanges(), 0) << "the undone change is not saved yet";
  Save();
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_FALSE(change.holds(*this)) << "saved after the Undo";

  Step();
  change.make(*this);
  Items(Undo(0));
  Save();
  Items(Redo(0));
  ASSERT_TRUE(change.holds(*this));
  Save();
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_TRUE(change.holds(*this)) << "saved after the Redo";
}

// Undo gives back the metamodel as it was written before the step, every type and package in
// its place in the metamodel's lists and among its class's members, and Redo the one after it.
// (A save puts a class that another references over a single link first: saved before the
// step, the classes stand as the save after the Undo puts them.)
TEST_P(SavedAfterUndoAndRedo, UndoAndRedoGiveBackTheMetamodelAsItWasWritten) {
  const MetamodelChangeCase& change = GetParam();
  Prepare(change);
  Save();
  Step();
  const std::string before = Metamodel();
  change.make(*this);
  const std::string after = Metamodel();
  ASSERT_NE(after, before);
  Items(Undo(0));
  EXPECT_EQ(Metamodel(), before) << "undone";
  Items(Redo(0));
  EXPECT_EQ(Metamodel(), after) << "redone";
  Items(Undo(0));
  Save();
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(Metamodel(), before) << "undone, saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(EachRecordedKind, SavedAfterUndoAndRedo, ::testing::ValuesIn(kMetamodelChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A class named into a package, as the "Class" dialog names it "Shapes::Pad": Undo takes the
// package with the class, Redo brings both back under their identifiers, the class in the
// package, and a save after either writes that.
TEST_F(UndoSavedMetamodel, APackageMadeForAClassGoesAndComesBackWithIt) {
  Step();
  const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
  const int32_t pad = CreateObjectType(box, u"Pad", u"");
  ASSERT_NE(SetPackage(pad, shapes), 0);
  Step();
  ASSERT_EQ(GetObjectTypeIdByName(u"Shapes::Pad"), pad);
  Items(Undo(0));
  EXPECT_EQ(GetPackageIdByName(u"Shapes"), 0) << "undone";
  EXPECT_EQ(GetObjectTypeX(pad), nullptr) << "undone";
  Save();
  Items(Redo(0));
  EXPECT_EQ(GetPackageIdByName(u"Shapes"), shapes) << "redone";
  EXPECT_EQ(GetObjectTypeIdByName(u"Shapes::Pad"), pad) << "redone";
  Save();
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Shapes::Pad"), pad) << "saved after the Redo";
  Step();
  ASSERT_NE(DeleteObjectType(pad), 0);
  ASSERT_NE(DeletePackage(shapes), 0);
  Step();
  Items(Undo(0));
  EXPECT_EQ(GetPackageIdByName(u"Shapes"), shapes) << "the deletion undone";
  EXPECT_EQ(GetObjectTypeIdByName(u"Shapes::Pad"), pad) << "the deletion undone";
  Save();
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Shapes::Pad"), pad) << "saved after the deletion's Undo";
}

// Closing with Yes saves the undone metamodel as Ctrl+S does: the question comes, as the project
// differs from its files.
TEST_F(UndoSavedMetamodel, AnUndoneClassAfterASaveIsAskedForAndSavedOnClosing) {
  Step();
  ASSERT_NE(CreateObjectType(box, u"Cup", u""), 0);
  Save();
  Items(Undo(0));
  ExpectBox(u"Project modified. Do you want to save the modified data?", platform::ButtonYes);
  ASSERT_EQ(SaveRequest(7), 1);
  EXPECT_EQ(BoxCount(), 1u);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Cup"), 0);
  EXPECT_NE(CreateObjectType(box, u"Cup", u""), 0) << "the name is free again";
}

// Data made while the history did not record them use an attribute, a class or a link type that
// an Undo or Redo would take: the step ends the history and the data keep what they hold.
TEST_F(UndoSavedMetamodel, DataMadeOutsideTheHistoryKeepTheTypesTheyUse) {
  struct Case {
    const char* name;
    std::function<void()> makeStep;
    std::function<void()> useOutside;
    std::function<bool()> stillHeld;
  };
  int32_t pad = 0, weight = 0, object = 0, owner = 0;
  const Case cases[] = {
      {"an attribute attached in the step holds a value",
       [&] {
         weight = CreatePropertyType(u"weight", u"", 1, 1, u"7", u"");
         ASSERT_NE(AddPropertyType(circle, weight), 0);
       },
       [&] {
         object = CreateObject(circle);
         AddProperty(object, weight, u"12");
       },
       [&] { return ValueOf(object, weight) == u"12" && GetPropertyTypeIdByName(circle, u"weight") == weight; }},
      {"a class made in the step has an object", [&] { pad = CreateObjectType(box, u"Pad", u""); },
       [&] { object = CreateObject(pad); }, [&] { return GetObjectTypeIdByName(u"Pad") == pad && GetObjectTypeId(object) == pad; }},
      {"a link type pair made in the step has a link",
       [&] { owner = CreateLinkType(u"owner", u"", u"owned", box, 2, 0, 1, circle, 1, 0, 0); },
       [&] { CreateLink(owner, b1, c1); }, [&] { return GetLinkedObjectNum(b1, owner) == 1; }},
      {"a super type set in the step gives an object the attribute it holds",
       [&] { ASSERT_NE(UpdateObjectType1(box, circle, u"Circle", u""), 0); },
       [&] { AddProperty(c2, size, u"3"); }, [&] { return ValueOf(c2, size) == u"3" && GetExtendsId(circle) == box; }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Step();
    each.makeStep();
    Save();
    DisableUndo();
    each.useOutside();
    EnableUndo();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(Items(Undo(0)), std::vector<int32_t>{});
    EXPECT_TRUE(each.stillHeld());
    EXPECT_EQ(CanUndo(0), 0) << "the history ended";
    EXPECT_EQ(CanRedo(0), 0);
  }
}

// The same for a Redo: the step it would make again takes what data made meanwhile hold.
TEST_F(UndoSavedMetamodel, ARedoThatWouldTakeWhatDataHoldEndsTheHistory) {
  Step();
  ASSERT_NE(RemovePropertyType(box, kind), 0);
  Items(Undo(0));
  ASSERT_EQ(CanRedo(0), 1);
  DisableUndo();
  AddProperty(b1, kind, u"4");
  EnableUndo();
  EXPECT_EQ(Items(Redo(0)), std::vector<int32_t>{});
  EXPECT_TRUE(GetObjectTypeX(box)->UsesPropertyTypeDirectly(kind));
  EXPECT_EQ(CanRedo(0), 0);
  EXPECT_EQ(CanUndo(0), 0);
}

// A step whose metamodel change cannot be taken back is not taken back in part: what it did to
// the data before that change stays too.
TEST_F(UndoSavedMetamodel, AStepThatCannotGoBackWholeStaysWhole) {
  Step();
  const int32_t weight = CreatePropertyType(u"weight", u"", 1, 1, u"7", u"");
  ASSERT_NE(AddPropertyType(circle, weight), 0);
  AddProperty(b1, name, u"renamed");
  const std::string before = Dump();
  DisableUndo();
  AddProperty(c1, weight, u"5");
  EnableUndo();
  const std::string held = Dump();
  Items(Undo(0));
  EXPECT_EQ(Dump(), held);
  EXPECT_NE(Dump(), before);
}

}  // namespace
