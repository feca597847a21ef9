/*
 * Checks the values and links held by single objects. A value is an entry that pairs a property
 * type with a text in the model's heap, and the reading methods must agree with that text whether
 * it is short or long. A link is a pair of entries, one on each object, the partner's under the
 * inverse link type, and adding, removing, clearing and retyping must keep the two in step.
 * Refusals show up mostly in the log, sometimes in a box, and the return value does not tell all
 * of them apart. Some tests write entries straight into the lists to reach states that the normal
 * calls do not produce.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/my_heap.h"

namespace {

using model_test::LinkAttributes;
using model_test::ModelFixture;

class ObjectValues : public ModelFixture {
 protected:
  // The type has to come first, since both the property type and the object are built on it.
  MyObjType* type = ObjType(u"T");
  MyPropType* title = PropType(u"Title", myBase_Text, type);
  MyObject* object = Object(type, 0);
};

TEST_F(ObjectValues, ASecondValueIsRefusedAndLogged) {
  WideString first = u"one", second = u"two";
  object->AddPropertyNX(title, first);
  object->AddPropertyNX(title, second);
  // The refused call leaves the first value in place; it does not replace it.
  EXPECT_EQ(object->PropertyValueNum(title->id()), 1);
  EXPECT_EQ(object->PropertyValue(title), u"one");
  EXPECT_NE(LogText().find("\"T \": can't add a new value \"Title=two\".\r\n Remove the previous value \"Title=one\" first."),
            std::string::npos);
}

// Lengths, in UTF-16 units, of the value that stays and of the one turned down.
struct RefusedCase {
  size_t heldLength;
  size_t refusedLength;
};

// Units of every position, so that a line showing a text's start from elsewhere is told apart.
WideString CountingText(size_t length, char16_t first) {
  WideString text;
  // The letters run from a to t, or from A to T, and then repeat, so the held and the refused text
  // have no letter in common.
  for (size_t i = 0; i < length; ++i) text += static_cast<char16_t>(first + i % 20);
  return text;
}

// The line shows the first 250 characters of "Title=" and each value, whether the held value is
// kept in the object or read from the heap and however long either value is.
TEST_F(ObjectValues, ARefusedValueIsLoggedWithTheStartOfEachValue) {
  // "Title=" takes 6 of the 250 characters: 243 stays one below the limit, 244 fills it exactly
  // and 245 is the first length that is cut.
  const RefusedCase cases[] = {{11, 1000}, {243, 3}, {244, 3}, {245, 3}, {1000, 3}, {100000, 100000}};
  for (const RefusedCase& c : cases) {
    // A fresh object for each case, because a second value on the same one would be refused.
    MyObject* holder = Object(type);
    const WideString held = CountingText(c.heldLength, u'a'), refused = CountingText(c.refusedLength, u'A');
    holder->AddPropertyNX(title, held);
    holder->AddPropertyNX(title, refused);
    // substr cuts at 250 but accepts shorter texts, so the same expression covers both. In the
    // first case the held text shows whole, with 17 characters, and the refused one is cut.
    const WideString line = u"\"T \": can't add a new value \"" + (u"Title=" + refused).substr(0, 250) +
                            u"\".\r\n Remove the previous value \"" + (u"Title=" + held).substr(0, 250) + u"\" first.";
    EXPECT_NE(LogText().find(platform::toUtf8(line)), std::string::npos) << c.heldLength << " " << c.refusedLength;
    // The cut concerns the log line alone; the stored value keeps its full length.
    EXPECT_EQ(holder->PropertyValueN(title->id()), held);
  }
}

TEST_F(ObjectValues, AnEmptyValueIsRefusedWithABox) {
  WideString empty;
  // Taken before the call, because creating the object has already counted as a change.
  const int32_t changes = model->dataChanges;
  ExpectBox(u"MyObject::AddPropertyN - object 2000000001: can't add empty value of \"Title\".");
  object->AddPropertyNX(title, empty);
  EXPECT_FALSE(object->HasPropertyValue(title->id()));
  EXPECT_EQ(model->dataChanges, changes);
}

TEST_F(ObjectValues, ValuesOfOneTypeAreReadByIndexAndRemovedTogether) {
  MyPropType* tags = PropType(u"Tags", myBase_Text, type);
  WideString value = u"x";
  object->AddPropertyNX(title, value);
  // Many-valued properties are filled by the data readers entry by entry.
  for (const char16_t* tag : {u"a", u"b"}) {
    // The heap returns the place of the text, and the list entry joins it to the property type's
    // identifier.
    const int32_t offset = model->heap().Store(tag);
    // This goes past AddPropertyNX, which would refuse the second value; position -1 appends, so
    // "a" gets index 0 and "b" index 1.
    const_cast<MyIdList&>(object->values()).AddInsert1(tags->id(), offset, -1);
  }
  EXPECT_EQ(object->PropertyValueNum(tags->id()), 2);
  EXPECT_EQ(object->PropertyValueByIndex(tags->id(), 1), u"b");
  // An index past the last value gives an empty text and no failure.
  EXPECT_EQ(object->PropertyValueByIndex(tags->id(), 2), u"");
  // One call removes both entries; the repeated call finds nothing and answers -1.
  EXPECT_EQ(object->RemoveProperty(tags), 1);
  EXPECT_EQ(object->RemoveProperty(tags), -1);
  // Removal must leave entries of other property types alone.
  EXPECT_EQ(object->PropertyValueN(title->id()), u"x");
}

TEST_F(ObjectValues, AddPropertyStoresTheNormalisedFormAndShowsTheDisplayForm) {
  MyPropType* flag = PropType(u"Flag", myBase_Boolean, type);
  WideString value = u"YES";
  object->AddProperty(flag, value);
  // The normalised form is written back into the caller's variable, so "YES" is lost there as
  // well.
  EXPECT_EQ(value, u"1");
  EXPECT_EQ(object->PropertyValueN(flag->id()), u"1");
  EXPECT_EQ(object->PropertyValue(flag->id()), u"true");
}

// Short values are read from a copy inside the object, longer ones from the heap: every way of
// reading must give the heap's text either way.
TEST_F(ObjectValues, ValuesOfEveryLengthReadAsTheHeapHoldsThem) {
  for (size_t length = 1; length <= 14; ++length) {
    MyObject* holder = Object(type);
    WideString text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char16_t>(u'a' + i);
    holder->AddPropertyNX(title, text);
    // Reads the heap directly through the entry, past any copy in the object, so it serves as the
    // reference for the calls below.
    const WideString stored = model->heap().TextOrEmpty(holder->values().Value(0));
    ASSERT_EQ(stored, text) << length;
    EXPECT_EQ(holder->PropertyValueN(title->id()), text) << length;
    EXPECT_EQ(holder->PropertyValue(title), text) << length;
    EXPECT_EQ(holder->PropertyValueByIndex(title->id(), 0), text) << length;
    // Longer than the tested texts, so that a tail left over from the old content would show.
    WideString kept = u"a longer text kept from before";
    holder->PropertyValueInto(title->id(), kept);
    EXPECT_EQ(kept, text) << length;
  }
}

TEST_F(ObjectValues, AValueStoredAfterTheFirstWasRemovedIsReadAnew) {
  WideString first = u"first", second = u"second";
  object->AddPropertyNX(title, first);
  // Reading between the changes matters: it gives a kept copy the chance to form, which the next
  // removal must then make void.
  EXPECT_EQ(object->PropertyValueN(title->id()), u"first");
  object->RemoveProperty(title);
  EXPECT_EQ(object->PropertyValueN(title->id()), u"");
  object->AddPropertyNX(title, second);
  EXPECT_EQ(object->PropertyValueN(title->id()), u"second");
  // Clear is a second way to lose the value, and it has to drop the copy just as RemoveProperty
  // does.
  object->Clear();
  EXPECT_EQ(object->PropertyValueN(title->id()), u"");
  object->AddPropertyNX(title, first);
  EXPECT_EQ(object->PropertyValue(title), u"first");
}

TEST_F(ObjectValues, AShortValueEndsAtAZeroUnitAsInTheHeap) {
  // The length is given because a view built from the literal alone would already end at the zero.
  const std::u16string_view withZero(u"ab\0cd", 5);
  object->AddPropertyNX(title, withZero);
  EXPECT_EQ(model->heap().TextOrEmpty(object->values().Value(0)), u"ab");
  EXPECT_EQ(object->PropertyValueN(title->id()), u"ab");
  EXPECT_EQ(object->PropertyValue(title), u"ab");
}

// Two objects of A, two of B and one of a subtype of B. They are created in the order of
// declaration, so they carry the identifiers 2000000001 to 2000000005, and expected log texts rely
// on that; a new object goes at the end.
class ObjectLinks : public ModelFixture {
 protected:
  MyObjType* a = ObjType(u"A");
  MyObjType* b = ObjType(u"B");
  MyObjType* bSub = ObjType(u"BSub", b);
  MyObject* a1 = Object(a);
  MyObject* a2 = Object(a);
  MyObject* b1 = Object(b);
  MyObject* b2 = Object(b);
  MyObject* b3 = Object(bSub);

  // Lists the partners' identifiers in stored order, which lets tests check the sequence and not
  // just the number.
  std::vector<int32_t> Partners(const MyObject* object, const MyLinkType* l) const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < object->LinkValueNum(l->id()); ++i) ids.push_back(object->LinkValueByIndex(l->id(), i));
    return ids;
  }
};

TEST_F(ObjectLinks, ALinkIsStoredOnBothObjects) {
  MyLinkType* l = Association(u"L", a, b);
  EXPECT_EQ(a1->AddLink(1, l, b3), 1) << "a subtype of side 2 is a fitting partner";
  EXPECT_EQ(a1->LinkValue(l->id()), b3->id());
  EXPECT_EQ(b3->LinkValue(l->InverseLinkType->id()), a1->id());
  EXPECT_TRUE(a1->AlreadyConnected(l, b3));
  EXPECT_TRUE(b3->AlreadyConnected(l->InverseLinkType, a1));
  // The repeated link also answers 1, so the log is the sole sign that nothing was added.
  EXPECT_EQ(a1->AddLink(1, l, b3), 1);
  EXPECT_NE(LogText().find("Can't add link \" L \". It already exists."), std::string::npos);
  EXPECT_EQ(a1->LinkValueNum(l->id()), 1);
  // Called on one object, but the entry on the partner has to go too.
  a1->RemoveLink(l, b3);
  EXPECT_FALSE(a1->ReallyUsesLinkType(l->id()));
  EXPECT_FALSE(b3->ReallyUsesLinkType(l->InverseLinkType->id()));
}

// Stored states no link change leaves (one side written, uneven counts) still get the answer
// the two sides' counts decide: the side with fewer entries of its direction answers, a partner
// without entries of the inverse answers false. Lists of a few entries, on a block and long are
// read along different paths, so every case is stored beside a number of unrelated entries; the
// test of lists held in place, which the entry makes first, must agree wherever it answers.
TEST_F(ObjectLinks, ALinkTestAnswersFromTheSideWithFewerEntriesInEveryStoredState) {
  MyLinkType* l = Association(u"L", a, b);
  MyLinkType* pad = Association(u"Pad", a, b);
  auto* single = new MyLinkType(model.get(), 0, u"Single");
  single->SideObjectType1 = a;
  single->SideObjectType2 = b;
  // Listed at side 1 alone, and with no inverse there is nothing to count on the partner.
  a->AddLinkType(single);
  struct Entry {
    bool own;  // on the tested object under the link type, else on the partner under the inverse
    bool toTheOther;  // with the tested pair's other object, else with an object outside the pair
  };
  // A stored state, written entry by entry, and the answer AlreadyConnected must give. With two
  // entries on the own side and one on the partner's, the partner answers, so "not holding" is
  // false although the own side names the partner. With one on each side, the own side answers.
  struct Case {
    const char* name;
    bool withInverse;
    std::vector<Entry> entries;
    bool connected;
  };
  const std::vector<Case> cases = {
      {"both sides", true, {{true, true}, {false, true}}, true},
      {"neither side", true, {}, false},
      {"own side only", true, {{true, true}}, false},
      {"partner side only", true, {{false, true}}, false},
      {"partner with entries to others only", true, {{true, true}, {false, false}}, true},
      {"partner with fewer entries, holding", true, {{true, false}, {true, false}, {false, true}}, true},
      {"partner with fewer entries, not holding", true, {{true, true}, {true, false}, {false, false}}, false},
      {"own side fewer, holding", true, {{true, true}, {false, false}, {false, false}}, true},
      {"own side fewer, not holding", true, {{true, false}, {false, true}, {false, false}}, false},
      {"even counts: own side answers", true, {{true, false}, {false, true}}, false},
      {"even counts, own side holding", true, {{true, true}, {true, false}, {false, false}, {false, false}}, true},
      {"no inverse, own side holding", false, {{true, true}}, true},
      {"no inverse, own side not holding", false, {{true, false}}, false},
      {"no inverse, nothing stored", false, {}, false},
  };
  // The numbers of unrelated entries change the lengths of both lists but must not change the
  // answer.
  for (const int padding : {0, 3, 9}) {
    for (const Case& c : cases) {
      MyObject* own = Object(a);
      MyObject* partner = Object(b);
      // The outside objects take up entries that count towards a side without connecting the
      // tested pair.
      MyObject* outsideA = Object(a);
      MyObject* outsideB = Object(b);
      MyLinkType* tested = c.withInverse ? l : single;
      // Written directly, because AddLink keeps both sides in step and could not leave the uneven
      // states listed above.
      auto& ownLinks = const_cast<MyIdList&>(own->links());
      auto& partnerLinks = const_cast<MyIdList&>(partner->links());
      for (int i = 0; i < padding; ++i) {
        ownLinks.AddInsert1(pad->id(), outsideB->id(), -1);
        partnerLinks.AddInsert1(pad->InverseLinkType->id(), outsideA->id(), -1);
      }
      for (const Entry& entry : c.entries) {
        if (entry.own) {
          ownLinks.AddInsert1(tested->id(), entry.toTheOther ? partner->id() : outsideB->id(), -1);
        } else {
          partnerLinks.AddInsert1(l->InverseLinkType->id(), entry.toTheOther ? own->id() : outsideA->id(), -1);
        }
      }
      EXPECT_EQ(own->AlreadyConnected(tested, partner), c.connected) << c.name << ", padding " << padding;
      // Starts as the wrong answer, so a call that reports success without setting it fails the
      // check.
      bool connected = !c.connected;
      // withInverse is tested first, since the link type without an inverse has none to
      // dereference. A false result means the lists could not be read in place, and then the
      // answer above stands alone.
      if (c.withInverse && own->ConnectedInPlace(tested->id(), tested->InverseLinkType->id(), *partner, connected)) {
        EXPECT_EQ(connected, c.connected) << "read in place: " << c.name << ", padding " << padding;
      }
      EXPECT_TRUE(own->AlreadyConnected(tested, nullptr)) << "a missing partner, " << c.name << ", padding " << padding;
    }
  }
}

TEST_F(ObjectLinks, TypeMismatchesAreLoggedButAnsweredAsDone) {
  MyLinkType* l = Association(u"L", a, bSub);
  // The partner is of type A where BSub is needed. The answer 1 is the same as for a stored link,
  // so a caller cannot tell the two apart by it.
  EXPECT_EQ(a1->AddLink(1, l, a2), 1);
  EXPECT_NE(LogText().find("(3) A \"2000000001\": can't have link L to A \"2000000002\"."), std::string::npos);
  // Here the starting object is the wrong one, which the log marks with (1) instead of (3).
  EXPECT_EQ(b1->AddLink(1, l, b3), 1);
  EXPECT_NE(LogText().find("(1) B \"2000000003\": can't have link L to BSub \"2000000005\"."), std::string::npos);
  EXPECT_EQ(a1->links().Count() + b1->links().Count(), 0);
  EXPECT_EQ(a1->AddLink(1, l, nullptr), 1) << "a missing partner";
  EXPECT_TRUE(a1->AlreadyConnected(l, nullptr));
}

TEST_F(ObjectLinks, ALinkTypeWithoutInverseStoresNothingOnEitherSide) {
  auto* single = new MyLinkType(model.get(), 0, u"Single");
  single->SideObjectType1 = a;
  single->SideObjectType2 = b;
  a->AddLinkType(single);
  // The inverse entry cannot be written, so the own entry must not remain either, or the link
  // would be known on one side alone.
  EXPECT_EQ(a1->AddLink(1, single, b1), 0);
  EXPECT_NE(LogText().find("MyObject::AddLink - error Inverse LinkList->Add:  2000000003 --> 2000000001"),
            std::string::npos);
  EXPECT_EQ(a1->links().Count() + b1->links().Count(), 0);
}

TEST_F(ObjectLinks, WhileLoadingAPartnerIsRetypedToTheSubtypeTheLinkNeeds) {
  MyLinkType* l = Association(u"L", a, bSub);
  const int32_t id = b1->id();
  // b1 is a B and the link needs a BSub. As BSub extends B and the data is not yet loaded, the
  // object is retyped instead of refused.
  EXPECT_EQ(a1->AddLink(1, l, b1), 1);
  EXPECT_EQ(b1->type(), bSub);
  // It is still the same object under the same identifier, so pointers and references to it hold.
  EXPECT_EQ(model->GetObjectById(0, id), b1);
  EXPECT_EQ(bSub->GetInstanceByIndex(bSub->GetInstanceNum() - 1), b1);
  // From here the same situation counts as a type mismatch: the call answers 1 but stores nothing.
  model->dataLoaded = true;
  EXPECT_EQ(a2->AddLink(1, l, b2), 1);
  EXPECT_EQ(b2->type(), b) << "no retyping once the data is loaded";
  EXPECT_EQ(a2->LinkValueNum(l->id()), 0);
}

TEST_F(ObjectLinks, CardinalityViolationsAreRefused) {
  MyLinkType* single = Association(u"S", a, b, {myCard_Many, myCard_ZeroOrOne, myRole_Caring, myRole_Caring});
  EXPECT_EQ(a1->AddLink(1, single, b1), 1);
  // At most one on side 2 lets a1 have a single partner. Unlike a type mismatch, this refusal
  // answers 0.
  EXPECT_EQ(a1->AddLink(1, single, b2), 0);
  EXPECT_NE(LogText().find("(cardinality violation - side 1)"), std::string::npos);
  MyLinkType* owned = Association(u"O", a, b, {myCard_ZeroOrOne, myCard_Many, myRole_Caring, myRole_Caring});
  EXPECT_EQ(a1->AddLink(0, owned, b1), 1);
  // Now the limit lies on side 1, so b1 may have one partner, and a1 is already there. a2 has no
  // link yet and is refused on behalf of its partner.
  EXPECT_EQ(a2->AddLink(1, owned, b1), 0);
  EXPECT_NE(LogText().find("(cardinality violation - side 2)"), std::string::npos);
  EXPECT_EQ(Partners(b1, owned->InverseLinkType), std::vector<int32_t>{a1->id()});
}

TEST_F(ObjectLinks, OrderedLinksInsertAtAPositionAndExchange) {
  // The trailing 1 sets this link type apart from the one in the next test, where positions are
  // ignored.
  MyLinkType* l = Association(u"L", a, b, {myCard_Many, myCard_Many, myRole_Caring, myRole_Caring, 0, 0, 0, 1});
  a1->AddLinkX(1, l, b1, -1);
  a1->AddLinkX(1, l, b2, -1);
  // Position 0 puts b3 ahead of the two appended before it.
  a1->AddLinkX(1, l, b3, 0);
  EXPECT_EQ(Partners(a1, l), (std::vector<int32_t>{b3->id(), b1->id(), b2->id()}));
  // The entries at both positions change places and the middle one stays: b3, b1, b2 becomes b2,
  // b1, b3.
  EXPECT_EQ(a1->ExchangeLinks(l, 0, 2), 1);
  EXPECT_EQ(Partners(a1, l), (std::vector<int32_t>{b2->id(), b1->id(), b3->id()}));
  // The larger position may come first.
  EXPECT_EQ(a1->ExchangeLinks(l, 2, 1), 1);
  EXPECT_EQ(Partners(a1, l), (std::vector<int32_t>{b2->id(), b3->id(), b1->id()}));
  // Equal positions leave nothing to exchange, and position 3 lies past the three entries; both
  // answer 0.
  EXPECT_EQ(a1->ExchangeLinks(l, 1, 1), 0);
  EXPECT_EQ(a1->ExchangeLinks(l, 0, 3), 0);
  EXPECT_EQ(b1->LinkValue(l->InverseLinkType->id()), a1->id()) << "the inverse entries follow";
}

TEST_F(ObjectLinks, UnorderedLinksIgnoreThePositionAndRefuseExchange) {
  MyLinkType* l = Association(u"L", a, b);
  a1->AddLinkX(1, l, b1, -1);
  // Position 0 has no effect without ordering, so b2 still goes to the end.
  a1->AddLinkX(1, l, b2, 0);
  EXPECT_EQ(Partners(a1, l), (std::vector<int32_t>{b1->id(), b2->id()}));
  EXPECT_EQ(a1->ExchangeLinks(l, 0, 1), 0);
}

TEST_F(ObjectLinks, ClearUnlinksThePartnersAndDestructionRecordsTheId) {
  MyLinkType* l = Association(u"L", a, b);
  MyLinkType* self = Association(u"Self", a, a);
  a1->AddLink(1, l, b1);
  a1->AddLink(1, l, b2);
  // A link to itself puts both entries into one list, so clearing meets the partner entry in the
  // very list it is working through.
  a1->AddLink(1, self, a1);
  a1->AddLink(1, self, a2);
  model->StartDeletionRecording();
  // Read before the deletion, as a1 cannot be asked afterwards.
  const int32_t id = a1->id();
  delete a1;
  // The partners of both link types must be free of entries naming the deleted object.
  EXPECT_EQ(b1->links().Count() + b2->links().Count() + a2->links().Count(), 0);
  EXPECT_EQ(model->deletedObjects(), std::vector<int32_t>{id});
  EXPECT_EQ(model->GetObjectById(0, id), nullptr);
  EXPECT_EQ(a->GetInstanceNum(), 1);
}

TEST_F(ObjectLinks, ClearForMergeKeepsLinksStoredFromThePartnersSide) {
  // Each B has at most one A: the B side stores the pair.
  MyLinkType* stored = Association(u"Owner", b, a, {myCard_Many, myCard_ZeroOrOne, myRole_Caring, myRole_Caring});
  MyLinkType* other = Association(u"Friends", a, b, {myCard_Many, myCard_ZeroOrOne, myRole_Caring, myRole_Caring});
  ASSERT_EQ(CompareLinkDirection(stored), -1);
  b1->AddLink(1, stored, a1);
  a1->AddLink(1, other, b2);
  WideString value = u"v";
  b1->AddPropertyNX(PropType(u"P", myBase_Text, b), value);
  // b1 is the storing side of this link, so it is removed, and the entry on a1 goes with it.
  b1->ClearForMerge();
  EXPECT_EQ(b1->LinkValueNum(stored->id()), 0);
  EXPECT_EQ(a1->LinkValueNum(stored->InverseLinkType->id()), 0);
  // b2 is merely the partner of a link that a1 stores; removing it here would lose a link that
  // belongs to the other object.
  b2->ClearForMerge();
  EXPECT_EQ(b2->LinkValue(other->InverseLinkType->id()), a1->id()) << "stored from a1's side";
  EXPECT_EQ(b1->values().Count(), 0);
}

TEST_F(ObjectLinks, ExtendTypeToAcceptsOnlySubtypes) {
  // A is no subtype of B, so the call is logged and the object keeps its type.
  b1->ExtendTypeTo(a);
  EXPECT_EQ(b1->type(), b);
  EXPECT_NE(LogText().find("B \"2000000003\": can't extend object type to A."), std::string::npos);
  b1->ExtendTypeTo(bSub);
  EXPECT_EQ(b1->type(), bSub);
  // The object moves between the instance lists: B goes from 2 to 1 and BSub from 1 to 2.
  EXPECT_EQ(b->GetInstanceNum(), 1);
  EXPECT_EQ(bSub->GetInstanceNum(), 2);
}

TEST_F(ObjectLinks, PartsAndSelectedLinksFollowTheRoles) {
  const LinkAttributes partOf{myCard_Many, myCard_One, myRole_PartOf, myRole_Whole};
  MyLinkType* in = Association(u"In", a, b, partOf);
  a1->AddLink(1, in, b3);
  // The object actually linked counts as the whole; b1 is of a fitting type but has no link to a1.
  EXPECT_TRUE(a1->IsPartOf(b3->id()));
  EXPECT_FALSE(a1->IsPartOf(b1->id()));
  EXPECT_FALSE(a2->IsPartOf(b3->id()));
  std::vector<MyLinkType*> linkTypes;
  std::vector<int32_t> partners;
  // Seen from the whole, the parts are found through its own entries, which lie under the inverse
  // link type, so that is the type returned.
  b3->SelectLinks(2, myRole_PartOf, linkTypes, partners);
  EXPECT_EQ(linkTypes, std::vector<MyLinkType*>{in->InverseLinkType});
  EXPECT_EQ(partners, std::vector<int32_t>{a1->id()});
  // Both vectors still hold the previous result, so the empty answer also shows that the call
  // clears them first.
  a1->SelectLinks(1, myRole_Whole, linkTypes, partners);
  EXPECT_TRUE(partners.empty());
}

}  // namespace
