/*
 * Loads shared libraries that callers may name in the .dll style. loadModule maps the name to a
 * .so file, opens it and records the handle in a registry, where loadedModule finds it again by
 * bare name. loadModule and moduleEntry clear the shared error text when they start, so
 * lastLoaderError has to be read before the next such call.
 */
#include "platform/loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/path.h"

namespace platform {
namespace {

// Loaded libraries by their file name, for the bare-name rule.
std::map<std::string, void*>& registry() {
  static std::map<std::string, void*> loaded;
  return loaded;
}

std::string& lastError() {
  static std::string text;
  return text;
}

// Right after dlopen or dlsym failed.
void keepSystemError() {
  // dlerror forgets its message once read, so it is called once and the text is copied.
  const char* text = dlerror();
  lastError() = text == nullptr ? "" : text;
}

// Only the text is folded to lower case, so the tail must be given in lower case.
bool endsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

}  // namespace

std::string moduleFileName(std::string_view originalName) {
  std::string name(originalName);
  for (auto& c : name) {
    if (c == '\\') c = '/';
  }
  // Forms.DLL becomes Forms.so; a name already ending in .so passes unchanged, so mapping twice
  // does no harm.
  if (endsWithNoCase(name, ".dll")) name.replace(name.size() - 4, 4, ".so");
  return name;
}

void* loadedModule(std::string_view bareName) {
  auto found = registry().find(moduleFileName(bareName));
  return found == registry().end() ? nullptr : found->second;
}

void* loadModule(std::string_view fileName) {
  lastError().clear();
  const std::string name = moduleFileName(fileName);
  if (name.empty()) return nullptr;
  const bool bare = name.find('/') == std::string::npos;
  if (bare) {
    // A bare name matches a library of that file name whichever folder it was loaded from.
    if (void* loaded = loadedModule(name)) return loaded;
  }
  const std::string path = bare ? joinPath(runtimeFolder(), name) : name;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) keepSystemError();
  // emplace keeps the first handle when two folders hold the same file name.
  if (handle) registry().emplace(lastName(path), handle);
  return handle;
}

std::string moduleFileOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code failed;
  const auto file = std::filesystem::absolute(info.dli_fname, failed);
  return failed ? std::string() : file.string();
}

void* moduleEntry(void* module, const char* entryName) {
  lastError().clear();
  if (!module || !entryName) return nullptr;
  void* entry = dlsym(module, entryName);
  if (!entry) keepSystemError();
  return entry;
}

std::string lastLoaderError() { return lastError(); }

}  // namespace platform
