/*
 * Checks the helpers that turn free text into file names and identifiers, split paths, format time
 * stamps and keep a list of strings. Apart from the application folder test, each case works on
 * literals, a local list or the current time and needs no set-up. That test uses the message layer
 * fixture because its answer changes once SetUpMessageLog runs, so its order of checks matters.
 */
#include <gtest/gtest.h>

#include "messages_test_support.h"
#include "repository/file_names.h"
#include "repository/my_wide_string_list.h"
#include "repository/time_stamps.h"

namespace {

using repository_test::MessageLayerTest;

TEST(FileNames, SafeNamesAndIdentifiers) {
  // Eight characters are replaced, one underscore each; the quote, the blank and the dot stay.
  EXPECT_EQ(MakeFileName(u"a*b/c:d<e>f?g\\h|i\"j k.xml"), "a_b_c_d_e_f_g_h_i\"j k.xml");
  EXPECT_EQ(MakeIdentifier(u"My Type-1.x"), "My_Type_1_x");
  // The first letter lies outside ASCII and becomes one underscore, so five characters stay five.
  EXPECT_EQ(MakeIdentifier(u"\u0160ilas"), "_ilas");
  EXPECT_EQ(ReplaceCharacter("a.b.c", '.', '_'), "a_b_c");
}

TEST(FileNames, FolderAndLastName) {
  EXPECT_EQ(ExtractFolder("/project/data.xml"), "/project");
  EXPECT_EQ(ExtractFolder("data.xml"), "");
  EXPECT_EQ(ExtractLastName(u"/project/data.xml"), u"data.xml");
  EXPECT_EQ(ExtractLastName(u"data.xml"), u"data.xml");
  EXPECT_EQ(ExtractLastName(u"/project/"), u"");
}

class ApplicationFolderTest : public MessageLayerTest {};

TEST_F(ApplicationFolderTest, RelativePathsGoBelowTheRootOrTheApplicationFolder) {
  EXPECT_EQ(MakeAbsolutePath(u"/root", u"sub/file"), u"/root/sub/file");
  EXPECT_EQ(MakeAbsolutePath(u"/root", u"/abs/file"), u"/abs/file");
  // An empty path stays empty instead of becoming the root folder.
  EXPECT_EQ(MakeAbsolutePath(u"/root", u""), u"");
  // Before a connection the application folder is the host program's.
  EXPECT_EQ(GetApplicationFolder(), repository_test::TextOfPath(folder_));
  EXPECT_EQ(MakeAbsolutePath(u"", u"file"), repository_test::TextOfPath(folder_) + u"/file");
  SetUpMessageLog(nullptr, u"/software", u"", u"OXU_REP");
  EXPECT_EQ(GetApplicationFolder(), u"/software");
  EXPECT_EQ(MakeAbsolutePath(u"", u"file"), u"/software/file");
}

TEST(TimeStamps, UtcAndLocalForms) {
  // The last field, 500, shows up in neither form.
  const platform::DateTime moment{2024, 5, 7, 13, 4, 9, 500};
  EXPECT_EQ(GetUTCTimeStamp(moment), u"2024.05.07 13:04:09 U");
  EXPECT_EQ(GetLocalTimeStamp(moment), u"07.05.2024 13:04:09");
}

TEST(TimeStamps, CurrentStampsHaveTheirShape) {
  const WideString utc = GetUTCTimeStamp();
  // Ten characters of date, a blank, eight of time and the two of " U" make 21; the local form
  // lacks the suffix and has 19.
  ASSERT_EQ(utc.size(), 21u);
  EXPECT_EQ(utc.substr(4, 1), u".");
  EXPECT_EQ(utc.substr(19), u" U");
  EXPECT_EQ(GetLocalTimeStamp().size(), 19u);
}

TEST(WideStringList, ItemsAsStringFramesEveryItemWithBars) {
  MyWideStringList list;
  EXPECT_EQ(list.ItemsAsString(), u"|");
  list.Add(u"a");
  list.Add(u"b");
  EXPECT_EQ(list.ItemsAsString(), u"|a|b|");
  // An empty item still adds its closing bar, which is why two bars end the text.
  list.Add(u"");
  EXPECT_EQ(list.ItemsAsString(), u"|a|b||");
}

TEST(WideStringList, ItemsReplaceAndIndexOf) {
  MyWideStringList list;
  list.Add(u"red");
  list.Add(u"green");
  list.Add(u"red");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf(u"red"), 0);
  EXPECT_EQ(list.IndexOf(u"Red"), -1);
  EXPECT_EQ(*list.Items(1), u"green");
  EXPECT_EQ(list.Items(-1), nullptr);
  EXPECT_EQ(list.Items(3), nullptr);
  list.Replace(1, u"blue");
  // Index 3 equals the count, so nothing is replaced and nothing is appended.
  list.Replace(3, u"ignored");
  EXPECT_EQ(list.ItemsAsString(), u"|red|blue|red|");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(WideStringList, CopyIsIndependent) {
  MyWideStringList list;
  list.Add(u"one");
  const std::unique_ptr<MyWideStringList> copy = list.Copy();
  list.Replace(0, u"changed");
  EXPECT_EQ(copy->ItemsAsString(), u"|one|");
}

}  // namespace
