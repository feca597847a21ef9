#pragma once
// The control class's entry in the registration file.
#include <string>

#include "platform/com/unknown.h"

// Writes the class entry for the module file at `modulePath`.
HRESULT RegisterControl(const std::string& modulePath);
HRESULT UnregisterControl();
