#pragma once
// Symbol visibility of the editor control library (the project compiles with -fvisibility=hidden).
#define PLANO_API __attribute__((visibility("default")))
