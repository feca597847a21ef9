// Counted initialisation and creation of registered classes.
#include "platform/com/class_factory.h"
#include "platform/com/registry.h"
#include "platform/loader.h"
#include "platform/path.h"
#include "platform/wide_string.h"

namespace {
int32_t initialisations = 0;
}

// Both results are successes: S_OK for the first call, S_FALSE while earlier ones are still open.
HRESULT CoInitialize(void*) { return initialisations++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  // A surplus call is ignored, so the count cannot go negative and spoil the S_OK of the next
  // first call.
  if (initialisations > 0) --initialisations;
}

namespace {

// Looks up the class, loads its module, asks the exported entry point for a factory and lets that
// create the object. Each stage has its own error code, so the result tells how far it got.
HRESULT createInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid, void** object) {
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  const auto registration = platform::com::findClass(clsid);
  // A section without a module line is found but has an empty path, and counts as not registered.
  if (!registration || registration->modulePath.empty()) return REGDB_E_CLASSNOTREG;
  // Only the registered file itself is loaded, never a library of that name found elsewhere.
  if (!platform::isAbsolutePath(registration->modulePath)) return CO_E_DLLNOTFOUND;
  // The handle is not closed on any path: the object returned runs code that lives in the module.
  void* module = platform::loadModule(registration->modulePath);
  if (!module) return CO_E_DLLNOTFOUND;
  const auto getClassObject = platform::moduleFunction<DllGetClassObjectFunction>(module, "DllGetClassObject");
  if (!getClassObject) return CO_E_ERRORINDLL;
  // Holds the factory just for this call and releases it on return; the object has its own
  // reference by then.
  platform::com::ComPtr<IClassFactory> factory;
  const HRESULT hr = getClassObject(clsid, IID_IClassFactory, factory.outVoid());
  if (FAILED(hr)) return hr;
  return factory->CreateInstance(outer, iid, object);
}

}  // namespace

// The outer guard for createInstance: the result is null unless creation fills it, and exceptions
// from the lookup or loading become E_FAIL.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  try {
    return createInstance(clsid, outer, context, iid, object);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  if (!progId || !clsid) return E_POINTER;
  try {
    // The match is exact, case included. An unknown name leaves clsid untouched.
    const auto registration = platform::com::findClassByProgId(platform::toUtf8(progId));
    if (!registration) return CO_E_CLASSSTRING;
    *clsid = registration->clsid;
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

namespace platform::com {

HRESULT createInstanceByProgId(std::u16string_view progId, const IID& iid, void** object) {
  CLSID clsid;
  // A view need not end in a NUL, which CLSIDFromProgID expects, so the name is copied.
  const WideString name(progId);
  const HRESULT hr = CLSIDFromProgID(name.c_str(), &clsid);
  if (FAILED(hr)) {
    // CoCreateInstance is not reached on this path, so its clearing of the result has to be done
    // here.
    if (object) *object = nullptr;
    return hr;
  }
  return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
}

}  // namespace platform::com
