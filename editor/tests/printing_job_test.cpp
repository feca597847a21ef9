/*
 * Runs whole print jobs against a device that writes a PDF, with the dialogs answered by a script.
 * A test queues one step per expected dialog with Then and calls Print; the modal hook hands each
 * dialog to the next step, page setup first and page selection second. An empty queue afterwards
 * shows that the expected dialogs all appeared. Results are read from the titles the device
 * recorded and from the text of the PDF file, so steps must be queued before Print is called.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "plano/page_printing.h"
#include "printing/select_pages_form.h"
#include "tests/scripted_host.h"

namespace {

using platform::ButtonOk;
using platform::testing::testUi;

// A letter page at 300 dots per inch, printed into job.pdf.
class PdfDevice final : public PrintDevice {
 public:
  bool Check(WideString&) override { return true; }
  // Letter paper is 8.5 by 11 inches, so 300 dots per inch give 2550 by 3300; landscape swaps the
  // two.
  PrinterMetrics Metrics() override {
    return landscape ? PrinterMetrics{300, 300, 3300, 2550, true} : PrinterMetrics{300, 300, 2550, 3300, false};
  }
  bool Printing() const override { return false; }
  bool ChoosePrinter(QWidget*) override { return false; }
  // The title is recorded as soon as a job starts, so an empty list proves that none did. The
  // device keeps ownership of the writer, and the returned pointer is good until End.
  QPagedPaintDevice* Begin(const WideString& title, WideString&) override {
    titles.push_back(title);
    writer = std::make_unique<QPdfWriter>("job.pdf");
    writer->setResolution(300);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Without margins the paintable area is the full page that Metrics reports.
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer.get();
  }
  bool End() override {
    // Destroying the writer lets go of job.pdf, so a test can read it once Print has returned.
    writer.reset();
    return true;
  }
  int32_t LandscapeRotation() const override { return rotation; }

  bool landscape = false;
  int32_t rotation = 90;
  std::vector<WideString> titles;
  std::unique_ptr<QPdfWriter> writer;
};

// Page objects and their media boxes, read from the file's text.
struct PdfPages {
  explicit PdfPages(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The last class keeps the page tree's own /Type /Pages object out of the count.
    const std::regex page(R"(/Type\s*/Page[^s])");
    count = int(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
    const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), box); it != std::sregex_iterator(); ++it) {
      // The third and fourth numbers are the box's far corner, which equals its size as long as
      // the box starts at 0, 0. Rounding makes the text comparable, as in "612 x 792".
      boxes.push_back(std::to_string(std::lround(std::stod((*it)[3].str()))) + " x " +
                      std::to_string(std::lround(std::stod((*it)[4].str()))));
    }
  }
  int count = 0;
  std::vector<std::string> boxes;
};

// A control of the right name but another type counts as missing. Throwing names the control and
// spares the callers a null check.
template <typename T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no control ") + name);
  return *child;
}

void Click(QDialog& dialog, const char* name) { Child<QPushButton>(dialog, name).click(); }

QPoint CellCentre(TSelectPagesForm& form, int32_t c, int32_t r) {
  return {c * form.CellSize().width() + form.CellSize().width() / 2, r * form.CellSize().height() + form.CellSize().height() / 2};
}

void ClickCell(TSelectPagesForm& form, int32_t c, int32_t r) {
  QTest::mouseClick(&Child<QWidget>(form, "PaintBox1"), Qt::LeftButton, {}, CellCentre(form, c, r));
}

// All three events go to the grid, even when the drag ends outside it, so a release at (-5, -5)
// still reaches it.
void Drag(TSelectPagesForm& form, QPoint from, QPoint to) {
  QWidget& grid = Child<QWidget>(form, "PaintBox1");
  QTest::mousePress(&grid, Qt::LeftButton, {}, from);
  QTest::mouseMove(&grid, to);
  QTest::mouseRelease(&grid, Qt::LeftButton, {}, to);
}

// A diagram over 2 x 2 letter pages, and the dialogs answered step by step.
struct PrintingTest : plano_test::HostedDiagramFixture, ::testing::Test {
  PrintingTest() {
    auto owned = std::make_unique<PdfDevice>();
    // The printer takes ownership in the next line; this pointer lets tests adjust and inspect the
    // device for as long as the printer lives.
    device = owned.get();
    printer = std::make_unique<PagePrinter>(session, std::move(owned));
    // One page holds 735 by 890 at zoom 1000, so a box of this extent needs two columns and two
    // rows.
    PlacedBox(10, 10, 1000, 1000);
    diagram.SetName(u"Orders");
    platform::setModalHook([this](QDialog& dialog) {
      ASSERT_FALSE(steps.empty()) << "an unexpected dialog " << dialog.windowTitle().toStdString();
      // The step leaves the queue before it runs, so a dialog opened while it runs would get the
      // following step.
      auto step = std::move(steps.front());
      steps.pop_front();
      step(dialog);
    });
  }
  void Print(int32_t zoom = 1000) { printer->Print(diagram, zoom, diagram.GetContentsRect(), u""); }
  void Then(std::function<void(QDialog&)> step) { steps.push_back(std::move(step)); }
  static void Ok(QDialog& d) { Click(d, "OKBtn"); }
  static void Cancel(QDialog& d) { Click(d, "CancelBtn"); }

  PdfDevice* device = nullptr;
  std::unique_ptr<PagePrinter> printer;
  std::deque<std::function<void(QDialog&)>> steps;
};

TEST_F(PrintingTest, AJobPrintsExactlyTheChosenPages) {
  Then([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Page Information");
    EXPECT_EQ(Child<QLineEdit>(d, "TitleText").text(), "Orders");
    Child<QLineEdit>(d, "TitleText").setText("Order flow");
    Ok(d);
  });
  Then([](QDialog& d) {
    auto& form = dynamic_cast<TSelectPagesForm&>(d);
    EXPECT_EQ(form.windowTitle(), "Select pages to print");
    EXPECT_EQ(form.Columns(), 2);
    EXPECT_EQ(form.Rows(), 2);
    // The two pages clicked leave the job.
    ClickCell(form, 1, 0);
    ClickCell(form, 0, 1);
    Ok(d);
  });
  Print();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(device->titles, std::vector<WideString>{u"Order flow"});
  const PdfPages pages("job.pdf");
  EXPECT_EQ(pages.count, 2);
  // With no boxes found, the loop below would pass without checking anything.
  ASSERT_FALSE(pages.boxes.empty());
  // PDF sizes are in points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
  for (const std::string& box : pages.boxes) EXPECT_EQ(box, "612 x 792");
}

TEST_F(PrintingTest, CancelInEitherDialogPrintsNothing) {
  // The first Print is cancelled at the page setup, the second at the page selection.
  Then(Cancel);
  Print();
  Then(Ok);
  Then([](QDialog& d) {
    // Every page starts chosen; OK stays disabled while none is.
    EXPECT_TRUE(Child<QPushButton>(d, "OKBtn").isEnabled());
    Click(d, "DeselectAllBtn");
    EXPECT_FALSE(Child<QPushButton>(d, "OKBtn").isEnabled());
    // Clicking a disabled button does nothing, so the dialog stays open and has to be cancelled.
    Ok(d);
    EXPECT_NE(d.result(), QDialog::Accepted);
    Cancel(d);
  });
  Print();
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(device->titles.empty());
  EXPECT_FALSE(std::filesystem::exists("job.pdf"));
}

TEST_F(PrintingTest, ChoosingPagesWithTheMouse) {
  Then(Ok);
  Then([](QDialog& d) {
    auto& form = dynamic_cast<TSelectPagesForm&>(d);
    EXPECT_EQ(form.SelectedCount(), 4);
    EXPECT_TRUE(form.ShownSelected(1, 1));
    Click(d, "DeselectAllBtn");
    EXPECT_EQ(form.SelectedCount(), 0);
    ClickCell(form, 0, 0);
    EXPECT_TRUE(form.ShownSelected(0, 0));
    EXPECT_FALSE(form.ShownSelected(1, 0));
    EXPECT_TRUE(Child<QPushButton>(d, "OKBtn").isEnabled());
    Click(d, "SelectAllBtn");
    EXPECT_EQ(form.SelectedCount(), 4);
    // A drag from a chosen page leaves the whole rectangle out.
    Drag(form, CellCentre(form, 0, 0), CellCentre(form, 1, 1));
    EXPECT_EQ(form.SelectedCount(), 0);
    EXPECT_FALSE(Child<QPushButton>(d, "OKBtn").isEnabled());
    // Released off the grid, a drag changes nothing.
    Drag(form, CellCentre(form, 0, 0), QPoint(-5, -5));
    // The drag began on a page that was left out, so had it counted, pages would now be chosen.
    EXPECT_EQ(form.SelectedCount(), 0);
    Click(d, "DeselectAllBtn");
    EXPECT_EQ(form.SelectedCount(), 0);
    // The diagram drawn small behind the grid.
    QWidget& grid = Child<QWidget>(d, "PaintBox1");
    const QImage without = grid.grab().toImage();
    Click(d, "ShowHideBtn");
    EXPECT_EQ(Child<QPushButton>(d, "ShowHideBtn").text(), "Hide diagram");
    EXPECT_NE(grid.grab().toImage(), without);
    Click(d, "ShowHideBtn");
    EXPECT_EQ(Child<QPushButton>(d, "ShowHideBtn").text(), "Show diagram");
    Cancel(d);
  });
  Print();
  EXPECT_TRUE(steps.empty());
}

TEST_F(PrintingTest, AStoredZoomOfZeroPrintsAs1000) {
  // Starts at 0 so that the test also fails if the selection dialog never appears.
  int32_t columns = 0;
  Then(Ok);
  Then([&](QDialog& d) {
    columns = dynamic_cast<TSelectPagesForm&>(d).Columns();
    Cancel(d);
  });
  Print(0);
  EXPECT_EQ(columns, 2);
}

TEST_F(PrintingTest, UnreadableOrRoomlessMarginsKeepThePageSetupOpen) {
  // One step makes all three attempts, because a refused OK leaves the same dialog open. Each
  // message's answer is queued before the click, since the message appears during it.
  Then([](QDialog& d) {
    auto& left = Child<QLineEdit>(d, "LeftMarg");
    left.setText("1234");
    testUi().answerMessage(ButtonOk, u"\"1234\" is not a margin");
    Ok(d);
    EXPECT_NE(d.result(), QDialog::Accepted);
    // A left margin of 8 inches leaves 850 - 800 - 25 - 40 = -15 hundredths of an inch across the
    // page.
    left.setText("8.00");
    testUi().answerMessage(ButtonOk, u"These margins leave no room for the diagram on the page.");
    Ok(d);
    EXPECT_NE(d.result(), QDialog::Accepted);
    // A comma serves as the decimal separator too.
    left.setText("0,5");
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  Then(Cancel);
  Print();
  EXPECT_TRUE(steps.empty());
}

TEST_F(PrintingTest, UnitsSwitchTheMarginTexts) {
  Then([](QDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "LeftMarg").text(), "0.50");
    Child<QRadioButton>(d, "Units1").click();
    // Half an inch is 0.5 x 2.54 = 1.27 centimetres; switching back must restore the text exactly.
    EXPECT_EQ(Child<QLineEdit>(d, "LeftMarg").text(), "1.27");
    Child<QRadioButton>(d, "Units0").click();
    EXPECT_EQ(Child<QLineEdit>(d, "LeftMarg").text(), "0.50");
    Cancel(d);
  });
  Print();
}

TEST_F(PrintingTest, ALandscapePrinterTurnsTheDefaultMargins) {
  device->landscape = true;
  // The half-inch margin, on the left in portrait, moves to the top at a rotation of 90 and to the
  // bottom at 270.
  for (const auto& [rotation, field] : {std::pair{90, "TopMarg"}, std::pair{270, "BottomMarg"}}) {
    device->rotation = rotation;
    Then([field = field](QDialog& d) {
      EXPECT_EQ(Child<QLineEdit>(d, field).text(), "0.50") << field;
      Cancel(d);
    });
    Print();
  }
}

TEST_F(PrintingTest, PrintableSizeAtThePrintZoom) {
  int32_t width = 0, height = 0;
  // At zoom 1000 a unit is a hundredth of an inch: 2550 dots at 300 per inch make 850, less the
  // margins and other deductions. Half the zoom fits twice as much, 2 x 735 = 1470.
  ASSERT_TRUE(printer->PageSize(1000, width, height));
  EXPECT_EQ(width, 850 - 50 - 25 - 40);
  EXPECT_EQ(height, 1100 - 25 - 25 - 40 - 120);
  ASSERT_TRUE(printer->PageSize(500, width, height));
  EXPECT_EQ(width, 1470);
  ASSERT_TRUE(printer->PageSize(0, width, height)) << "a zoom of 0 measures as 1000";
  EXPECT_EQ(width, 735);
}

// Without an installed printer the system's printer writes a PDF file named through the
// platform's print service.
TEST_F(PrintingTest, TheSystemPrinterFallsBackToAPdfFile) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a real printer is installed";
  PagePrinter system(session, MakeQtPrintDevice());
  const auto selectAll = [](QDialog& d) {
    Click(d, "SelectAllBtn");
    Ok(d);
  };
  Then(Ok);
  Then(selectAll);
  // No choice stands for a declined print service, and then no file may appear.
  testUi().answerPrint(std::nullopt);
  system.Print(diagram, 1000, diagram.GetContentsRect(), u"");
  EXPECT_FALSE(std::filesystem::exists("system.pdf"));
  Then(Ok);
  Then(selectAll);
  platform::PrintChoice choice;
  choice.outputFile = u"system.pdf";
  testUi().answerPrint(choice);
  // The expected text starts at the slash, so the folder in front of the file name is not spelled
  // out.
  testUi().answerMessage(ButtonOk, u"/system.pdf\".");
  system.Print(diagram, 1000, diagram.GetContentsRect(), u"");
  // A file that could not be opened reads as empty text and counts 0 pages, so this also checks
  // that it exists.
  EXPECT_GE(PdfPages("system.pdf").count, 1);
}

}  // namespace
