#pragma once
// Outgoing interfaces: a container offers one connection point per event interface; sinks
// connect with Advise and get a cookie to disconnect with.
#include <functional>
#include <vector>

#include "platform/com/dispatch.h"

class IConnectionPointContainer;

class IConnectionPoint : public IUnknown {
 public:
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(uint32_t cookie) = 0;

 protected:
  ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
 public:
  virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

// The sink of property changes: may refuse an edit before it happens, hears that it happened.
class IPropertyNotifySink : public IUnknown {
 public:
  virtual HRESULT OnChanged(DISPID property) = 0;
  // S_FALSE refuses the edit.
  virtual HRESULT OnRequestEdit(DISPID property) = 0;

 protected:
  ~IPropertyNotifySink() = default;
};

constexpr IID IID_IConnectionPoint{0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
constexpr IID IID_IConnectionPointContainer{
    0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
constexpr IID IID_IPropertyNotifySink{0x9BFBBC02, 0xEFF1, 0x101A, {0x84, 0xED, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

namespace platform::com {

// One connection point of a container; it lives inside the container and counts its
// references there. Sinks are held by the interface they connected for.
class VL_PLATFORM_API ConnectionPoint final : public IConnectionPoint {
 public:
  static constexpr size_t kUnlimited = 0;
  ConnectionPoint(IConnectionPointContainer& container, const IID& iid, size_t limit);
  ConnectionPoint(const ConnectionPoint&) = delete;
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;
  ~ConnectionPoint();

  HRESULT QueryInterface(const IID& iid, void** object) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;

  const IID& Interface() const { return iid_; }
  size_t SinkCount() const { return sinks_.size(); }
  // Calls `visit` for every sink in the order they connected. A sink that handling an earlier
  // one disconnects is skipped; one it connects waits for the next round.
  void ForEachSink(const std::function<void(IUnknown& sink)>& visit);
  void DisconnectAll();

 private:
  struct Connection {
    uint32_t cookie;
    IUnknown* sink;
  };
  bool Connected(uint32_t cookie) const;

  IConnectionPointContainer& container_;
  IID iid_;
  size_t limit_;
  uint32_t nextCookie_ = 1;
  std::vector<Connection> sinks_;
};

// Fires an event through IDispatch::Invoke on every sink of the point.
VL_PLATFORM_API void invokeSinks(ConnectionPoint& point, DISPID dispid, DISPPARAMS& params);

}  // namespace platform::com
