#pragma once
// Sinks a test host connects to the control: one for its events, one for property changes,
// and the connection through the control's connection points.
#include <functional>
#include <vector>

#include "platform/com/connection_points.h"
#include "plano/igewindow.h"

namespace plano_test {

struct ReceivedEvent {
  DISPID dispid;
  int32_t eventType = 0;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  int32_t symbolId = 0;  // as the sink found it
};

// Lives on the test's stack: references are counted but never free it.
class EventSink final : public IDispatch {
 public:
  // Called for OnCallback with the report's code and the SymbolId the sink may change.
  std::function<void(int32_t eventType, int32_t& symbolId)> onCallback;
  std::vector<ReceivedEvent> events;

  std::vector<int32_t> CallbackCodes() const;

  HRESULT QueryInterface(const IID& iid, void** object) override;
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(uint32_t, uint32_t, void**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, char16_t**, uint32_t, uint32_t, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, const IID&, uint32_t, uint16_t, DISPPARAMS* params, VARIANT*, void*,
                 uint32_t*) override;

  uint32_t references = 0;
};

class PropertySink final : public IPropertyNotifySink {
 public:
  bool refuse = false;
  std::vector<DISPID> requested;
  std::vector<DISPID> changed;

  HRESULT QueryInterface(const IID& iid, void** object) override;
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  HRESULT OnChanged(DISPID property) override;
  HRESULT OnRequestEdit(DISPID property) override;

  uint32_t references = 0;
};

// Advises the sink on the control's connection point for `iid`; the HRESULT of Advise.
HRESULT Connect(IUnknown& control, const IID& iid, IUnknown& sink, uint32_t* cookie = nullptr);
HRESULT Disconnect(IUnknown& control, const IID& iid, uint32_t cookie);

}  // namespace plano_test
