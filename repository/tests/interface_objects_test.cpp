/*
 * Drives the calls that work on objects: creating and deleting them, setting and reading their
 * values, linking them, and finding and checking them. Each test builds its objects from the
 * fixture's types; box and circle extend node, and a link type has an inverse that shows the same
 * link from the other object. Results are read back through the queries, while counters of data
 * changes tell a real edit from one that altered nothing. Expected messages are announced before
 * the call that shows them.
 */
#include "interface_fixture.h"

namespace {

using interface_test::Items;
using interface_test::Text;

class Objects : public interface_test::ConnectedFixture {
 protected:
  // This reads a value in its displayed form: an enumeration gives the item's name, not the number
  // stored for it.
  WideString Value(int32_t object, int32_t propertyType) {
    return Text([&](BSTR* r) { GetPropertyValue(r, object, propertyType); });
  }

  struct Fan {
    int32_t from, to1, to2;
  };
  // A box linked over next to two circles, in that order.
  Fan BoxWithTwoCircles() {
    // A braced list is evaluated from left to right, so the box is created first and to1 before
    // to2. With plain function arguments that order would be open.
    const Fan fan{CreateObject(box), CreateObject(circle), CreateObject(circle)};
    CreateLink(next, fan.from, fan.to1);
    CreateLink(next, fan.from, fan.to2);
    return fan;
  }
};

TEST_F(Objects, NewObjectsTakeTheDefaultValuesOfTheirTypeAndSuperTypes) {
  const int32_t object = CreateObject(box);
  ASSERT_NE(object, 0);
  EXPECT_EQ(ObjectExists(object), 1);
  EXPECT_EQ(GetObjectTypeId(object), box);
  // size brings its default 1 from box itself, while name is inherited from node, has no default
  // text and reads as empty.
  EXPECT_EQ(Value(object, size), u"1");
  EXPECT_EQ(Value(object, name), u"");
  // next names a link type. An identifier of the wrong kind is refused just like 0.
  EXPECT_EQ(CreateObject(next), 0);
  EXPECT_EQ(CreateObject(0), 0);
  // An abstract type is not refused.
  EXPECT_NE(CreateObject(node), 0);
}

TEST_F(Objects, TheIntervalEndsAtTheTopOfThe32BitRange) {
  // The interval holds two identifiers, and the upper one is the largest a 32-bit number can take.
  GetModel()->SetInterval(2147483646, 2147483647);
  // The count is what is left after the identifier just given out.
  ExpectBox(u"1 identifiers remain");
  EXPECT_EQ(CreateObject(box), 2147483646);
  ExpectBox(u"0 identifiers remain");
  EXPECT_EQ(CreateObject(box), 2147483647);
  // Asked twice, because a counter stepped past the largest number would wrap round; the second
  // request must be refused like the first.
  for (int request = 0; request < 2; ++request) {
    ExpectBox(u"Warning! Object identifier interval expended.\r\n Stop working and obtain a new interval from .");
    EXPECT_EQ(CreateObject(box), 0) << request;
  }
  // Two counts of what remains and two warnings make four messages.
  EXPECT_EQ(BoxCount(), 4u);
}

// A metamodel file may hold types under numbers of the object range.
TEST_F(Objects, IdentifiersHeldByTypesAreNotGivenToObjects) {
  // The identifier the next object would get if no type held it.
  const int32_t taken = GetModel()->objectCounter + 1;
  new MyObjType(GetModel(), taken, u"Wide");
  const int32_t object = CreateObject(box);
  // Without a set interval, the taken number is skipped and the next one used.
  EXPECT_EQ(object, taken + 1);
  EXPECT_EQ(ObjectExists(object), 1);

  // The interval now begins at the taken number. Here it is not skipped: the creation fails with a
  // message.
  GetModel()->SetInterval(taken, taken + 1000);
  ExpectBox(u"Duplicate object identifier " + interface_test::Decimal(taken) + u".");
  EXPECT_EQ(CreateObject(box), 0) << "a taken identifier of the interval is reported, not answered";
}

TEST_F(Objects, ObjectsOfATypeIncludeItsSubtypesObjects) {
  const int32_t inCircle = CreateObject(circle);
  const int32_t inBox = CreateObject(box);
  EXPECT_EQ(GetObjectNum(node), 2);
  // The box comes first although the circle was created before it, so the order goes by subtype
  // and not by age.
  EXPECT_EQ(GetObjectIdByIndex(node, 0), inBox);
  EXPECT_EQ(GetObjectIdByIndex(node, 1), inCircle);
  // An index past the end gives 0, as does an unknown type for the count.
  EXPECT_EQ(GetObjectIdByIndex(node, 2), 0);
  EXPECT_EQ(GetObjectNum(123456), 0);
}

TEST_F(Objects, ValuesAreNormalisedAndAnUnchangedValueCountsNoChange) {
  const int32_t object = CreateObject(box);
  EXPECT_EQ(AddProperty(object, kind, u"square"), 1);
  // The stored text is the item's number, and Value turns it back into the name.
  EXPECT_EQ(GetModel()->GetObjectById(0, object)->PropertyValueN(kind), u"4");
  EXPECT_EQ(Value(object, kind), u"square");
  const int32_t before = DataChanges();
  EXPECT_EQ(AddProperty(object, kind, u"square"), 1);
  // The comparison is made on the stored form: square becomes 4 again, which equals what is there,
  // so nothing is counted although the call succeeds.
  EXPECT_EQ(DataChanges(), before);
  EXPECT_EQ(AddProperty(object, kind, u"round"), 1);
  EXPECT_EQ(Value(object, kind), u"round");
  EXPECT_GT(DataChanges(), before);
}

// A caller asking again and again passes the string it was given: one of the new text's length
// is written over, whatever the length.
TEST_F(Objects, AValueReadIntoAStringOfItsLengthReplacesEveryUnit) {
  const std::u16string lower = u"abcdefghijklmnopq";
  const std::u16string upper = u"ABCDEFGHIJKLMNOPQ";
  // Null at first, so the first read has to make a string. Each later read is handed the one
  // before, and a single release at the end is enough.
  BSTR held = nullptr;
  for (size_t length = 1; length <= lower.size(); ++length) {
    const int32_t first = CreateObject(box);
    // The two texts have one length and differ in every letter, so a unit left from the old text
    // would show.
    const int32_t second = CreateObject(box);
    AddProperty(first, name, lower.substr(0, length).c_str());
    AddProperty(second, name, upper.substr(0, length).c_str());
    GetPropertyValue(&held, first, name);
    ASSERT_EQ(platform::bstrText(held), lower.substr(0, length));
    // Kept to compare the pointers: the second read must write into the same string instead of
    // making a new one.
    const BSTR before = held;
    GetPropertyValue(&held, second, name);
    EXPECT_EQ(held, before) << "the string of that length is used again";
    EXPECT_EQ(platform::bstrText(held), upper.substr(0, length)) << length;
    // The closing zero behind the text must survive the overwriting.
    EXPECT_EQ(held[length], u'\0');
  }
  SysFreeString(held);
}

TEST_F(Objects, EmptyValueRemovesAndRemovingNothingCountsNoChange) {
  const int32_t object = CreateObject(box);
  AddProperty(object, name, u"A");
  // An empty text takes the value away instead of storing an empty one.
  EXPECT_EQ(AddProperty(object, name, u""), 1);
  EXPECT_EQ(Value(object, name), u"");
  const int32_t before = DataChanges();
  EXPECT_EQ(AddProperty(object, name, u""), 1);
  EXPECT_EQ(DataChanges(), before);
  // An unknown object is refused without a message, while an unknown property type is shown, as
  // the next test expects.
  EXPECT_EQ(AddProperty(123456, name, u"A"), 0);
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(Objects, UnresolvedValueCallsAreShown) {
  const int32_t object = CreateObject(box);
  // An empty text goes the way of a deletion, so the message names DeletePropertyQ although
  // AddProperty was called. With a text, the same call reports AddPropertyQ.
  ExpectBox(u"DeletePropertyQ: ObjectId=" + interface_test::Decimal(object) + u" PropertyTypeId=77");
  EXPECT_EQ(AddProperty(object, 77, u""), 0);
  ExpectBox(u"AddPropertyQ: ObjectId=" + interface_test::Decimal(object) + u" PropertyTypeId=77 Value=|x|");
  EXPECT_EQ(AddProperty(object, 77, u"x"), 0);
  ExpectBox(u"DeletePropertyQ: ObjectId=5 PropertyTypeId=" + interface_test::Decimal(name));
  EXPECT_EQ(DeleteProperty(5, name), 0);
  EXPECT_EQ(ui().messages().back().caption, u"OXU_REP");
}

TEST_F(Objects, SingleValuedLinkSideKeepsOnePartner) {
  const int32_t whole = CreateObject(box);
  const int32_t other = CreateObject(box);
  const int32_t piece = CreateObject(part);
  // The inverse of has, which lets the links be made from the part's side.
  const int32_t partOf = GetInverseLinkTypeId(has);
  // A part belongs to one box: linking it again keeps one link, to another box moves it.
  EXPECT_EQ(CreateLink(partOf, piece, whole), 1);
  EXPECT_EQ(CreateLink(partOf, piece, whole), 1);
  EXPECT_EQ(GetLinkedObjectNum(piece, partOf), 1);
  // Linking to a second box succeeds by dropping the first link, and the old box must lose it on
  // its own side too.
  EXPECT_EQ(CreateLink(partOf, piece, other), 1);
  EXPECT_EQ(GetLinkedObjectId(piece, partOf), other);
  EXPECT_EQ(GetLinkedObjectNum(whole, has), 0);
  EXPECT_EQ(AlreadyConnected(has, other, piece), 1);
  EXPECT_EQ(AlreadyConnected(has, whole, piece), 0);
}

// Most objects are answered from the id directory alone, anything else is asked again: ids of
// other kinds and of nothing answer no object.
TEST_F(Objects, ExistenceAndTypeAnswerForIdsOfEveryKind) {
  const int32_t object = CreateObject(circle);
  struct Case {
    int32_t id, exists, type;
  };
  const std::vector<Case> cases = {
      {object, 1, circle}, {circle, 0, 0}, {next, 0, 0},         {0, 0, 0},
      {-5, 0, 0},          {999999, 0, 0}, {2147483647, 0, 0},
  };
  // circle and next are identifiers in use, but for types, so they must answer 0 just like numbers
  // that name nothing.
  for (const Case& c : cases) {
    EXPECT_EQ(ObjectExists(c.id), c.exists) << c.id;
    EXPECT_EQ(GetObjectTypeId(c.id), c.type) << c.id;
  }
  // The object was found a moment ago, so an entry left in the directory would still answer here.
  ASSERT_EQ(DeleteObjectHard(object), 1);
  EXPECT_EQ(ObjectExists(object), 0);
  EXPECT_EQ(GetObjectTypeId(object), 0);
}

// The link test is answered along a short road once its link type is remembered and along the
// general one before: both give the same answers, also for ids of other kinds or of nothing, and
// follow a link removed or a link type dropped between two tests.
TEST_F(Objects, ALinkTestAnswersAlikeBeforeAndAfterItsLinkTypeIsRemembered) {
  const auto [from, to1, to2] = BoxWithTwoCircles();
  const int32_t lone = CreateObject(box);
  struct Case {
    int32_t linkType, object1, object2, connected;
  };
  // Seen from the inverse, the same link connects the objects in the other order; next itself
  // answers 0 when they are swapped.
  const int32_t back = GetInverseLinkTypeId(next);
  const std::vector<Case> cases = {
      {next, from, to1, 1},   {next, from, to2, 1},  {back, to1, from, 1}, {next, to1, from, 0},
      {next, lone, to1, 0},   {next, from, lone, 0}, {next, from, 0, 0},   {next, 0, to1, 0},
      {next, from, 999999, 0}, {box, from, to1, 0},  {0, from, to1, 0},    {next, box, to1, 0},
  };
  // The first round meets link types not yet remembered, and the second repeats the same questions
  // once they are.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      EXPECT_EQ(AlreadyConnected(c.linkType, c.object1, c.object2), c.connected)
          << c.linkType << " " << c.object1 << " " << c.object2 << ", round " << round;
    }
  }
  // Removing the link must be seen from both directions, while the link to the second circle
  // stays.
  EXPECT_EQ(DeleteLink(next, from, to1), 1);
  EXPECT_EQ(AlreadyConnected(next, from, to1), 0);
  EXPECT_EQ(AlreadyConnected(back, to1, from), 0);
  EXPECT_EQ(AlreadyConnected(next, from, to2), 1);
  // Dropping the link type takes the remaining link along, and a remembered link type must not
  // answer for it afterwards.
  EXPECT_EQ(DeleteLinkType(next), 1);
  EXPECT_EQ(AlreadyConnected(next, from, to2), 0);
}

TEST_F(Objects, LinkingToNoPartnerRemovesAllLinksOfTheType) {
  const auto [from, to1, to2] = BoxWithTwoCircles();
  // 0 as the partner asks for removal instead of a new link. Repeating it with nothing left still
  // succeeds.
  EXPECT_EQ(CreateLink(next, from, 0), 1);
  EXPECT_EQ(GetLinkedObjectNum(from, next), 0);
  EXPECT_EQ(GetLinkedObjectNum(to1, GetInverseLinkTypeId(next)), 0);
  EXPECT_EQ(CreateLink(next, from, 0), 1);
  ExpectBox(u"DeleteLinkA: LinkTypeId=" + interface_test::Decimal(next) + u" ObjectId1=9");
  EXPECT_EQ(DeleteLink(next, 9, 0), 0);
}

TEST_F(Objects, OrderedLinksAtPositionsAndExchanged) {
  const int32_t whole = CreateObject(box);
  const int32_t a = CreateObject(part), b = CreateObject(part), c = CreateObject(part);
  CreateLink(has, whole, a);
  CreateLink(has, whole, b);
  // Position 0 puts c in front of the two links already there, giving c, a, b.
  EXPECT_EQ(CreateLink1(has, whole, c, 0), 1);
  auto order = [&] {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < GetLinkedObjectNum(whole, has); ++i) ids.push_back(GetLinkedObjectIdByIndex(whole, has, i));
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<int32_t>{c, a, b}));
  // The links at positions 0 and 2 change places and the middle one stays: c, a, b becomes b, a,
  // c.
  EXPECT_EQ(ExchangeLinks(whole, has, 0, 2), 1);
  EXPECT_EQ(order(), (std::vector<int32_t>{b, a, c}));
  EXPECT_EQ(ExchangeLinks(whole, 123456, 0, 2), 0);
}

TEST_F(Objects, UnresolvedLinkCallsAreShown) {
  const int32_t from = CreateObject(box);
  ExpectBox(u"CreateLinkQ: LinkTypeId=" + interface_test::Decimal(next) + u" ObjectId1=" +
            interface_test::Decimal(from) + u" ObjectId2=42");
  // The starting object and the link type are known here; the missing partner 42 alone makes the
  // call fail.
  EXPECT_EQ(CreateLink(next, from, 42), 0);
  ExpectBox(u"DeleteLinkQ: LinkTypeId=77");
  EXPECT_EQ(DeleteLink(77, from, from), 0);
  ExpectBox(u"DeleteLinkB: LinkTypeId=77");
  EXPECT_EQ(DeleteLinkB(77, from), 0);
}

TEST_F(Objects, DeleteLinkRemovesOneLinkAndDeleteLinkBDestroysThePartners) {
  const auto [from, to1, to2] = BoxWithTwoCircles();
  // This takes away the link and leaves both objects in place.
  EXPECT_EQ(DeleteLink(next, from, to1), 1);
  EXPECT_EQ(GetLinkedObjectId(from, next), to2);
  // This also deletes the object at the other end. to1 survives because its link was already
  // removed; otherwise it would go too.
  EXPECT_EQ(DeleteLinkB(next, from), 1);
  EXPECT_EQ(ObjectExists(to2), 0);
  EXPECT_EQ(ObjectExists(to1), 1);
  EXPECT_EQ(ObjectExists(from), 1);
}

// A box's parts hang on a link with the part role on side 2: they go with the box, and a
// part reached twice goes once.
TEST_F(Objects, HardDeletionTakesThePartsWithIt) {
  const int32_t whole = CreateObject(box);
  const int32_t piece1 = CreateObject(part);
  const int32_t piece2 = CreateObject(part);
  const int32_t neighbour = CreateObject(circle);
  CreateLink(has, whole, piece1);
  CreateLink(has, whole, piece2);
  CreateLink(next, whole, neighbour);
  const int32_t sharedWhole = CreateObject(box);
  // A second link type to the same parts: piece1 now hangs on whole through has and through holds,
  // and piece2 belongs to another box as well.
  const int32_t shared = CreateLinkType(u"holds", u"", u"heldBy", box, 2, 2, 0, part, 2, 12, 0);
  CreateLink(shared, whole, piece1);
  CreateLink(shared, sharedWhole, piece2);
  // Registration has to run before the deletion, or the list would have nothing to show.
  StartObjectDeletionRegistration();
  EXPECT_EQ(DeleteObjectHard(whole), 1);
  // piece2 goes with whole even though sharedWhole held it too, and that box merely loses its
  // link.
  for (const int32_t gone : {whole, piece1, piece2}) EXPECT_EQ(ObjectExists(gone), 0) << gone;
  EXPECT_EQ(ObjectExists(neighbour), 1);
  EXPECT_EQ(ObjectExists(sharedWhole), 1);
  EXPECT_EQ(GetLinkedObjectNum(neighbour, GetInverseLinkTypeId(next)), 0);
  EXPECT_EQ(GetLinkedObjectNum(sharedWhole, shared), 0);
  const OxuIdList* deleted = GetDeletedObjectIDList();
  // The object itself comes first and then its parts, with piece1 listed once although two links
  // lead to it.
  EXPECT_EQ(deleted->items(), (std::vector<int32_t>{whole, piece1, piece2}));
  StopObjectDeletionRegistration();
  // Stopping also empties the list, so it has to be read before that.
  EXPECT_EQ(GetDeletedObjectIDList()->Count(), 0);
  EXPECT_EQ(DeleteObjectHard(whole), 0);
}

TEST_F(Objects, PartnerListsFollowLinkTypesInTurn) {
  const auto [from, to1, to2] = BoxWithTwoCircles();
  const int32_t back = CreateObject(box);
  CreateLink(next, back, to1);
  CreateLink(next, back, to2);
  OxuIdList* path = new OxuIdList({next, GetInverseLinkTypeId(next)});
  // The first step gives to1 and to2, and the second gives from and back for each of them. Objects
  // reached by several ways are repeated, not merged.
  EXPECT_EQ(Items(GetPartnerObjectList(from, path)), (std::vector<int32_t>{from, back, from, back}));
  // The path stays with the caller, who destroys it after use.
  path->Destroy();
  // Without a path no step is taken, and the starting object is the whole answer.
  EXPECT_EQ(Items(GetPartnerObjectList(from, nullptr)), std::vector<int32_t>{from});
  EXPECT_EQ(Items(GetPartnerObjectList(123456, nullptr)), std::vector<int32_t>{});
}

TEST_F(Objects, SearchByPropertyValueInInstanceOrder) {
  const int32_t first = CreateObject(circle);
  const int32_t second = CreateObject(box);
  const int32_t third = CreateObject(box);
  AddProperty(first, name, u"x");
  AddProperty(third, name, u"x");
  // The capital letter keeps this object out of both results: the comparison minds case.
  AddProperty(second, name, u"X");
  // Objects of box are searched before those of circle, so third is met before first although it
  // was made later.
  EXPECT_EQ(GetObjectIdByPropertyValue(node, name, u"x"), third);
  EXPECT_EQ(Items(GetObjectIdListByPropertyValue(node, name, u"x")), (std::vector<int32_t>{third, first}));
  EXPECT_EQ(GetObjectIdByPropertyValue(123456, name, u"x"), 0);
}

TEST_F(Objects, ValidityFindsTheObjectsProblems) {
  // Cardinality 3 makes the property mandatory, and with no default text a new circle starts
  // without its value.
  const int32_t mandatory = CreatePropertyType1(u"Code", u"", 0, 3, u"");
  AddPropertyType(circle, mandatory);
  const int32_t good = CreateObject(box);
  EXPECT_EQ(ObjectIsValid(good), 1);
  const int32_t missing = CreateObject(circle);
  ExpectBox(interface_test::Decimal(missing) + u": Mandatory property \"Code\" is missing.");
  EXPECT_EQ(ObjectIsValid(missing), 0);
  // Creating an object of an abstract type is allowed, so the check of the finished object is
  // where it comes to light.
  const int32_t abstract = CreateObject(node);
  EXPECT_EQ(ObjectIsValid(abstract), 0);
  EXPECT_NE(Log().find(platform::toUtf8(interface_test::Decimal(abstract)) + " is instance of an abstract type Node."),
            std::string::npos);
  const int32_t stranger = CreateObject(part);
  // A part has no size, yet AddProperty stores the value; ObjectIsValid then reports it.
  AddProperty(stranger, size, u"3");
  EXPECT_EQ(ObjectIsValid(stranger), 0);
  EXPECT_NE(Log().find(platform::toUtf8(interface_test::Decimal(stranger)) + " can't possess property \"Size\"."),
            std::string::npos);
  EXPECT_EQ(ObjectIsValid(0), 0);
}

}  // namespace
