// Every member the engines call exists with its value type (else this file does not compile),
// and each attribute and role of the list is read and written through it on the tool metamodel.

#include "engine_members.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "metamodel/accessors.h"
#include "metamodel/ids.h"
#include "repository/oxu_rep.h"
#include "support/tool_project.h"

namespace metamodel {
namespace {

// Each entry of the list expands to four compile-time checks, so a getter whose type differs from
// T by so much as a const or a reference stops the build. They are asked of a const object because
// the tests below take pointers to const member functions.
#define ASSERT_ATTRIBUTE_MEMBERS(C, a, A, T)                    \
  static_assert(std::is_same_v<decltype(std::declval<const C&>().get##A()), T>);    \
  static_assert(std::is_same_v<decltype(std::declval<const C&>().has##A()), bool>); \
  static_assert(requires(const C r, T v) { r.set##A(v); });                         \
  static_assert(requires(const C r) { r.delete##A(); });
DIALOG_ATTRIBUTE_MEMBERS(ASSERT_ATTRIBUTE_MEMBERS)
#undef ASSERT_ATTRIBUTE_MEMBERS

#define ASSERT_ROLE(C, role, T) static_assert(std::is_same_v<decltype(std::declval<const C&>().role()), LinkSet<T>>);
DIALOG_ROLES(ASSERT_ROLE)
#undef ASSERT_ROLE

#define ASSERT_MEMBER(C, expression) static_assert(requires(C r) { expression; });
DIALOG_OTHER_MEMBERS(ASSERT_MEMBER)
#undef ASSERT_MEMBER

// A value text as a project file may hold it, what it reads as, a value to write and its text.
template <typename T>
struct Sample {
  WideString stored;
  T read;
  T written;
  WideString writtenText;
};

// The empty type_identity argument picks the overload, since functions cannot be overloaded on
// their return type alone. The U+0001 in front of the digits is not part of the number: the stored
// text reads as 42, while -7 is written with no mark.
Sample<int32_t> sampleOf(std::type_identity<int32_t>) { return {u"\u0001" u"42", 42, -7, u"-7"}; }
// A decimal comma is read, but a point is written. Both 0.25 and 0.5 are exact in binary, so they
// can be compared without a tolerance.
Sample<float> sampleOf(std::type_identity<float>) { return {u"0,25", 0.25f, 0.5f, u"0.5"}; }
Sample<bool> sampleOf(std::type_identity<bool>) { return {u"FALSE", false, true, u"true"}; }
// Only the first U+0001 is taken off: two marks before x read as one mark before x.
Sample<WideString> sampleOf(std::type_identity<WideString>) {
  return {u"\u0001\u0001x", u"\u0001x", u"y", u"y"};
}

template <typename C, typename T>
struct AttributeMembers {
  T (C::*get)() const;
  bool (C::*has)() const;
  void (C::*set)(T) const;
  void (C::*remove)() const;
};

// The slot is a reference to the identifier table's own field, so clearing it below changes what
// the accessors see.
template <typename C, typename T>
void readAndWrite(const std::string& className, const std::string& attribute, int32_t& slot,
                  AttributeMembers<C, T> members) {
  SCOPED_TRACE(className + "." + attribute);
  const C object = C::create();
  ASSERT_FALSE(object.isId(0));
  EXPECT_FALSE((object.*members.has)());
  EXPECT_EQ((object.*members.get)(), T{});

  const Sample<T> sample = sampleOf(std::type_identity<T>{});
  // The text goes in through the repository rather than the setter, so the getter is tried on
  // forms that the setter does not write.
  ASSERT_EQ(AddProperty(object.id(), slot, sample.stored.c_str()), 1);
  EXPECT_EQ((object.*members.get)(), sample.read);
  EXPECT_TRUE((object.*members.has)());

  (object.*members.set)(sample.written);
  EXPECT_EQ(testing::storedText(object.id(), slot), sample.writtenText);
  EXPECT_EQ((object.*members.get)(), sample.written);
  (object.*members.remove)();
  EXPECT_FALSE((object.*members.has)());

  // A zero identifier stands for a property type that was not found, and both writing calls must
  // then raise. The checks before the slot is restored are EXPECTs, which do not leave the
  // function, so a mismatch cannot leave the table with a cleared field.
  const int32_t resolved = std::exchange(slot, 0);
  const std::string where = className + " attribute `" + attribute + "'\nbecause such property type doesn't exist.";
  EXPECT_EQ(testing::errorOf([&] { (object.*members.set)(sample.written); }), "Couldn't set value for " + where);
  EXPECT_EQ(testing::errorOf([&] { (object.*members.remove)(); }), "Couldn't delete value of " + where);
  slot = resolved;
}

template <typename C, typename T>
void linkAndUnlink(const std::string& name, LinkSet<T> (C::*role)() const) {
  SCOPED_TRACE(name);
  const C owner = C::create();
  const T partner = T::create();
  const LinkSet<T> links = (owner.*role)();
  EXPECT_EQ(links.owner(), owner.id());
  EXPECT_NE(links.linkType(), 0);
  links.add(partner);
  EXPECT_EQ(links.count(), 1);
  EXPECT_EQ(links.at(0), partner);
  links.remove(partner);
  // The role is asked again here, so the count comes from a newly made set and not from the one
  // that did the removal.
  EXPECT_EQ((owner.*role)().count(), 0);
}

using EngineMembersTest = testing::ToolProjectTest;

TEST_F(EngineMembersTest, EveryAttributeReadsWritesAndRemovesItsValue) {
// Token pasting ties the accessor to its table field: an entry of Button, caption and Caption
// passes ButtonIds.caption together with &Button::getCaption and its three companions.
#define READ_AND_WRITE(C, a, A, T) \
  readAndWrite<C, T>(#C, #a, C##Ids.a, {&C::get##A, &C::has##A, &C::set##A, &C::delete##A});
  DIALOG_ATTRIBUTE_MEMBERS(READ_AND_WRITE)
#undef READ_AND_WRITE
}

TEST_F(EngineMembersTest, EveryRoleLinksAndUnlinks) {
#define LINK_AND_UNLINK(C, role, T) linkAndUnlink<C, T>(#C "." #role, &C::role);
  DIALOG_ROLES(LINK_AND_UNLINK)
#undef LINK_AND_UNLINK
}

}  // namespace
}  // namespace metamodel
