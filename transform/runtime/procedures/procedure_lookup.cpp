#include "procedures/procedure_lookup.h"

#include <string_view>

#include "platform/loader.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "t7/plain_message.h"

namespace t7 {
namespace {

constexpr std::string_view kProcedurePrefix = "T7_Func_";

// Tool data names a library by its file name only, so that no other file can be loaded.
bool isPlainFileName(const std::string& libraryFile) {
  return libraryFile.find_first_of("/\\") == std::string::npos;
}

// Tool data can name only transformation procedures, never another exported function.
bool isProcedureName(const std::string& entryName) { return entryName.starts_with(kProcedurePrefix); }

// An entry the library records with another shape would be called with arguments it does not
// take; a library that records no shapes, or not this entry's, is trusted.
bool hasShape(void* library, const std::string& entryName, ProcedureShape shape) {
  const auto query = reinterpret_cast<ProcedureShapeQuery>(platform::moduleEntry(library, "T7_ProcedureShape"));
  if (query == nullptr) return true;
  const int32_t recorded = query(entryName.c_str());
  return recorded == kUnrecordedShape || recorded == static_cast<int32_t>(shape);
}

// The loader's own text of why the library did not load comes first if asked for; a name refused
// before the loader was asked has no such text.
void reportMissingLibrary(SystemErrorReport systemError, const std::string& libraryFile, bool loaderAsked) {
  const std::string loaderText = loaderAsked ? platform::lastLoaderError() : std::string();
  if (systemError == SystemErrorReport::Shown && !loaderText.empty()) {
    platform::showMessage(u"Error", platform::fromUtf8(loaderText), platform::MessageIcon::Information,
                          platform::ButtonOk);
  }
  showPlainMessage("Probably, Dll not found \"\n" + libraryFile + "\".");
}

}  // namespace

void* findProcedure(const std::string& libraryFile, const std::string& entryName, ProcedureShape shape,
                    SystemErrorReport systemError) {
  const bool plainFile = isPlainFileName(libraryFile);
  void* library = plainFile ? platform::loadModule(libraryFile) : nullptr;
  if (library == nullptr) {
    reportMissingLibrary(systemError, libraryFile, plainFile);
    return nullptr;
  }
  void* entry = isProcedureName(entryName) ? platform::moduleEntry(library, entryName.c_str()) : nullptr;
  if (entry == nullptr || !hasShape(library, entryName, shape)) {
    // The loader's text of a missing entry would only name it once more, in the system's words.
    showPlainMessage("Probably, Function not found \n\"" + entryName + "\".");
    return nullptr;
  }
  return entry;
}

}  // namespace t7
