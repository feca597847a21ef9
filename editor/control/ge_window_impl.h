#pragma once
// One editor control as its host holds it: the COM object behind IGEWindow, its event
// connection points and its form. Every member works on the session of its own form.
#include <QPointer>
#include <memory>

#include "platform/com/connection_points.h"
#include "plano/igewindow.h"

class GEControlForm;
class GEDiagram;

class TGEWindowImpl final : public IGEWindow,
                            public IConnectionPointContainer,
                            public IGEWidget,
                            private GECallbackSink {
 public:
  // A new control with one reference, held by the caller.
  static TGEWindowImpl* Create();

  // IUnknown
  HRESULT QueryInterface(const IID& iid, void** object) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  // IDispatch: nobody late-binds IGEWindow.
  HRESULT GetTypeInfoCount(uint32_t* count) override;
  HRESULT GetTypeInfo(uint32_t index, uint32_t locale, void** typeInfo) override;
  HRESULT GetIDsOfNames(const IID& iid, char16_t** names, uint32_t count, uint32_t locale,
                        DISPID* dispids) override;
  HRESULT Invoke(DISPID member, const IID& iid, uint32_t locale, uint16_t flags, DISPPARAMS* params,
                 VARIANT* result, void* exception, uint32_t* argumentError) override;
  // IConnectionPointContainer
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;
  // IGEWidget
  QWidget* Widget() override;

  // IGEWindow
#define GE_MEMBER(slot, kind, name, dispid, result, params) result name params override;
  GE_WINDOW_MEMBERS
#undef GE_MEMBER

  // The form's events, fired to the connected sinks; while the control is destroyed only
  // OnDestroy.
  void FireEvent(DISPID event);

 private:
  TGEWindowImpl();
  ~TGEWindowImpl();

  // The session's reports, fired as OnCallback.
  void OnCallback(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) override;

  // The form, or an error when the host has destroyed its widget.
  GEControlForm& Form() const;
  GESession& Session() const;
  // The diagram of an identifier: 0 the active one, otherwise only a diagram of that number.
  GEDiagram* DiagramOf(int32_t diagramId) const;
  // Property accessors: an exception becomes DISP_E_EXCEPTION. A put asks the property-notify
  // sinks first and answers S_FALSE, changing nothing, when one refuses.
  template <typename T, typename Body>
  HRESULT GetProperty(T* value, Body&& read);
  template <typename Body>
  HRESULT PutProperty(DISPID property, Body&& apply);
  bool EditAllowed(DISPID property);
  void PropertyChanged(DISPID property);
  void FireToSinks(DISPID event, DISPPARAMS& params);

  uint32_t references_ = 1;
  QPointer<GEControlForm> form_;
  platform::com::ConnectionPoint events_;
  platform::com::ConnectionPoint propertyNotify_;
};
