#pragma once
// Symbol visibility of the repository library oxu_rep (the project builds with hidden symbols).
#define OXU_REP_API __attribute__((visibility("default")))
