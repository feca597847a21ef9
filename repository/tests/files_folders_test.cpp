/*
 * Runs the folder functions against real files and compares the return value, the message boxes
 * and the tree left on disk. MakeFile builds a starting tree and Tree turns the outcome into a set
 * of relative paths, so a single comparison catches missing and surplus entries alike. Where a box
 * is expected, its answer is queued before the call and its text read afterwards through LastBox.
 * The functions answer 1 when done, even if there was nothing to do, and 0 when they refuse or the
 * user declines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "messages_test_support.h"
#include "repository/folders.h"

namespace fs = std::filesystem;

namespace {

using platform::ButtonNo;
using platform::ButtonOk;
using platform::ButtonYes;
using repository_test::MessageLayerTest;
using repository_test::ReadBytes;

void MakeFile(const fs::path& file, std::string_view content = "x") {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // tested function runs.
  std::ofstream(file, std::ios::binary) << content;
}

// Every file and folder below the folder, as relative paths.
std::set<std::string> Tree(const fs::path& folder) {
  std::set<std::string> entries;
  // The directory iterator would throw on a missing folder; an empty set lets a test compare it
  // like any other result.
  if (!fs::exists(folder)) return entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The trailing slash tells a folder from a file of the same name. Use this on trees without
    // symbolic links, since fs::relative resolves them and would list the target's path.
    entries.insert(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
  }
  return entries;
}

class FolderTest : public MessageLayerTest {};

TEST_F(FolderTest, ClearFolderRefusesRootsAndDotPaths) {
  for (const std::u16string_view folder : {u"/", u"//", u"", u".", u"./data", u"../data", u".hidden"}) {
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(ClearFolder(folder), 0);
    EXPECT_EQ(LastBox().text, u"Will not try clearing of \"" + WideString(folder) + u"\".");
  }
}

TEST_F(FolderTest, ClearFolderDeletesTheFilesOfItsOwnFoldersWithoutAsking) {
  for (const char* name : {"Layouts", "PTI", "WORD_EXPO", "Pictures"}) {
    const fs::path folder = folder_ / "project" / name;
    MakeFile(folder / "a.png");
    MakeFile(folder / ".hidden");
    MakeFile(folder / "sub" / "b.png");
    // A file without write permission has to go as well.
    fs::permissions(folder / "a.png", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(ClearFolder(repository_test::TextOfPath(folder) + u"/"), 1) << name;
    // Just the plain files directly in the folder go: the dot file, the subfolder and the file in
    // it stay. The slash added to the path must not hide that the folder is one of those cleared
    // without a question.
    EXPECT_EQ(Tree(folder), (std::set<std::string>{".hidden", "sub/", "sub/b.png"})) << name;
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(FolderTest, ClearFolderAsksForOtherFolders) {
  const fs::path folder = folder_ / "Exports";
  MakeFile(folder / "a.xml");
  const WideString question = u"Folder " + repository_test::TextOfPath(folder) + u" not empty. Clear it?";
  ui().answerMessage(ButtonNo, question);
  EXPECT_EQ(ClearFolder(repository_test::TextOfPath(folder)), 0);
  EXPECT_TRUE(fs::exists(folder / "a.xml"));
  EXPECT_EQ(LastBox().icon, platform::MessageIcon::Question);
  EXPECT_EQ(LastBox().buttons, platform::ButtonYes | platform::ButtonNo);
  ui().answerMessage(ButtonYes, question);
  EXPECT_EQ(ClearFolder(repository_test::TextOfPath(folder)), 1);
  EXPECT_FALSE(fs::exists(folder / "a.xml"));
}

TEST_F(FolderTest, ClearFolderWithoutFilesIsDone) {
  fs::create_directories(folder_ / "Exports" / "sub");
  // A subfolder alone is nothing to clear, so no answer is queued for a question.
  EXPECT_EQ(ClearFolder(repository_test::TextOfPath(folder_ / "Exports")), 1);
  EXPECT_EQ(ClearFolder(u"missing"), 1);
}

TEST_F(FolderTest, IsFolderEmptyIgnoresDotNames) {
  fs::create_directories("empty");
  MakeFile("dots/.settings");
  fs::create_directories("dots/.git");
  MakeFile("file/a");
  fs::create_directories("folder/sub");
  EXPECT_EQ(IsFolderEmpty(u"empty"), 1);
  // Dot files and dot folders do not count, but an ordinary subfolder does, unlike in ClearFolder.
  EXPECT_EQ(IsFolderEmpty(u"dots"), 1);
  EXPECT_EQ(IsFolderEmpty(u"file"), 0);
  EXPECT_EQ(IsFolderEmpty(u"folder"), 0);
}

TEST_F(FolderTest, NewNumberedFolderNameTakesTheFirstFreeNumber) {
  fs::create_directories("Exports/E1");
  fs::create_directories("Exports/E2");
  fs::create_directories("Exports/E4");
  // E1, E2 and E4 exist, so the gap at 3 is taken rather than 5.
  EXPECT_EQ(NewNumberedFolderName(u"Exports", u"E"), u"Exports/E3");
  EXPECT_EQ(NewNumberedFolderName(u"Other", u"E"), u"Other/E1");
}

TEST_F(FolderTest, CopyFolderFilesCopiesListedFilesIntoANewFolder) {
  MakeFile("from/a.txt", "new");
  MakeFile("from/.hidden");
  MakeFile("from/sub/c.txt");
  MakeFile("to/deep/a.txt", "old");
  EXPECT_EQ(CopyFolderFiles(u"from", u"to/deep"), 1);
  // The older a.txt is overwritten, while the dot file and the subfolder are not copied.
  EXPECT_EQ(Tree("to/deep"), (std::set<std::string>{"a.txt"}));
  EXPECT_EQ(ReadBytes("to/deep/a.txt"), "new");
  EXPECT_EQ(CopyFolderFiles(u"from", u"new/parent/folder"), 1);
  EXPECT_EQ(Tree("new"), (std::set<std::string>{"parent/", "parent/folder/", "parent/folder/a.txt"}));
}

TEST_F(FolderTest, CopyFolderFilesWithNothingToCopyMakesNoFolder) {
  fs::create_directories("from/sub");
  EXPECT_EQ(CopyFolderFiles(u"from", u"to"), 1);
  EXPECT_FALSE(fs::exists("to"));
}

TEST_F(FolderTest, CopyingAFolderOntoItselfIsRefused) {
  MakeFile("from/a.txt");
  MakeFile("from/sub/b.txt");
  // Both targets are "from" spelled differently, so comparing the path texts would not be enough
  // to notice it.
  const std::pair<int (*)(std::u16string_view, std::u16string_view), std::u16string_view> cases[] = {
      {&CopyFolderFiles, u"from/../from"},
      {&CopyFolderTree, u"./from"},
  };
  for (const auto& [copy, to] : cases) {
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(copy(u"from", to), 0);
    EXPECT_EQ(LastBox().text, u"Will not try copying \"from\" onto itself.");
  }
}

TEST_F(FolderTest, CopyFolderTreeCopiesSubFoldersButNotTheTopFiles) {
  MakeFile("from/top.txt");
  MakeFile("from/Pictures/p.png");
  MakeFile("from/Layouts/l1/x.lay");
  fs::create_directories("from/Empty");
  EXPECT_EQ(CopyFolderTree(u"from", u"to"), 1);
  // "Empty/" is absent: a folder with nothing to copy is not made in the target.
  EXPECT_EQ(Tree("to"), (std::set<std::string>{"Pictures/", "Pictures/p.png", "Layouts/", "Layouts/l1/", "Layouts/l1/x.lay"}));
}

TEST_F(FolderTest, CopyFolderTreeLeavesOutTheTargetInsideTheSource) {
  MakeFile("from/Pictures/p.png");
  MakeFile("from/copy/old.txt");
  EXPECT_EQ(CopyFolderTree(u"from", u"from/copy"), 1);
  // Without the exclusion the copy would hold a "copy/" folder of its own.
  EXPECT_EQ(Tree("from/copy"), (std::set<std::string>{"old.txt", "Pictures/", "Pictures/p.png"}));
}

// Links are copied as links: what they point to outside the tree is never read nor written.
TEST_F(FolderTest, CopyFolderTreeCopiesLinksNotWhatTheyPointTo) {
  MakeFile("outside/secret", "secret");
  MakeFile("from/Pictures/p.png");
  // Absolute, because a relative link target is resolved from the link's folder, not the working
  // directory.
  const fs::path secret = fs::absolute("outside/secret");
  fs::create_symlink(secret, "from/Pictures/link.png");
  fs::create_directory_symlink(fs::absolute("outside"), "from/Linked");
  fs::create_directories("to/Pictures");
  fs::create_symlink(secret, "to/Pictures/p.png");  // where the copy of p.png goes
  EXPECT_EQ(CopyFolderTree(u"from", u"to"), 1);
  EXPECT_EQ(fs::read_symlink("to/Pictures/link.png"), secret);
  EXPECT_EQ(fs::read_symlink("to/Linked"), fs::absolute("outside"));
  // The old link must be replaced by a file; writing through it would put "x" into the outside
  // file.
  EXPECT_FALSE(fs::is_symlink("to/Pictures/p.png"));
  EXPECT_EQ(ReadBytes("to/Pictures/p.png"), "x");
  EXPECT_EQ(ReadBytes("outside/secret"), "secret");
  EXPECT_EQ(Tree("outside"), (std::set<std::string>{"secret"}));
}

TEST_F(FolderTest, CopySubFoldersSkipsTheNamedFirstLevelFolders) {
  for (const char* name : {"Exports", "dgr_BP", "Layouts", "Copies", "Pictures"}) MakeFile(fs::path("project") / name / "Exports" / "f");
  EXPECT_EQ(CopySubFolders(u"project", u"out", u"Exports", u"dgr_BP", u"Layouts", u"Copies"), 1);
  // "Pictures/Exports/" survives because names are matched at the first level only.
  EXPECT_EQ(Tree("out"), (std::set<std::string>{"Pictures/", "Pictures/Exports/", "Pictures/Exports/f"}));
  EXPECT_EQ(CopySubFolders(u"project", u"all", u"", u"", u"", u""), 1);
  // Five folders with three entries each, such as "Copies/", "Copies/Exports/" and
  // "Copies/Exports/f", make 15.
  EXPECT_EQ(Tree("all").size(), 15u);
}

}  // namespace
