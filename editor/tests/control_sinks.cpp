/*
 * Records what a control reports to its host and lets a test steer the answers. A test connects a
 * sink through the control's connection point; the control then calls Invoke, OnChanged or
 * OnRequestEdit, and the sink appends to its public vectors. Callback events can also be answered
 * through a function that writes into the caller's variable. Both sinks count references without
 * freeing themselves, so they must outlive the connection.
 */
#include "tests/control_sinks.h"

namespace plano_test {

std::vector<int32_t> EventSink::CallbackCodes() const {
  std::vector<int32_t> codes;
  for (const ReceivedEvent& e : events)
    if (e.dispid == ev_OnCallback) codes.push_back(e.eventType);
  return codes;
}

HRESULT EventSink::QueryInterface(const IID& iid, void** object) {
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_IGEWindowEvents) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT EventSink::Invoke(DISPID member, const IID&, uint32_t, uint16_t, DISPPARAMS* params, VARIANT*, void*,
                          uint32_t*) {
  ReceivedEvent event{member};
  if (member != ev_OnCallback) {
    events.push_back(event);
    return S_OK;
  }
  // Dispatch arguments arrive in reverse order: index 3 holds the first, the event type, and index
  // 0 the last, the symbol identifier, passed by reference. A call of another shape is rejected
  // and not recorded.
  if (!params || params->cArgs != 4 || params->rgvarg[0].vt != (VT_I4 | VT_BYREF)) return E_INVALIDARG;
  event.eventType = params->rgvarg[3].lVal;
  event.mouseX = params->rgvarg[2].lVal;
  event.mouseY = params->rgvarg[1].lVal;
  int32_t& symbolId = *params->rgvarg[0].plVal;
  event.symbolId = symbolId;
  // Stored before the callback runs, so the record keeps the identifier as it arrived even if the
  // callback changes it.
  events.push_back(event);
  if (onCallback) onCallback(event.eventType, symbolId);
  return S_OK;
}

HRESULT PropertySink::QueryInterface(const IID& iid, void** object) {
  if (iid == IID_IUnknown || iid == IID_IPropertyNotifySink) {
    *object = static_cast<IPropertyNotifySink*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT PropertySink::OnChanged(DISPID property) {
  changed.push_back(property);
  return S_OK;
}

HRESULT PropertySink::OnRequestEdit(DISPID property) {
  requested.push_back(property);
  return refuse ? S_FALSE : S_OK;
}

namespace {

platform::com::ComPtr<IConnectionPoint> PointOf(IUnknown& control, const IID& iid) {
  platform::com::ComPtr<IConnectionPointContainer> container;
  platform::com::ComPtr<IConnectionPoint> point;
  if (SUCCEEDED(control.QueryInterface(IID_IConnectionPointContainer, container.outVoid())))
    container->FindConnectionPoint(iid, point.out());
  return point;
}

}  // namespace

HRESULT Connect(IUnknown& control, const IID& iid, IUnknown& sink, uint32_t* cookie) {
  const auto point = PointOf(control, iid);
  if (!point) return E_NOINTERFACE;
  uint32_t ignored = 0;
  return point->Advise(&sink, cookie ? cookie : &ignored);
}

HRESULT Disconnect(IUnknown& control, const IID& iid, uint32_t cookie) {
  const auto point = PointOf(control, iid);
  return point ? point->Unadvise(cookie) : E_NOINTERFACE;
}

}  // namespace plano_test
