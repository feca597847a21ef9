// The entries of the module plano.so, by which the registration tool and CoCreateInstance reach
// the control. Loading the module does nothing by itself.
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "control/module_usage.h"
#include "control/registration.h"
#include "platform/loader.h"
#include "plano/export.h"

using plano::control::Reported;

extern "C" {

PLANO_API HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != CLSID_GEWindow) return CLASS_E_CLASSNOTAVAILABLE;
  return Reported([&] {
    auto factory = platform::com::ComPtr<IClassFactory>::adopt(
        new platform::com::ClassFactory([] { return static_cast<IGEWindow*>(TGEWindowImpl::Create()); },
                                        ControlModuleUsage()));
    return factory->QueryInterface(iid, object);
  });
}

PLANO_API HRESULT DllCanUnloadNow() { return ControlModuleUsage().inUse() ? S_FALSE : S_OK; }

PLANO_API HRESULT DllRegisterServer() {
  return Reported([] { return RegisterControl(platform::moduleFileOf(reinterpret_cast<const void*>(&DllRegisterServer))); });
}

PLANO_API HRESULT DllUnregisterServer() {
  return Reported([] { return UnregisterControl(); });
}
}
