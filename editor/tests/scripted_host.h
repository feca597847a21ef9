#pragma once
// A host that records every callback a diagram fires, answers each code from a script and may
// call back into the diagram; it shows the diagram and records the repaints it asks for.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plano/diagram_host.h"
#include "tests/fakes.h"

namespace plano_test {

struct Callback {
  int32_t code = 0;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  int32_t symbolId = 0;
  bool operator==(const Callback&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Callback& c);

class ScriptedHost final : public GEDiagramHost {
 public:
  bool FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) override;
  bool IsShown(const GEDiagram&) const override { return shown; }
  RepaintSink& Window() override { return window; }
  void RepaintWindow() override { ++wholeRepaints; }
  bool OverviewOpen() const override { return overviewOpen; }
  void RepaintOverview() override { ++overviewRepaints; }
  void SetDiagramExtent(int32_t flag, const GERect& rect) override { extents.push_back({flag, rect}); }
  void ScrollIntoView(const GERect& rect, int32_t margin) override { scrolledTo.push_back(rect); }
  int32_t GetOption(int32_t code) const override;

  // The next callbacks of this code answer these SymbolIds in turn; after them the preset stays.
  void Answer(int32_t code, std::vector<int32_t> answers);
  std::vector<Callback> CallsOf(int32_t code) const;

  bool shown = true;
  bool overviewOpen = false;
  RecordingSink window;
  std::vector<Callback> calls;
  std::map<int32_t, std::deque<int32_t>> script;
  std::map<int32_t, int32_t> options;
  // Runs inside each callback, after it was recorded.
  std::function<void(const Callback&)> onCallback;
  int32_t wholeRepaints = 0;
  int32_t overviewRepaints = 0;
  std::vector<std::pair<int32_t, GERect>> extents;
  std::vector<GERect> scrolledTo;
};

// A session with the scripted host and one shown diagram.
struct HostedDiagramFixture : DiagramFixture {
  HostedDiagramFixture() { session.SetHost(&host); }
  ~HostedDiagramFixture() { session.SetHost(nullptr); }
  // A registered box at (x, y) of the given size, pushed by the next refresh as placed there.
  GEBox* PlacedBox(int32_t x, int32_t y, int32_t w = 150, int32_t h = 25, GEBox* father = nullptr);
  // A line between the two symbols with a short route of its own, so that a refresh need not
  // route it.
  GELine* Line(GEGraphicalSymbol* from, GEGraphicalSymbol* to);
  ScriptedHost host;
};

}  // namespace plano_test
