/*
 * Keeps the one usage record the module shares, made on first call.
 */
#include "control/module_usage.h"

platform::com::ModuleUsage& ControlModuleUsage() {
  static platform::com::ModuleUsage usage;
  return usage;
}
