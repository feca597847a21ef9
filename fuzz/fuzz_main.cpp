// A fuzz target is this one function around the entry its build names. The empty input is fed
// once before the first timed one, so that what the entry sets up once per process does not
// count against the first input's time.
#include "reader_entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const uint8_t none = 0;
  return fuzzentry::VELTRA_FUZZ_ENTRY(&none, 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzentry::VELTRA_FUZZ_ENTRY(data, size);
}
