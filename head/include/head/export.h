#pragma once
// Symbol visibility for the head library (the project compiles with -fvisibility=hidden).
#define VL_MAVOLIB_API __attribute__((visibility("default")))
