#pragma once
// Whether a metamodel walk delivers an element when it reaches it: the element may have been
// deleted since the walk read its list.
#include <cstdint>
#include <string>

namespace t7 {

class IsSuitable {
 public:
  virtual ~IsSuitable() = default;
  virtual bool test(int32_t elementID) const = 0;
};

// The id still names a type.
class ClassCheck : public IsSuitable {
 public:
  bool test(int32_t elementID) const override;
};

class SubClassCheck : public ClassCheck {};

// The id still names a type.
class AssocCheck : public IsSuitable {
 public:
  bool test(int32_t elementID) const override;
};

class AssocDirectCheck : public AssocCheck {};

// The class, looked up by name, has an attribute of the element's name (maybe inherited).
class AttrCheck : public IsSuitable {
 public:
  explicit AttrCheck(std::string walkedClassName) : className(std::move(walkedClassName)) {}
  bool test(int32_t elementID) const override;

 private:
  std::string className;
};

class AttrDirectCheck : public AttrCheck {
 public:
  using AttrCheck::AttrCheck;
};

}  // namespace t7
