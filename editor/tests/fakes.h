#pragma once
// Stand-ins for the window and the text drawing, and a diagram to put symbols in.
#include <memory>
#include <string>
#include <vector>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/services.h"
#include "plano/session.h"

namespace plano_test {

// Every character is 7 units wide and every text line 14 high.
class FakeLayout final : public TextLayout {
 public:
  int32_t LayOut(GECompartment& compartment, int32_t width) override;
  int32_t LayOutLineLabel(GECompartment& compartment, int32_t width) override { return LayOut(compartment, width); }
  // The widths each call was given, in order.
  std::vector<int32_t> given;
};

class RecordingSink final : public RepaintSink {
 public:
  void RepaintRect(const GERect& rect, int32_t margin, bool erase) override;
  void RepaintSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) override;
  void RepaintRing(const GERect& rect, int32_t width) override;
  std::vector<std::string> requests;
};

// A session with the fake layout and one diagram.
struct DiagramFixture {
  DiagramFixture();
  // A box in the diagram (or in `father`), registered, its change flags cleared.
  std::unique_ptr<GEBox> NewBox(GEObject* father = nullptr);
  GESession session;
  FakeLayout layout;
  GEDiagram diagram{session};
};

}  // namespace plano_test
