/*
 * Checks which tool links checkToolLink() accepts. A link either names a tool inside the tools
 * folder or has the name "&" and gives a folder of its own; one test covers each kind with a table
 * of cases. The folders are made in the working directory first, since the result depends on what
 * is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mainform/tool_link_check.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string testFolder() { return fs::current_path().string(); }

TEST(ToolLinkCheck, NamedToolsMustBePlainFolderNamesUnderTheToolsFolder) {
  const std::string tools = testFolder() + "/Tools";
  fs::create_directories(tools + "/UML");
  struct Case {
    std::string name, toolsFolder;
    bool accepted;
  };
  const Case cases[] = {{"UML", tools, true},          {"Not installed", tools, false},
                        {"../../etc", tools, false},   {"a/b", tools, false},
                        {"..", tools, false},          {".", tools, false},
                        {"a\\b", tools, false},        {"UML", "", false}};
  for (const Case& c : cases) {
    // The path handed over fits the name, so a refusal comes from the name or from the missing
    // tools folder.
    const ToolLinkCheck check = checkToolLink({c.name, c.toolsFolder + "/" + c.name}, c.toolsFolder);
    EXPECT_EQ(check.accepted, c.accepted) << c.name << " in " << c.toolsFolder;
    // A reason is given exactly when the link is refused.
    EXPECT_EQ(check.reason.empty(), c.accepted) << c.name;
  }
  EXPECT_EQ(checkToolLink({"Not installed", tools + "/Not installed"}, tools).reason,
            "there is no tool \"Not installed\" in the tools folder");
}

TEST(ToolLinkCheck, ExplicitFolderMustBeAFullPathHoldingATool) {
  fs::create_directories("Definition");
  std::ofstream("Definition/metamodel.xml") << "<RUV_Metamodel/>";
  fs::create_directories("Libraries");
  // An empty library file is enough, so either a metamodel or a library makes a folder count as a
  // tool.
  std::ofstream("Libraries/meta.so") << "";
  fs::create_directories("Empty");
  std::ofstream("Empty/metamodel.xml.old") << "";
  struct Case {
    std::string path;
    bool accepted;
  };
  // "Definition" alone is refused although it exists: it is relative. "Empty" holds a file whose
  // name merely begins like the metamodel's.
  const Case cases[] = {{testFolder() + "/Definition", true}, {testFolder() + "/Libraries", true}, {testFolder() + "/Empty", false},
                        {testFolder() + "/Missing", false},   {"Definition", false},         {"", false},
                        {"/", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(checkToolLink({"&", c.path}, testFolder() + "/Tools").accepted, c.accepted) << c.path;
  }
  EXPECT_EQ(checkToolLink({"&", ""}, testFolder() + "/Tools").reason, "the project file gives no tool folder");
}

}  // namespace
}  // namespace shell
