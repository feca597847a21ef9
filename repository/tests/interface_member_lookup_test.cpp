// Members of an object type found by a name that may be qualified with its packages.
#include "interface_fixture.h"

namespace {

class MemberLookup : public interface_test::ConnectedFixture {
 protected:
  void SetUp() override {
    ConnectedFixture::SetUp();
    shapes = CreatePackage(u"Shapes", u"", 0);
    SetPackage(name, shapes);
    SetPackage(has, shapes);
  }
  int32_t shapes = 0;
};

TEST_F(MemberLookup, PackagedMembersAnswerTheirShortAndTheirFullName) {
  struct Case {
    const char16_t* name;
    int32_t propertyOfBox;
    int32_t linkOfBox;
  };
  const Case cases[] = {
      {u"Name", name, 0},
      {u"Shapes::Name", name, 0},
      {u"Other::Name", 0, 0},
      {u"has", 0, has},
      {u"Shapes::has", 0, has},
      {u"::has", 0, has},  // an empty package path is no package
      {u"", 0, 0},
  };
  for (const Case& c : cases) {
    const std::u16string text(c.name);
    EXPECT_EQ(GetPropertyTypeIdByName(box, c.name), c.propertyOfBox) << std::string(text.begin(), text.end());
    EXPECT_EQ(GetLinkTypeIdByName(box, c.name), c.linkOfBox) << std::string(text.begin(), text.end());
  }
}

TEST_F(MemberLookup, MissingNameFindsNoMember) {
  EXPECT_EQ(GetPropertyTypeIdByName(box, nullptr), 0);
  EXPECT_EQ(GetLinkTypeIdByName(box, nullptr), 0);
}

}  // namespace
