/*
 * Keeps the program's settings in one element tree that each getter reads and each setter changes
 * at once; nothing reaches the disk until save(). Loading passes through the private constructor,
 * which cleans the folder entries and makes sure the list of recent projects exists, and the other
 * methods build on that. Getters leave the tree alone and cope with missing placements and
 * folders, while setters add the elements they need.
 */
#include "tagtree/settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/path.h"
#include "platform/vcl.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {

constexpr std::string_view kRoot = "Config";
constexpr std::string_view kRecentList = "Projects";
constexpr std::string_view kProject = "Project";
constexpr std::string_view kLastProject = "Recent";
constexpr std::string_view kLastFolder = "Directories";
constexpr std::string_view kPlacements = "Placements";
constexpr std::string_view kMainWindow = "Main";
constexpr std::string_view kTree = "Tree";
constexpr std::string_view kTreeWidth = "width";

// Ties an attribute name to the member it carries. Reading and writing both walk the table of
// these, so a new row is handled in both directions.
struct PlacementField {
  std::string_view attribute;
  int32_t WindowPlacement::*member;
};
// In the order they are written.
constexpr PlacementField kPlacementFields[] = {
    {"flgs", &WindowPlacement::flags}, {"cmd", &WindowPlacement::showCommand},
    {"minx", &WindowPlacement::minX},  {"miny", &WindowPlacement::minY},
    {"maxx", &WindowPlacement::maxX},  {"maxy", &WindowPlacement::maxY},
    {"l", &WindowPlacement::left},     {"t", &WindowPlacement::top},
    {"r", &WindowPlacement::right},    {"b", &WindowPlacement::bottom}};

// Empty or invalid text reads as 0.
int32_t integerAttribute(const TElement& element, std::string_view name) {
  return platform::StrToIntDef(platform::ansiToWide(element.GetAttribute(name)), 0);
}

// The folder inside a group: "Recent" holding a Project with text "/a/b" gives "/a/b". A missing
// group, a missing entry and an empty entry all give empty text.
std::string textOf(const TElement& root, std::string_view group) {
  const TElement* outer = root.FindElement(group);
  const TElement* inner = outer ? outer->FindElement(kProject) : nullptr;
  return inner ? inner->GetValue() : std::string();
}

void setTextOf(TElement& root, std::string_view group, const std::string& text) {
  root.GetOrAddElement(group).GetOrAddElement(kProject).SetValue(text);
}

// Null when either the Placements element or the part inside it is missing.
const TElement* placementPart(const TElement& root, std::string_view part) {
  const TElement* placements = root.FindElement(kPlacements);
  return placements ? placements->FindElement(part) : nullptr;
}

// Attributes are children too, so the kind has to be checked; an entry that only has attributes
// does not count.
bool hasChildElements(const TElement& element) {
  const auto& children = element.GetChildren();
  return std::any_of(children.begin(), children.end(),
                     [](const auto& child) { return child->GetKind() == TagKind::Element; });
}

// A folder entry never has elements inside: one that has was cut short by a tag in a file of an
// older writer, and names some other folder. It goes; the entries around it stay.
void dropCutFolderEntries(TElement& root) {
  for (const std::string_view group : {kRecentList, kLastProject, kLastFolder}) {
    TElement* list = root.FindElement(group);
    if (!list) continue;
    // FindElements returns its own list of pointers, so removing children does not disturb the
    // loop.
    for (const TElement* entry : list->FindElements(kProject)) {
      // A folder "/a/<b>/c" written without references reads back as the text "/a/" with an
      // element b inside, and is dropped here. The node RemoveChild hands back is destroyed at
      // once.
      if (hasChildElements(*entry)) list->RemoveChild(*entry);
    }
  }
}

// The previous file stays as "<name>.old"; copied rather than renamed, so that the file itself
// survives when the new content cannot be written.
void keepPreviousVersion(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  std::filesystem::path previous = file;
  previous += ".old";
  // copy_file does not overwrite by default, so the older copy has to go first. Errors are ignored
  // here: a failed backup does not stop the save.
  std::filesystem::remove(previous, error);
  std::filesystem::copy_file(file, previous, error);
}

}  // namespace

Settings::Settings() : Settings(std::make_unique<TElement>(TagKind::Element, std::string(kRoot))) {}

Settings::Settings(std::unique_ptr<TElement> root) : root_(std::move(root)) {
  dropCutFolderEntries(*root_);
  // Called for its effect: it adds the Projects element when missing. recentProjects() is const
  // and uses that element without a null check.
  recentList();
}

Settings Settings::load(const std::string& runtimeFolder) {
  std::unique_ptr<TElement> root = ReadTagTreeFile(platform::joinPath(runtimeFolder, kSettingsFileName));
  return root ? Settings(std::move(root)) : Settings();
}

bool Settings::save(const std::string& runtimeFolder) {
  root_->SetAttribute("version", "01");
  const std::filesystem::path file = platform::joinPath(runtimeFolder, kSettingsFileName);
  // Has to run before the write, while the file still holds the old content.
  keepPreviousVersion(file);
  return WriteTagTreeFile(file, *root_);
}

std::optional<WindowPlacement> Settings::placement() const {
  const TElement* main = placementPart(*root_, kMainWindow);
  if (!main) return std::nullopt;
  WindowPlacement placement;
  for (const PlacementField& field : kPlacementFields) {
    // A missing attribute gives 0. `length` is not in the table and keeps its default of 44.
    placement.*field.member = integerAttribute(*main, field.attribute);
  }
  return placement;
}

void Settings::setPlacement(const WindowPlacement& placement) {
  TElement& main = root_->GetOrAddElement(kPlacements).GetOrAddElement(kMainWindow);
  for (const PlacementField& field : kPlacementFields) {
    main.SetAttribute(field.attribute, std::to_string(placement.*field.member));
  }
}

std::optional<int32_t> Settings::treeWidth() const {
  const TElement* tree = placementPart(*root_, kTree);
  if (!tree) return std::nullopt;
  // A Tree element without a width gives 0; only a missing element gives no value.
  return integerAttribute(*tree, kTreeWidth);
}

void Settings::setTreeWidth(int32_t width) {
  root_->GetOrAddElement(kPlacements).GetOrAddElement(kTree).SetAttribute(kTreeWidth, std::to_string(width));
}

std::string Settings::lastProject() const { return textOf(*root_, kLastProject); }
void Settings::setLastProject(const std::string& folder) { setTextOf(*root_, kLastProject, folder); }
std::string Settings::lastFolder() const { return textOf(*root_, kLastFolder); }
void Settings::setLastFolder(const std::string& folder) { setTextOf(*root_, kLastFolder, folder); }

std::vector<std::string> Settings::recentProjects() const {
  std::vector<std::string> folders;
  for (const TElement* entry : root_->FindElement(kRecentList)->FindElements(kProject)) {
    folders.push_back(entry->GetValue());
  }
  return folders;
}

// One folder spelled two ways ("/a/b" and "/a/b/") is one entry.
TElement* Settings::findRecentProject(const std::string& folder) {
  // Both sides are normalised, because entries read from a file may have any spelling.
  const std::string wanted = platform::normalFolderPath(folder);
  for (TElement* entry : recentList().FindElements(kProject)) {
    if (platform::normalFolderPath(entry->GetValue()) == wanted) return entry;
  }
  return nullptr;
}

void Settings::addRecentProject(const std::string& folder) {
  TElement& list = recentList();
  TElement* entry = findRecentProject(folder);
  if (!entry) {
    // Makes room from the end of the list, where the oldest entries are. With 10 entries one goes
    // and the new one makes 10 again; a file with 12 loses three. The count is that of the local
    // pointer list, so it must shrink along with the tree.
    for (auto entries = list.FindElements(kProject); entries.size() >= kMaxRecentProjects; entries.pop_back()) {
      list.RemoveChild(*entries.back());
    }
    // The new entry is stored in normalised form, while an existing one keeps its spelling.
    entry = &list.CreateChild(TagKind::Element, std::string(kProject), platform::normalFolderPath(folder));
  }
  // Needed for both cases, since CreateChild appends at the end.
  list.MoveChild(*entry, 0);
}

void Settings::removeRecentProject(const std::string& folder) {
  if (const TElement* entry = findRecentProject(folder)) recentList().RemoveChild(*entry);
}

}  // namespace tagtree
