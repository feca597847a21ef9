#include "session/head_entries.h"

#include <string>

#include "platform/loader.h"
#include "platform/path.h"
#include "t7/host_functions.h"

namespace t7 {
namespace {

constexpr const char* kHeadLibraryFile = "libvl_mavolib.so";

// The head library lies in the runtime folder beside the transformation library that carries
// this runtime, so a program elsewhere (the default tool's build step) that loads that library
// reaches it too; a transformation library of a tool folder finds it in the program's folder.
// Loading the file the program already links answers the library in the process.
void* headLibrary() {
  const std::string carrier = platform::moduleFileOf(reinterpret_cast<const void*>(&headLibrary));
  if (!carrier.empty()) {
    if (void* beside = platform::loadModule(platform::joinPath(platform::folderPart(carrier), kHeadLibraryFile))) {
      return beside;
    }
  }
  return platform::loadModule(platform::joinPath(platform::runtimeFolder(), kHeadLibraryFile));
}

void* entryOfHeadLibrary(const char* entryName) { return platform::moduleEntry(headLibrary(), entryName); }

HeadEntryLookup gLookup = &entryOfHeadLibrary;

}  // namespace

void setHeadEntryLookup(HeadEntryLookup lookup) { gLookup = lookup ? lookup : &entryOfHeadLibrary; }

void* findHeadEntry(const char* entryName) { return gLookup(entryName); }

}  // namespace t7
