/*
 * Checks the model as the registry of its entities: it hands out identifiers, finds entities by
 * them, refuses duplicates, sorts types by dependency and drops the data while keeping the
 * metamodel. Entities register themselves on construction and leave on deletion, and later lookups
 * must follow both. Many tests therefore delete an entity and reuse its identifier, in dense runs
 * as well as in widely spread ranges. Expected message boxes are announced with ExpectBox before
 * the call that raises them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model_fixture.h"

namespace {

using model_test::LinkAttributes;
using model_test::ModelFixture;

class Model : public ModelFixture {};

TEST_F(Model, IdentifiersStartPerRange) {
  // Package, object type and view draw on one counter, hence 1, 2, 3, while objects start in a
  // range of their own.
  EXPECT_EQ((new MyPackage(model.get(), 0, u"P"))->id(), 1);
  EXPECT_EQ(ObjType(u"T")->id(), 2);
  EXPECT_EQ((new MyView(model.get(), 0, u"V"))->id(), 3);
  EXPECT_EQ(Object(model->objTypes()[0])->id(), 2000000001);
  EXPECT_EQ(model->GetNewIdentifier(17), 10001);
  // An identifier given from outside pushes its counter forward: 500 makes the next one 501, and
  // in the object range 2000000100 makes it 2000000101.
  EXPECT_EQ((new MyObjType(model.get(), 500, u"Read"))->id(), 500);
  EXPECT_EQ(ObjType(u"Next")->id(), 501);
  EXPECT_EQ(Object(model->objTypes()[0], 2000000100)->id(), 2000000100);
  EXPECT_EQ(Object(model->objTypes()[0])->id(), 2000000101);
}

TEST_F(Model, TheIntervalHandsOutItsIdentifiersAndWarnsNearItsEnd) {
  MyObjType* type = ObjType(u"T");
  model->SetInterval(5000, 5200);
  EXPECT_EQ(Object(type)->id(), 5000);
  EXPECT_EQ(Object(type)->id(), 5001);
  Object(type, 6000);
  EXPECT_EQ(model->intervalPosition(), 5001) << "an identifier outside the interval does not move it";
  // Inside the interval a given identifier does move the position, so the next one handed out is
  // 5100. That leaves 5200 - 5100 = 100 and brings no warning.
  Object(type, 5099);
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 5100);
  // 5101 leaves 5200 - 5101 = 99, the first count that warns.
  ExpectBox(u"Warning! Object identifier interval expended, 99 identifiers remain.\r\n Obtain a new interval from .");
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 5101);
  // From here on each identifier brings a warning, up to and including the last one, 5200.
  for (int32_t id = 5102; id <= 5200; ++id) {
    ExpectBox(u"identifiers remain");
    ASSERT_EQ(model->GetNewIdentifier(myCat_Object), id);
  }
  ExpectBox(u"Warning! Object identifier interval expended.\r\n Stop working and obtain a new interval from .");
  // An exhausted interval answers 0 instead of running past its end.
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 0);
  EXPECT_NE(LogText().find("99 identifiers remain"), std::string::npos);
}

TEST_F(Model, AnIdentifierTakenInsideTheIntervalIsReportedAsDuplicate) {
  MyObjType* type = ObjType(u"T");
  Object(type, 5000);  // read before the interval was set
  model->SetInterval(5000, 5200);
  ExpectBox(u"Duplicate object identifier 5000.\r\n Correct your interval, or contact ");
  // The position moves on although the call fails, so the next call gets 5001 instead of meeting
  // 5000 again.
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 0);
  EXPECT_EQ(model->GetNewIdentifier(myCat_Object), 5001);
}

TEST_F(Model, ASecondEntityUnderATakenIdentifierIsRefusedAndHarmless) {
  MyObjType* first = new MyObjType(model.get(), 7, u"First");
  // The table reports the duplicate, then the model.
  ExpectBox(u"duplicate identifier: 7");
  ExpectBox(u"MyModel::RegisterEntity - can't add entity: id=7");
  // The constructor cannot refuse, so the object exists with identifier 7 but stands in no list of
  // the model. The caller still has to delete it, and its destructor must not take the registered
  // entity out of the table.
  auto* second = new MyPropType(model.get(), 7, u"Second");
  EXPECT_EQ(second->id(), 7);
  EXPECT_TRUE(model->propTypes().empty());
  delete second;
  EXPECT_EQ(model->GetTypeById(myCat_ObjType, 7), first) << "the registered entity stays";
  EXPECT_EQ(model->objTypes().size(), 1u);
}

TEST_F(Model, LookupsByIdentifierRespectTheCategory) {
  MyObjType* type = ObjType(u"T");
  MyObject* object = Object(type);
  // myCat_None means no restriction by category, but GetTypeById still leaves out data objects;
  // GetEntityById finds both kinds.
  EXPECT_EQ(model->GetTypeById(myCat_None, object->id()), nullptr);
  EXPECT_EQ(model->GetEntityById(myCat_None, object->id()), object);
  EXPECT_EQ(model->GetObjectById(0, object->id()), object);
  EXPECT_EQ(model->GetTypeById(myCat_None, type->id()), type);
  EXPECT_EQ(model->GetTypeById(myCat_PropType, type->id()), nullptr);
  EXPECT_EQ(model->GetObjectById(0, type->id()), nullptr);
  // Asking GetTypeById for a category beyond the named entities is treated as a programming error:
  // a box appears and the answer is null, although the object exists.
  ExpectBox(u"MyModel::GetTypeById: Category > myCat_MaxNamedEntity");
  EXPECT_EQ(model->GetTypeById(myCat_Object, object->id()), nullptr);
  EXPECT_EQ(platform::testing::testUi().messages().back().caption, u"Designer - Internal Error");
}

TEST_F(Model, LookupsByIdentifierFollowEntitiesLeavingAndComing) {
  MyObjType* type = ObjType(u"T");
  MyObject* object = Object(type);
  const int32_t id = object->id();
  MyObject* sameSlot = Object(type, id + 64);  // looked up alternately with the first
  // The second round asks for each identifier right after the other one, so an answer remembered
  // for one must not be handed out for the other.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(model->GetObjectById(0, id), object);
    ASSERT_EQ(model->GetObjectById(0, id + 64), sameSlot);
  }
  delete object;
  EXPECT_EQ(model->GetObjectById(0, id), nullptr);
  // A lookup that still held the deleted object or the null answer would be found out here, since
  // the identifier is the same.
  MyObject* successor = Object(type, id);
  EXPECT_EQ(model->GetObjectById(0, id), successor);
  type->Rename(u"Renamed");  // leaves the table and comes back under its identifier
  EXPECT_EQ(model->GetTypeById(myCat_ObjType, type->id()), type);
  // The objects are destroyed here, so the pointers held above dangle and the checks go by
  // identifier.
  model->RemoveData(1);
  EXPECT_EQ(model->GetObjectById(0, id), nullptr);
  EXPECT_EQ(model->GetObjectById(0, id + 64), nullptr);
}

// Identifiers in long runs are found through pages of slots beside the entity table; these
// cases keep the pages in step with the table.
TEST_F(Model, LookupsByIdentifierFollowARunOfObjectsThroughDeletionAndReuse) {
  MyObjType* type = ObjType(u"T");
  std::vector<MyObject*> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(Object(type));  // several pages
  const int32_t first = objects.front()->id();
  // Every second object goes, so live and freed identifiers alternate over the whole run. The
  // pointers at even indexes dangle from now on and are not used again.
  for (size_t i = 0; i < objects.size(); i += 2) delete objects[i];
  for (size_t i = 0; i < objects.size(); ++i) {
    ASSERT_EQ(model->GetObjectById(0, first + static_cast<int32_t>(i)), i % 2 == 0 ? nullptr : objects[i]) << i;
  }
  // A freed identifier taken by an entity of another category answers for that category only.
  auto* reused = new MyPropType(model.get(), first + 2, u"Reused");
  EXPECT_EQ(model->GetObjectById(0, first + 2), nullptr);
  EXPECT_EQ(model->GetTypeById(myCat_PropType, first + 2), reused);
  EXPECT_EQ(model->GetEntityById(myCat_None, first + 2), reused);
  delete reused;
  EXPECT_EQ(model->GetEntityById(myCat_None, first + 2), nullptr);
  // The identifier has passed from an object to a property type and back, and the object lookup
  // must answer again.
  MyObject* back = Object(type, first + 2);
  EXPECT_EQ(model->GetObjectById(0, first + 2), back);
}

TEST_F(Model, ScatteredIdentifiersBeyondThePagesAreStillFound) {
  MyObjType* type = ObjType(u"T");
  constexpr int32_t kApart = 1 << 20;  // each in a range of its own, so most ranges get no page
  std::vector<MyObject*> objects;
  // The largest identifier is 40 * 1048576 = 41943040, which fits into int32_t and stays below the
  // range where new objects start.
  for (int32_t i = 1; i <= 40; ++i) objects.push_back(Object(type, i * kApart));
  for (int32_t i = 1; i <= 40; ++i) ASSERT_EQ(model->GetObjectById(0, i * kApart), objects[i - 1]) << i;
  // More identifiers in the ranges, paged or not.
  for (int32_t i = 1; i <= 40; ++i) ASSERT_NE(Object(type, i * kApart + 1), nullptr);
  for (int32_t i = 1; i <= 40; ++i) {
    ASSERT_EQ(model->GetObjectById(0, i * kApart + 1)->id(), i * kApart + 1) << i;
    // The neighbour was not registered, so a range must answer null for it whether it has a page
    // or not.
    ASSERT_EQ(model->GetObjectById(0, i * kApart + 2), nullptr) << i;
  }
  delete objects.back();
  EXPECT_EQ(model->GetObjectById(0, 40 * kApart), nullptr);
  // The upper end of the identifier type must be answered without overflow, first as absent and
  // then, below, as present.
  EXPECT_EQ(model->GetObjectById(0, std::numeric_limits<int32_t>::max()), nullptr);
  MyObject* last = Object(type, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(model->GetObjectById(0, std::numeric_limits<int32_t>::max()), last);
}

TEST_F(Model, ARefusedDuplicateObjectLeavesTheRegisteredOneFound) {
  MyObjType* type = ObjType(u"T");
  MyObject* registered = Object(type);
  ExpectBox(u"duplicate identifier");
  ExpectBox(u"can't add entity");
  MyObject* refused = Object(type, registered->id());
  EXPECT_EQ(model->GetObjectById(0, registered->id()), registered);
  // The destructor of the refused object knows the same identifier, so it must unregister by
  // identity and not by number alone.
  delete refused;
  EXPECT_EQ(model->GetObjectById(0, registered->id()), registered);
}

// Identifiers far apart: the first ranges get pages of the directory, the last are left to the
// entity table. A duplicate is refused alike in both, and the registered object stays.
TEST_F(Model, ARefusedDuplicateIsHarmlessWhereverItsIdentifierIsKept) {
  MyObjType* type = ObjType(u"T");
  constexpr int32_t kApart = 1 << 20;
  std::vector<MyObject*> scattered;
  for (int32_t i = 1; i <= 40; ++i) scattered.push_back(Object(type, i * kApart));
  // The first object, at 1048576, and the last, at 41943040, stand for the two ways of keeping an
  // identifier.
  for (MyObject* registered : {scattered.front(), scattered.back()}) {
    const size_t boxes = BoxCount();
    ExpectBox(u"Hash table RUV.EntityTable - duplicate identifier: " + platform::IntToStr(registered->id()));
    ExpectBox(u"MyModel::RegisterEntity - can't add entity: id=" + platform::IntToStr(registered->id()));
    MyObject* refused = Object(type, registered->id());
    // Exactly two more boxes, one from the table and one from the model, whichever way the
    // identifier is kept.
    EXPECT_EQ(BoxCount(), boxes + 2) << registered->id();
    EXPECT_EQ(model->GetObjectById(0, registered->id()), registered);
    delete refused;
    EXPECT_EQ(model->GetObjectById(0, registered->id()), registered);
  }
  // The refused objects neither stay in the instance list nor take a registered object out of it
  // when they are deleted.
  EXPECT_EQ(type->GetInstanceNum(), 40);
}

TEST_F(Model, LookupsByIdentifierAfterTheDataIsRemovedAndReadAgain) {
  MyObjType* type = ObjType(u"T");
  for (int i = 0; i < 5000; ++i) Object(type);
  model->RemoveData(1);
  // Steps of 499 sample eleven identifiers across the run, from 2000000001 to 2000004991.
  for (int32_t id = 2000000001; id <= 2000005000; id += 499) ASSERT_EQ(model->GetObjectById(0, id), nullptr);
  std::vector<MyObject*> again;
  for (int i = 0; i < 5000; ++i) again.push_back(Object(type));
  // Numbering restarts after the removal, so the new objects get the identifiers of the old ones
  // and must be found in their place.
  for (int i = 0; i < 5000; i += 499) ASSERT_EQ(model->GetObjectById(0, 2000000001 + i), again[i]);
}

TEST_F(Model, SortingPutsOuterPackagesSuperTypesAndReferencedTypesFirst) {
  // Each pair is created in the wrong order, the dependent entity first, so that sorting has
  // something to do.
  auto* inner = new MyPackage(model.get(), 0, u"Inner");
  auto* outer = new MyPackage(model.get(), 0, u"Outer");
  inner->SetPackage(outer);
  MyObjType* p = ObjType(u"P");
  MyObjType* w = ObjType(u"W");
  MyObjType* sub = ObjType(u"Sub");
  MyObjType* super = ObjType(u"Super");
  sub->SetAsExtensionOf(super);
  // Many on side 1 and at most one on side 2 let P store the reference to W, so W has to come
  // first.
  Association(u"PToW", p, w, {myCard_Many, myCard_ZeroOrOne, myRole_Caring, myRole_Caring});
  model->SortEntitiesByRef();
  EXPECT_EQ(model->packages(), (std::vector<MyPackage*>{outer, inner}));
  EXPECT_EQ(model->objTypes(), (std::vector<MyObjType*>{w, p, super, sub}));
}

TEST_F(Model, SplitQualifiedNameCutsAtTheLastDoubleColon) {
  struct Case {
    const char16_t* name;
    const char16_t* path;
    const char16_t* shortName;
  };
  for (const Case& c : {Case{u"A::B::C", u"A::B", u"C"}, Case{u"C", u"", u"C"}, Case{u"A:B", u"", u"A:B"},
                        Case{u"A::", u"A", u""}, Case{u":A", u"", u":A"}}) {
    // The path starts with a text to show that a name without a double colon empties it instead of
    // leaving it alone.
    WideString path = u"old", shortName;
    SplitQualifiedName(c.name, &path, &shortName);
    EXPECT_EQ(path, c.path) << platform::toUtf8(c.name);
    EXPECT_EQ(shortName, c.shortName) << platform::toUtf8(c.name);
  }
}

TEST_F(Model, RemoveDataDestroysEveryObjectAndRestartsTheDataPart) {
  MyObjType* type = ObjType(u"T");
  MyLinkType* l = Association(u"L", type, type);
  MyObject* a = Object(type);
  a->AddLink(1, l, Object(type));
  // The interval belongs to the data part: after RemoveData its end is 0, and new objects are
  // numbered from the default start again instead of from 10.
  model->SetInterval(10, 20);
  model->RemoveData(1);
  EXPECT_EQ(type->GetInstanceNum(), 0);
  EXPECT_EQ(model->GetObjectById(0, 2000000001), nullptr);
  EXPECT_EQ(model->intervalEnd(), 0);
  // The count starts over, so the two creations before it no longer show.
  EXPECT_EQ(model->dataChanges, 1);
  EXPECT_EQ(Object(type)->id(), 2000000001);
  EXPECT_EQ(model->GetTypeById(myCat_LinkType, l->id()), l) << "the metamodel stays";
  const std::string log = LogText();
  EXPECT_LT(log.find("----------- Start removing all objects..."), log.find("----------- All objects removed."));
}

TEST_F(Model, ObjectsCountDataChanges) {
  MyObjType* type = ObjType(u"T");
  MyObject* object = Object(type);
  EXPECT_EQ(model->dataChanges, 1);
  WideString value = u"v";
  // Creating the property type is a change of the metamodel and does not count; the stored value
  // brings the one step from 1 to 2.
  object->AddPropertyNX(PropType(u"P", myBase_Text, type), value);
  EXPECT_EQ(model->dataChanges, 2);
  delete object;
  EXPECT_EQ(model->dataChanges, 4) << "the clearing and the destruction";
}

}  // namespace
