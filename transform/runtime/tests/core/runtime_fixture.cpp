/*
 * Sets up and takes down the project each runtime test works in, and holds the helpers for
 * objects, links, boxes and the trace. The constructor writes a metamodel file without content,
 * connects to its folder, then creates classes, attributes and link types in that order, because
 * the later ones need the ids of the earlier. It starts the runtime session last, when the
 * metamodel is complete. The destructor saves, disconnects and resets the software root.
 */
#include "runtime_fixture.h"

#include <filesystem>
#include <fstream>

#include "platform/testing/open_files.h"
#include "platform/wide_string.h"
#include "repository/my_link_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "t7/logger.h"
#include "t7/var.h"


namespace {

// A property type is created on its own and belongs to no class until AddPropertyType attaches it.
int32_t newAttribute(const char16_t* name, uint8_t baseType, int32_t classID) {
  const int32_t id = CreatePropertyType(name, u"", baseType, myCard_ZeroOrOne, u"", u"");
  AddPropertyType(classID, id);
  return id;
}

}  // namespace

RuntimeFixture::RuntimeFixture() {
  const std::filesystem::path root = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(root.string()));
  std::filesystem::create_directories(root / "Project");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the repository connects.
  std::ofstream(root / "Project" / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel>\n</RUV_Metamodel>\n";
  EXPECT_EQ(ConnectRepository4(platform::fromUtf8((root / "Project").string()).c_str()), 1);

  // A superclass must exist before its subclasses, since its id is passed to them. B is created
  // before D, the order in which the tests expect C's subclasses.
  classC = CreateObjectType(0, u"C", u"");
  classB = CreateObjectType(classC, u"B", u"");
  classA = CreateObjectType(classB, u"A", u"");
  classD = CreateObjectType(classC, u"D", u"");
  attrName = newAttribute(u"name", myBase_Text, classC);
  attrCount = newAttribute(u"count", myBase_Integer, classC);
  attrFlag = newAttribute(u"flag", myBase_Boolean, classC);
  attrRatio = newAttribute(u"ratio", myBase_Float, classC);
  partner = CreateLinkType(u"partner", u"", u"partnerOf", classC, myCard_Many, myRole_Indifferent, 0, classC,
                           myCard_Many, myRole_Indifferent, 0);
  // The inverse end comes into being with its link type, so its id is fetched and not created.
  partnerOf = GetInverseLinkTypeId(partner);
  part = CreateLinkType(u"part", u"", u"whole", classC, myCard_Many, myRole_Whole, 0, classC, myCard_ZeroOrOne,
                        myRole_PartOf, 0);
  // gtest's fatal assertions cannot be used in a constructor, so a failure here is recorded and
  // construction goes on.
  EXPECT_NE(partner, 0);
  EXPECT_NE(part, 0);
  t7::T7_Var_2::beginSession();
}

RuntimeFixture::~RuntimeFixture() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

std::vector<int32_t> RuntimeFixture::rest(t7::T7_Var_2& cursor, bool positioned) {
  std::vector<int32_t> visited;
  // The current object is recorded before next() moves on. With positioned false the loop ends at
  // once: the list is empty and the cursor stays where it is.
  for (bool found = positioned; found; found = cursor.next()) visited.push_back(cursor.getCurrentObjID());
  return visited;
}

int32_t RuntimeFixture::newObject(int32_t classID) {
  const int32_t id = CreateObject(classID);
  EXPECT_NE(id, 0);
  return id;
}

void RuntimeFixture::link(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  EXPECT_EQ(CreateLink(linkTypeID, fromID, toID), 1);
}

std::vector<std::u16string> RuntimeFixture::boxTexts() const {
  std::vector<std::u16string> texts;
  for (const auto& message : ui().messages()) texts.push_back(message.text);
  return texts;
}

std::string RuntimeFixture::traceText() {
  // Asking for the instance makes sure the logger exists before its file is looked up.
  t7::Logger::instance();
  return platform::testing::openFileText("T7_trace.txt");
}
