/*
 * Measures text by plain arithmetic instead of real fonts, and turns each repaint request into a
 * string that a test can compare. The fixture hands its session this layout and registers the
 * diagram in its constructor, so boxes made afterwards by NewBox join a session that is ready for
 * them.
 */
#include "tests/fakes.h"

#include <algorithm>

#include "plano/graphical.h"

namespace plano_test {

int32_t FakeLayout::LayOut(GECompartment& compartment, int32_t width) {
  given.push_back(width);
  if (!compartment.IsVisible) {
    compartment.Width = compartment.Height = 0;
    return 0;
  }
  size_t longest = 0, lines = 1, run = 0;
  for (const char16_t c : compartment.GetText()) {
    if (c == u'\n') {
      ++lines;
      run = 0;
    } else {
      longest = std::max(longest, ++run);
    }
  }
  const auto height = int32_t(14 * lines);
  // This has to come before the new height is stored. "ab\nc" has two lines and a longest run of
  // 2, so it becomes 28 high and 14 wide; a second call finds 28 already there and leaves Flags
  // alone.
  if (height != compartment.Height) compartment.Flags = kChangedContents;
  compartment.Width = int32_t(7 * longest);
  compartment.Height = height;
  return compartment.Width;
}

namespace {

std::string Text(const GERect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

}  // namespace

void RecordingSink::RepaintRect(const GERect& rect, int32_t margin, bool erase) {
  requests.push_back("rect " + Text(rect) + " +" + std::to_string(margin) + (erase ? " erase" : ""));
}

void RecordingSink::RepaintSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) {
  requests.push_back("segment " + Text({x1, y1, x2, y2}) + " pen " + std::to_string(penWidth));
}

void RecordingSink::RepaintRing(const GERect& rect, int32_t width) {
  requests.push_back("ring " + Text(rect) + " width " + std::to_string(width));
}

DiagramFixture::DiagramFixture() {
  session.SetTextLayout(&layout);
  session.RegisterObject(diagram);
}

}  // namespace plano_test

namespace plano_test {

std::unique_ptr<GEBox> DiagramFixture::NewBox(GEObject* father) {
  auto box = std::make_unique<GEBox>();
  box->SetOwner(&diagram);
  box->RegisterInSession();
  if (father) box->ChangeFather(father);
  // Comes last, so that a flag set by the calls above is cleared too.
  box->Flags = 0;
  return box;
}

}  // namespace plano_test
