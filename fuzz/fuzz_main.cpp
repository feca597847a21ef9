// A fuzz target is this one function around the entry its build names. The empty input is fed
// once before the first timed one, so that what the entry sets up once per process does not
// count against the first input's time.
#include "reader_entries.h"

// AddressSanitizer holds freed memory back (256 MB of it by default) so that a late use of it
// is caught; every input would then take fresh pages from the system, which costs most targets
// more than reading the input. An input frees a few megabytes at most, so 16 MB still keeps
// what the last inputs freed. Neither is the freed memory given back to the system every few
// seconds: the next inputs would take the same pages again, each faulted in and filled anew.
// ASAN_OPTIONS given at the start override both.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const uint8_t none = 0;
  return fuzzentry::VELTRA_FUZZ_ENTRY(&none, 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzentry::VELTRA_FUZZ_ENTRY(data, size);
}
