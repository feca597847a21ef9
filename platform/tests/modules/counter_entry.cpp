// Exports an unmangled entry that bumps its own library's counter.
int bumpCounter();

extern "C" __attribute__((visibility("default"))) int T7_Bump() { return bumpCounter(); }
