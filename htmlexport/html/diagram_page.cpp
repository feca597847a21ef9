/*
 * Writes a diagram's page in one pass, turning its records into the areas of an image map. Records
 * without a target are left out and the others keep their order, because a browser takes the first
 * of overlapping areas.
 */
#include "html/diagram_page.h"

#include <string>

#include "html/html_file.h"
#include "html/html_text.h"

namespace pexo {

// The charset named here has to match the UTF-8 that EscapeHtml produces.
const char kPageHead[] =
    "<HTML>\r\n<HEAD>\r\n<meta charset=\"utf-8\">\r\n<TITLE>Tolvo</TITLE>\r\n"
    "<meta name=\"ROBOTS\" content=\"NOINDEX,NOFOLLOW\">\r\n</HEAD>\r\n<BODY BGCOLOR=\"#ffffff\">\r\n";
const char kPageEnd[] = "<HR></BODY>\r\n</HTML>\r\n";

namespace {

std::string Coords(const TSenseRecord& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The address an area leads to; empty for a record that leads nowhere a page may go.
std::string AreaTarget(const TSenseRecord& r) {
  // A diagram number takes precedence over a text: 42 gives "42.htm#Main".
  if (r.targetDiagram > 0) return std::to_string(r.targetDiagram) + ".htm#Main";
  // The scheme is checked on the raw text, and escaping comes last because the result goes into a
  // quoted attribute.
  if (!r.targetText.empty() && IsSafeLinkTarget(r.targetText)) return EscapeHtml(r.targetText);
  return {};
}

}  // namespace

void WriteDiagramHtmlPage(const std::filesystem::path& fileName, int32_t diagramId, const WideString& caption,
                          const std::vector<TSenseRecord>& records, bool withPicture) {
  HtmlFile page(fileName);
  page << kPageHead << "<H2>" << EscapeHtml(caption) << "</H2>" << "<A HREF=\"index.htm\">Contents</A>\r\n<HR>";
  if (withPicture) {
    const std::string id = std::to_string(diagramId);
    page << "<IMG SRC=\"" << id << ".jpg\" ISMAP USEMAP=\"#dgr_map\" BORDER=\"0\">\r\n<MAP NAME=\"dgr_map\">\r\n";
    for (const TSenseRecord& record : records) {
      const std::string target = AreaTarget(record);
      if (!target.empty()) page << "<AREA COORDS=\"" << Coords(record) << "\" HREF=\"" << target << "\"><!-- Main -->\r\n";
    }
    page << "</MAP>\r\n";
  }
  page << kPageEnd;
  page.Close();
}

}  // namespace pexo
