// The calls into libraries loaded by name: the transformation libraries' entries, the dialog
// engine, the property dialog and the shut-down request.
#include <string>

#include "access/entry.h"
#include "chain/command_chain.h"
#include "head/command_chain.h"
#include "head/libraries.h"
#include "loading/library_search.h"
#include "loading/transformation_libraries.h"

namespace head::detail {
namespace {

constexpr const char* kLibMain = "T7_LibMain";
constexpr size_t kAtExitNameLength = 64;

struct AtExitRequest {
  bool set = false;
  std::string library;
  std::string entry;
};

AtExitRequest gAtExit;

int32_t callLibMain(std::string_view fileName) {
  return callEntry(loadFromToolOrRuntimeFolder(fileName), kLibMain) ? 1 : 0;
}

// The named entry inside a session of the library's runtime. The first missing entry ends the
// call there: a session already started stays open and the chain is not walked.
int32_t callInSession(void* library, const char* entryName) {
  if (!callEntry(library, "T7_StartSession")) return 0;
  if (!callEntry(library, entryName)) return 0;
  if (!callEntry(library, "T7_EndSession")) return 0;
  VL_Mavo_Continue();
  return 1;
}

int32_t callTransform(const char* libraryName, const char* entryName) {
  void* library = loadFromToolOrRuntimeFolder(libraryName ? libraryName : "");
  if (!library) return 0;
  if (entryName) return callInSession(library, entryName);
  if (!callEntry(library, kLibMain)) return 0;
  VL_Mavo_Continue();
  return 1;
}

// The engine reads the chain itself; the current command moves past the one being carried
// out while the engine runs and is the chain head again afterwards.
int32_t callEngine(std::string_view fileName, const char* entryName) {
  moveCurrentToNext();
  if (!callEntry(loadFromRuntimeFolder(fileName), entryName)) return 0;
  FindCommandChainHead();
  return 1;
}

std::string cutName(const char* name) { return std::string(name ? name : "").substr(0, kAtExitNameLength); }

void requestAtExit(const char* libraryName, const char* entryName) {
  gAtExit = {true, cutName(libraryName), cutName(entryName)};
}

}  // namespace

int32_t CallMetaLibMain() { return callLibMain("meta.dll"); }
int32_t CallConstLibMain() { return callLibMain("const.dll"); }
int32_t CallMainLibMain() { return callLibMain("main.dll"); }

void clearAtExitRequest() { gAtExit = {}; }

void callAtExitRequest() {
  if (!gAtExit.set) return;
  callEntry(loadFromToolOrRuntimeFolder(gAtExit.library), gAtExit.entry.c_str());
}

}  // namespace head::detail

extern "C" {

int32_t VL_Mavo_CallTransform(const char* libraryName, const char* entryName) noexcept {
  return head::detail::guardedEntry(__func__, int32_t{0},
                                    [&] { return head::detail::callTransform(libraryName, entryName); });
}

int32_t VL_Mavo_CallFormara(const char* entryName) noexcept {
  return head::detail::guardedEntry(__func__, int32_t{0},
                                    [&] { return head::detail::callEngine("Formara.dll", entryName); });
}

int32_t VL_Mavo_ShowPropertyDialog() noexcept {
  return head::detail::guardedEntry(__func__, int32_t{0},
                                    [] { return head::detail::callEngine("vl_property.dll", "ShowPropertyDialog"); });
}

void VL_Mavo_CallAtExit(const char* libraryName, const char* entryName) noexcept {
  head::detail::guardedEntry(__func__, [&] { head::detail::requestAtExit(libraryName, entryName); });
}

}  // extern "C"
