/*
 * Checks how the program derives its folders from its own path, which tools folder it picks, which
 * subfolders count as tools and when a display is taken to exist. The folder tests create relative
 * paths under the current directory and compare whole ones built with here(). They need a
 * directory without leftovers from another test, since some of them check what happens when a
 * folder is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "mainform/program_folders.h"
#include "startup/display_check.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string here() { return fs::current_path().string(); }

TEST(ProgramFolders, RuntimeIsTheProgramsFolderAndParentTheOneAbove) {
  struct Case {
    std::string program, runtime, parent;
  };
  // Going up ends at the root: "/A/prog" gives "/A" and "/", while "/prog" has the root as its
  // runtime folder and an empty parent.
  for (const Case& c : {Case{"/A/B/prog", "/A/B", "/A"}, Case{"/A/prog", "/A", "/"}, Case{"/prog", "/", ""}}) {
    const ProgramFolders folders = foldersOfProgram(c.program);
    EXPECT_EQ(folders.runtime, c.runtime) << c.program;
    EXPECT_EQ(folders.parent, c.parent) << c.program;
  }
}

TEST(FindToolsFolder, BesideTheRuntimeFolderComesFirst) {
  // Both places exist here, so the result shows their order and not just that one was found.
  fs::create_directories("A/B/Tools");
  fs::create_directories("A/Tools");
  const ProgramFolders folders = foldersOfProgram(here() + "/A/B/prog");
  EXPECT_EQ(findToolsFolder(folders), here() + "/A/Tools");
}

TEST(FindToolsFolder, InsideTheRuntimeFolderWhenNoneBeside) {
  fs::create_directories("A/B/Tools");
  EXPECT_EQ(findToolsFolder(foldersOfProgram(here() + "/A/B/prog")), here() + "/A/B/Tools");
}

TEST(FindToolsFolder, NoneAnswersEmpty) {
  fs::create_directories("A/B");
  // A plain file in the preferred place must not pass for the folder; existence alone is not
  // enough.
  std::ofstream("A/Tools") << "a file, not a folder";
  EXPECT_EQ(findToolsFolder(foldersOfProgram(here() + "/A/B/prog")), "");
}

TEST(ListTools, SubfoldersWithoutDotNamesSorted) {
  // Created out of order, so the expected list also proves the sorting.
  for (const char* folder : {"Tools/UML", "Tools/BPMN", "Tools/.hidden", "Tools/Flow"}) fs::create_directories(folder);
  std::ofstream("Tools/readme.txt") << "not a tool";
  EXPECT_EQ(listTools("Tools"), (std::vector<std::string>{"BPMN", "Flow", "UML"}));
}

TEST(ListTools, EmptyOrMissingFolderHasNoTools) {
  fs::create_directories("Tools");
  EXPECT_TRUE(listTools("Tools").empty());
  EXPECT_TRUE(listTools("Missing").empty());
}

TEST(DisplayCheck, AnyWindowSystemVariableCounts) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment environment;
    bool display;
  };
  // A variable set to an empty text counts as missing, and an unrelated one such as HOME does not
  // count.
  const Case cases[] = {{{}, false},
                        {{{"DISPLAY", ""}}, false},
                        {{{"DISPLAY", ":0"}}, true},
                        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
                        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
                        {{{"HOME", "/root"}}, false}};
  for (const Case& c : cases) {
    // The lookup is passed in, so the real environment plays no part. An unset name gives nullopt,
    // which differs from a name set to "".
    const bool found = hasDisplay([&](const char* name) -> std::optional<std::string> {
      const auto value = c.environment.find(name);
      return value == c.environment.end() ? std::nullopt : std::optional<std::string>(value->second);
    });
    EXPECT_EQ(found, c.display) << c.environment.size();
  }
}

}  // namespace
}  // namespace shell
