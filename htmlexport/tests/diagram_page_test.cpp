/*
 * Writes single diagram pages into the current folder from records made by hand, without a
 * repository or an editor diagram. The results are compared byte for byte, so a change in line
 * ends, spacing or attribute order fails as well. The last test checks the message for a page file
 * that cannot be created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "html/diagram_page.h"
#include "html/html_file.h"

namespace {

using pexo::TSenseRecord;

// Binary mode keeps \r\n as written. A file that can't be opened reads as empty.
std::string Contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const char kHead[] =
    "<HTML>\r\n<HEAD>\r\n<meta charset=\"utf-8\">\r\n<TITLE>Tolvo</TITLE>\r\n"
    "<meta name=\"ROBOTS\" content=\"NOINDEX,NOFOLLOW\">\r\n</HEAD>\r\n<BODY BGCOLOR=\"#ffffff\">\r\n";

TEST(DiagramPageTest, AreasLeadToDiagramsAndSafeAddressesOnly) {
  // The third record has neither diagram nor address and the fourth a script address, so neither
  // gets an area. The coordinates of the last are written as they are, not cut to the picture.
  const std::vector<TSenseRecord> records{
      {1, 2, 3, 4, 42, {}},
      {5, 6, 7, 8, 0, u"notes.htm?a=1&b=\"2\""},
      {0, 0, 9, 9, 0, {}},
      {10, 11, 12, 13, 0, u"javascript:alert(1)"},
      {-1, 0, 2147483647, 5, 0, u"mailto:x@y.org"},
  };
  pexo::WriteDiagramHtmlPage("7.htm", 7, u"Flow <b onmouseover=\"x()\">ä</b>", records, true);
  EXPECT_EQ(Contents("7.htm"),
            std::string(kHead) +
                "<H2>Flow &lt;b onmouseover=&quot;x()&quot;&gt;\xC3\xA4&lt;/b&gt;</H2>"
                "<A HREF=\"index.htm\">Contents</A>\r\n<HR>"
                "<IMG SRC=\"7.jpg\" ISMAP USEMAP=\"#dgr_map\" BORDER=\"0\">\r\n<MAP NAME=\"dgr_map\">\r\n"
                "<AREA COORDS=\"1,2,3,4\" HREF=\"42.htm#Main\"><!-- Main -->\r\n"
                "<AREA COORDS=\"5,6,7,8\" HREF=\"notes.htm?a=1&amp;b=&quot;2&quot;\"><!-- Main -->\r\n"
                "<AREA COORDS=\"-1,0,2147483647,5\" HREF=\"mailto:x@y.org\"><!-- Main -->\r\n"
                "</MAP>\r\n<HR></BODY>\r\n</HTML>\r\n");
}

TEST(DiagramPageTest, APageWithoutPictureHasNoMapAndAnEmptyCaptionStaysEmpty) {
  // The record leads to diagram 42, yet no area is written, since the page has no picture.
  pexo::WriteDiagramHtmlPage("8.htm", 8, u"", {{1, 2, 3, 4, 42, {}}}, false);
  EXPECT_EQ(Contents("8.htm"), std::string(kHead) +
                                   "<H2></H2><A HREF=\"index.htm\">Contents</A>\r\n<HR>"
                                   "<HR></BODY>\r\n</HTML>\r\n");
}

TEST(DiagramPageTest, APageThatCannotBeCreatedStopsWithItsName) {
  // A folder of the same name makes creating the file fail.
  std::filesystem::create_directory("locked.htm");
  try {
    pexo::WriteDiagramHtmlPage("locked.htm", 9, u"x", {}, true);
    // Without this, a writer that returned normally would pass.
    FAIL() << "no failure";
  } catch (const pexo::ExportStopped& stopped) {
    EXPECT_EQ(stopped.Message(), u"Cannot create the file \"locked.htm\": Is a directory.");
  }
}

}  // namespace
