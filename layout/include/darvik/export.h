#pragma once
// Symbol visibility of the layout library (the project compiles with -fvisibility=hidden).
#define DARVIK_API __attribute__((visibility("default")))
