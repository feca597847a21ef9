/*
 * Runs the whole export through the library's entry and checks the files it leaves and the
 * messages it shows. A test sets the answers to the folder choice and to the expected questions
 * before it calls the export, since the recording user interface replies in the user's place.
 * Changes to the project, the "out" folder or files in the way must also be made beforehand. The
 * pages are then read back as raw text, still escaped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "htmlexport/pexo.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"
#include "support/export_project.h"

namespace pexo_testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;

std::string Contents(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The targets of a page's areas, in map order.
std::vector<std::string> AreaTargets(const std::string& page) {
  std::vector<std::string> targets;
  // Matches an area only in the exact form the pages use, line end included, so an area written
  // differently is missing from the result. The target stays escaped, with &amp; for "&".
  const std::regex area("<AREA COORDS=\"[-0-9,]+\" HREF=\"([^\"]*)\"><!-- Main -->\r\n");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), area); it != std::sregex_iterator(); ++it)
    targets.push_back((*it)[1].str());
  return targets;
}

class ExportTest : public ExportProjectTest {
 protected:
  static void ChooseFolder(const fs::path& folder = "out") {
    testUi().answerFolder(platform::fromUtf8(fs::absolute(folder).string()));
  }
  static void Export(const fs::path& folder = "out") {
    ChooseFolder(folder);
    // The entry returns 0 after a cancelled or stopped export too, so success has to be read from
    // the files.
    EXPECT_EQ(VL_Pexo_ExportProjectToHTML(), 0);
  }
  std::string Page(int32_t diagram) const { return Contents(fs::path("out") / (std::to_string(diagram) + ".htm")); }
  static std::string Id(int32_t diagram) { return std::to_string(diagram); }
};

TEST_F(ExportTest, TheContentsListEveryTypeWithItsDiagramsInEscapedUtf8) {
  fs::create_directory("out");
  Export();
  // The literal is split after \xBD because the "e" that follows is a hex digit and would be read
  // as part of the escape.
  const std::string expected =
      "<HTML>\r\n<HEAD>\r\n<meta charset=\"utf-8\">\r\n<TITLE>Tolvo</TITLE>\r\n"
      "<meta name=\"ROBOTS\" content=\"NOINDEX,NOFOLLOW\">\r\n</HEAD>\r\n<BODY BGCOLOR=\"#ffffff\">\r\n"
      "<H2>Projektas \xC5\xA0iauliai &lt;b&gt;</H2>\r\n"
      "<HR><UL TYPE=\"disc\">\r\n"
      "<LI>DIAGRAM TYPE Process<UL TYPE=\"circle\">\r\n"
      "<LI><A HREF=\"" + Id(mainDiagram) + ".htm#Main\">DIAGRAM Main</A>\r\n"
      "<LI><A HREF=\"" + Id(detail) + ".htm#Main\">DIAGRAM Detail</A>\r\n"
      "</UL>\r\n"
      "<LI>DIAGRAM TYPE Daten &amp; Str\xC3\xB6me &lt;script&gt;parent.pwned=1&lt;/script&gt;<UL TYPE=\"circle\">\r\n"
      "<LI><A HREF=\"" + Id(hostileDiagram) + ".htm#Main\">DIAGRAM \xC5\xBD" "em\xC4\x97lapis &quot;x&quot; "
      "&lt;img src=x onerror=&quot;parent.pwned=1&quot;&gt;</A>\r\n"
      "</UL>\r\n"
      "</UL>\r\n<HR></BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(Contents("out/index.htm"), expected);
  for (int32_t diagram : {mainDiagram, detail, hostileDiagram}) {
    EXPECT_TRUE(fs::is_regular_file("out/" + Id(diagram) + ".jpg")) << diagram;
    EXPECT_TRUE(fs::is_regular_file("out/" + Id(diagram) + ".htm")) << diagram;
  }
  // The user is asked for a folder once, and the choice starts at the project's repository folder.
  EXPECT_EQ(testUi().fileRequests().size(), 1u);
  EXPECT_EQ(testUi().fileRequests()[0].folder, platform::fromUtf8(main.repository));
  EXPECT_TRUE(testUi().messages().empty());
  // A depth of 0 means that each wait cursor put up was taken down again.
  EXPECT_EQ(testUi().waitCursorDepth(), 0);
}

// Inner areas come first, so that the innermost box wins; links without a number and hostile
// addresses get no area.
TEST_F(ExportTest, APageMapsBoxesAndTextLinksInnermostFirst) {
  fs::create_directory("out");
  Export();
  const std::string page = Page(mainDiagram);
  EXPECT_NE(page.find("<H2>Main</H2><A HREF=\"index.htm\">Contents</A>\r\n<HR><IMG SRC=\"" + Id(mainDiagram) +
                      ".jpg\" ISMAP USEMAP=\"#dgr_map\" BORDER=\"0\">\r\n<MAP NAME=\"dgr_map\">\r\n"),
            std::string::npos);
  // First the area of the inner box, then that of the outer one, then four from texts. The browser
  // test expects the same targets at the matching points.
  EXPECT_EQ(AreaTargets(page),
            (std::vector<std::string>{Id(hostileDiagram) + ".htm#Main", Id(detail) + ".htm#Main", "notes.htm",
                                      "notes.htm", Id(detail) + ".htm#Main", "http://example.org/?a=1&amp;b=2"}));
  // The name occurs in the captions of another diagram and its type, which must not reach this
  // page.
  EXPECT_EQ(page.find("pwned"), std::string::npos);
  EXPECT_NE(Page(hostileDiagram).find("<H2>\xC5\xBD" "em\xC4\x97lapis &quot;x&quot; &lt;img"), std::string::npos);
  EXPECT_TRUE(AreaTargets(Page(detail)).empty());
}

TEST_F(ExportTest, EmptyTypesUntypedDiagramsAndEmptyCaptionsStandAsTheyAre) {
  using namespace main_test_kit;
  // Three cases: a type without diagrams, a diagram without a type, and a diagram with a type but
  // no caption. The contents are listed by type, so the diagram without one is neither listed nor
  // given files.
  setAttr(createObject("GraphDiagramType"), "caption", "Empty");
  const int32_t untyped = createObject("GraphDiagram");
  setAttr(untyped, "caption", "Nowhere");
  const int32_t blank = createObject("GraphDiagram");
  link("GraphDiagram", "graphDiagramType", blank, process);
  fs::create_directory("out");
  Export();
  const std::string index = Contents("out/index.htm");
  EXPECT_NE(index.find("<LI><A HREF=\"" + Id(blank) + ".htm#Main\">DIAGRAM </A>\r\n"), std::string::npos);
  EXPECT_NE(index.find("<LI>DIAGRAM TYPE Empty<UL TYPE=\"circle\">\r\n</UL>\r\n"), std::string::npos);
  EXPECT_EQ(index.find("Nowhere"), std::string::npos);
  EXPECT_NE(Page(blank).find("<H2></H2><A HREF=\"index.htm\">"), std::string::npos);
  EXPECT_FALSE(fs::exists("out/" + Id(untyped) + ".htm"));
  EXPECT_FALSE(fs::exists("out/" + Id(untyped) + ".jpg"));
}

TEST_F(ExportTest, ACancelledFolderChoiceWritesNothing) {
  testUi().answerFolder(std::nullopt);
  EXPECT_EQ(VL_Pexo_ExportProjectToHTML(), 0);
  for (const auto& entry : fs::recursive_directory_iterator("."))
    EXPECT_NE(entry.path().extension(), ".htm") << entry.path();
  // Binding the metamodel reads the project's font, so a count of 0 shows that the export ended
  // before it bound anything.
  EXPECT_EQ(main.fontReads, 0);
}

TEST_F(ExportTest, AMissingFolderIsMadeOnlyWhenTheUserAgrees) {
  // The parent folder is missing as well, so agreeing must create both levels, and refusing must
  // leave neither.
  ChooseFolder("new/out");
  testUi().answerMessage(platform::ButtonNo, u"does not exist. Create it?");
  VL_Pexo_ExportProjectToHTML();
  EXPECT_FALSE(fs::exists("new"));
  // The folder is chosen anew, since the first export has used up its answer.
  ChooseFolder("new/out");
  testUi().answerMessage(platform::ButtonYes, u"does not exist. Create it?");
  VL_Pexo_ExportProjectToHTML();
  EXPECT_TRUE(fs::is_regular_file("new/out/index.htm"));
}

TEST_F(ExportTest, AFileThatCannotBeCreatedIsNamedOnceAndEndsTheExport) {
  // A folder with the page's name stands in the way, so the file can't be created.
  fs::create_directories("out/" + Id(mainDiagram) + ".htm");
  ChooseFolder();
  testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(Id(mainDiagram) + ".htm\": Is a directory."));
  VL_Pexo_ExportProjectToHTML();
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Export model to HTML");
  // The detail diagram comes after the main one, so its missing page shows that the export stopped
  // there.
  EXPECT_FALSE(fs::exists("out/" + Id(detail) + ".htm"));
  // The wait cursor has to go on this path too, although the export ends early.
  EXPECT_EQ(testUi().waitCursorDepth(), 0);
}

TEST_F(ExportTest, APictureTooLargeForJpegIsReportedAndItsPageShowsNone) {
  // A side of a JPEG picture can have at most 65535 pixels, and a box at 70000 stretches the
  // diagram beyond that.
  node(detail, 70000, 20, 100, 50, {"Far"});
  fs::create_directory("out");
  ChooseFolder();
  testUi().answerMessage(platform::ButtonOk, u"too large for a JPEG file");
  VL_Pexo_ExportProjectToHTML();
  EXPECT_FALSE(fs::exists("out/" + Id(detail) + ".jpg"));
  // The page itself is still written, only without a picture, and the main diagram keeps its own:
  // this failure does not end the export.
  EXPECT_EQ(Page(detail).find("<IMG"), std::string::npos);
  EXPECT_NE(Page(mainDiagram).find("<IMG"), std::string::npos);
}

}  // namespace
}  // namespace pexo_testing
