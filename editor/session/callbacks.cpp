// The one dispatch of every report to the host.
#include <algorithm>
#include <exception>

#include "platform/ui_services.h"
#include "plano/session.h"

// Delivers events to the host through one record and reads the answer back from its SymbolId,
// where zero means no. A plain callback, when set, takes the report alone; otherwise the connected
// sinks are called in turn, each able to change the answer the next one sees. Connecting a null or
// already connected sink does nothing.
void GESession::ConnectSink(GECallbackSink* sink) {
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void GESession::DisconnectSink(GECallbackSink* sink) { std::erase(sinks_, sink); }

bool GESession::FireCallback(int32_t code, GECallbackRecord& record) {
  record.EventType = uint8_t(code);
  try {
    DispatchToHost(record);
  } catch (const std::exception& error) {
    platform::showMessage(captionText_, platform::fromUtf8(error.what()), platform::MessageIcon::Error);
    // A handler that threw counts as a refusal.
    record.SymbolId = 0;
  }
  return record.SymbolId != 0;
}

void GESession::DispatchToHost(GECallbackRecord& record) {
  if (callback_) {
    callback_(&record);
    return;
  }
  // A sink may connect or disconnect others while it handles the report.
  const std::vector<GECallbackSink*> sinks = sinks_;
  // Sinks get the code sign-extended: 200 arrives as -56.
  const int32_t eventType = int8_t(record.EventType);
  for (GECallbackSink* sink : sinks) {
    if (std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) continue;
    sink->OnCallback(eventType, record.MouseX, record.MouseY, record.SymbolId);
  }
}

bool GESession::FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) {
  GECallbackRecord record{uint8_t(code), mouseX, mouseY, symbolId};
  const bool answer = FireCallback(code, record);
  symbolId = record.SymbolId;
  return answer;
}
