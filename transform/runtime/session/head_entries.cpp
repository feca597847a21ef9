#include "session/head_entries.h"

#include "platform/loader.h"
#include "platform/path.h"
#include "t7/host_functions.h"

namespace t7 {
namespace {

constexpr const char* kHeadLibraryFile = "libvl_mavolib.so";

// The program links the head library from the runtime folder, so loading that file answers
// the head library already in the process.
void* entryOfLoadedHeadLibrary(const char* entryName) {
  return platform::moduleEntry(platform::loadModule(platform::joinPath(platform::runtimeFolder(), kHeadLibraryFile)),
                               entryName);
}

HeadEntryLookup gLookup = &entryOfLoadedHeadLibrary;

}  // namespace

void setHeadEntryLookup(HeadEntryLookup lookup) { gLookup = lookup ? lookup : &entryOfLoadedHeadLibrary; }

void* findHeadEntry(const char* entryName) { return gLookup(entryName); }

}  // namespace t7
