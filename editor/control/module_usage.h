#pragma once
// The module's live objects, factories and locks, which decide whether it can be unloaded.
#include "platform/com/class_factory.h"

platform::com::ModuleUsage& ControlModuleUsage();
