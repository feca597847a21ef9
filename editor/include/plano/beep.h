#pragma once
// The system's default beep of a refused gesture; a test counts beeps through the hook.
#include <functional>

#include "plano/export.h"

PLANO_API void GEBeep();
// An empty hook restores the system's beep.
PLANO_API void SetBeepHook(std::function<void()> hook);
