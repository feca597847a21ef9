#pragma once
// Markers that travel along a symbol for a time span (a square along a line, a bar down a box)
// and plain interval timers that report back to the host. A 10 ms timer drives the entries
// and runs only while there are any; the clock is injectable so that tests never wait.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "darvik/values.h"
#include "plano/export.h"
#include "plano/services.h"

class GEGraphicalSymbol;
class GESession;
class QPainter;
class QTimer;
class TGEWindow;

// One running entry. An animation names its symbol by identifier and looks it up at each tick,
// so a symbol deleted meanwhile ends the entry instead of being touched.
struct TImitInfo {
  int32_t symbolId = 0;    // 0 for a plain timer
  int32_t identifier = 0;  // plain timer: reported back as the callback's SymbolId
  GPoint position;         // where the marker was drawn last, diagram units
  uint32_t startTick = 0;
  bool firstStep = true;   // no marker drawn yet
  bool shown = false;      // a marker is on the screen now
  bool onLine = false;     // the marker is a square on a line, else a bar on a box
  int32_t start = 0;       // ms after the start tick at which the marker first shows
  int32_t end = 0;
  float length = 0;        // lines: the length of the polyline
  int32_t barHeight = 0;   // boxes: the box's size at the last tick
  int32_t barWidth = 0;
};

class PLANO_API GEAnimator {
 public:
  using Clock = std::function<uint32_t()>;
  static constexpr int kTickMs = 10;

  explicit GEAnimator(GESession& session);
  ~GEAnimator();
  GEAnimator(const GEAnimator&) = delete;
  GEAnimator& operator=(const GEAnimator&) = delete;

  // An animation of a known line or box, else a plain timer whose identifier is `startTime`.
  void Start(int32_t symbolId, int32_t startTime, int32_t interval);
  // One timer event.
  void Tick();
  // The session's cleaning: every entry goes, the timer keeps running until its next tick.
  void Clear() { entries_.clear(); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  bool TimerRunning() const;
  const std::vector<TImitInfo>& Entries() const { return entries_; }
  // The markers now on the screen, in diagram units.
  std::vector<GERect> Markers() const;
  // Draws the markers over the painted diagram, inverting what lies below them.
  void PaintMarkers(QPainter& painter, const TGEWindow& window) const;

 private:
  bool ErasePass(uint32_t now);
  void DrawPass(uint32_t now);
  void TimerPass(uint32_t now);
  void Remove(size_t index);
  GEGraphicalSymbol* ShownSymbol(const TImitInfo& entry) const;
  void Invalidate(const TImitInfo& entry);
  static GERect MarkerRect(const TImitInfo& entry);
  static int64_t Elapsed(const TImitInfo& entry, uint32_t now) { return int64_t(uint32_t(now - entry.startTick)); }

  GESession& session_;
  std::unique_ptr<QTimer> timer_;
  Clock clock_;
  std::vector<TImitInfo> entries_;
};
