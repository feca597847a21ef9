// Registers a module of the COM-like layer in the registration file, as the build does for the
// editor control: vl_regsvr [-u] <module file>.
#include <cstdio>
#include <string>

#include "platform/com/class_factory.h"
#include "platform/loader.h"

int main(int argc, char** argv) {
  const bool unregister = argc == 3 && std::string(argv[1]) == "-u";
  if (argc != 2 && !unregister) {
    std::fprintf(stderr, "usage: vl_regsvr [-u] <module file>\n");
    return 2;
  }
  const char* file = argv[argc - 1];
  void* module = platform::loadModule(file);
  if (!module) {
    std::fprintf(stderr, "vl_regsvr: cannot load %s: %s\n", file, platform::lastLoaderError().c_str());
    return 1;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  const auto function = platform::moduleFunction<DllRegistrationFunction>(module, entry);
  if (!function) {
    std::fprintf(stderr, "vl_regsvr: %s has no %s\n", file, entry);
    return 1;
  }
  const HRESULT hr = function();
  if (FAILED(hr)) {
    std::fprintf(stderr, "vl_regsvr: %s failed with 0x%08X\n", entry, unsigned(hr));
    return 1;
  }
  return 0;
}
