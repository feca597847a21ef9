/*
 * Creates objects of one class through a stored creator function. The factory counts as a use of
 * its module from construction to destruction, and LockServer adds or removes further uses on the
 * same counter. It is reference counted and deletes itself at the last Release.
 */
#include "platform/com/class_factory.h"

namespace platform::com {

ClassFactory::ClassFactory(Creator create, ModuleUsage& usage) : create_(std::move(create)), usage_(usage) {
  usage_.lock();
}

ClassFactory::~ClassFactory() { usage_.unlock(); }

HRESULT ClassFactory::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

uint32_t ClassFactory::AddRef() { return ++references_; }

uint32_t ClassFactory::Release() {
  // The count is copied because the member no longer exists after the delete.
  const uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  IUnknown* created = nullptr;
  // The object is the module's; nothing it throws may cross back into the caller.
  try {
    created = create_();
  } catch (...) {
    return E_FAIL;
  }
  if (!created) return E_OUTOFMEMORY;
  // The caller's reference is taken before the creator's is dropped; the other way round the
  // object could be gone before it is handed out. If the interface is refused, the Release gives
  // the object up.
  const HRESULT hr = created->QueryInterface(iid, object);
  created->Release();
  return hr;
}

HRESULT ClassFactory::LockServer(int32_t lock) {
  if (lock) usage_.lock();
  else usage_.unlock();
  return S_OK;
}

}  // namespace platform::com
