/*
 * Provides a reference-counted object that stores a font description and copies it in and out
 * whole. Callers create it through createFontObject and see it only as IFontObject.
 */
#include "platform/com/font.h"

namespace platform::com {

namespace {

class FontObject final : public IFontObject {
 public:
  explicit FontObject(const FontDescription& description) : description_(description) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IFontObject) {
      *object = static_cast<IFontObject*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references_; }
  uint32_t Release() override {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  // The caller gets a copy, so changing it has no effect until it is passed to SetDescription.
  HRESULT GetDescription(FontDescription* description) override {
    if (!description) return E_POINTER;
    *description = description_;
    return S_OK;
  }
  HRESULT SetDescription(const FontDescription& description) override {
    description_ = description;
    return S_OK;
  }

 private:
  // Private, so that the object can be destroyed only through Release and never placed on the
  // stack.
  ~FontObject() = default;
  FontDescription description_;
  // Starts at one: the creator already owns a reference and must not add one to keep the object.
  uint32_t references_ = 1;
};

}  // namespace

IFontObject* createFontObject(const FontDescription& description) { return new FontObject(description); }

}  // namespace platform::com
