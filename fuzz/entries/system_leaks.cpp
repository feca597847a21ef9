// The system's font configuration library keeps what its first font match allocates for the
// life of the process without a pointer the leak checker can see; the windows of the dialog
// engine's entries are the first to match a font. Nothing of ours is suppressed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
