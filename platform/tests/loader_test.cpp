/*
 * Loads small test libraries and looks up entries in them, covering name mapping, failures, the
 * last error text and separate library state. Handles are compared directly, since asking again
 * for a loaded library must give the same one. Loaded libraries outlive the test that loaded them,
 * so tests share them.
 */
#include "platform/loader.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kModules = TEST_MODULE_DIR;

TEST(Loader, FileOfTheModuleHoldingAnAddress) {
  void* a = loadModule(kModules + "/counter_a.so");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(moduleFileOf(moduleEntry(a, "T7_Bump")), kModules + "/counter_a.so");
  EXPECT_EQ(moduleFileOf(nullptr), "");
}

TEST(Loader, MapsOriginalNames) {
  EXPECT_EQ(moduleFileName("main.dll"), "main.so");
  EXPECT_EQ(moduleFileName("\\main.dll"), "/main.so");
  // Backslashes become slashes and the extension is matched without regard to case; the drive-like
  // first part stays an ordinary folder.
  EXPECT_EQ(moduleFileName("C\\Tools\\A\\Formara.DLL"), "C/Tools/A/Formara.so");
  EXPECT_EQ(moduleFileName("plano.so"), "plano.so");
}

TEST(Loader, MissingLibraryOrEntryGivesNull) {
  EXPECT_EQ(loadModule(kModules + "/absent.so"), nullptr);
  EXPECT_EQ(loadModule("never_built_anywhere.dll"), nullptr);
  EXPECT_EQ(loadModule(""), nullptr);
  void* a = loadModule(kModules + "/counter_a.so");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(moduleEntry(a, "T7_NoSuchEntry"), nullptr);
  EXPECT_EQ(moduleEntry(nullptr, "T7_Bump"), nullptr);
}

// Each call forgets the previous failure, so a text is never reported for the wrong call.
TEST(Loader, LastErrorTellsWhyTheLastCallGaveNull) {
  EXPECT_EQ(loadModule(kModules + "/absent.so"), nullptr);
  EXPECT_NE(lastLoaderError().find("absent.so"), std::string::npos) << lastLoaderError();
  void* a = loadModule(kModules + "/counter_a.so");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(lastLoaderError(), "");
  EXPECT_EQ(moduleEntry(a, "T7_NoSuchEntry"), nullptr);
  EXPECT_NE(lastLoaderError().find("T7_NoSuchEntry"), std::string::npos) << lastLoaderError();
  // The bare name maps to counter_a.so and is answered by the library loaded above from its full
  // path.
  EXPECT_EQ(loadModule("counter_a.dll"), a);
  EXPECT_EQ(lastLoaderError(), "") << "answered by the loaded library";
  EXPECT_EQ(moduleEntry(a, "T7_NoSuchEntry"), nullptr);
  // A successful lookup must clear the text left by the failed one just before.
  EXPECT_NE(moduleEntry(a, "T7_Bump"), nullptr);
  EXPECT_EQ(lastLoaderError(), "");
  EXPECT_EQ(loadModule("never_built_anywhere.dll"), nullptr);
  EXPECT_NE(lastLoaderError().find("never_built_anywhere.so"), std::string::npos) << lastLoaderError();
  EXPECT_EQ(loadModule(""), nullptr);
  EXPECT_EQ(lastLoaderError(), "") << "refused without asking the system";
}

TEST(Loader, BareNameAnswersTheLoadedLibrary) {
  void* a = loadModule(kModules + "/counter_a.so");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(loadModule("counter_a.dll"), a);
  EXPECT_EQ(loadedModule("counter_a.so"), a);
  // Libraries stay loaded for the process: a name no test loads stands for one not loaded.
  EXPECT_EQ(loadedModule("never_loaded.so"), nullptr);
}

TEST(Loader, LibrariesFromTheSameStaticCodeKeepSeparateState) {
  void* a = loadModule(kModules + "/counter_a.so");
  void* b = loadModule(kModules + "/counter_b.so");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  auto bumpA = moduleFunction<int (*)()>(a, "T7_Bump");
  auto bumpB = moduleFunction<int (*)()>(b, "T7_Bump");
  ASSERT_NE(bumpA, nullptr);
  ASSERT_NE(bumpB, nullptr);
  // Both libraries carry their own gCounter and bumpCounter. If the loader merged those symbols,
  // the first call of bumpB would return 3 instead of 1. The exact numbers also need that nothing
  // else in the process has called T7_Bump earlier.
  EXPECT_EQ(bumpA(), 1);
  EXPECT_EQ(bumpA(), 2);
  EXPECT_EQ(bumpB(), 1);
  EXPECT_EQ(bumpA(), 3);
}

}  // namespace
