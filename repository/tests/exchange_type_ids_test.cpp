// The type-identifier files: their exact text for a small metamodel, the save dialog of the
// entry, and that a failed write leaves no file changed.
#include <gtest/gtest.h>

#include "tests/interface_fixture.h"
#include "tests/type_ids/type_ids_metamodel.h"
#include "xml_golden.h"
#include "repository/type_id_files.h"

namespace {

using namespace interface_test;

class TypeIdFiles : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    ASSERT_EQ(Connect(), 1);
    type_ids_test::BuildTypeIdMetamodel();
  }
};

TEST_F(TypeIdFiles, TextsMatchTheGoldenFiles) {
  const TypeIdTexts texts = MakeTypeIdTexts(*GetModel());
  // By hand: "::" in D::Form becomes two underscores, and a link variable is named after its
  // side-1 type; each file line ends with a carriage return and a line feed.
  EXPECT_NE(xmltest::goldenBytes("type_ids.h").find("\r\nex int32_t idObjTD__Form;\r\n"), std::string::npos);
  EXPECT_NE(xmltest::goldenBytes("type_ids.h").find("\r\nex int32_t idLinkTCommand_next;\r\n"), std::string::npos);
  EXPECT_NE(xmltest::goldenBytes("type_ids.cpp")
                .find("\r\nidObjTD__Form =\r\n   GetObjectTypeIdByName(u\"D::Form\");\r\n"),
            std::string::npos);
  EXPECT_NE(xmltest::goldenBytes("type_ids.cpp")
                .find("\r\nidLinkTCommand_next =\r\n   GetLinkTypeIdByName(idObjTCommand, u\"next\");\r\n"),
            std::string::npos);
  EXPECT_EQ(texts.header, xmltest::goldenBytes("type_ids.h"));
  EXPECT_EQ(texts.source, xmltest::goldenBytes("type_ids.cpp"));
}

TEST_F(TypeIdFiles, ClashingVariablesAreLogged) {
  MakeTypeIdTexts(*GetModel());
  EXPECT_NE(Log().find("\"idObjTPos_X\" of \"Pos_X\" clashes with another type's; named \"idObjTPos_X_2\"."),
            std::string::npos);
}

class EmptyMetamodelTypeIds : public SessionFixture {};

TEST_F(EmptyMetamodelTypeIds, GiveOnlyTheFixedLines) {
  ASSERT_EQ(Connect(), 1);
  const TypeIdTexts texts = MakeTypeIdTexts(*GetModel());
  EXPECT_EQ(texts.header.find("ex int32_t"), std::string::npos);
  EXPECT_EQ(texts.source.find("ById"), std::string::npos);
  EXPECT_TRUE(texts.header.ends_with(" \r\n \r\n \r\n \r\n#endif\r\n"));
}

TEST_F(TypeIdFiles, EntryWritesBothFilesIntoTheChosenFolder) {
  fs::create_directories("Out");
  ui().answerSaveFile(PathText(fs::absolute("Out") / "whatever.h"));
  GenerateTypeIdFiles();
  ASSERT_EQ(ui().fileRequests().size(), 1u);
  const platform::FileDialogRequest& request = ui().fileRequests().front();
  EXPECT_EQ(request.caption, u"Generate Type Identifier Unit");
  EXPECT_EQ(request.fileName, u"type_ids.h");
  EXPECT_EQ(request.defaultExtension, u"h");
  const TypeIdTexts texts = MakeTypeIdTexts(*GetModel());
  EXPECT_EQ(ReadBytes("Out/type_ids.h"), texts.header);
  EXPECT_EQ(ReadBytes("Out/type_ids.cpp"), texts.source);
  EXPECT_FALSE(fs::exists("Out/whatever.h"));
}

TEST_F(TypeIdFiles, CancelledEntryWritesNothing) {
  ui().answerSaveFile(std::nullopt);
  GenerateTypeIdFiles();
  EXPECT_FALSE(fs::exists("type_ids.h"));
}

// One of the two cannot be written (a folder stands in its place): both or neither are new,
// and the message names that file.
struct BlockedCase {
  const char* blocked;
  const char* other;
  bool otherExisted;
};

class BlockedTypeIdFile : public TypeIdFiles, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedTypeIdFile, LeavesTheOtherAsItWas) {
  const BlockedCase& c = GetParam();
  fs::create_directories(fs::path("Out") / c.blocked / "inside");
  if (c.otherExisted) WriteBytes(fs::path("Out") / c.other, "old");
  const std::u16string message = u"Unable to create file Out/" + platform::fromUtf8(c.blocked) + u".";
  ExpectBox(message);  // with the system's reason
  ExpectBox(message);
  EXPECT_FALSE(WriteTypeIdFiles(*GetModel(), u"Out"));
  ASSERT_EQ(BoxCount(), 2u);
  EXPECT_EQ(ui().messages()[1].text, message);
  if (c.otherExisted)
    EXPECT_EQ(ReadBytes(fs::path("Out") / c.other), "old");
  else
    EXPECT_FALSE(fs::exists(fs::path("Out") / c.other));
  EXPECT_TRUE(fs::is_directory(fs::path("Out") / c.blocked));
  EXPECT_EQ(std::distance(fs::directory_iterator("Out"), fs::directory_iterator()), c.otherExisted ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedTypeIdFile,
                         ::testing::Values(BlockedCase{"type_ids.cpp", "type_ids.h", true},
                                           BlockedCase{"type_ids.cpp", "type_ids.h", false},
                                           BlockedCase{"type_ids.h", "type_ids.cpp", true}));

}  // namespace
