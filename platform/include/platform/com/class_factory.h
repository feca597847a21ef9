#pragma once
// Creating objects of a class: the factory a module hands out, the counted initialisation of
// the layer, and creation by class identifier or ProgID through the registration file.
#include <functional>
#include <string_view>

#include "platform/com/unknown.h"

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(int32_t lock) = 0;

 protected:
  ~IClassFactory() = default;
};

constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

constexpr uint32_t CLSCTX_INPROC_SERVER = 1;

// The entries every module of the layer exports.
using DllGetClassObjectFunction = HRESULT (*)(const CLSID& clsid, const IID& iid, void** object);
using DllRegistrationFunction = HRESULT (*)();
using DllCanUnloadNowFunction = HRESULT (*)();

extern "C" {
// Counting only: S_OK for the first call, S_FALSE for each further one.
VL_PLATFORM_API HRESULT CoInitialize(void* reserved);
VL_PLATFORM_API void CoUninitialize();
// Looks the class up in the registration file, loads its module and asks its factory.
VL_PLATFORM_API HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                                         void** object);
VL_PLATFORM_API HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);
}

namespace platform::com {

VL_PLATFORM_API HRESULT createInstanceByProgId(std::u16string_view progId, const IID& iid, void** object);

// What a module counts to answer DllCanUnloadNow: its live objects, factories and locks.
class ModuleUsage {
 public:
  void lock() { ++count_; }
  void unlock() { --count_; }
  bool inUse() const { return count_ > 0; }

 private:
  int32_t count_ = 0;
};

// A factory for one class: makes a new object through `create`, which hands back the object's
// first reference. Aggregation is not offered. The factory and its locks count as uses.
class VL_PLATFORM_API ClassFactory final : public IClassFactory {
 public:
  using Creator = std::function<IUnknown*()>;
  ClassFactory(Creator create, ModuleUsage& usage);

  HRESULT QueryInterface(const IID& iid, void** object) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  HRESULT LockServer(int32_t lock) override;

 private:
  ~ClassFactory();
  Creator create_;
  ModuleUsage& usage_;
  uint32_t references_ = 1;
};

}  // namespace platform::com
