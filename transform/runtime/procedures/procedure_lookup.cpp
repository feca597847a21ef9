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

// What the loader found, or its own text of why it found nothing; a name refused before the
// loader was asked finds nothing and has no such text.
struct LoaderAnswer {
  void* found = nullptr;
  std::string failure;
};

template <typename Ask>
LoaderAnswer askLoader(bool allowed, Ask ask) {
  if (!allowed) return {};
  void* found = ask();
  return {found, found == nullptr ? platform::lastLoaderError() : std::string()};
}

// The loader's own text of the failure, when it has one, comes first if asked for.
void reportMissing(SystemErrorReport systemError, const std::string& loaderText, const std::string& message) {
  if (systemError == SystemErrorReport::Shown && !loaderText.empty()) {
    platform::showMessage(u"Error", platform::fromUtf8(loaderText), platform::MessageIcon::Information,
                          platform::ButtonOk);
  }
  showPlainMessage(message);
}

}  // namespace

void* findProcedure(const std::string& libraryFile, const std::string& entryName, ProcedureShape shape,
                    SystemErrorReport systemError) {
  const LoaderAnswer library =
      askLoader(isPlainFileName(libraryFile), [&] { return platform::loadModule(libraryFile); });
  if (library.found == nullptr) {
    reportMissing(systemError, library.failure, "Probably, Dll not found \"\n" + libraryFile + "\".");
    return nullptr;
  }
  const LoaderAnswer entry =
      askLoader(isProcedureName(entryName), [&] { return platform::moduleEntry(library.found, entryName.c_str()); });
  if (entry.found == nullptr || !hasShape(library.found, entryName, shape)) {
    reportMissing(systemError, entry.failure, "Probably, Function not found \n\"" + entryName + "\".");
    return nullptr;
  }
  return entry.found;
}

}  // namespace t7
