/*
 * Checks how ProjectFile reads project.tvo, answers which tool it names, and writes the tool link
 * back. The tests put a file into the working directory, through write() or as raw bytes, read it
 * again with ProjectFile::read(kProject), and compare the ToolLink or a text picture of the tree.
 * They share that one relative path, so the test that expects no file needs a directory where none
 * was left behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tagtree/project_file.h"
#include "tagtree_test_support.h"

namespace tagtree {
namespace {

using testing::describe;
using testing::readBytes;
using testing::writeBytes;

const std::string kProject = ".";
const std::string kTools = "/opt/veltra/Tools";
const std::string kRuntime = "/opt/veltra/bin";

TEST(ProjectFile, WithoutAFileTheToolIsUnnamedAndLivesInTheRuntimeFolder) {
  const ProjectFile file = ProjectFile::read(kProject);
  EXPECT_FALSE(file.wasRead());
  EXPECT_EQ(describe(&file.tree()), "Project");
  // With no file the answer is still a link, with an empty name and the runtime folder. It is not
  // nullopt, which stands for a file that was read but names no tool.
  EXPECT_EQ(file.tool(kTools, kRuntime), (ToolLink{"", kRuntime}));
}

TEST(ProjectFile, ToolFromTheToolsFolderIsStoredByNameAndReadBackFromThere) {
  ProjectFile file;
  ASSERT_TRUE(file.write(kProject, ToolLink{"UML", kTools + "/UML"}));
  // Compared byte for byte: CR LF stands before each opening tag and before a closing tag that
  // follows a child, but not before one that follows text.
  EXPECT_EQ(readBytes("project.tvo"),
            "\r\n<Project>\r\n<Tools>"
            "\r\n<Name>UML</Name>"
            "\r\n<Path>/opt/veltra/Tools/UML</Path>"
            "\r\n</Tools>\r\n</Project>");
  const ProjectFile read = ProjectFile::read(kProject);
  EXPECT_TRUE(read.wasRead());
  EXPECT_EQ(read.tool(kTools, kRuntime), (ToolLink{"UML", kTools + "/UML"}));
  // For a named tool the folder is built from the tools folder passed in plus the name, so the
  // stored path has no say once the tools folder moves.
  EXPECT_EQ(read.tool("/moved/Tools", kRuntime), (ToolLink{"UML", "/moved/Tools/UML"}));
}

struct ToolCase {
  const char* title;
  std::string tools;
  std::optional<ToolLink> tool;
};
// GoogleTest finds PrintTo through the argument's namespace and prints the title for a case
// instead of its raw bytes.
void PrintTo(const ToolCase& toolCase, std::ostream* out) { *out << toolCase.title; }

class ProjectFileTool : public ::testing::TestWithParam<ToolCase> {};

// The texts come back as the file has them; whether that folder may be used is not decided here.
TEST_P(ProjectFileTool, IsTakenFromTheFileAsWritten) {
  writeBytes("project.tvo", "<Project>" + GetParam().tools + "</Project>");
  EXPECT_EQ(ProjectFile::read(kProject).tool(kTools, kRuntime), GetParam().tool);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectFileTool,
    ::testing::Values(
        ToolCase{"ExplicitFolder", "<Tools><Name>&</Name><Path>../../x/tool</Path></Tools>",
                 ToolLink{"&", "../../x/tool"}},
        ToolCase{"ExplicitWithoutPath", "<Tools><Name>&</Name></Tools>", ToolLink{"&", ""}},
        ToolCase{"NamedToolIgnoresPath", "<Tools><Name>UML</Name><Path>/elsewhere</Path></Tools>",
                 ToolLink{"UML", kTools + "/UML"}},
        ToolCase{"NameIsNotCleaned", "<Tools><Name>../evil</Name></Tools>",
                 ToolLink{"../evil", kTools + "/../evil"}},
        ToolCase{"NoTools", "<Other/>", std::nullopt},
        ToolCase{"NoName", "<Tools><Path>/x</Path></Tools>", std::nullopt}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(ProjectFile, WritingKeepsTheRestOfTheFileAndReplacesTheToolLink) {
  writeBytes("project.tvo", "<Project><Notes>kept</Notes><Tools><Path>/old</Path></Tools></Project>");
  ProjectFile file = ProjectFile::read(kProject);
  ASSERT_TRUE(file.write(kProject, ToolLink{"&", "/home/u/mytool"}));
  // The Tools element is reused: Path keeps its place and gets the new text, and the Name it
  // lacked is appended after it.
  EXPECT_EQ(describe(&ProjectFile::read(kProject).tree()),
            "Project(Notes:\"kept\" Tools(Path:\"/home/u/mytool\" Name:\"&\"))");
}

TEST(ProjectFile, FailedWriteIsReported) {
  ProjectFile file;
  EXPECT_FALSE(file.write("missing", ToolLink{"UML", kTools + "/UML"}));
}

}  // namespace
}  // namespace tagtree
