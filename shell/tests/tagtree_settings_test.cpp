/*
 * Checks how Settings loads and saves myconfig.tvo and how its list of recent projects is ordered,
 * limited and cleaned of duplicates. Tests fill a Settings through its setters or write raw bytes
 * first, then compare the saved bytes, a picture of the tree, or the values after a reload. The
 * working directory itself is the settings folder, so the tests that expect an empty start or
 * count files need it to be empty when they begin. In the list tests a higher folder number means
 * a later addition.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tagtree/settings.h"
#include "tagtree_test_support.h"

namespace tagtree {
namespace {

using testing::describe;
using testing::readBytes;
using testing::writeBytes;

const std::string kFolder = ".";
const std::string kFile = "myconfig.tvo";
const std::string kPrevious = "myconfig.tvo.old";

std::string folder(int number) { return "/p/" + std::to_string(number); }

// Connects the projects 1 to last in that order.
void addProjects(Settings& settings, int last) {
  for (int number = 1; number <= last; ++number) settings.addRecentProject(folder(number));
}

// Both ends are included: newestFirst(11, 2) gives the ten names /p/11 down to /p/2.
std::vector<std::string> newestFirst(int newest, int oldest) {
  std::vector<std::string> names;
  for (int number = newest; number >= oldest; --number) names.push_back(folder(number));
  return names;
}

TEST(Settings, WithoutAFileStartEmpty) {
  const Settings settings = Settings::load(kFolder);
  EXPECT_EQ(describe(&settings.tree()), "Config(Projects)");
  // nullopt means the file holds no such element. An element that is there with an unreadable
  // number gives 0 instead, so callers can tell the two apart.
  EXPECT_EQ(settings.placement(), std::nullopt);
  EXPECT_EQ(settings.treeWidth(), std::nullopt);
  EXPECT_EQ(settings.lastProject(), "");
  EXPECT_EQ(settings.lastFolder(), "");
  EXPECT_TRUE(settings.recentProjects().empty());
}

TEST(Settings, SavedFileHasTheProgramsLayoutAndReadsBack) {
  // The first value, 44, is the length. It has no attribute in the saved file, yet the reloaded
  // placement must equal this one, so loading has to supply it.
  const WindowPlacement placement{44, 2, 3, -1, -2, 10, 20, 81, 273, 905, 867};
  Settings settings;
  settings.addRecentProject("/p/old");
  settings.addRecentProject("/p/new");
  settings.setLastProject("/p/new");
  settings.setLastFolder("/p");
  settings.setPlacement(placement);
  settings.setTreeWidth(150);
  ASSERT_TRUE(settings.save(kFolder));

  EXPECT_EQ(readBytes(kFile),
            "\r\n<Config version=\"01\">"
            "\r\n<Projects>"
            "\r\n<Project>/p/new</Project>"
            "\r\n<Project>/p/old</Project>"
            "\r\n</Projects>"
            "\r\n<Recent>\r\n<Project>/p/new</Project>\r\n</Recent>"
            "\r\n<Directories>\r\n<Project>/p</Project>\r\n</Directories>"
            "\r\n<Placements>"
            "\r\n<Main flgs=\"2\" cmd=\"3\" minx=\"-1\" miny=\"-2\" maxx=\"10\" maxy=\"20\""
            " l=\"81\" t=\"273\" r=\"905\" b=\"867\"/>"
            "\r\n<Tree width=\"150\"/>"
            "\r\n</Placements>"
            "\r\n</Config>");

  const Settings loaded = Settings::load(kFolder);
  EXPECT_EQ(loaded.placement(), placement);
  EXPECT_EQ(loaded.treeWidth(), 150);
  EXPECT_EQ(loaded.lastProject(), "/p/new");
  EXPECT_EQ(loaded.lastFolder(), "/p");
  EXPECT_EQ(loaded.recentProjects(), (std::vector<std::string>{"/p/new", "/p/old"}));
}

TEST(Settings, PlacementNumbersThatAreEmptyOrInvalidReadAsZero) {
  // A number counts only as a whole: "12px" reads as 0, not 12. A leading $ marks hexadecimal, so
  // "$10" reads as 16. The attributes left out here, such as l and t, must match a default
  // WindowPlacement.
  writeBytes(kFile, "<Config><Placements><Main flgs=\"\" cmd=\"x\" minx=\"12px\" miny=\"-7\" maxx=\"$10\"/>"
                    "<Tree width=\"wide\"/></Placements></Config>");
  const Settings settings = Settings::load(kFolder);
  WindowPlacement expected;
  expected.minY = -7;
  expected.maxX = 16;
  EXPECT_EQ(settings.placement(), expected);
  EXPECT_EQ(settings.placement()->length, 44);
  EXPECT_EQ(settings.treeWidth(), 0);
}

TEST(Settings, ElementsOfTheFileKeepTheirPlaceNewOnesAreAppended) {
  writeBytes(kFile, "<Config version=\"00\"><Placements><Tree width=\"9\"/></Placements>"
                    "<Other>kept</Other></Config>");
  Settings settings = Settings::load(kFolder);
  settings.setLastProject("/p/a");
  ASSERT_TRUE(settings.save(kFolder));
  const Settings reloaded = Settings::load(kFolder);
  // The version changes from 00 to 01 in place, and the unknown Other element survives. Projects
  // and Recent, which the file lacked, come after what was there.
  EXPECT_EQ(describe(&reloaded.tree()),
            "Config[version=01](Placements(Tree[width=9]) Other:\"kept\" Projects Recent(Project:\"/p/a\"))");
}

// An older writer put a project folder holding "<" into the file as it was.
TEST(Settings, AnEntryCutShortByATagGoesAndTheRestOfTheFileStays) {
  // Written unescaped, the <x> reads as a tag inside the entry. The entry must go as a whole,
  // because the text before the tag would pass for /p/A&B, a different folder that is also in this
  // list.
  const std::string cut = "/p/A&B <x>";
  writeBytes(kFile, "\r\n<Config version=\"01\">"
                    "\r\n<Projects>"
                    "\r\n<Project>" + cut + "</Project>"
                    "\r\n<Project>/p/A&B</Project>"
                    "\r\n<Project>/p/other</Project>"
                    "\r\n</Projects>"
                    "\r\n<Recent>\r\n<Project>" + cut + "</Project>\r\n</Recent>"
                    "\r\n<Directories>\r\n<Project>/p</Project>\r\n</Directories>"
                    "\r\n<Placements>"
                    "\r\n<Main flgs=\"0\" cmd=\"1\" minx=\"-1\" miny=\"-1\" maxx=\"-1\" maxy=\"-1\""
                    " l=\"81\" t=\"273\" r=\"905\" b=\"867\"/>"
                    "\r\n<Tree width=\"150\"/>"
                    "\r\n</Placements>"
                    "\r\n</Config>");
  const Settings settings = Settings::load(kFolder);
  EXPECT_EQ(settings.recentProjects(), (std::vector<std::string>{"/p/A&B", "/p/other"}));
  // Recent held just the cut entry, so no last project is left. The sections after it must still
  // load, which shows that the damage ends with that entry.
  EXPECT_EQ(settings.lastProject(), "");
  EXPECT_EQ(settings.lastFolder(), "/p");
  EXPECT_EQ(settings.placement(), (WindowPlacement{44, 0, 1, -1, -1, -1, -1, 81, 273, 905, 867}));
  EXPECT_EQ(settings.treeWidth(), 150);
}

TEST(Settings, FoldersHoldingAnyCharacterReadBack) {
  // Among these are a leading blank that trimming would lose and a closing tag that would end its
  // entry early if it were written as it is.
  const std::vector<std::string> folders = {"/p/A&B <x>", "/p/ lead", "/p/x</Project>", "/p/<#60>", "/p/a\"b'c"};
  Settings settings;
  for (const std::string& folder : folders) settings.addRecentProject(folder);
  settings.setLastProject(folders.front());
  settings.setLastFolder(" <");
  ASSERT_TRUE(settings.save(kFolder));
  const Settings loaded = Settings::load(kFolder);
  // Each folder was added on top of the one before, so the list comes back in reverse order.
  EXPECT_EQ(loaded.recentProjects(), std::vector<std::string>(folders.rbegin(), folders.rend()));
  EXPECT_EQ(loaded.lastProject(), folders.front());
  EXPECT_EQ(loaded.lastFolder(), " <");
}

TEST(Settings, SavingTwiceKeepsThePreviousFileAsOld) {
  Settings settings;
  settings.setLastProject("/p/first");
  ASSERT_TRUE(settings.save(kFolder));
  const std::string first = readBytes(kFile);
  settings.setLastProject("/p/second");
  ASSERT_TRUE(settings.save(kFolder));
  EXPECT_EQ(readBytes(kPrevious), first);
  EXPECT_EQ(Settings::load(kFolder).lastProject(), "/p/second");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(kFolder)) ++files;
  // The two are myconfig.tvo and myconfig.tvo.old, so a save may leave no temporary file behind.
  EXPECT_EQ(files, 2);
}

// Lets the process write only small files for the lifetime of the guard.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error that save() can report, so this comes before the limit
    // is lowered.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so the signal's earlier handling never applies while
    // the low limit is in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(Settings, FailedSaveIsReportedAndLeavesTheFileInPlace) {
  Settings settings;
  ASSERT_TRUE(settings.save(kFolder));
  const std::string before = readBytes(kFile);
  // These 1000 characters alone exceed the 200 bytes allowed below, so the new file cannot be
  // written in full.
  settings.setLastProject(std::string(1000, 'x'));
  {
    // The limit holds for the whole process, so the block confines it to this one save.
    FileSizeLimit limit(200);
    EXPECT_FALSE(settings.save(kFolder));
  }
  EXPECT_EQ(readBytes(kFile), before);
  EXPECT_FALSE(settings.save("missing"));
}

TEST(RecentProjects, HoldTenNewestFirst) {
  Settings settings;
  addProjects(settings, 11);
  // Eleven projects go in and ten stay: /p/1, the oldest, drops out.
  EXPECT_EQ(settings.recentProjects(), newestFirst(11, 2));
}

TEST(RecentProjects, AnExistingProjectMovesToTheTopWithoutDroppingOthers) {
  Settings settings;
  addProjects(settings, 10);
  // The list is already full. The old /p/4 has to leave before the limit is applied, or /p/1 would
  // be lost.
  settings.addRecentProject("/p/4");
  std::vector<std::string> expected = newestFirst(10, 1);
  expected.erase(std::find(expected.begin(), expected.end(), "/p/4"));
  expected.insert(expected.begin(), "/p/4");
  EXPECT_EQ(settings.recentProjects(), expected);
}

TEST(RecentProjects, ALongerListFromTheFileShrinksToTenWhenAProjectIsAdded) {
  std::string file = "<Config><Projects>";
  for (const std::string& entry : newestFirst(12, 1)) file += "<Project>" + entry + "</Project>";
  writeBytes(kFile, file + "</Projects></Config>");
  Settings settings = Settings::load(kFolder);
  // Loading does not shorten the list. Adding /p/13 makes thirteen entries, and the three oldest,
  // /p/3 to /p/1, then go at once.
  EXPECT_EQ(settings.recentProjects(), newestFirst(12, 1));
  settings.addRecentProject("/p/13");
  EXPECT_EQ(settings.recentProjects(), newestFirst(13, 4));
}

TEST(RecentProjects, RemovedProjectIsForgottenAndTheOrderSurvivesSaving) {
  Settings settings;
  addProjects(settings, 3);
  settings.removeRecentProject("/p/2");
  // Removing a folder that is not in the list changes nothing.
  settings.removeRecentProject("/p/unknown");
  ASSERT_TRUE(settings.save(kFolder));
  EXPECT_EQ(Settings::load(kFolder).recentProjects(), (std::vector<std::string>{"/p/3", "/p/1"}));
}

TEST(RecentProjects, OneFolderSpelledTwoWaysIsOneEntry) {
  Settings settings;
  settings.addRecentProject("/p/a/");
  settings.addRecentProject("/p/b");
  settings.addRecentProject("/p//a");
  // Folders are kept in one normal form: "/p/a/" and "/p//a" both become "/p/a", so the third call
  // moves that entry above /p/b. Removal accepts other spellings too, here "/p/a/.".
  EXPECT_EQ(settings.recentProjects(), (std::vector<std::string>{"/p/a", "/p/b"}));
  settings.removeRecentProject("/p/a/.");
  EXPECT_EQ(settings.recentProjects(), std::vector<std::string>{"/p/b"});
}

}  // namespace
}  // namespace tagtree
