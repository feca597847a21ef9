#pragma once
// Symbol visibility for the platform libraries (the project compiles with -fvisibility=hidden).
#define VL_PLATFORM_API __attribute__((visibility("default")))
