#include "procedures/procedure_lookup.h"

#include <dlfcn.h>

#include <string_view>

#include "platform/loader.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "t7/plain_message.h"
#include "t7/runtime_errors.h"

namespace t7 {
namespace {

constexpr std::string_view kProcedurePrefix = "T7_Func_";

// Tool data names a library by its file name only, so that no other file can be loaded.
bool isPlainFileName(const std::string& libraryFile) {
  return libraryFile.find_first_of("/\\") == std::string::npos;
}

// Tool data can name only transformation procedures, never another exported function.
bool isProcedureName(const std::string& entryName) { return entryName.starts_with(kProcedurePrefix); }

// The loader's own text of its last failure, as the system formats it; none after a name
// that was refused before anything was loaded.
void showSystemError() {
  const char* text = dlerror();
  if (text == nullptr || *text == '\0') return;
  platform::showMessage(u"Error", platform::fromUtf8(text), platform::MessageIcon::Information, platform::ButtonOk);
}

void reportMissing(SystemErrorReport systemError, const std::string& message) {
  if (systemError == SystemErrorReport::Shown) showSystemError();
  showPlainMessage(message);
}

// The text an exception carries; frees one thrown by pointer.
std::string exceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const T7_Var_2_Exception& thrown) {
    return thrown.message();
  } catch (const T7_Var_2_Exception* thrown) {
    std::string text = thrown->message();
    delete thrown;
    return text;
  } catch (const std::exception& thrown) {
    return thrown.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

void* findProcedure(const std::string& libraryFile, const std::string& entryName, SystemErrorReport systemError) {
  dlerror();
  void* library = isPlainFileName(libraryFile) ? platform::loadModule(libraryFile) : nullptr;
  if (library == nullptr) {
    reportMissing(systemError, "Probably, Dll not found \"\n" + libraryFile + "\".");
    return nullptr;
  }
  void* entry = isProcedureName(entryName) ? platform::moduleEntry(library, entryName.c_str()) : nullptr;
  if (entry == nullptr) {
    reportMissing(systemError, "Probably, Function not found \n\"" + entryName + "\".");
  }
  return entry;
}

void reportStoppedProcedure(const std::string& entryName, std::exception_ptr error) {
  const std::string text = exceptionText(error);
  T7_reportError("Procedure \"" + entryName + "\" was stopped by an error." + (text.empty() ? "" : "\n" + text));
}

}  // namespace t7
