/*
 * Opens and closes projects through the session functions and checks what is loaded, reported and
 * left behind. A test prepares the project folder or fills an open project and saves it, then
 * connects and looks at the model, the change counters, the boxes and the log. A successful
 * Connect comes before any use of the model. Trouble with the metamodel file ends the connection,
 * whereas a data file that cannot be used still lets the project open but blocks saving its data.
 */
#include "interface_fixture.h"
#include "platform/path.h"

namespace {

namespace fs = std::filesystem;

using interface_test::Items;
using interface_test::PathText;
using interface_test::ReadBytes;
using interface_test::Text;
using interface_test::WriteBytes;

class SessionConnect : public interface_test::SessionFixture {};

TEST_F(SessionConnect, SavedProjectComesBackAfterReconnecting) {
  ASSERT_EQ(Connect(), 1);
  const int32_t package = CreatePackage(u"Shapes", u"drawn things", 0);
  const int32_t box = CreateObjectType(0, u"Box", u"a box");
  SetPackage(box, package);
  const int32_t label = CreatePropertyType1(u"Label", u"", 0, 1, u"");
  AddPropertyType(box, label);
  const int32_t next = CreateLinkType(u"next", u"", u"previous", box, 2, 0, 1, box, 2, 0, 1);
  const int32_t first = CreateObject(box);
  const int32_t second = CreateObject(box);
  AddProperty(first, label, u"first box");
  CreateLink(next, first, second);
  // Request 11 saves without asking, so no box has to be expected.
  ASSERT_EQ(SaveRequest(11), 1);

  ASSERT_EQ(Reconnect(), 1);
  // Loading must not count as changing, or an untouched project would ask to be saved when it is
  // closed.
  EXPECT_EQ(MetamodelChanges(), 0);
  EXPECT_EQ(DataChanges(), 0);
  // The ids from before the save are compared with those found by name afterwards, so ids have to
  // survive the file. A type in a package is found under its qualified name.
  EXPECT_EQ(GetObjectTypeIdByName(u"Shapes::Box"), box);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Label"), label);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"next"), next);
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, 0, 0, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{first, second}));
  EXPECT_EQ(Text([&](BSTR* r) { GetPropertyValue(r, first, label); }), u"first box");
  EXPECT_EQ(GetLinkedObjectId(first, next), second);
  // The link was created in one direction; following the inverse type from the second box must
  // lead back to the first.
  EXPECT_EQ(GetLinkedObjectId(second, GetInverseLinkTypeId(next)), first);
}

TEST_F(SessionConnect, SecondConnectWarnsAndKeepsTheOpenProject) {
  ASSERT_EQ(Connect(), 1);
  const MyModel* open = GetModel();
  ExpectBox(u"Project \"\" already open.");
  EXPECT_EQ(Connect(), 0);
  // The refused call must leave the open model in place; the same pointer shows it was not
  // replaced.
  EXPECT_EQ(GetModel(), open);
}

TEST_F(SessionConnect, MissingMetamodelEndsAbnormallyAndLeavesNothingConnected) {
  fs::remove(project_ / "metamodel.xml");
  ExpectBox(u"");  // the system's reason
  ExpectBox(u"Error: project corrupted.");
  EXPECT_EQ(Connect(), 0);
  EXPECT_EQ(GetModel(), nullptr);
  // The failure path has to give back the wait cursor as well, otherwise it would stay on after
  // the error.
  EXPECT_EQ(ui().waitCursorDepth(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("Opening project \"" + project_.string() + "\"..."), std::string::npos);
  EXPECT_NE(log.find("ABNORMAL TERMINATION"), std::string::npos);
  EXPECT_NE(log.find("----------- Project closed \"" + project_.string() + "\""), std::string::npos);
  EXPECT_EQ(MessageSystemName(), u"Message");
}

// Here the file can be read but has the wrong root element, so the corruption box comes without a
// system reason before it.
TEST_F(SessionConnect, RefusedMetamodelEndsAbnormally) {
  WriteBytes(project_ / "metamodel.xml", "<?xml version=\"1.0\"?>\r\n<Something/>\r\n");
  ExpectBox(u"Error: project corrupted.");
  EXPECT_EQ(Connect(), 0);
  EXPECT_EQ(GetModel(), nullptr);
}

TEST_F(SessionConnect, FolderLosesOneTrailingSlashAndRelativeFoldersStartAtTheSoftwareRoot) {
  struct Case {
    WideString folder;
    fs::path expected;
  };
  // Both spellings lead to the same folder: one loses its final slash, the other is joined to the
  // software root.
  for (const Case& c : {Case{PathText(project_) + u"/", project_}, Case{u"Project", project_}}) {
    ASSERT_EQ(ConnectRepository4(c.folder.c_str()), 1) << platform::toUtf8(c.folder);
    EXPECT_EQ(GetModel()->projectFolder, PathText(c.expected));
    EXPECT_EQ(GetModel()->metamodelPath, PathText(c.expected / "metamodel.xml"));
    EXPECT_EQ(GetModel()->dataPath, PathText(c.expected / "data.xml"));
    // Closing inside the loop is needed, since a connect with a project still open gives 0.
    EXPECT_EQ(DisconnectRepository4(), 1);
  }
}

// A missing data file is no error. Saving succeeds but creates no file, because nothing was
// counted as changed.
TEST_F(SessionConnect, ProjectWithoutDataFileStartsEmptyAndUnchanged) {
  ASSERT_EQ(Connect(), 1);
  EXPECT_TRUE(GetModel()->dataLoaded);
  EXPECT_EQ(MetamodelChanges(), 0);
  EXPECT_EQ(DataChanges(), 0);
  EXPECT_TRUE(Items(GetObjectTypeIdList()).empty());
  EXPECT_EQ(SaveRequest(11), 1);
  EXPECT_FALSE(fs::exists(project_ / "data.xml"));
  EXPECT_NE(Log().find("----------- LoadData: Finished loading."), std::string::npos);
}

// A value of the retired property type 3 on an object whose type does not use it is dropped
// while loading and counted as a correction.
TEST_F(SessionConnect, ProjectRepairedWhileLoadingCountsAsChanged) {
  ASSERT_EQ(Connect(), 1);
  const int32_t holder = CreateObjectType(0, u"Holder", u"");
  // Retired has to get id 3, the one the repair deals with; this type takes up an id before it,
  // and the assertion below guards the numbering.
  CreateObjectType(0, u"Spare", u"");
  const int32_t retired = CreatePropertyType1(u"Retired", u"", 0, 1, u"");
  ASSERT_EQ(retired, 3);
  AddPropertyType(holder, retired);
  AddProperty(CreateObject(holder), retired, u"old");
  ASSERT_EQ(SaveRequest(11), 1);
  // The value written by the first save stays in the data file after its type gives up the
  // property; this mismatch is what the next load corrects.
  RemovePropertyType(holder, retired);
  ASSERT_EQ(SaveRequest(11), 1);

  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(DataChanges(), 1);
  // The single correction is enough to raise the question on closing. Answering No still lets the
  // disconnect return 1.
  ExpectBox(u"Project modified. Do you want to save the modified data?", platform::ButtonNo);
  EXPECT_EQ(DisconnectRepository4(), 1);
}

TEST_F(SessionConnect, DisconnectLogsTheClosingAndResetsTheMessageLayer) {
  ASSERT_EQ(Connect(), 1);
  EXPECT_EQ(MessageSystemName(), u"OXU_REP");
  EXPECT_EQ(DisconnectRepository4(), 1);
  EXPECT_EQ(GetModel(), nullptr);
  EXPECT_EQ(MessageSystemName(), u"Message");
  EXPECT_NE(Log().find(std::string(82, '-') + "\r\n----------- Project closed normally: \"\""), std::string::npos);
  // Disconnecting with nothing open also gives 1, so callers may repeat it.
  EXPECT_EQ(DisconnectRepository4(), 1);
}

TEST_F(SessionConnect, SoftwareRootIsTheLibraryFolderUnlessSetForTests) {
  EXPECT_EQ(Text([](BSTR* r) { GetMainSoftwareRoot(r); }), PathText(root_));
  // Dropping the override set by the fixture makes the root fall back to the folder of the running
  // library.
  SetSoftwareRootForTesting(u"");
  // The test program lies in the runtime folder next to the library.
  EXPECT_EQ(Text([](BSTR* r) { GetMainSoftwareRoot(r); }), platform::fromUtf8(platform::runtimeFolder()));
}

// A data file that is there but cannot be used must not be replaced by the fragment that was
// kept: saving refuses the data and keeps the changes counted.
class UnusableDataFile : public interface_test::SessionFixture {
 protected:
  // Expects an open project. The new type is a metamodel change and is saved, so its counter drops
  // to 0; the new object is refused, which makes the whole request return 0 and leaves the data
  // counter above 0.
  void ExpectDataRefusedOnSave() {
    const int32_t type = CreateObjectType(0, u"Box", u"");
    CreateObject(type);
    ExpectBox(u"Warning! Project data not saved.");
    EXPECT_EQ(SaveRequest(11), 0);
    EXPECT_EQ(MetamodelChanges(), 0);
    EXPECT_GT(DataChanges(), 0);
  }
};

// In contrast to a refused metamodel, the project opens and the error goes to the log. Comparing
// the bytes after the refused save proves that the file was left as it was.
TEST_F(UnusableDataFile, RefusedByTheReader) {
  const std::string garbage = "<?xml version=\"1.0\"?>\r\n<Garbage/>\r\n";
  WriteBytes(project_ / "data.xml", garbage);
  ASSERT_EQ(Connect(), 1);
  EXPECT_NE(Log().find("Error in data file:\r\n \"" + (project_ / "data.xml").string()), std::string::npos);
  ExpectDataRefusedOnSave();
  EXPECT_EQ(ReadBytes(project_ / "data.xml"), garbage);
}

TEST_F(UnusableDataFile, UnreadableFile) {
  // A directory under the file's name exists but cannot be read as a file, and its content shows
  // afterwards whether anything replaced it.
  fs::create_directories(project_ / "data.xml" / "inside");
  ExpectBox(u"");  // the system's reason
  ASSERT_EQ(Connect(), 1);
  ExpectDataRefusedOnSave();
  EXPECT_TRUE(fs::exists(project_ / "data.xml" / "inside"));
}

}  // namespace
