/*
 * Enters the control's class in the registry and removes it again. Registering gathers the
 * identifiers, the module path and the control's values in one entry and passes it on whole;
 * unregistering needs only the class identifier. Both return the registry layer's result
 * unchanged.
 */
#include "control/registration.h"

#include "platform/com/registry.h"
#include "platform/wide_string.h"
#include "plano/control_ids.h"

namespace {

// Recompose on resize, cannot link inside, inside-out, activate when visible, set client site first.
constexpr char kMiscStatus[] = "131473";

}  // namespace

HRESULT RegisterControl(const std::string& modulePath) {
  platform::com::ClassRegistration entry;
  entry.clsid = CLSID_GEWindow;
  entry.progId = platform::toUtf8(kGEWindowProgId);
  entry.modulePath = modulePath;
  // Both lets the control be created in either kind of COM apartment.
  entry.values = {{"ThreadingModel", "Both"},
                  {"Control", ""},
                  {"MiscStatus", "0"},
                  {"MiscStatus\\1", kMiscStatus},
                  {"ToolboxBitmap32", modulePath + ",1"},
                  {"TypeLib", platform::com::guidText(LIBID_plano)},
                  {"Version", "1.0"}};
  return platform::com::registerClass(entry);
}

HRESULT UnregisterControl() { return platform::com::unregisterClass(CLSID_GEWindow); }
