/*
 * Drives the library's print entry from end to end on the fixture project, without a user. A modal
 * hook clicks through the dialogs from the `clicks` queue and records their titles, while the
 * recording UI supplies the print choice and the closing message. The tests then look at the PDF
 * on disk, the diagrams left in the session and the number of font reads, which tells how often
 * the project was bound.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <deque>
#include <filesystem>
#include <functional>

#include "htmlexport/pexo.h"
#include "manager/manager.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "plano/session.h"
#include "repository/oxu_rep.h"
#include "support/export_project.h"

namespace pexo_testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;

// The page set-up and page selection dialogs answered in turn, each by the buttons it is to
// have clicked; the job goes to a PDF file.
class PrintTest : public ExportProjectTest {
 protected:
  void SetUp() override {
    ExportProjectTest::SetUp();
    // The hook captures this fixture, so TearDown has to take it out before the object goes away.
    // A dialog with no queued clicks fails the test.
    platform::setModalHook([this](QDialog& dialog) {
      ASSERT_FALSE(clicks.empty()) << "an unexpected dialog " << dialog.windowTitle().toStdString();
      titles.push_back(dialog.windowTitle().toStdString());
      // The buttons are copied because pop_front destroys the queue's own entry before the loop
      // runs.
      const std::vector<const char*> buttons = clicks.front();
      clicks.pop_front();
      for (const char* button : buttons) dialog.findChild<QPushButton*>(button)->click();
    });
  }
  void TearDown() override {
    platform::setModalHook(nullptr);
    ExportProjectTest::TearDown();
  }
  // Queues everything one successful print consumes, in order: the page set-up, the page
  // selection, the print choice and the message naming the file. Call it once before each print.
  void PrintsTo(const std::string& file) {
    clicks.push_back({"OKBtn"});
    clicks.push_back({"SelectAllBtn", "OKBtn"});
    platform::PrintChoice choice;
    choice.outputFile = platform::fromUtf8(file);
    testUi().answerPrint(choice);
    // The user is told where the file went.
    testUi().answerMessage(platform::ButtonOk, u"/" + platform::fromUtf8(file) + u"\".");
  }
  static size_t DiagramsInSession() { return pexo::manager()->Session().Diagrams().size(); }

  std::deque<std::vector<const char*>> clicks;
  std::vector<std::string> titles;
};

TEST_F(PrintTest, ADiagramIsRebuiltPrintedToPdfAndRemovedAgain) {
  PrintsTo("main.pdf");
  // A cancelled print answers 17 as well, so the file checks below are what prove that something
  // was printed.
  EXPECT_EQ(VL_Pexo_PrintDiagram(mainDiagram), 17);
  EXPECT_EQ(titles, (std::vector<std::string>{"Page Information", "Select pages to print"}));
  ASSERT_TRUE(fs::is_regular_file("main.pdf"));
  EXPECT_GT(fs::file_size("main.pdf"), 0u);
  EXPECT_EQ(DiagramsInSession(), 0u);
  EXPECT_EQ(pexo::manager()->DiagramCaption(), u"Main");
}

TEST_F(PrintTest, ACancelledPageSetUpPrintsNothingAndStillAnswers17) {
  clicks.push_back({"CancelBtn"});
  EXPECT_EQ(VL_Pexo_PrintDiagram(detail), 17);
  EXPECT_EQ(titles, std::vector<std::string>{"Page Information"});
  EXPECT_EQ(testUi().pendingAnswers(), 0u);
  for (const auto& entry : fs::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".pdf");
  EXPECT_EQ(DiagramsInSession(), 0u);
}

// The project's metamodel is bound once after an opening; a project connected without the
// library being told of it is bound as soon as it is used.
TEST_F(PrintTest, TheProjectIsBoundOnceAfterOpeningAndAgainWhenItChanges) {
  // One cancel for each of the two prints; binding happens before the set-up dialog, so a
  // cancelled job is enough to count font reads.
  clicks.push_back({"CancelBtn"});
  clicks.push_back({"CancelBtn"});
  VL_Pexo_PrintDiagram(mainDiagram);
  VL_Pexo_PrintDiagram(detail);
  EXPECT_EQ(main.fontReads, 1);
  VL_Pexo_OpenProject();
  clicks.push_back({"CancelBtn"});
  VL_Pexo_PrintDiagram(detail);
  EXPECT_EQ(main.fontReads, 2);

  SaveRequest(11);
  DisconnectRepository4();
  fs::copy("Project", "Other", fs::copy_options::recursive);
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(fs::absolute("Other").string()).c_str()), 1);
  // The main window now reports the copied folder, but VL_Pexo_OpenProject is deliberately not
  // called: the third font read must come from the library noticing the change itself.
  main.repository = fs::absolute("Other").string();
  PrintsTo("other.pdf");
  EXPECT_EQ(VL_Pexo_PrintDiagram(detail), 17);
  EXPECT_EQ(main.fontReads, 3);
  EXPECT_TRUE(fs::is_regular_file("other.pdf"));
}

TEST_F(PrintTest, WithoutTheManagerNothingIsPrinted) {
  // TearDown releases the manager again, so a second release must be harmless.
  VL_Pexo_Release();
  EXPECT_EQ(VL_Pexo_PrintDiagram(mainDiagram), 0);
  EXPECT_EQ(VL_Pexo_ExportProjectToHTML(), 0);
  EXPECT_TRUE(titles.empty());
  EXPECT_TRUE(testUi().fileRequests().empty());
}

}  // namespace
}  // namespace pexo_testing
