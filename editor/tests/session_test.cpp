/*
 * Checks the bookkeeping of a session: identifiers, options, screen and print zoom, picture paths,
 * the list of diagrams and the font dialog. The tests call the session directly and read the
 * result back from it or from the diagram concerned. Printers with a fixed page or none at all,
 * and a wrapper around the recording UI, stand in for the surroundings, so the expected numbers
 * follow from plain arithmetic. Several tests run a table of cases against one session, where a
 * case may build on the state left by the one before.
 */
#include <gtest/gtest.h>

#include "platform/testing/recording_ui.h"
#include "tests/scripted_sink.h"

using namespace plano_test;

namespace {

// The test framework builds a new fixture for each test, so the identifier counter, the options
// and the printer start afresh.
struct SessionTest : ::testing::Test {
  GESession session;
};

TEST_F(SessionTest, IdentifiersCountFromOneAndStartAgainAfterClean) {
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  EXPECT_EQ(diagram->GetId(), 1);
  // Diagrams and boxes draw from the same counter, so the first box after diagram 1 gets 2.
  EXPECT_EQ(PlaceBox(*diagram, 0, 0, 10, 10)->GetId(), 2);
  EXPECT_EQ(session.FindDiagram(1), diagram);
  EXPECT_EQ(session.FindDiagram(2), nullptr) << "a box is no diagram";
  session.Clean();
  EXPECT_TRUE(session.Diagrams().empty());
  EXPECT_EQ(session.FindObject(2), nullptr);
  EXPECT_EQ(session.CreateDiagram(nullptr)->GetId(), 1);
}

TEST_F(SessionTest, StoredIdentifierIsKeptWhenFreeAndRaisesTheCounter) {
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  GEBox stored, taken, unnumbered;
  // The first object to ask for 7 gets it, and the counter moves past it. The second asks for 7 as
  // well and receives 8, and a stored 0 counts as no number, so the third receives 9.
  session.RegisterObjectAs(stored, 7);
  session.RegisterObjectAs(taken, 7);
  session.RegisterObjectAs(unnumbered, 0);
  EXPECT_EQ(stored.GetId(), 7);
  EXPECT_EQ(taken.GetId(), 8);
  EXPECT_EQ(unnumbered.GetId(), 9);
  EXPECT_EQ(diagram->GetId(), 1);
}

TEST_F(SessionTest, OptionsStartWithTheirDefaults) {
  const std::pair<int32_t, int32_t> defaults[] = {{1, 0},         {2, 0},        {7, 0x0000FF}, {8, 0xFF0000},
                                                  {9, 0xC0C0C0},  {10, 0x008000}, {11, 0xFF0000}, {13, 0xFF0000},
                                                  {14, 0},        {64, 12},      {65, 6},       {67, 0}};
  for (const auto& [code, value] : defaults) EXPECT_EQ(session.GetOption(code), value) << "option " << code;
}

TEST_F(SessionTest, OptionsAnswerTheirSlotsOrZero) {
  struct Case {
    int32_t code;
    int32_t value;
    int32_t answer;
  };
  // Options 12, 15, 16 and 67 accept a value yet answer 0, as do the codes 99, -1 and 0. Option 2
  // is left out because its answer also depends on the printer, which the next test covers.
  const Case cases[] = {{1, 1, 1},   {3, 1, 1},   {5, 2, 2},    {6, 1, 1},    {7, 0x123, 0x123}, {13, 44, 44},
                        {14, 9, 9},  {15, 7, 0},  {16, 7, 0},   {12, 5, 0},   {64, 20, 20},      {65, 4, 4},
                        {67, 500, 0}, {99, 1, 0}, {-1, 1, 0},   {0, 1, 0},    {59, 1, 1}};
  for (const Case& c : cases) {
    session.SetOption(c.code, c.value);
    EXPECT_EQ(session.GetOption(c.code), c.answer) << "option " << c.code;
  }
  // The 500 given to option 67 in the loop has landed in this field, although GetOption answers 0
  // for it.
  EXPECT_EQ(session.SmallMoveDistance, 500);
  EXPECT_EQ(session.Settings().Option(15), 7) << "option 15 is stored, only not answered";
  // The loop left option 59 at 1; setting 60 to 0 is what turns its answer back to 0.
  session.SetOption(60, 0);
  EXPECT_EQ(session.GetOption(59), 0) << "the overview is closed";
}

TEST_F(SessionTest, PageBorderStaysOffWithoutAPrinter) {
  // This printer reports no page size, so there is no border to draw and the option refuses to go
  // on.
  session.SetPrinter(std::make_unique<NoPrinter>());
  session.SetActiveDiagram(session.CreateDiagram(nullptr));
  session.SetOption(2, 1);
  EXPECT_EQ(session.GetOption(2), 0);
  session.SetPrinter(std::make_unique<FixedPagePrinter>());
  session.SetOption(2, 1);
  EXPECT_EQ(session.GetOption(2), 1);
  // The page is measured at print zoom 1000: 800000 / 1000 = 800 wide and 1100000 / 1000 = 1100
  // high.
  EXPECT_EQ(session.PageWidth(), 800);
  EXPECT_EQ(session.PageHeight(), 1100);
}

TEST_F(SessionTest, ZoomSteps) {
  struct Case {
    int32_t zoom;
    int32_t operation;
    int32_t result;
  };
  // Operations -1 and 1 step by 200. Stepping down stops at 100, so 250 gives 100 and not 50,
  // while stepping up from 9990 does reach 10190. 0 resets to 1000. The values 10 and 9998 are
  // taken as the zoom itself, and 5, 9999 and -2 leave it unchanged.
  const Case cases[] = {{1000, -1, 800}, {250, -1, 100}, {100, -1, 100}, {1000, 1, 1200}, {9990, 1, 10190},
                        {400, 0, 1000},  {1000, 10, 10}, {1000, 9998, 9998}, {1000, 5, 1000}, {1000, 9999, 1000},
                        {1000, -2, 1000}};
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  for (const Case& c : cases) {
    diagram->SetScreenZoom(c.zoom);
    session.SetDiagramZoom(diagram, c.operation);
    EXPECT_EQ(session.GetDiagramZoom(diagram), c.result) << c.zoom << " by " << c.operation;
  }
  EXPECT_EQ(session.GetDiagramZoom(nullptr), 1000);
}

TEST_F(SessionTest, PrintZoomStepsAndFittingToADraggedPage) {
  session.SetPrinter(std::make_unique<FixedPagePrinter>());
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  session.SetActiveDiagram(diagram);
  session.SetOption(2, 1);
  // Each step starts from the result of the one before, so the order matters. 49 lies below the
  // smallest direct value and leaves 50 in place. The last step down from 50 ends at 100, the
  // floor for stepping, and so raises the zoom.
  const std::pair<int32_t, int32_t> steps[] = {{-1, 800}, {0, 1000}, {1, 1200}, {50, 50}, {49, 50}, {-1, 100}};
  for (const auto& [operation, result] : steps) {
    session.SetPrintZoom(diagram, operation);
    EXPECT_EQ(diagram->GetPrintZoom(), result) << operation;
  }
  session.SetPrintZoom(diagram, 1000);
  session.FitPrintZoom(800, 1100);
  EXPECT_EQ(diagram->GetPrintZoom(), 1000) << "the same page changes nothing";
  // The page was 800 wide at zoom 1000, so a width of 1600 gives 1000 * 800 / 1600 = 500. The
  // height of 500 has no say once the width has changed.
  session.FitPrintZoom(1600, 500);
  EXPECT_EQ(diagram->GetPrintZoom(), 500) << "a wider page lowers the zoom by the width";
  EXPECT_EQ(session.PageWidth(), 1600);
  // At zoom 500 the page is 1600 by 2200. The width matches, so the height gives 500 * 2200 / 1100
  // = 1000.
  session.FitPrintZoom(1600, 1100);
  EXPECT_EQ(diagram->GetPrintZoom(), 1000) << "the width kept: the height decides";
  // The width alone would give 1000 * 800 / 100000 = 8, below the lowest print zoom of 50.
  session.FitPrintZoom(100000, 1);
  EXPECT_EQ(diagram->GetPrintZoom(), 50) << "clamped";
  session.FitPrintZoom(0, 0);
  EXPECT_EQ(diagram->GetPrintZoom(), 1000) << "width 0 is the print-zoom operation";
  // At zoom 1000 the width is 800 already, so the height would decide, and 0 offers nothing to
  // divide by.
  session.FitPrintZoom(800, 0);
  EXPECT_EQ(diagram->GetPrintZoom(), 1000) << "a page dragged to nothing is ignored";
}

TEST_F(SessionTest, PicturePathRules) {
  // A missing slash is added. The single character "x" is stored as an empty path, and since it
  // follows "/pics/" it also shows that such a path replaces the old one.
  const std::pair<WideString, WideString> paths[] = {
      {u"/pics", u"/pics/"}, {u"/pics/", u"/pics/"}, {u"x", u""}, {u"", u""}};
  for (const auto& [given, stored] : paths) {
    session.SetPicturePath(given);
    EXPECT_EQ(session.GetPicturePath(), stored);
  }
  // Set again because the loop above ended with an empty path.
  session.SetPicturePath(u"/pics");
  GEBox box;
  // The folder is cut from the front of a name when it matches exactly, including case, and
  // subfolders stay in the rest. A name equal to the folder itself is kept whole, as cutting it
  // would leave nothing.
  const std::pair<WideString, WideString> names[] = {{u"/pics/a.bmp", u"a.bmp"},
                                                     {u"/pics/sub/b.bmp", u"sub/b.bmp"},
                                                     {u"/PICS/a.bmp", u"/PICS/a.bmp"},
                                                     {u"/other/a.bmp", u"/other/a.bmp"},
                                                     {u"/pics/", u"/pics/"}};
  for (const auto& [name, kept] : names) {
    session.SetSymbolPicture(box, name);
    EXPECT_EQ(box.Picture, kept);
  }
  session.SetPicturePath(u"");
  session.SetSymbolPicture(box, u"/pics/a.bmp");
  EXPECT_EQ(box.Picture, u"/pics/a.bmp");
}

TEST_F(SessionTest, RemovingDiagrams) {
  EXPECT_EQ(session.RemoveDiagram(nullptr), 0) << "no active diagram";
  GEDiagram* first = session.CreateDiagram(nullptr);
  GEDiagram* second = session.CreateDiagram(nullptr);
  session.SetActiveDiagram(second);
  EXPECT_EQ(session.FindDiagram(0), second);
  EXPECT_EQ(session.RemoveDiagram(nullptr), 1);
  // The remaining diagram does not move up to become the active one.
  EXPECT_EQ(session.GetActiveDiagram(), nullptr);
  EXPECT_EQ(session.Diagrams().size(), 1u);
  // Built for this session but not created through it, so it is missing from the session's list
  // and cannot be removed from there.
  GEDiagram stranger(session);
  EXPECT_EQ(session.RemoveDiagram(&stranger), 0);
  EXPECT_EQ(session.RemoveDiagram(first), 1);
  EXPECT_EQ(session.FindDiagram(1), nullptr);
}

TEST_F(SessionTest, ADiagramMadeFromATemplateTakesItsBackground) {
  GEDiagram* templ = session.CreateDiagram(nullptr);
  templ->Bkg = 0x00E0F0FF;
  GEDiagram* made = session.CreateDiagram(templ);
  EXPECT_EQ(made->Bkg, 0x00E0F0FF);
  EXPECT_EQ(session.CreateDiagram(nullptr)->Bkg, kSystemWindowColor);
}

TEST_F(SessionTest, ShapesByIdentifier) {
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  GEBox* box = PlaceBox(*diagram, 0, 0, 20, 20);
  GELine* line = diagram->CreateLineBetween(nullptr, box, nullptr, 1);
  // A box answers code 3 with its one shape. A line has four, and the code picks between them: 3
  // start, 4 end, 6 middle, 1 the line itself.
  EXPECT_EQ(session.FindShape(box->GetId(), 3), &box->GetShape());
  EXPECT_EQ(session.FindShape(line->GetId(), 3), &line->GetStartShape());
  EXPECT_EQ(session.FindShape(line->GetId(), 4), &line->GetEndShape());
  EXPECT_EQ(session.FindShape(line->GetId(), 6), &line->GetMiddleShape());
  EXPECT_EQ(session.FindShape(line->GetId(), 1), &line->GetShape());
  EXPECT_EQ(session.FindShape(diagram->GetId(), 1), nullptr);
  EXPECT_EQ(session.FindShape(999, 1), nullptr);
}

// Passes every request on to the test's responder and keeps the font dialogs' titles.
class FontTitles final : public platform::UiServices {
 public:
  FontTitles() { platform::setUiServices(this); }
  // Puts the shared test responder back, since the UI services would otherwise keep pointing at a
  // destroyed object. An instance therefore has to live as long as the dialogs it watches, and no
  // longer than the test.
  ~FontTitles() override { platform::setUiServices(&ui_); }
  platform::MessageButton messageBox(const platform::MessageRequest& r) override { return ui_.messageBox(r); }
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest& r) override { return ui_.chooseOpenFile(r); }
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest& r) override { return ui_.chooseSaveFile(r); }
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest& r) override { return ui_.chooseFolder(r); }
  bool chooseFont(platform::FontChoice& font) override {
    // Noted before the request is passed on, so a dialog that is cancelled leaves its title as
    // well.
    titles.push_back(font.title);
    return ui_.chooseFont(font);
  }
  bool chooseColor(uint32_t& color) override { return ui_.chooseColor(color); }
  bool choosePrint(platform::PrintChoice& print) override { return ui_.choosePrint(print); }
  bool choosePageSetup(platform::PageSetupChoice& page) override { return ui_.choosePageSetup(page); }
  void setWaitCursor(bool waiting) override { ui_.setWaitCursor(waiting); }
  std::vector<WideString> titles;

 private:
  platform::testing::RecordingUi& ui_ = platform::testing::testUi();
};

TEST_F(SessionTest, FontDialogsTitleTheDialogAndStoreThePixelHeight) {
  auto& ui = platform::testing::testUi();
  FontTitles titles;
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  EXPECT_EQ(session.CompartmentFontDialog(0), 0) << "no active diagram";
  session.SetActiveDiagram(diagram);
  platform::FontChoice chosen;
  chosen.family = u"Courier New";
  chosen.pointSize = 12;
  chosen.bold = chosen.italic = true;
  ui.answerFont(chosen);
  EXPECT_EQ(session.CompartmentFontDialog(0), 1);
  EXPECT_EQ(diagram->DefaultFont().GetFaceName(), u"Courier New");
  // 12 points are 12 * 96 / 72 = 16 pixels at 96 dots per inch, stored with a negative sign.
  EXPECT_EQ(diagram->DefaultFont().Height, -16);
  EXPECT_EQ(diagram->DefaultFont().Style, kFontBold | kFontItalic);
  EXPECT_TRUE(diagram->IsModified());
  ui.answerFont(std::nullopt);
  EXPECT_EQ(session.CompartmentFontDialog(0), 0) << "cancelled";
  EXPECT_EQ(session.CompartmentFontDialog(12345), 0) << "no such compartment";
  // Four calls, two titles: without an active diagram or with an unknown compartment the session
  // returns 0 before any dialog opens.
  EXPECT_EQ(titles.titles, (std::vector<WideString>{u"Default Font", u"Default Font"}));
}

}  // namespace
