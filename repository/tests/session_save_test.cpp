/*
 * Checks when changes to a project are written, asked about, discarded or kept for later. Each
 * test starts with an open project, changes metamodel or data, sends a SaveRequest or disconnects,
 * and then looks at the files, the change counters, the boxes and the log. Metamodel and data have
 * their own file and counter, and the metamodel is written first, so a failure there holds back
 * the data too. A declined or failed save leaves the counters standing, which is what makes a
 * later request ask or write again.
 */
#include "interface_fixture.h"
#include "repository/project_state.h"

namespace {

namespace fs = std::filesystem;

using interface_test::ReadBytes;
using platform::ButtonNo;
using platform::ButtonNone;
using platform::ButtonYes;

constexpr std::u16string_view kSaveQuestion = u"Project modified. Do you want to save the modified data?";

class SessionSave : public interface_test::SessionFixture {
 protected:
  // A failed assertion in here makes GoogleTest skip the test body, so the tests may rely on an
  // open project.
  void SetUp() override {
    SessionFixture::SetUp();
    ASSERT_EQ(Connect(), 1);
  }

  // One metamodel change and one object.
  void ChangeBoth() { CreateObject(CreateObjectType(0, u"Box", u"")); }

  // The project starts without a data file, so its existence proves a write. The metamodel file is
  // there from the start and has to be compared with its initial bytes instead.
  bool DataWritten() const { return fs::exists(project_ / "data.xml"); }
  bool MetamodelWritten() const { return ReadBytes(project_ / "metamodel.xml") != interface_test::kEmptyMetamodel; }
};

// One save mode with the answer given to its question and the expected outcome. Files and counters
// are separate columns because discarding clears the counters without writing.
struct ModeCase {
  int32_t mode;
  platform::MessageButton answer;  // none: no question is asked
  bool written;
  bool countersKept;
};

class SaveModes : public SessionSave, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SaveModes, AskWriteOrDiscardByMode) {
  const ModeCase& c = GetParam();
  ChangeBoth();
  if (c.answer != ButtonNone) ExpectBox(kSaveQuestion, c.answer);
  // The request gives 1 in each of these modes, also when the user declines: declining is not a
  // failure.
  EXPECT_EQ(SaveRequest(c.mode), 1);
  // The count catches a question asked in a mode that should be silent as well as one left out.
  EXPECT_EQ(BoxCount(), c.answer != ButtonNone ? 1u : 0u);
  EXPECT_EQ(DataWritten(), c.written);
  EXPECT_EQ(MetamodelWritten(), c.written);
  EXPECT_EQ(MetamodelChanges() > 0, c.countersKept);
  EXPECT_EQ(DataChanges() > 0, c.countersKept);
  EXPECT_EQ(ui().waitCursorDepth(), 0);
}

// Mode 7 asks and follows the answer, 10 asks too, 11 writes unasked, and 12 clears the counters
// and writes nothing. 99 stands for a number without a meaning of its own and behaves like 11.
INSTANTIATE_TEST_SUITE_P(Modes, SaveModes,
                         ::testing::Values(ModeCase{7, ButtonYes, true, false}, ModeCase{7, ButtonNo, false, true},
                                           ModeCase{10, ButtonNo, false, true}, ModeCase{11, ButtonNone, true, false},
                                           ModeCase{12, ButtonNone, false, false},
                                           ModeCase{99, ButtonNone, true, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                           // GoogleTest needs unique names of letters and digits; the answer is
                           // included because mode 7 occurs twice, as Mode7Yes and Mode7No.
                           const char* answer = info.param.answer == ButtonYes  ? "Yes"
                                                : info.param.answer == ButtonNo ? "No"
                                                                                : "Unasked";
                           return "Mode" + std::to_string(info.param.mode) + answer;
                         });

// A No keeps the counters, so the second request and the disconnect each ask anew. Closing after a
// No is still logged as normal.
TEST_F(SessionSave, DeclinedSaveAsksAgainAndStillClosesNormally) {
  ChangeBoth();
  ExpectBox(kSaveQuestion, ButtonNo);
  EXPECT_EQ(SaveRequest(7), 1);
  ExpectBox(kSaveQuestion, ButtonNo);
  EXPECT_EQ(SaveRequest(7), 1);
  ExpectBox(kSaveQuestion, ButtonNo);
  EXPECT_EQ(DisconnectRepository4(), 1);
  EXPECT_FALSE(DataWritten());
  EXPECT_NE(Log().find("----------- Project closed normally"), std::string::npos);
}

// Mode 12 sets the counters back, so the disconnect finds nothing to ask about although neither
// file was written.
TEST_F(SessionSave, DiscardedChangesAreNeitherAskedForNorWritten) {
  ChangeBoth();
  EXPECT_EQ(SaveRequest(12), 1);
  EXPECT_EQ(DisconnectRepository4(), 1);
  EXPECT_EQ(BoxCount(), 0u);
  EXPECT_FALSE(DataWritten());
  EXPECT_FALSE(MetamodelWritten());
}

TEST_F(SessionSave, DataChangesAloneLeaveTheMetamodelFileAlone) {
  const int32_t box = CreateObjectType(0, u"Box", u"");
  // Saves the new type first, so that the object created later is the sole change when the files
  // are compared.
  ASSERT_EQ(SaveRequest(11), 1);
  const std::string metamodel = ReadBytes(project_ / "metamodel.xml");
  const std::string old = ReadBytes(project_ / "metamodel.xml.old");
  CreateObject(box);
  EXPECT_EQ(SaveRequest(11), 1);
  EXPECT_TRUE(DataWritten());
  EXPECT_EQ(ReadBytes(project_ / "metamodel.xml"), metamodel);
  // The old copy is the finer test: writing the metamodel again, even with the same content, would
  // have moved the current file into it.
  EXPECT_EQ(ReadBytes(project_ / "metamodel.xml.old"), old);
}

// What a program does by itself when it opens a project is taken as saved; what comes after
// still asks.
TEST_F(SessionSave, DataTakenAsSavedAsksOnlyForLaterChanges) {
  CreateObjectType(0, u"Box", u"");
  // Saving and reconnecting brings the metamodel in line with its file, so that the answers of
  // ProjectModified below depend on the data.
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  const int32_t box = GetObjectTypeIdByName(u"Box");
  CreateObject(box);
  EXPECT_EQ(ProjectModified(), 1);
  TakeDataAsSaved();
  EXPECT_EQ(ProjectModified(), 0);
  CreateObject(box);
  EXPECT_EQ(ProjectModified(), 1);
  // Called once more so that the second object no longer counts and the last answer comes from the
  // new type alone.
  TakeDataAsSaved();
  CreateObjectType(0, u"Circle", u"");
  EXPECT_EQ(ProjectModified(), 1) << "the metamodel is compared with its file";
}

// A metamodel change taken back, as a form that holds an association while it is open takes
// it back, leaves nothing to save, also in a file written at another time.
TEST_F(SessionSave, AMetamodelChangeTakenBackAsksNothing) {
  CreateObjectType(0, u"Box", u"");
  ASSERT_EQ(SaveRequest(11), 1);
  std::string written = ReadBytes(project_ / "metamodel.xml");
  const size_t stamp = written.find("Time=\"");
  ASSERT_NE(stamp, std::string::npos);
  // Replaces the whole attribute: 6 is the length of Time=" and the search from there finds the
  // closing quote. With the attribute at 40 and a value of 21 characters the quote is at 67, so 67
  // + 1 - 40 = 28 characters are exchanged.
  written.replace(stamp, written.find('"', stamp + 6) + 1 - stamp, "Time=\"2000.01.01 00:00:00 U\"");
  interface_test::WriteBytes(project_ / "metamodel.xml", written);
  ASSERT_EQ(Reconnect(), 1);
  ASSERT_EQ(DeleteObjectType(CreateObjectType(0, u"Held", u"")), 1);
  // The counter still stands above 0 while the answer is 0, so ProjectModified goes by the content
  // and not by the counter, and the differing time stamp does not matter.
  ASSERT_GT(MetamodelChanges(), 0);
  EXPECT_EQ(ProjectModified(), 0);
  CreateObjectType(0, u"Circle", u"");
  EXPECT_EQ(ProjectModified(), 1);
}

// An event object lasts only until the next event is made: the data file holds neither it nor a
// link to it, whichever partner stores the link, and the event's going is no change to save.
TEST_F(SessionSave, EventObjectsAndTheLinksToThemAreNotWritten) {
  const int32_t box = CreateObjectType(0, u"Box", u"");
  const int32_t click = CreateObjectType(CreateObjectType(0, u"Event", u""), u"LClickEvent", u"");
  // Each stored by the partner on its unordered side: the event, and the box.
  const int32_t element = CreateLinkType(u"element", u"", u"clicks", click, 2, 0, 0, box, 2, 0, 1);
  // The two link types put the event on opposite sides, so a link to it is tried once stored by
  // the event and once by a box that itself is written.
  const int32_t watches = CreateLinkType(u"watches", u"", u"watchedBy", box, 2, 0, 0, click, 2, 0, 1);
  const int32_t clicked = CreateObject(box);
  const int32_t watching = CreateObject(box);
  const int32_t event = CreateObject(click);
  ASSERT_EQ(CreateLink(element, event, clicked), 1);
  ASSERT_EQ(CreateLink(watches, watching, event), 1);
  ASSERT_EQ(SaveRequest(11), 1);
  const std::string data = ReadBytes(project_ / "data.xml");
  // Searching for the bare id covers the event's own entry as well as any link that refers to it.
  EXPECT_EQ(data.find(std::to_string(event)), std::string::npos) << data;
  EXPECT_NE(data.find(std::to_string(clicked)), std::string::npos);
  EXPECT_NE(data.find(std::to_string(watching)), std::string::npos);
  EXPECT_EQ(ProjectModified(), 0);
  ASSERT_EQ(DeleteObjectHard(event), 1);
  EXPECT_EQ(ProjectModified(), 0) << "the next event deletes it";

  // Loading again shows that no link is left pointing at the absent event: the file is usable and
  // both boxes are there.
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(DataFileUnusable(), 0);
  EXPECT_EQ(GetObjectNum(GetObjectTypeIdByName(u"Box")), 2);
  EXPECT_EQ(GetObjectNum(GetObjectTypeIdByName(u"LClickEvent")), 0);
}

TEST_F(SessionSave, MetamodelChangeKeepsThePreviousFileAsOldCopy) {
  CreateObjectType(0, u"Box", u"");
  ASSERT_EQ(SaveRequest(11), 1);
  // The old copy lags one save behind: it holds the empty metamodel now, and the version with Box
  // after the second save.
  EXPECT_EQ(ReadBytes(project_ / "metamodel.xml.old"), interface_test::kEmptyMetamodel);
  const std::string first = ReadBytes(project_ / "metamodel.xml");
  EXPECT_NE(first.find("Name=\"Box\""), std::string::npos);
  CreateObjectType(0, u"Circle", u"");
  ASSERT_EQ(SaveRequest(11), 1);
  EXPECT_EQ(ReadBytes(project_ / "metamodel.xml.old"), first);
  // Only types were created, so the data counter stayed at 0 and no data file appears.
  EXPECT_FALSE(DataWritten());
  const std::string log = Log();
  EXPECT_NE(log.find("----------- Metamodel data saved in \"" + (project_ / "metamodel.xml").string() + "\""),
            std::string::npos);
}

TEST_F(SessionSave, EveryRequestLogsTheDataChangeCount) {
  EXPECT_EQ(SaveRequest(11), 1);
  EXPECT_NE(Log().find("DataModificationNum=0"), std::string::npos);
  ChangeBoth();
  EXPECT_EQ(SaveRequest(11), 1);
  // One object and one type were created, yet the number is 1: the metamodel change is not part of
  // it. The line is also logged when there is nothing to write, as the first request shows.
  EXPECT_NE(Log().find("DataModificationNum=1"), std::string::npos);
  EXPECT_NE(Log().find("----------- Project data saved in \"" + (project_ / "data.xml").string() + "\""),
            std::string::npos);
}

// A file that cannot be written keeps its changes counted: the data is not considered saved,
// and after the cause is gone the next save writes it.
class FailedWrite : public SessionSave, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedWrite, KeepsTheChangesCounted) {
  ChangeBoth();
  const fs::path blocked = project_ / GetParam();
  // A directory with content takes the file's name, so that no file can be created there. Removing
  // first is harmless for data.xml, which does not exist yet.
  fs::remove(blocked);
  fs::create_directories(blocked / "inside");
  ExpectBox(u"");  // the system's reason
  ExpectBox(u"Unable to create file");
  EXPECT_EQ(SaveRequest(11), 0);
  const bool metamodelBlocked = std::string(GetParam()) == "metamodel.xml";
  // With data.xml blocked the metamodel has already been written and its counter is 0. With
  // metamodel.xml blocked the request stops before the data, so both counters stay above 0.
  EXPECT_EQ(MetamodelChanges() > 0, metamodelBlocked);
  EXPECT_GT(DataChanges(), 0);
  fs::remove_all(blocked);
  EXPECT_EQ(SaveRequest(11), 1);
  EXPECT_EQ(MetamodelChanges(), 0);
  EXPECT_EQ(DataChanges(), 0);
  EXPECT_TRUE(MetamodelWritten());
  EXPECT_TRUE(DataWritten());
}

// The file names contain a dot, which GoogleTest does not allow in a test name.
INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, ::testing::Values("metamodel.xml", "data.xml"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "data.xml" ? "DataFile" : "MetamodelFile";
                         });

TEST_F(SessionSave, MetamodelWithErrorsIsNotSavedAndClosesWithErrors) {
  ChangeBoth();
  // Sets the error state directly in the model. The refused metamodel also keeps the data from
  // being written, although the data itself has no error.
  GetModel()->metamodelError = true;
  ExpectBox(u"Warning! Metamodel not saved. It contains errors.");
  EXPECT_EQ(SaveRequest(11), 0);
  EXPECT_FALSE(DataWritten());
  // On closing, the Yes leads to another save attempt, which is refused again and then reported as
  // closing with errors. The disconnect goes through all the same: it returns 1 and the model is
  // gone.
  ExpectBox(kSaveQuestion, ButtonYes);
  ExpectBox(u"Warning! Metamodel not saved. It contains errors.");
  ExpectBox(u"ATTENTION! Project closed with errors: \"\"");
  EXPECT_EQ(DisconnectRepository4(), 1);
  EXPECT_EQ(GetModel(), nullptr);
  EXPECT_FALSE(DataWritten());
  EXPECT_NE(Log().find("ATTENTION! Project closed with errors"), std::string::npos);
}

TEST_F(SessionSave, SaveTransactionsOnlyLog) {
  ChangeBoth();
  // The counters are read beforehand because starting and committing must leave them exactly as
  // they were; neither call stands in for a SaveRequest.
  const int32_t metamodel = MetamodelChanges();
  const int32_t data = DataChanges();
  EXPECT_EQ(StartSaveTransaction1(0, 0, u""), 1);
  EXPECT_EQ(CommitSaveTransaction(), 1);
  EXPECT_EQ(MetamodelChanges(), metamodel);
  EXPECT_EQ(DataChanges(), data);
  EXPECT_NE(Log().find("StartSaveTransaction1"), std::string::npos);
  EXPECT_NE(Log().find("CommitSaveTransaction"), std::string::npos);
}

}  // namespace
