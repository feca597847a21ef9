// The property dialog's entry. Whatever goes wrong is shown in one box, and the command is
// deleted on every path: the head library looks for the head of the chain again after the
// call, and a command left there would start the same dialog and the same error again.
#include "property/property_dialog.h"

#include <exception>

#include "dialog/dialog_run.h"
#include "head/window_access.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace property {
namespace {

void reportError(std::u16string_view message) {
  platform::showMessage(u"Error", u"Property dialog error:\n" + WideString(message), platform::MessageIcon::Error,
                        platform::ButtonOk);
}

// Found by name afresh, since the binding may have stopped before the command's class.
void deleteFirstPropertyCommand() {
  const int32_t commandClass = GetObjectTypeIdByName(u"PropertyDgrCmd");
  if (commandClass == 0) return;
  const int32_t command = GetObjectIdByIndex(commandClass, 0);
  if (command != 0) DeleteObjectHard(command);
}

bool failed(std::u16string_view message) {
  reportError(message);
  deleteFirstPropertyCommand();
  return false;
}

}  // namespace
}  // namespace property

extern "C" {

bool ShowPropertyDialog() noexcept {
  try {
    property::runPropertyDialog(VL_Mavo_GetMainHandle());
    return true;
  } catch (const std::exception& error) {
    return property::failed(platform::fromUtf8(error.what()));
  } catch (...) {
    return property::failed(u"Unknown error.");
  }
}

}  // extern "C"
