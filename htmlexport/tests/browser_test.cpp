// The export as a real browser reads it: a checking page beside the export loads every page in
// a frame and writes what it finds into its own document, which headless Chromium prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "html/sense_records.h"
#include "htmlexport/pexo.h"
#include "manager/manager.h"
#include "platform/testing/recording_ui.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/graphical.h"
#include "support/export_project.h"

namespace pexo_testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;

// Tries the folders of PATH in order and takes the first regular file with either name. An unset
// PATH gives an empty result, which makes the test skip.
std::string FindChromium() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* name : {"chromium", "chromium-browser"}) {
      const fs::path candidate = fs::path(folder) / name;
      if (!folder.empty() && fs::is_regular_file(candidate)) return candidate.string();
    }
  }
  return {};
}

// What the browser should find at a point of a page's picture: the target of the area it hits,
// or "none".
struct Hit {
  std::string page;
  int64_t x, y;
  std::string target;
};

std::string JsString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '<') out += "\\u003c";
    else out += c;
  }
  return out + "\"";
}

// The checking page: per page its caption, list item texts, tags, link targets and picture size,
// and per expected hit what the browser hit-tests there; every value percent-encoded.
std::string CheckingPage(const std::vector<std::string>& pages, const std::vector<Hit>& hits) {
  std::string frames, hitList;
  // elementFromPoint finds nothing outside a frame's viewport, so the points to be tested must lie
  // within these 2000 by 1500 pixels.
  for (const std::string& page : pages) frames += "<iframe width=\"2000\" height=\"1500\" src=\"" + page + "\"></iframe>\n";
  // The comma after the last entry is harmless: a JavaScript array literal ignores one trailing
  // comma.
  for (const Hit& h : hits)
    hitList += "[" + JsString(h.page) + "," + std::to_string(h.x) + "," + std::to_string(h.y) + "],";
  // The script waits for the load event, which comes after the frames have loaded, so that
  // contentDocument holds finished pages. Each finding is one line, a kind and its values with
  // spaces between; the encoding keeps spaces and line breaks inside a value from splitting it. A
  // hit point counts from the picture's corner, so the corner's place in the frame is added.
  // Script text in a caption that ran would set pwned on this window, and the last finding would
  // then no longer be "undefined".
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><pre id=\"result\"></pre>\n" + frames +
         "<script>\n"
         "const hits = [" + hitList + "];\n"
         "window.onload = () => {\n"
         "  const out = [];\n"
         "  const put = (...v) => out.push(v.map(x => encodeURIComponent(String(x))).join(' '));\n"
         "  for (const frame of document.querySelectorAll('iframe')) {\n"
         "    const page = frame.getAttribute('src'), doc = frame.contentDocument;\n"
         "    put('caption', page, doc.querySelector('h2').textContent);\n"
         "    for (const li of doc.querySelectorAll('li')) put('item', page, li.firstChild.textContent);\n"
         "    for (const e of doc.body.querySelectorAll('*')) put('tag', page, e.tagName);\n"
         "    for (const e of doc.querySelectorAll('a, area')) put('target', page, e.getAttribute('href'));\n"
         "    for (const img of doc.querySelectorAll('img'))\n"
         "      put('image', page, img.complete, img.naturalWidth, img.naturalHeight);\n"
         "    for (const [hitPage, x, y] of hits) {\n"
         "      if (hitPage !== page) continue;\n"
         "      const box = doc.querySelector('img').getBoundingClientRect();\n"
         "      const e = doc.elementFromPoint(box.left + x, box.top + y);\n"
         "      put('hit', page, x, y, e && e.tagName === 'AREA' ? e.getAttribute('href') : 'none');\n"
         "    }\n"
         "  }\n"
         "  put('pwned', typeof window.pwned);\n"
         "  document.getElementById('result').textContent = out.join('\\n');\n"
         "};\n"
         "</script></body></html>\n";
}

// Turns percent codes back into bytes, so a UTF-8 letter comes back from several codes: %C5%A0
// gives C5 A0. Two hex digits must follow each "%", because std::stoi throws on other text;
// encodeURIComponent ensures this by writing a "%" of the value as %25.
std::string Decoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Unescaped(std::string text) {
  for (const auto& [entity, c] : std::map<std::string, std::string>{{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), c);
  return text;
}

// The findings, each a list of its decoded values, by kind.
std::map<std::string, std::vector<std::vector<std::string>>> Findings(const std::string& dom) {
  std::map<std::string, std::vector<std::vector<std::string>>> findings;
  const size_t start = dom.find("<pre id=\"result\">"), end = dom.find("</pre>");
  // Without the element there are no findings, and the test stops at its check for an empty map.
  if (start == std::string::npos || end == std::string::npos) return findings;
  // 17 is the length of the opening tag, so the text starts right behind it.
  std::istringstream lines(Unescaped(dom.substr(start + 17, end - start - 17)));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> values;
    // Splitting comes before decoding, so that a decoded space stays inside its value. Values must
    // not be empty, as >> runs over the gap and the value would be absent from the list.
    for (std::string word; words >> word;) values.push_back(Decoded(word));
    // The first word is the kind and becomes the key; the list keeps the order in which the page
    // reported.
    if (!values.empty()) findings[values[0]].push_back({values.begin() + 1, values.end()});
  }
  return findings;
}

// The checking page may read its frames only with --allow-file-access-from-files, since the
// browser otherwise treats each file as an origin of its own. --dump-dom prints the document as
// the script left it, with the findings filled in. A browser that hangs is ended after 120
// seconds, and what it printed until then is returned.
std::string RunChromium(const std::string& chromium, const fs::path& page) {
  const fs::path profile = fs::absolute("chromium-profile");
  const std::string command =
      "timeout 120 '" + chromium + "' --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run "
      "--no-default-browser-check --disable-extensions --disable-background-networking --disable-sync "
      "--no-proxy-server --allow-file-access-from-files --virtual-time-budget=10000 --user-data-dir='" +
      profile.string() + "' --dump-dom 'file://" + fs::absolute(page).string() + "' 2>chromium.log";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string dom;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) dom.append(buffer, n);
  return dom;
}

class BrowserTest : public ExportProjectTest {
 protected:
  std::string Page(int32_t diagram) const { return std::to_string(diagram) + ".htm"; }
  std::string Leads(int32_t diagram) const { return Page(diagram) + "#Main"; }

  // The hits at the boxes' centres and the links' lines of the main diagram, where the
  // rebuilt diagram places them, and the size of its picture.
  void ExpectedOfMain(std::vector<Hit>& hits, std::pair<int64_t, int64_t>& size) {
    pexo::MyManager& manager = *pexo::manager();
    // Building empties the session, so d is valid only until RemoveBuiltDiagram below, and an
    // earlier built diagram is gone.
    GEDiagram& d = *manager.BuildDiagramFromRepository(mainDiagram);
    const GERect e = d.GetContentsRect();
    // The zoom is per mille, so a zoom that isn't positive counts as 1000, unscaled.
    const int32_t z = d.GetScreenZoom() > 0 ? d.GetScreenZoom() : 1000;
    // Adding 500 before dividing rounds to the nearest pixel: a width of 333 at zoom 1500 gives
    // (499500 + 500) / 1000 = 500. The product is formed in 64 bits, and an empty diagram still
    // counts as one pixel each way.
    size = {std::max<int64_t>(1, ((int64_t(e.right) - e.left) * z + 500) / 1000),
            std::max<int64_t>(1, ((int64_t(e.bottom) - e.top) * z + 500) / 1000)};
    const auto at = [&](int32_t x, int32_t y, const std::string& target) {
      hits.push_back({Page(mainDiagram), pexo::ToPicturePixel(x, e.left, z), pexo::ToPicturePixel(y, e.top, z), target});
    };
    const auto centre = [&](int32_t element, const std::string& target) {
      const GEGraphicalSymbol& s = *d.FindByExtId(element, 0);
      at(s.X + s.Width / 2, s.Y + s.Height / 2, target);
    };
    // A browser takes the first area that holds the point, and the area of inner comes before that
    // of outer; the centre of outer must therefore lie outside the box of inner.
    centre(outer, Leads(detail));
    centre(inner, Leads(hostileDiagram));
    centre(linking, "none");
    const auto links = [&](int32_t element, int32_t compartment, const std::vector<std::string>& targets) {
      GECompartment& c = *d.FindByExtId(element, 0)->GetCompartment(compartment);
      const std::vector<LinkPiece> pieces = manager.TextEngine().LinkPieces(c);
      // A failure leaves only this lambda, so the remaining links are still collected while the
      // test is marked as failed.
      ASSERT_EQ(pieces.size(), targets.size());
      for (size_t i = 0; i < pieces.size(); ++i) {
        const GERect& r = pieces[i].rect;
        at((r.left + r.right) / 2, (r.top + r.bottom) / 2, targets[i]);
      }
    };
    // Each list names one target per link piece, in the engine's order; "none" stands for a piece
    // that must get no area.
    links(linking, 0, {"notes.htm", "notes.htm"});
    links(linking, 1, {Leads(detail), "none"});
    links(linking, 2, {"none", "none"});
    links(line, 0, {"http://example.org/?a=1&b=2"});
    manager.RemoveBuiltDiagram();
  }
};

TEST_F(BrowserTest, ABrowserFindsEveryTargetPictureAreaAndCaptionAsExported) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (Debian package chromium)";
  fs::create_directory("out");
  // Links in the main diagram lead to this file, so it must exist for the check of the targets
  // below.
  std::ofstream("out/notes.htm") << "<p>notes</p>";
  testUi().answerFolder(platform::fromUtf8(fs::absolute("out").string()));
  VL_Pexo_ExportProjectToHTML();

  std::vector<Hit> hits;
  std::pair<int64_t, int64_t> mainSize;
  // Called after the export, because both rebuild diagrams in the manager's one session.
  ExpectedOfMain(hits, mainSize);
  const std::vector<std::string> pages{"index.htm", Page(mainDiagram), Page(detail), Page(hostileDiagram)};
  // The checking page has to stand beside the exported pages, as its frames name them relatively.
  std::ofstream("out/check.htm") << CheckingPage(pages, hits);
  const auto findings = Findings(RunChromium(chromium, "out/check.htm"));
  ASSERT_FALSE(findings.empty()) << "no findings; see chromium.log";

  // at() throws for a kind without findings, which also fails the test.
  for (const auto& target : findings.at("target")) {
    // Only the part before "#" names a file: 12.htm#Main is looked up as 12.htm. A target without
    // "#" is kept whole.
    const std::string name = target[1].substr(0, target[1].find('#'));
    if (!name.starts_with("http:")) {
      EXPECT_TRUE(fs::is_regular_file("out/" + name)) << target[0] << " -> " << target[1];
    }
  }
  // Three diagram links on the contents page, then the main page's link back and its six areas,
  // then one link back on each of the other two pages: 12 in all.
  EXPECT_EQ(findings.at("target").size(), 3u + 1u + 6u + 1u + 1u);
  for (const auto& image : findings.at("image")) EXPECT_EQ(image[1], "true") << image[0];
  // The values are the page, whether the picture has loaded, and its natural width and height.
  EXPECT_TRUE(std::count(findings.at("image").begin(), findings.at("image").end(),
                         std::vector<std::string>{Page(mainDiagram), "true", std::to_string(mainSize.first),
                                                  std::to_string(mainSize.second)}));
  std::vector<std::vector<std::string>> expectedHits;
  for (const Hit& h : hits) expectedHits.push_back({h.page, std::to_string(h.x), std::to_string(h.y), h.target});
  // The order counts too; it matches because all the points belong to the main page and are
  // reported in list order.
  EXPECT_EQ(findings.at("hit"), expectedHits);

  // textContent gives the text as a reader sees it, so a caption with tags must come back with
  // them as plain characters.
  EXPECT_EQ(findings.at("caption"), (std::vector<std::vector<std::string>>{
                                        {"index.htm", "Projektas \xC5\xA0iauliai <b>"},
                                        {Page(mainDiagram), "Main"},
                                        {Page(detail), "Detail"},
                                        {Page(hostileDiagram), kHostileDiagramCaption}}));
  // The first child of an item is the text for a type and the link for a diagram, so the nested
  // list of a type does not get into its text.
  EXPECT_EQ(findings.at("item"), (std::vector<std::vector<std::string>>{
                                     {"index.htm", "DIAGRAM TYPE Process"},
                                     {"index.htm", "DIAGRAM Main"},
                                     {"index.htm", "DIAGRAM Detail"},
                                     {"index.htm", std::string("DIAGRAM TYPE ") + kHostileTypeCaption},
                                     {"index.htm", std::string("DIAGRAM ") + kHostileDiagramCaption}}));
  // Holds the elements that the pages are made of. A tag from a caption that became a real
  // element, such as SCRIPT or B, would be reported here.
  const std::set<std::string> allowed{"H2", "A", "HR", "UL", "LI", "IMG", "MAP", "AREA"};
  for (const auto& tag : findings.at("tag")) EXPECT_TRUE(allowed.count(tag[1])) << tag[0] << " has " << tag[1];
  EXPECT_EQ(findings.at("pwned"), std::vector<std::vector<std::string>>{{"undefined"}});
}

}  // namespace
}  // namespace pexo_testing
