// A fuzz target is this one function around the entry its build names.
#include "reader_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzentry::VELTRA_FUZZ_ENTRY(data, size);
}
