#pragma once
// The runtime is compiled into every transformation library, which hides everything else; the
// natives and procedures that the library must offer under their names carry this mark.
#define T7_EXPORT __attribute__((visibility("default")))
