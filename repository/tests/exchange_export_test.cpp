// Export of project data: scopes, purposes, the numbered export folder and the file choice.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "exchange/form_export.h"
#include "tests/exchange_fixture.h"

namespace {

using namespace exchange_test;

// Two boxes share one circle, the first box also has a part, and the lonely circle has no links.
// Whether an identifier turns up in the file therefore tells which objects a scope reached.
class DataExport : public ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    first = NewBox(u"first");
    second = NewBox(u"second");
    partA = CreateObject(part);
    CreateLink(has, first, partA);
    shared = CreateObject(circle);
    CreateLink(next, first, shared);
    CreateLink(next, second, shared);
    lonely = CreateObject(circle);
    AddProperty(lonely, name, u"lonely");
  }

  // EXPECT does not stop the test: after a failed export the file is still read, and FileText
  // gives an empty text when it can't be.
  WideString ExportInto(int32_t scope, const fs::path& file) {
    EXPECT_EQ(ExportAs(file, scope), 1);
    return FileText(file);
  }

  int32_t first = 0, second = 0, partA = 0, shared = 0, lonely = 0;
};

TEST_F(DataExport, ScopeTypeGoesWithoutDialogAsReturnDataIntoANumberedFolder) {
  const WideString text = ExportInto(box, ExportFolder(1) / "out.xml");
  const platform::FileDialogRequest& request = ui().fileRequests().back();
  EXPECT_EQ(request.caption, u"Export Data As XML File");
  EXPECT_EQ(request.fileName, u"Exported from Project.xml") << "named after the project folder";
  EXPECT_EQ(request.folder, PathText(ExportFolder(1)));
  EXPECT_TRUE(Contains(text, u"<RUV_Return_Data"));
  // The quotes belong to the pattern so that a number matches only as a whole: O="1" is not found
  // inside O="12".
  for (int32_t id : {first, second, partA, shared}) EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(id) + u"\"")) << id;
  EXPECT_FALSE(Contains(text, u"O=\"" + Decimal(lonely) + u"\""));
  // The circle both boxes lead to is written once.
  EXPECT_EQ(text.find(u"O=\"" + Decimal(shared) + u"\""), text.rfind(u"O=\"" + Decimal(shared) + u"\""));
}

TEST_F(DataExport, ScopeObjectTakesOnlyItsPartners) {
  const WideString text = ExportInto(first, ExportFolder(1) / "out.xml");
  EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(first) + u"\""));
  EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(partA) + u"\""));
  EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(shared) + u"\""));
  EXPECT_FALSE(Contains(text, u"O=\"" + Decimal(lonely) + u"\""));
}

TEST_F(DataExport, NoScopeAsksTheDialogAndWritesTheChosenPurpose) {
  OnDialog<TFormExport>([](TFormExport& form) {
    EXPECT_EQ(form.PageControl->currentIndex(), 1);
    EXPECT_TRUE(form.RadioGroupPurpose[1]->isChecked());
    EXPECT_FALSE(form.CheckBoxIncludeMembers->isEnabled());
    form.RadioGroupPurpose[2]->setChecked(true);
    form.ButtonNext->click();
  });
  const WideString text = ExportInto(0, ExportFolder(1) / "copy.xml");
  EXPECT_TRUE(Contains(text, u"<RUV_Data_For_Working_Offline"));
  EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(lonely) + u"\""));
}

TEST_F(DataExport, SelectTabScopesToOneObjectFromIndexOne) {
  OnDialog<TFormExport>([&](TFormExport& form) {
    // value(0) gives a null pointer when no node matches, which the next line catches. A failed
    // ASSERT leaves only this lambda, not the test body.
    QTreeWidgetItem* boxNode = form.TreeViewObjTypes->findItems(QStringLiteral("Box"), Qt::MatchRecursive).value(0);
    ASSERT_NE(boxNode, nullptr);
    form.TreeViewObjTypes->setCurrentItem(boxNode);
    // Two boxes give three rows because the objects start at index 1, so row 1 is the first box.
    ASSERT_EQ(form.ListBoxObjs->count(), 3);
    EXPECT_EQ(form.ListBoxObjs->item(1)->text().toStdString(), "first  [" + std::to_string(first) + "]");
    form.ListBoxObjs->setCurrentRow(1);
    form.ButtonNext->click();
  });
  const WideString text = ExportInto(0, ExportFolder(1) / "one.xml");
  EXPECT_TRUE(Contains(text, u"O=\"" + Decimal(first) + u"\""));
  EXPECT_FALSE(Contains(text, u"O=\"" + Decimal(lonely) + u"\""));
}

TEST_F(DataExport, CancelledDialogOrChooserWritesNothing) {
  OnDialog<TFormExport>([](TFormExport& form) { form.ButtonCancel->click(); });
  // Scope 0 brings up the export dialog, which is cancelled. The box scope further down needs no
  // dialog, so that call gets as far as the save chooser and is cancelled there.
  int32_t none = 0;
  EXPECT_EQ(ExportXML(&none), 0);
  ui().answerSaveFile(std::nullopt);
  int32_t scope = box;
  EXPECT_EQ(ExportXML(&scope), 0);
  EXPECT_FALSE(fs::exists(ExportFolder(1)));
}

TEST_F(DataExport, ReadableFormCopiesNoFolders) {
  // The project needs a folder that could be copied, or its absence beside the exported file would
  // prove nothing.
  fs::create_directories(project_ / "Pictures");
  WriteBytes(project_ / "Pictures" / "p.gif", "GIF");
  OnDialog<TFormExport>([](TFormExport& form) {
    form.RadioGroupPurpose[3]->setChecked(true);
    form.ButtonNext->click();
  });
  const WideString text = ExportInto(0, ExportFolder(1) / "readable.xml");
  EXPECT_TRUE(Contains(text, u"<RUV_Repository"));
  EXPECT_FALSE(fs::exists(ExportFolder(1) / "Pictures"));
}

TEST_F(DataExport, SubFoldersGoBesideTheFileExceptExports) {
  fs::create_directories(project_ / "Pictures");
  WriteBytes(project_ / "Pictures" / "p.gif", "GIF");
  ExportInto(box, ExportFolder(1) / "out.xml");
  EXPECT_EQ(ReadBytes(ExportFolder(1) / "Pictures" / "p.gif"), "GIF");
  // The export folder itself lies in the project's Exports folder, so copying that one as well
  // would put the export inside itself.
  EXPECT_FALSE(fs::exists(ExportFolder(1) / "Exports"));
}

TEST_F(DataExport, FolderNotEmptyOrRootIsAskedAgain) {
  fs::create_directories("Busy");
  WriteBytes("Busy/x", "x");
  // Two refused choices come before the good one that ExportAs adds: a folder that already holds a
  // file, then the root, which the message shows as an empty name.
  ui().answerSaveFile(PathText(fs::absolute("Busy") / "out.xml"));
  ExpectBox(u"Folder not empty:\r\n " + PathText(fs::absolute("Busy")));
  ui().answerSaveFile(u"/out.xml");
  ExpectBox(u"Can't export to \"\".");
  EXPECT_EQ(ExportAs(ExportFolder(1) / "out.xml", box), 1);
  EXPECT_TRUE(fs::exists(ExportFolder(1) / "out.xml"));
  // Asking again must not use up folder numbers: after two refusals the export still goes to E1.
  EXPECT_FALSE(fs::exists(ExportFolder(2)));
}

TEST_F(DataExport, DeepChainIsCutAtTheDepthLimitAndReported) {
  int32_t previous = NewBox(u"chain");
  const int32_t start = previous;
  // Each round hangs a circle on the last box and a new box on that circle. Both links start at a
  // box, so the walk goes along one and against the next. 70 rounds make 140 links, past the limit
  // of 64 whether links or boxes are counted.
  for (int i = 0; i < 70; ++i) {
    const int32_t between = CreateObject(circle);
    CreateLink(next, previous, between);
    const int32_t again = NewBox(u"chain");
    CreateLink(next, again, between);
    previous = again;
  }
  ExportInto(start, ExportFolder(1) / "deep.xml");
  EXPECT_NE(Log().find("Recursion level exceeded 64. Result may be incomplete."), std::string::npos);
}

}  // namespace
