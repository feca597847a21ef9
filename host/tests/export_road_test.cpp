// The default tool's specification diagram exports and imports, offscreen through the whole
// product: its pop-up item "Export" shows the "Specific Export" dialog, whose "OK" writes the
// classes ticked there to "ExportResult.txt", and its item "Import" reads that file back.
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/trovi.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using host::TMyMDIForm;
using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

// Each test starts from a new project of the default tool; the helpers are static, since they keep
// nothing between calls.
class ExportRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    main.window.resize(677, 567);
    createProjectFrom(fs::path(platform::runtimeFolder()) / "Tools" / "Default");
  }
  // The test leaves its hook set, and that hook refers to the test's local "titles", which is gone
  // by now. It is cleared before the base tears down.
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // The diagram is found through its type, not as the newest window. Nullptr comes back when the
  // type has no diagram or several, or when its one diagram has no window.
  static TMyMDIForm* openSpecificationDiagram(TMyMDIForm* project) {
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    const int32_t type = main_test_kit::objectsById("GraphDiagramType").at("specificationDgr");
    const std::vector<int32_t> diagrams = partnersOf(type, "graphDiagram");
    return diagrams.size() == 1 ? host::FindEditorWindow(diagrams.front()) : nullptr;
  }

  static void choose(TMyMDIForm* window, const std::string& caption) {
    click(window, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(window, caption);
  }

  // The leftmost list of the dialog: all classes.
  static QListWidget* classList(QDialog& dialog) {
    // findChildren does not order widgets by their place, so they are sorted by x. Each x is
    // mapped to the dialog because a widget's own position is relative to its parent: a list at 0
    // in a group at 200 counts as 200.
    QList<QListWidget*> lists = dialog.findChildren<QListWidget*>();
    std::sort(lists.begin(), lists.end(), [&dialog](QListWidget* a, QListWidget* b) {
      return a->mapTo(&dialog, QPoint(0, 0)).x() < b->mapTo(&dialog, QPoint(0, 0)).x();
    });
    return lists.isEmpty() ? nullptr : lists.front();
  }

  // The caption must match exactly. When no button has it nothing is clicked, and the dialog is
  // not closed here.
  static void clickButton(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == caption) button->click();
    }
  }

  static std::string exportFile() {
    // Binary mode keeps the "\r\n" the test looks for. A missing file reads as an empty string, so
    // the search in it fails.
    std::ifstream file("ExportResult.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  static constexpr QPoint kEmptyPlace{300, 250};
};

TEST_F(ExportRoadTest, TheProjectExportedFromTheSpecificationDiagramIsImportedAgain) {
  TMyMDIForm* specification = openSpecificationDiagram(onlyWindow());
  ASSERT_NE(specification, nullptr);
  const std::vector<int32_t> projects = objectsOf("Project");
  ASSERT_EQ(projects.size(), 1u);
  const std::string name = attrOf(projects.front(), "name");

  std::vector<std::string> titles;
  platform::setModalHook([&titles](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    QListWidget* classes = classList(dialog);
    ASSERT_NE(classes, nullptr);
    // The exact match keeps out classes whose names merely contain "Project". Ticking this one
    // class, which has one object, is what makes the messages say "1 object".
    const QList<QListWidgetItem*> found = classes->findItems("Project", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found.front()->setCheckState(Qt::Checked);
    clickButton(dialog, "OK");
  });
  const std::string written = (std::filesystem::current_path() / "ExportResult.txt").string();
  // Both answers are queued before their item is chosen, because the message appears while the
  // item runs. The text holds the full path in quotes, built from the current folder, where
  // exportFile also reads.
  platform::testing::testUi().answerMessage(platform::ButtonOk,
                                            platform::fromUtf8("Exported 1 object to \"" + written + "\"."));
  choose(specification, "Export");
  EXPECT_EQ(titles, std::vector<std::string>{"Specific Export"});
  EXPECT_EQ(platform::testing::testUi().messages().size(), 1u);
  const std::string file = exportFile();
  // The line carries the object's repository number: for object 57 it would be " addObj
  // pp_57:Project;" with its line end.
  EXPECT_NE(file.find(" addObj pp_" + std::to_string(projects.front()) + ":Project;\r\n"), std::string::npos) << file;
  EXPECT_TRUE(objectsOf("D#Form").empty());

  platform::testing::testUi().answerMessage(platform::ButtonOk,
                                            platform::fromUtf8("Imported 1 object from \"" + written + "\"."));
  choose(specification, "Import");
  // The count runs over the whole test: the export's message and the import's.
  EXPECT_EQ(platform::testing::testUi().messages().size(), 2u);
  const std::vector<int32_t> imported = objectsOf("Project");
  // Importing adds a second object and leaves the exported one in place. The old one comes first
  // in the list and the new one last, so the last must carry the name read before the export.
  ASSERT_EQ(imported.size(), 2u);
  EXPECT_EQ(imported.front(), projects.front());
  EXPECT_EQ(attrOf(imported.back(), "name"), name);
}

}  // namespace
}  // namespace host_testing
