// Import of exchange files: the dialog's modes against the file roots, adding another
// project's data, loading an offline copy, merging returned data, and that a failed import
// leaves the project as it was.
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "exchange/form_export.h"
#include "exchange/form_import.h"
#include "exchange/radio_group.h"
#include "tests/exchange_fixture.h"

namespace {

using namespace exchange_test;

// Common ground of the import tests. ChooseMode sets the steps for the dialog, ImportFile writes
// the data and makes it the file chooser's answer, and ExpectBox names the messages to come. All
// of this has to be in place before Import, which runs the whole exchange in one call.
class DataImport : public ExchangeFixture {
 protected:
  // The file, in a folder of its own beside the project.
  fs::path ImportFile(const std::string& body) {
    // The file can't lie directly in root_: that folder holds the project, and the import refuses
    // it, as FolderOfRootOrHoldingTheProjectIsRefused shows.
    fs::create_directories(root_ / "In");
    const fs::path file = root_ / "In" / "data.xml";
    WriteBytes(file, "<?xml version=\"1.0\"?>\r\n" + body);
    ui().answerOpenFile(PathText(file));
    return file;
  }

  // Saved first, so that the import does not ask to save.
  static int32_t Import() {
    SaveRequest(11);
    return ImportXML();
  }

  std::string Id(int32_t id) const { return std::to_string(id); }
  // Builds the type attribute, for example T="5" for type 5, so that the files follow the type
  // numbers of the connected metamodel instead of fixed ones.
  std::string T(int32_t typeId) const { return "T=\"" + Id(typeId) + "\""; }

  WideString NameOf(int32_t object) const { return Text([&](BSTR* r) { GetPropertyValue(r, object, name); }); }

  // The identifiers come in index order. Tests with boxes of their own rely on these standing
  // before the imported ones, so that boxes[0] is the old box and boxes[1] the first new one.
  std::vector<int32_t> Boxes() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < GetObjectNum(box); ++i) ids.push_back(GetObjectIdByIndex(box, i));
    return ids;
  }
};

// Mode against file root: the message in the log and the closing box.
struct RootCase {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique and made of letters and digits.
  const char* label;
  int modeItem;
  const char* root;
  const char16_t* logged;  // nullptr: nothing expected
  const char16_t* closingBox;
  // What ImportXML answers. A warning can go with 0, as in MergeExchange, and a logged warning
  // with 1, as in MergeReturned.
  int32_t result;
};

class ImportRoots : public DataImport, public ::testing::WithParamInterface<RootCase> {};

// The file is a bare root element without objects, so the outcome depends on the mode and the
// root's name alone. The project holds no objects either, which spares the Load rows the question
// about removing them.
TEST_P(ImportRoots, ModeAgainstRoot) {
  const RootCase& c = GetParam();
  ChooseMode(c.modeItem);
  ImportFile(std::string("<") + c.root + " Time=\"2026.12.14 08:00:00 U\"></" + c.root + ">");
  ExpectBox(c.closingBox);
  EXPECT_EQ(Import(), c.result);
  // A null entry leaves the log unchecked; it does not require an empty log.
  if (c.logged != nullptr) {
    EXPECT_NE(Log().find(platform::toUtf8(c.logged)), std::string::npos) << Log();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportRoots,
    ::testing::Values(
        RootCase{"AddOfflineCopy", TFormImport::kAddItem, "RUV_Data_For_Working_Offline",
                 u"Error - this file can be imported only in Load mode.",
                 u"Import failed. See 1 or more related error messages in LOG file.", 0},
        RootCase{"AddReturned", TFormImport::kAddItem, "RUV_Return_Data",
                 u"Error - this file can be imported only in Merge mode.", u"Import failed.", 0},
        RootCase{"AddOther", TFormImport::kAddItem, "Something", u"Error - old or inappropriate import file.",
                 u"Import failed.", 0},
        RootCase{"AddExchange", TFormImport::kAddItem, "RUV_Data_Exchange", nullptr, u"Import successful.", 1},
        RootCase{"MergeExchange", TFormImport::kMergeItem, "RUV_Data_Exchange",
                 u"Error - this file can be imported only in Add mode.",
                 u"Warning! Conflicts detected. LOG file contains details.", 0},
        RootCase{"MergeReturned", TFormImport::kMergeItem, "RUV_Return_Data", u"Warning! Nothing to merge.",
                 u"No conflicts detected.", 1},
        RootCase{"LoadOfflineCopy", TFormImport::kLoadItem, "RUV_Data_For_Working_Offline", nullptr,
                 u"Import successful.", 1},
        RootCase{"LoadOther", TFormImport::kLoadItem, "Something", nullptr, u"Import failed.", 0}),
    [](const ::testing::TestParamInfo<RootCase>& info) { return std::string(info.param.label); });

TEST_F(DataImport, DialogStartsOnLoadAndShowsGroupsByMode) {
  OnDialog<TFormImport>([](TFormImport& form) {
    EXPECT_EQ(form.RadioGroupMode->ItemIndex(), TFormImport::kLoadItem);
    // isVisibleTo asks whether the group would show once the form does, so the answer does not
    // depend on the form being on screen.
    EXPECT_FALSE(form.RadioGroupFormat->isVisibleTo(&form));
    form.RadioGroupMode->Item(TFormImport::kAddItem)->click();
    EXPECT_TRUE(form.RadioGroupFormat->isVisibleTo(&form));
    // The group for identifiers is checked only after the second format has been picked, since it
    // belongs to that format and not to Add as a whole.
    form.RadioGroupFormat->Item(1)->click();
    EXPECT_TRUE(form.RadioGroupIds->isVisibleTo(&form));
    form.RadioGroupMode->Item(TFormImport::kMergeItem)->click();
    EXPECT_TRUE(form.RadioGroupAction->isVisibleTo(&form));
    EXPECT_FALSE(form.RadioGroupFormat->isVisibleTo(&form));
    form.ButtonCancel->click();
  });
  EXPECT_EQ(Import(), 0);
}

TEST_F(DataImport, TextFormatSaysItHasNoReader) {
  // For Add the second argument picks the format item, here the one for text files. No data file
  // is prepared, as the refusal does not depend on one.
  ChooseMode(TFormImport::kAddItem, 1);
  ExpectBox(u"Import of TXT files is not available.");
  EXPECT_EQ(Import(), 0);
}

TEST_F(DataImport, FolderOfRootOrHoldingTheProjectIsRefused) {
  ChooseMode(TFormImport::kAddItem);
  // After each refusal the chooser comes up again. The answers are a file in the file system's
  // root, one in the folder that holds the project, and finally none, which ends the import with
  // 0.
  ui().answerOpenFile(u"/data.xml");
  ExpectBox(u"Can't import from \"\".");
  ui().answerOpenFile(PathText(root_ / "data.xml"));
  ExpectBox(u"Can't import from \"" + PathText(root_) + u"\".");
  ui().answerOpenFile(std::nullopt);
  EXPECT_EQ(Import(), 0);
}

TEST_F(DataImport, AddTakesForwardReferencesUnderNewIdentifiers) {
  const int32_t before = NewBox(u"here");
  ChooseMode(TFormImport::kAddItem);
  ImportFile("<RUV_Data_Exchange Time=\"2026.12.14 08:00:00 U\">\r\n<Project>Other</Project>\r\n"
             "<O O=\"7\" " + T(box) + " N=\"Box\"><P " + T(name) + " N=\"Name\">from file</P>"
             "<L " + T(has) + " N=\"has\">9</L></O>\r\n<O O=\"9\" " + T(part) + " N=\"Part\"/>\r\n"
             "</RUV_Data_Exchange>");
  ExpectBox(u"Data from project \"Other\" will be added. Continue?", platform::ButtonYes);
  ExpectBox(u"Import successful.");
  const int32_t changes = DataChanges();
  EXPECT_EQ(Import(), 1);
  EXPECT_GT(DataChanges(), changes);
  const std::vector<int32_t> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], before);
  EXPECT_EQ(NameOf(boxes[1]), u"from file");
  EXPECT_NE(boxes[1], 7);
  const int32_t partner = GetLinkedObjectId(boxes[1], has);
  EXPECT_EQ(GetObjectTypeId(partner), part);
  // Object 9 is met twice, first as the target of the link in object 7 and then as an element of
  // its own. A count of one shows that the element completed the object made for the link instead
  // of adding a second part.
  EXPECT_EQ(GetObjectNum(part), 1);
}

// Each file fails after its first object was added; the project stays as it was.
class FailingAdd : public DataImport, public ::testing::WithParamInterface<std::pair<const char*, const char16_t*>> {};

TEST_P(FailingAdd, LeavesTheProjectUnchanged) {
  const int32_t before = NewBox(u"here");
  SaveRequest(11);
  const int32_t changes = DataChanges();
  std::string second = GetParam().first;
  // The parameters are made before SetUp has connected a project, when the type numbers are not
  // yet known. The table therefore holds placeholders, and the real attributes are put in here.
  for (auto [from, to] :
       {std::pair{std::string("$BOX"), T(box)}, {std::string("$NAME"), T(name)}, {std::string("$HAS"), T(has)}}) {
    // The search starts from the front after each replacement. It comes to an end because the
    // attribute put in, such as T="5", contains no placeholder.
    for (size_t at; (at = second.find(from)) != std::string::npos;) second.replace(at, from.size(), to);
  }
  ChooseMode(TFormImport::kAddItem);
  ImportFile("<RUV_Data_Exchange Time=\"2026.12.14 08:00:00 U\">\r\n<O O=\"7\" " + T(box) +
             " N=\"Box\"><P " + T(name) + " N=\"Name\">first</P></O>\r\n" + second + "\r\n</RUV_Data_Exchange>");
  ExpectBox(u"Import failed.");
  EXPECT_EQ(Import(), 0);
  // The object read before the failure must be gone again, and the change counter must stand where
  // it stood, so the undone work does not make the project look changed.
  EXPECT_EQ(Boxes(), std::vector<int32_t>{before});
  EXPECT_EQ(DataChanges(), changes);
  EXPECT_NE(Log().find(platform::toUtf8(GetParam().second)), std::string::npos) << Log();
}

// Each pair is what follows the good object 7 in the file and the log text it must cause: the
// number 7 used again, a type number the metamodel does not match, a missing N attribute, a file
// that breaks off inside an object, and a declared type that clashes with the one a link gave.
INSTANTIATE_TEST_SUITE_P(
    Files, FailingAdd,
    ::testing::Values(
        std::pair{"<O O=\"7\" $BOX N=\"Box\"><P $NAME N=\"Name\">again</P></O>", u"AddData - duplicate object: "},
        std::pair{"<O O=\"8\" T=\"99\" N=\"Nope\"/>", u"Import data may not correspond to metamodel"},
        std::pair{"<O O=\"8\" $BOX/>", u"Outdated export file format. Import impossible."},
        std::pair{"<O O=\"8\" $BOX N=\"Box\"><P $NAME N=\"Name\">cut", u"Import impossible. Error in data file"},
        // Object 9 is made a part by the link and then said to be a box.
        std::pair{"<O O=\"8\" $BOX N=\"Box\"><L $HAS N=\"has\">9</L></O><O O=\"9\" $BOX N=\"Box\"/>",
                  u"AddData - object 9 is a Part as a link partner and can't be a Box."}));

TEST_F(DataImport, ExportedScopeAddsIntoAnotherProject) {
  const int32_t first = NewBox(u"first");
  const int32_t second = NewBox(u"second");
  const int32_t partA = CreateObject(part);
  const int32_t partB = CreateObject(part);
  CreateLink(has, first, partA);
  CreateLink(has, second, partB);
  OnDialog<TFormExport>([](TFormExport& form) {
    // Only the type is picked and no single object, so both boxes are exported, and their parts
    // come along through the links.
    form.TreeViewObjTypes->setCurrentItem(
        form.TreeViewObjTypes->findItems(QStringLiteral("Box"), Qt::MatchRecursive).value(0));
    // This purpose has to write the root RUV_Data_Exchange, the one Add mode accepts in the
    // ImportRoots table.
    form.RadioGroupPurpose[0]->setChecked(true);
    form.ButtonNext->click();
  });
  const fs::path exported = ExportFolder(1) / "out.xml";
  ASSERT_EQ(ExportAs(exported), 1);
  // SwitchTo uses ASSERT, which leaves only that helper. The wrapper ends the test as well, so it
  // does not go on without a connected project.
  ASSERT_NO_FATAL_FAILURE(SwitchTo(root_ / "Second"));
  const int32_t own = NewBox(u"own");
  ChooseMode(TFormImport::kAddItem);
  ui().answerOpenFile(PathText(exported));
  ExpectBox(u"Import successful.");
  ASSERT_EQ(Import(), 1);
  const std::vector<int32_t> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], own);
  EXPECT_EQ(NameOf(boxes[1]), u"first");
  EXPECT_EQ(NameOf(boxes[2]), u"second");
  EXPECT_NE(boxes[1], first);
  ASSERT_EQ(GetObjectNum(part), 2);
  const int32_t newPartA = GetLinkedObjectId(boxes[1], has);
  const int32_t newPartB = GetLinkedObjectId(boxes[2], has);
  EXPECT_EQ(GetObjectTypeId(newPartA), part);
  EXPECT_EQ(GetObjectTypeId(newPartB), part);
  // Each box had a part of its own, so two different partners show that every link was led to the
  // new identifier of its own target.
  EXPECT_NE(newPartA, newPartB);
}

TEST_F(DataImport, LoadKeepsIdentifiersAndInterval) {
  NewBox(u"old");
  ChooseMode(TFormImport::kLoadItem);
  ExpectBox(u"Project not empty. Remove all objects?", platform::ButtonYes);
  // The elements carry no N attribute, and Load takes them so; in Add mode the same omission fails
  // as an outdated format. The object's number 2000000150 lies inside the interval from 2000000100
  // to 2000000200, and Load keeps all three numbers as they are.
  ImportFile("<RUV_Data_For_Working_Offline Time=\"2026.12.14 08:00:00 U\">\r\n"
             "<Interval S=\"2000000100\" E=\"2000000200\"/>\r\n<O O=\"2000000150\" " + T(box) + "><P " + T(name) +
             ">copy</P></O>\r\n</RUV_Data_For_Working_Offline>");
  ExpectBox(u"Import successful.");
  EXPECT_EQ(Import(), 1);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2000000150});
  EXPECT_EQ(NameOf(2000000150), u"copy");
  EXPECT_EQ(GetModel()->intervalStart(), 2000000100);
  EXPECT_EQ(GetModel()->intervalEnd(), 2000000200);
}

TEST_F(DataImport, ASuccessfulImportClearsTheUndoHistory) {
  CreateCheckPoint();
  NewBox(u"old");
  CreateCheckPoint();
  // Creating a box between two check points gives a step to undo. Without this proof that one
  // exists, the zero at the end would say nothing about the import.
  ASSERT_NE(CanUndo(0), 0);
  ChooseMode(TFormImport::kLoadItem);
  ExpectBox(u"Project not empty. Remove all objects?", platform::ButtonYes);
  ImportFile("<RUV_Data_For_Working_Offline Time=\"2026.12.14 08:00:00 U\">\r\n<O O=\"2000000150\" " + T(box) +
             "><P " + T(name) + ">copy</P></O>\r\n</RUV_Data_For_Working_Offline>");
  ExpectBox(u"Import successful.");
  EXPECT_EQ(Import(), 1);
  // A check point is set again so that CanUndo is asked in the same situation as before the
  // import, right after one.
  CreateCheckPoint();
  EXPECT_EQ(CanUndo(0), 0) << "the steps before the import no longer fit the data";
}

TEST_F(DataImport, FailedLoadRestoresTheProject) {
  const int32_t old = NewBox(u"old");
  const int32_t partA = CreateObject(part);
  CreateLink(has, old, partA);
  ChooseMode(TFormImport::kLoadItem);
  ExpectBox(u"Project not empty. Remove all objects?", platform::ButtonYes);
  // The file breaks off inside its first object, after the user has agreed to the removal of the
  // old data. The old box, its name and its link must all be there afterwards, under the same
  // identifiers.
  ImportFile("<RUV_Data_For_Working_Offline Time=\"2026.12.14 08:00:00 U\">\r\n<O O=\"2000000150\" " + T(box) +
             "><P " + T(name) + ">copy</P>");
  ExpectBox(u"Import failed.");
  EXPECT_EQ(Import(), 0);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{old});
  EXPECT_EQ(NameOf(old), u"old");
  EXPECT_EQ(GetLinkedObjectId(old, has), partA);
}

// The box made a part as the link's partner is then declared a box: the copy is refused whole.
TEST_F(DataImport, LoadRefusesAPartnerOfAnUnrelatedType) {
  const int32_t old = NewBox(u"old");
  ChooseMode(TFormImport::kLoadItem);
  ExpectBox(u"Project not empty. Remove all objects?", platform::ButtonYes);
  ImportFile("<RUV_Data_For_Working_Offline Time=\"2026.12.14 08:00:00 U\">\r\n<O O=\"2000000150\" " + T(box) +
             "><L " + T(has) + ">2000000151</L></O>\r\n<O O=\"2000000151\" " + T(box) +
             "/>\r\n</RUV_Data_For_Working_Offline>");
  ExpectBox(u"Import failed.");
  EXPECT_EQ(Import(), 0);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{old});
  EXPECT_EQ(NameOf(old), u"old");
  EXPECT_NE(Log().find("Object 2000000151 is a Part as a link partner and can't be a Box."), std::string::npos)
      << Log();
}

TEST_F(DataImport, DecliningTheLoadQuestionEndsBeforeTheFileDialog) {
  NewBox(u"old");
  ChooseMode(TFormImport::kLoadItem);
  ExpectBox(u"Project not empty. Remove all objects?", platform::ButtonNo);
  EXPECT_EQ(Import(), 0);
  // An empty list of requests shows that the answer No ended the import before any file chooser
  // was opened.
  EXPECT_TRUE(ui().fileRequests().empty());
  EXPECT_EQ(Boxes().size(), 1u);
}

// Starts from two boxes that the returned file mentions again. The time in the file's root decides
// how the rename of the second one is seen: with 1999.12.31, before the box was made, it is a
// conflict, and with 2026.12.14 it is a plain change.
class MergeImport : public DataImport {
 protected:
  void SetUp() override {
    DataImport::SetUp();
    same = NewBox(u"same");
    changed = NewBox(u"changed");
  }

  // Returned data: `same` as it is, `changed` with a new name, and a new box.
  void ReturnedFile(const char* time) {
    // The first box repeats what the project holds, size 1 included, since the check counts just
    // one object to modify. The third has a number the project does not know and counts as an
    // object to add.
    ImportFile(std::string("<RUV_Return_Data Time=\"") + time + "\">\r\n<O O=\"" + Id(same) + "\" " + T(box) +
               "><P " + T(name) + ">same</P><P " + T(size) + ">1</P></O>\r\n<O O=\"" + Id(changed) + "\" " + T(box) + "><P " + T(name) +
               ">changed offline</P><P " + T(size) + ">1</P></O>\r\n<O O=\"2000000900\" " + T(box) + "><P " + T(name) +
               ">new</P></O>\r\n</RUV_Return_Data>");
  }

  int32_t same = 0, changed = 0;
};

TEST_F(MergeImport, CheckCountsWhatWouldChange) {
  ChooseMode(TFormImport::kMergeItem, kMergeCheckConflicts);
  ReturnedFile("2026.12.14 08:00:00 U");
  ExpectBox(u"No conflicts detected.");
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Log().find("No conflicts detected: 1 objects to add, 1 objects to modify, 0 objects to delete."),
            std::string::npos);
  // The check only counts: the box keeps its old name and no third box appears.
  EXPECT_EQ(NameOf(changed), u"changed");
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MergeImport, MergeTakesOverChangesAndAddsNewObjects) {
  ChooseMode(TFormImport::kMergeItem, kMergeData);
  ReturnedFile("2026.12.14 08:00:00 U");
  ExpectBox(u"Import successful.");
  EXPECT_EQ(Import(), 1);
  EXPECT_EQ(NameOf(same), u"same");
  EXPECT_EQ(NameOf(changed), u"changed offline");
  // Merge keeps the file's number for the new object, unlike Add, which hands out a new one.
  EXPECT_EQ(NameOf(2000000900), u"new");
}

TEST_F(MergeImport, ConflictsAreReportedByCheck) {
  ChooseMode(TFormImport::kMergeItem, kMergeCheckConflicts);
  ReturnedFile("1999.12.31 08:00:00 U");
  ExpectBox(u"Warning! Conflicts detected. LOG file contains details.");
  EXPECT_EQ(Import(), 0);
  // One conflict and not two: the first box is just as old, but the file brings nothing different
  // for it.
  EXPECT_NE(Log().find("Warning! 1 conflicts detected. LOG file contains details."), std::string::npos);
}

TEST_F(MergeImport, ConflictsMergeOnlyWhenTheUserAgrees) {
  // No has to come first. It leaves the project as it was, so the second round meets the same
  // single conflict; after a Yes the new name would already be in place.
  for (platform::MessageButton answer : {platform::ButtonNo, platform::ButtonYes}) {
    ChooseMode(TFormImport::kMergeItem, kMergeData);
    ReturnedFile("1999.12.31 08:00:00 U");
    ExpectBox(u"Warning! 1 conflicts detected. LOG file contains details. Start merging?", answer);
    // Declining counts as a failed import, with its own closing box and the result 0.
    ExpectBox(answer == platform::ButtonYes ? u"Import successful." : u"Import failed.");
    EXPECT_EQ(Import(), answer == platform::ButtonYes ? 1 : 0);
    EXPECT_EQ(NameOf(changed), answer == platform::ButtonYes ? u"changed offline" : u"changed");
  }
}

}  // namespace

namespace {

TEST_F(DataImport, EmptyFileIsReported) {
  ChooseMode(TFormImport::kAddItem);
  fs::create_directories(root_ / "In");
  // Written directly because ImportFile puts an XML declaration in front of the body, so its file
  // is never empty.
  WriteBytes(root_ / "In" / "empty.xml", "");
  ui().answerOpenFile(PathText(root_ / "In" / "empty.xml"));
  ExpectBox(u"Import failed.");
  EXPECT_EQ(Import(), 0);
  EXPECT_NE(Log().find("Empty data file: "), std::string::npos);
}

TEST_F(DataImport, FoldersBesideTheFileComeInWithoutFollowingLinks) {
  fs::create_directories(root_ / "Outside");
  WriteBytes(root_ / "Outside" / "secret", "secret");
  fs::create_directories(root_ / "In" / "Pictures");
  fs::create_directories(root_ / "In" / "Layouts");
  WriteBytes(root_ / "In" / "Pictures" / "p.gif", "GIF");
  WriteBytes(root_ / "In" / "Layouts" / "l.txt", "layout");
  // One link stands for a whole folder and the next for a single file inside a real folder. Both
  // lead to Outside, and neither may appear in the project, while p.gif next to the second link is
  // copied.
  fs::create_directory_symlink(root_ / "Outside", root_ / "In" / "Linked");
  fs::create_symlink(root_ / "Outside" / "secret", root_ / "In" / "Pictures" / "link.gif");
  // A link inside the project must not lead the copy out of it.
  fs::create_directory_symlink(root_ / "Outside", project_ / "Escape");
  fs::create_directories(root_ / "In" / "Escape");
  WriteBytes(root_ / "In" / "Escape" / "planted", "planted");
  ChooseMode(TFormImport::kAddItem);
  ImportFile("<RUV_Data_Exchange Time=\"2026.12.14 08:00:00 U\"/>");
  ExpectBox(u"");  // the system's reason for the refused folder
  ExpectBox(u"Import successful.");
  // A folder that can't be taken over is reported in a box and in the log, but the import of the
  // data still succeeds.
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Log().find("Escape"), std::string::npos);
  EXPECT_EQ(ReadBytes(project_ / "Pictures" / "p.gif"), "GIF");
  EXPECT_FALSE(fs::exists(project_ / "Pictures" / "link.gif"));
  EXPECT_FALSE(fs::exists(project_ / "Linked"));
  // Layouts is an ordinary folder with an ordinary file, yet unlike Pictures it is not brought
  // into the project.
  EXPECT_FALSE(fs::exists(project_ / "Layouts"));
  // This is where the file would land if the copy wrote through the project's Escape link.
  EXPECT_FALSE(fs::exists(root_ / "Outside" / "planted"));
}

}  // namespace
