/*
 * Checks length-prefixed UTF-16 strings: made from a literal or an explicit length, read back, and
 * freed. The tests own what they allocate until they free it or hand it to the holder.
 */
#include "platform/bstr.h"

#include <gtest/gtest.h>

namespace {

TEST(Bstr, RoundTripKeepsTextAndLength) {
  const char16_t text[] = u"Šalna A";
  BSTR b = SysAllocString(text);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(SysStringLen(b), 7u);
  EXPECT_EQ(WideString(b), u"Šalna A");
  // The length prefix counts bytes, as the original allocator's did.
  EXPECT_EQ(reinterpret_cast<const uint32_t*>(b)[-1], 14u);
  SysFreeString(b);
}

TEST(Bstr, LengthGivenExplicitlyKeepsEmbeddedNul) {
  const char16_t text[] = {u'a', 0, u'b'};
  BSTR b = SysAllocStringLen(text, 3);
  EXPECT_EQ(SysStringLen(b), 3u);
  // The terminator comes after the counted units, at index 3, though index 1 already holds a zero.
  EXPECT_EQ(b[3], 0);
  EXPECT_EQ(platform::bstrText(b), WideString(text, 3));
  SysFreeString(b);
}

TEST(Bstr, NullAndEmpty) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
  BSTR empty = SysAllocStringLen(nullptr, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SysStringLen(empty), 0u);
  EXPECT_EQ(platform::bstrText(nullptr), u"");
  SysFreeString(empty);
}

TEST(Bstr, HolderFreesAndHandsOutSlot) {
  platform::BstrHolder holder(platform::allocBstr(u"first"));
  BSTR* slot = holder.out();  // frees "first"
  EXPECT_EQ(*slot, nullptr);
  *slot = platform::allocBstr(u"second");
  EXPECT_EQ(holder.text(), u"second");
  platform::BstrHolder moved(std::move(holder));
  EXPECT_EQ(holder.get(), nullptr);
  EXPECT_EQ(moved.text(), u"second");
  // release() gives up ownership, so the holder's destructor frees nothing and the test frees
  // "second" itself.
  BSTR released = moved.release();
  EXPECT_EQ(moved.get(), nullptr);
  SysFreeString(released);
}

}  // namespace
