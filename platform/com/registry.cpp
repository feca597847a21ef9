// The registration file: "[{class id}]" sections of "key=value" lines. Lines that fit neither
// shape are skipped, so a hand-edited file never stops the others' classes.
#include "platform/com/registry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/path.h"

namespace platform::com {

namespace {

constexpr std::string_view kDefaultFileName = "com_registry.txt";
constexpr std::string_view kProgIdKey = "ProgID";
constexpr std::string_view kModuleKey = "InprocServer32";

// A static inside a function is built on first use, so the path can be set even while other
// globals are still being initialised.
std::string& fileOverride() {
  static std::string path;
  return path;
}

std::filesystem::path registryFolder() { return std::filesystem::absolute(registryFile()).parent_path(); }

// A module inside the registry file's folder is named relative to it, so that a copied runtime
// folder loads its own modules and never those of the place it was copied from.
std::string storedModulePath(const std::string& modulePath) {
  if (!isAbsolutePath(modulePath)) return modulePath;
  const std::filesystem::path relative = std::filesystem::path(modulePath).lexically_relative(registryFolder());
  // A path starting with ".." lies outside the folder and stays absolute. For a registry in
  // /opt/app, /opt/app/bin/a.so is stored as "bin/a.so" and /usr/lib/b.so is kept as it is.
  if (relative.empty() || *relative.begin() == "..") return modulePath;
  return relative.generic_string();
}

// Reverses storedModulePath. An empty path stays empty, because joined to the folder it would name
// the folder and no longer show that a module is missing.
std::string loadedModulePath(const std::string& stored) {
  if (stored.empty() || isAbsolutePath(stored)) return stored;
  return (registryFolder() / stored).lexically_normal().string();
}

// Parses the whole file in order. A file that cannot be opened gives an empty list, just like an
// empty one.
std::vector<ClassRegistration> readFile() {
  std::vector<ClassRegistration> classes;
  std::ifstream in(registryFile(), std::ios::binary);
  std::string line;
  // Points into the vector, whose elements may move when it grows, so it is set anew right after
  // each push_back.
  ClassRegistration* current = nullptr;
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so a carriage return before the line feed has to be
    // removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      GUID clsid;
      // Cleared before parsing, so that the lines under an unreadable class id are dropped instead
      // of landing in the class above.
      current = nullptr;
      if (parseGuid(std::string_view(line).substr(1, line.size() - 2), clsid)) {
        classes.push_back({clsid, {}, {}, {}});
        current = &classes.back();
      }
      continue;
    }
    const size_t equals = line.find('=');
    if (!current || equals == std::string::npos) continue;
    // The first "=" splits the line, so a value may contain more of them: "a=b=c" is key "a" with
    // value "b=c".
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    if (key == kProgIdKey) current->progId = std::move(value);
    else if (key == kModuleKey) current->modulePath = loadedModulePath(value);
    else current->values.emplace_back(std::move(key), std::move(value));
  }
  return classes;
}

// Values come from the servers themselves; a line break in one would split its line.
std::string oneLine(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == '\n' || c == '\r') c = ' ';
  return result;
}

// Rebuilds the file from the parsed classes alone, so lines that readFile skipped do not survive.
// Module paths are made relative again on the way out.
HRESULT writeFile(const std::vector<ClassRegistration>& classes) {
  std::ostringstream out;
  for (const ClassRegistration& c : classes) {
    out << '[' << guidText(c.clsid) << "]\n";
    out << kProgIdKey << '=' << oneLine(c.progId) << '\n';
    out << kModuleKey << '=' << oneLine(storedModulePath(c.modulePath)) << '\n';
    for (const auto& [key, value] : c.values) out << oneLine(key) << '=' << oneLine(value) << '\n';
  }
  return writeFileAtomically(registryFile(), out.str()) ? S_OK : REGDB_E_WRITEREGDB;
}

}  // namespace

// An empty override means the default file in the runtime folder, so setRegistryFile("") goes back
// to it.
std::string registryFile() {
  if (!fileOverride().empty()) return fileOverride();
  return joinPath(runtimeFolder(), kDefaultFileName);
}

void setRegistryFile(std::string path) { fileOverride() = std::move(path); }

HRESULT registerClass(const ClassRegistration& registration) {
  std::vector<ClassRegistration> classes = readFile();
  // Removing the old entry first keeps one section per class id; a class registered again moves to
  // the end with only its new values.
  std::erase_if(classes, [&](const ClassRegistration& c) { return c.clsid == registration.clsid; });
  classes.push_back(registration);
  return writeFile(classes);
}

HRESULT unregisterClass(const GUID& clsid) {
  std::vector<ClassRegistration> classes = readFile();
  // Removing a class that is not there succeeds and leaves the file unwritten.
  if (std::erase_if(classes, [&](const ClassRegistration& c) { return c.clsid == clsid; }) == 0) return S_OK;
  return writeFile(classes);
}

// Reads the file afresh for each lookup, so a change made by another process is seen at once. The
// first match wins.
std::optional<ClassRegistration> findClass(const GUID& clsid) {
  for (ClassRegistration& c : readFile())
    if (c.clsid == clsid) return std::move(c);
  return std::nullopt;
}

// Compares names exactly, case included. If two classes share a name, the one earlier in the file
// is returned.
std::optional<ClassRegistration> findClassByProgId(std::string_view progId) {
  for (ClassRegistration& c : readFile())
    if (c.progId == progId) return std::move(c);
  return std::nullopt;
}

std::vector<ClassRegistration> registeredClasses() { return readFile(); }

}  // namespace platform::com
