// The host functions over the real head library, called in a program outside the runtime
// folder (as the default tool's build step is) that loads the main library from there.
#include <gtest/gtest.h>

#include <string>

#include "platform/loader.h"
#include "platform/path.h"

namespace {

class HeadLibraryFromOutside : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(platform::folderPart(platform::programPath()), platform::folderPart(T7_MAIN_LIBRARY));
    mainLibrary = platform::loadModule(T7_MAIN_LIBRARY);
    ASSERT_NE(mainLibrary, nullptr) << platform::lastLoaderError();
  }

  template <typename Function>
  Function entry(const char* name) {
    const auto function = platform::moduleFunction<Function>(mainLibrary, name);
    EXPECT_NE(function, nullptr) << name;
    return function;
  }

  void* mainLibrary = nullptr;
};

TEST_F(HeadLibraryFromOutside, HostFunctionsReachTheHeadLibraryBesideTheMainLibrary) {
  const auto showMessage = entry<bool (*)()>("T7_Func_VL_Mavo_ShowMessage");
  ASSERT_NE(showMessage, nullptr);
  EXPECT_TRUE(showMessage()) << "only the head library's message answers true";

  const auto projectName = entry<std::string (*)()>("T7_Func_VL_Mavo_GetProjectNameC");
  ASSERT_NE(projectName, nullptr);
  EXPECT_EQ(projectName(), "") << "no main window, no project";
}

}  // namespace
