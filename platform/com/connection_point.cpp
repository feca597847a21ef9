/*
 * Keeps the sinks connected to one event interface and calls them in turn. Advise stores a sink
 * with a reference and returns a cookie; Unadvise and DisconnectAll remove entries and give those
 * references back. Sinks may connect or disconnect while they are being called, so the list is
 * always changed before a sink is released and ForEachSink walks a copy.
 */
#include <algorithm>

#include "platform/com/connection_points.h"

namespace platform::com {

ConnectionPoint::ConnectionPoint(IConnectionPointContainer& container, const IID& iid, size_t limit)
    : container_(container), iid_(iid), limit_(limit) {}

ConnectionPoint::~ConnectionPoint() { DisconnectAll(); }

HRESULT ConnectionPoint::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// The point has no count of its own: a reference to it is a reference to the container, so whoever
// holds the point keeps the container alive.
uint32_t ConnectionPoint::AddRef() { return container_.AddRef(); }

uint32_t ConnectionPoint::Release() { return container_.Release(); }

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  // The caller receives its own reference to the container and must release it.
  container_.AddRef();
  *container = &container_;
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  // The limit is tested before the sink is asked for anything, so a refused sink has no reference
  // to give back.
  if (limit_ != kUnlimited && sinks_.size() >= limit_) return CONNECT_E_ADVISELIMIT;
  void* held = nullptr;
  if (FAILED(sink->QueryInterface(iid_, &held)) || !held) {
    // Event interfaces are dispatch interfaces; a sink may offer only IDispatch for them.
    if (iid_ == IID_IPropertyNotifySink || FAILED(sink->QueryInterface(IID_IDispatch, &held)) || !held)
      return CONNECT_E_CANNOTCONNECT;
  }
  *cookie = nextCookie_++;
  // QueryInterface has already added the reference that this entry now owns, so there is no AddRef
  // here.
  sinks_.push_back({*cookie, static_cast<IUnknown*>(held)});
  return S_OK;
}

HRESULT ConnectionPoint::Unadvise(uint32_t cookie) {
  const auto it = std::find_if(sinks_.begin(), sinks_.end(), [&](const Connection& c) { return c.cookie == cookie; });
  if (it == sinks_.end()) return CONNECT_E_NOCONNECTION;
  IUnknown* sink = it->sink;
  // The entry goes before the Release, which may destroy the sink and run code that calls back
  // into this point.
  sinks_.erase(it);
  sink->Release();
  return S_OK;
}

bool ConnectionPoint::Connected(uint32_t cookie) const {
  return std::any_of(sinks_.begin(), sinks_.end(), [&](const Connection& c) { return c.cookie == cookie; });
}

void ConnectionPoint::ForEachSink(const std::function<void(IUnknown& sink)>& visit) {
  // Each sink is held for its call, so one that disconnects itself stays alive until it returns.
  const std::vector<Connection> round = sinks_;
  for (const Connection& connection : round) {
    // The copy holds bare pointers without references, so a sink removed during the round must be
    // skipped. If sink 1 disconnects sink 2, only 3 is still called; one added meanwhile waits for
    // the next round.
    if (!Connected(connection.cookie)) continue;
    ComPtr<IUnknown> sink(connection.sink);
    visit(*sink.get());
  }
}

void ConnectionPoint::DisconnectAll() {
  std::vector<Connection> sinks;
  // Emptying the member first means that a sink calling Unadvise from its own Release finds no
  // entry, and the loop's list cannot change under it.
  sinks.swap(sinks_);
  for (const Connection& connection : sinks) connection.sink->Release();
}

// Fires one event at every connected sink and ignores what each returns. Use it only on points for
// dispatch interfaces, since the cast relies on that; IPropertyNotifySink is not one.
void invokeSinks(ConnectionPoint& point, DISPID dispid, DISPPARAMS& params) {
  point.ForEachSink([&](IUnknown& sink) {
    static_cast<IDispatch&>(sink).Invoke(dispid, IID{}, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  });
}

}  // namespace platform::com
