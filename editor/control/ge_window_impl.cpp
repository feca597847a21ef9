// The control's COM object: its interfaces, its life and the events it fires.
#include "control/ge_window_impl.h"

#include <stdexcept>

#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/module_usage.h"
#include "plano/diagram.h"
#include "plano/session.h"

// The object must live on the heap, because Release ends it with delete.
TGEWindowImpl* TGEWindowImpl::Create() { return new TGEWindowImpl(); }

TGEWindowImpl::TGEWindowImpl()
    : events_(*this, DIID_IGEWindowEvents, kMaxEventSinks),
      propertyNotify_(*this, IID_IPropertyNotifySink, platform::com::ConnectionPoint::kUnlimited) {
  // Paired with the unlock at the end of the destructor, so the module counts as used for as long
  // as this object lives.
  ControlModuleUsage().lock();
  form_ = new GEControlForm([this](int32_t event) { FireEvent(event); });
  // Bound now, so that reports made before the host's first option reach the sinks.
  form_->Session().ConnectSink(this);
  // The form goes with the control or, embedded, with the host's window; its session first.
  QObject::connect(form_, &QObject::destroyed, [this] { FireEvent(ev_OnDestroy); });
  FireEvent(ev_OnCreate);
}

// The order matters. The session's sink goes first, so that no report reaches an object being
// destroyed. Deleting the form then fires OnDestroy, which needs the event sinks still connected,
// so they are dropped only afterwards.
TGEWindowImpl::~TGEWindowImpl() {
  // Null when the host's window has already taken the form with it; deleting it again would be a
  // double delete.
  if (form_) {
    form_->Session().DisconnectSink(this);
    delete form_.data();
  }
  events_.DisconnectAll();
  propertyNotify_.DisconnectAll();
  ControlModuleUsage().unlock();
}

HRESULT TGEWindowImpl::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // COM tells objects apart by their IUnknown pointer, so that request must give the same address
  // each time. The casts matter because each base interface has its own address within the object.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IGEWindow) *object = static_cast<IGEWindow*>(this);
  else if (iid == IID_IConnectionPointContainer) *object = static_cast<IConnectionPointContainer*>(this);
  else if (iid == IID_IGEWidget) *object = static_cast<IGEWidget*>(this);
  else return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

uint32_t TGEWindowImpl::AddRef() { return ++references_; }

uint32_t TGEWindowImpl::Release() {
  // The count is copied first, because no member may be read after delete this.
  const uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

// Zero goes with the E_NOTIMPL answers below: there is no late binding by name, and callers use
// the IGEWindow methods directly.
HRESULT TGEWindowImpl::GetTypeInfoCount(uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT TGEWindowImpl::GetTypeInfo(uint32_t, uint32_t, void** typeInfo) {
  if (typeInfo) *typeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT TGEWindowImpl::GetIDsOfNames(const IID&, char16_t**, uint32_t, uint32_t, DISPID*) { return E_NOTIMPL; }

HRESULT TGEWindowImpl::Invoke(DISPID, const IID&, uint32_t, uint16_t, DISPPARAMS*, VARIANT*, void*, uint32_t*) {
  return E_NOTIMPL;
}

HRESULT TGEWindowImpl::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (iid == events_.Interface()) *point = &events_;
  else if (iid == propertyNotify_.Interface()) *point = &propertyNotify_;
  else return CONNECT_E_NOCONNECTION;
  // The connection points are members of this object, so the reference that the caller receives is
  // counted on the control.
  AddRef();
  return S_OK;
}

QWidget* TGEWindowImpl::Widget() { return form_.data(); }

// A count of zero is taken to mean that the destructor is running. No reference may be held then:
// it would raise the count to 1, drop it to 0 again and delete the object a second time.
void TGEWindowImpl::FireEvent(DISPID event) {
  // While the control is destroyed only OnDestroy goes out, after the form has gone.
  const bool destroying = references_ == 0;
  if (destroying && event != ev_OnDestroy) return;
  // A sink may release the control while it handles the event.
  platform::com::ComPtr<IGEWindow> self(destroying ? nullptr : this);
  DISPPARAMS none;
  // Form events come from Qt's event handlers, which no exception may reach.
  plano::control::Guarded("form event", [&] { FireToSinks(event, none); });
}

void TGEWindowImpl::FireToSinks(DISPID event, DISPPARAMS& params) { platform::com::invokeSinks(events_, event, params); }

// Automation stores arguments last first, so symbolId, the fourth parameter, is at index 0 and
// eventType at index 3. symbolId goes by reference, so a sink can change the caller's value.
void TGEWindowImpl::OnCallback(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) {
  platform::com::ComPtr<IGEWindow> self(this);
  VARIANT arguments[4] = {platform::com::variantI4Ref(&symbolId), platform::com::variantI4(mouseY),
                          platform::com::variantI4(mouseX), platform::com::variantI4(eventType)};
  DISPPARAMS params;
  params.rgvarg = arguments;
  params.cArgs = 4;
  FireToSinks(ev_OnCallback, params);
}

// Members call this inside a barrier, which turns the exception into a logged failure value or
// DISP_E_EXCEPTION.
GEControlForm& TGEWindowImpl::Form() const {
  if (!form_) throw std::runtime_error("the control's window is gone");
  return *form_;
}

GESession& TGEWindowImpl::Session() const { return Form().Session(); }

GEDiagram* TGEWindowImpl::DiagramOf(int32_t diagramId) const { return Session().FindDiagram(diagramId); }

// One S_FALSE is a veto, and the sinks after it are not asked. Other answers, error codes
// included, count as consent, and with no sinks the edit is allowed.
bool TGEWindowImpl::EditAllowed(DISPID property) {
  bool allowed = true;
  propertyNotify_.ForEachSink([&](IUnknown& sink) {
    if (allowed && static_cast<IPropertyNotifySink&>(sink).OnRequestEdit(property) == S_FALSE) allowed = false;
  });
  return allowed;
}

void TGEWindowImpl::PropertyChanged(DISPID property) {
  propertyNotify_.ForEachSink([&](IUnknown& sink) { static_cast<IPropertyNotifySink&>(sink).OnChanged(property); });
}
