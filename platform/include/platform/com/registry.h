#pragma once
// The registration file that stands in for the system registry of classes: one section per
// class identifier, holding its ProgID, module path and the further values a server writes.
// It lives in the runtime folder unless another file is set (tests use a temporary one).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/unknown.h"

namespace platform::com {

struct ClassRegistration {
  GUID clsid;
  std::string progId;
  // Absolute as handed out; the file names a module inside its own folder relative to it.
  std::string modulePath;
  // Further values in the order written ("ThreadingModel", "MiscStatus" ...).
  std::vector<std::pair<std::string, std::string>> values;

  std::string value(std::string_view key) const {
    for (const auto& [name, text] : values)
      if (name == key) return text;
    return {};
  }
};

VL_PLATFORM_API std::string registryFile();
// An empty path restores the runtime folder's file.
VL_PLATFORM_API void setRegistryFile(std::string path);

// Adds or replaces the class's section. REGDB_E_WRITEREGDB when the file cannot be written.
VL_PLATFORM_API HRESULT registerClass(const ClassRegistration& registration);
// Removes the class's section; S_OK also when there was none.
VL_PLATFORM_API HRESULT unregisterClass(const GUID& clsid);
VL_PLATFORM_API std::optional<ClassRegistration> findClass(const GUID& clsid);
VL_PLATFORM_API std::optional<ClassRegistration> findClassByProgId(std::string_view progId);
VL_PLATFORM_API std::vector<ClassRegistration> registeredClasses();

}  // namespace platform::com
