/*
 * Covers path splitting and joining, the program's location and atomic file writing. The write
 * tests use relative names and two of them count the files in the current folder, so they need a
 * folder that starts empty. A count of one proves that no temporary file stayed behind.
 */
#include "platform/path.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

using namespace platform;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Path, Helpers) {
  EXPECT_EQ(joinPath("/A/B", "prog"), "/A/B/prog");
  EXPECT_EQ(joinPath("/A/B/", "/prog"), "/A/B/prog");
  EXPECT_EQ(joinPath("", "x"), "x");
  EXPECT_EQ(joinPath("/", "x"), "/x");
  EXPECT_EQ(lastName("/A/B/prog"), "prog");
  EXPECT_EQ(lastName("prog"), "prog");
  EXPECT_EQ(folderPart("/A/B/prog"), "/A/B");
  // The root keeps its slash, or a file in it would look like a bare name.
  EXPECT_EQ(folderPart("/prog"), "/");
  EXPECT_EQ(folderPart("prog"), "");
  EXPECT_TRUE(isAbsolutePath("/x"));
  EXPECT_FALSE(isAbsolutePath("x/y"));
}

TEST(Path, RuntimeFolderHoldsTheProgram) {
  const std::string program = programPath();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(folderPart(program), runtimeFolder());
  EXPECT_TRUE(std::filesystem::exists(program));
}

TEST(AtomicWrite, ReplacesContentAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(writeFileAtomically("data.xml", "old"));
  ASSERT_TRUE(writeFileAtomically("data.xml", "new content"));
  EXPECT_EQ(readAll("data.xml"), "new content");
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);
}

TEST(AtomicWrite, FailedWriteLeavesOldFileIntact) {
  ASSERT_TRUE(writeFileAtomically("settings.tvo", "precious"));
  // A file-size limit makes the write itself fail, even for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // The signal's default action ends the process; ignored, it lets the write fail with an error
  // instead.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so an unprivileged process can raise it again afterwards.
  small.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = writeFileAtomically("settings.tvo", std::string(100, 'x'));
  // Restored before the checks, because their failure messages may be written to a file too.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(readAll("settings.tvo"), "precious");
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);
}

TEST(AtomicWrite, MissingFolderFails) {
  EXPECT_FALSE(writeFileAtomically("no/such/folder/file.txt", "x"));
}

}  // namespace
