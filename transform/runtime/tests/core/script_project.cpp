/*
 * Gives a test an empty repository to work on and turns the connected repository into text that
 * can be compared. The constructor sets the software root to the current directory and connects an
 * empty project there; the destructor disconnects it and clears the root. The connection is global
 * state, so both describe functions read whichever project is connected when they run, and
 * connectEmpty changes what they see. They print names and positions in place of identifiers, with
 * classes and links in sorted order, so equal content gives equal text even when identifiers
 * differ.
 */
#include "script_project.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "t7/var.h"

namespace {

// Takes over the list: its items are copied and the list is destroyed, so a caller must not use
// the pointer afterwards. A null list gives an empty vector, which lets callers loop over the
// result without a check.
std::vector<int32_t> ids(OxuIdList* list) {
  std::vector<int32_t> items;
  if (list == nullptr) return items;
  for (int32_t i = 0; i < list->Count(); ++i) items.push_back(list->Item(i));
  list->Destroy();
  return items;
}

// If the call leaves no string in the holder the result is empty, so a missing name and an empty
// one look the same in the description.
std::string name(int32_t id) {
  platform::BstrHolder held;
  GetTypeName(held.out(), id);
  return held.get() != nullptr ? platform::toUtf8(held.get()) : std::string();
}

std::string value(int32_t objectID, int32_t attributeID) {
  platform::BstrHolder held;
  GetPropertyValue(held.out(), objectID, attributeID);
  return held.get() != nullptr ? platform::toUtf8(held.get()) : std::string();
}

// The map sorts by name, which keeps the order of classes independent of their identifiers.
std::map<std::string, int32_t> classesByName() {
  std::map<std::string, int32_t> classes;
  for (int32_t classID : ids(GetObjectTypeIdList())) classes[name(classID)] = classID;
  return classes;
}

// The index of a class can also yield objects of another exact type, such as a subclass. Dropping
// these lists an object under its own class only.
std::vector<int32_t> ownInstances(int32_t classID) {
  std::vector<int32_t> objects;
  for (int32_t i = 0; i < GetObjectNum(classID); ++i)
    if (GetObjectTypeId(GetObjectIdByIndex(classID, i)) == classID) objects.push_back(GetObjectIdByIndex(classID, i));
  return objects;
}

}  // namespace

ScriptProject::ScriptProject() {
  SetSoftwareRootForTesting(platform::fromUtf8(std::filesystem::current_path().string()));
  connectEmpty("Source");
}

ScriptProject::~ScriptProject() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

// A failed connection is a fatal test failure that returns from here before the new session
// begins.
void ScriptProject::connectEmpty(const std::string& folder) {
  SaveRequest(12);
  DisconnectRepository4();
  const std::filesystem::path project = std::filesystem::current_path() / folder;
  std::filesystem::create_directories(project);
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the connection reads it. Opening it also replaces a metamodel left in a folder that is
  // used again.
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel>\n</RUV_Metamodel>\n";
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(project.string()).c_str()), 1);
  // Cursor variables set in the former project become null in the new session, so they can't point
  // into the new project by a leftover identifier.
  t7::T7_Var_2::beginSession();
}

std::string ScriptProject::describeMetamodel() {
  std::ostringstream text;
  for (const auto& [className, classID] : classesByName()) {
    text << "class " << className << " : " << name(GetExtendsId(classID)) << "\n";
    for (int32_t attributeID : ids(GetPropertyTypeIdList(classID)))
      text << "  " << name(attributeID) << ":" << int(GetPropertyBaseType(attributeID)) << "\n";
  }
  // Collecting the lines in a set sorts them by their text and drops identical ones, so the
  // repository's order of link types does not show.
  std::set<std::string> linkTypes;
  for (int32_t linkTypeID : ids(GetLinkTypeIdList(0))) {
    int32_t s1 = 0, s2 = 0, inverse = 0;
    uint8_t c1 = 0, k1 = 0, o1 = 0, c2 = 0, k2 = 0, o2 = 0;
    GetLinkTypeAttributes3(linkTypeID, &s1, &c1, &k1, &o1, &s2, &c2, &k2, &o2, &inverse);
    std::ostringstream line;
    // The uint8_t values are converted to int because a stream would otherwise print them as
    // characters.
    line << name(linkTypeID) << "/" << name(inverse) << ": " << name(s1) << "(" << int(c1) << "," << int(k1) << ","
         << int(o1) << ") " << name(s2) << "(" << int(c2) << "," << int(k2) << "," << int(o2) << ")";
    linkTypes.insert(line.str());
  }
  for (const std::string& line : linkTypes) text << "link " << line << "\n";
  return text.str();
}

std::string ScriptProject::describeData() {
  // Labels for the objects of all classes are made before any text is written, since a link may
  // lead to a class that comes later in the order. The second own instance of A, at index 1,
  // becomes "A#1".
  std::map<int32_t, std::string> labels;
  for (const auto& [className, classID] : classesByName()) {
    const std::vector<int32_t> objects = ownInstances(classID);
    for (size_t i = 0; i < objects.size(); ++i) labels[objects[i]] = className + "#" + std::to_string(i);
  }
  std::map<std::string, int32_t> linkTypes;
  for (int32_t linkTypeID : ids(GetLinkTypeIdList(0))) linkTypes[name(linkTypeID)] = linkTypeID;
  std::ostringstream text;
  for (const auto& [className, classID] : classesByName()) {
    for (int32_t objectID : ownInstances(classID)) {
      text << labels[objectID] << "\n";
      for (int32_t attributeID : ids(GetPropertyTypeIdList(classID)))
        text << "  " << name(attributeID) << "=[" << value(objectID, attributeID) << "]\n";
      for (const auto& [role, linkTypeID] : linkTypes)
        for (int32_t j = 0; j < GetLinkedObjectNum(objectID, linkTypeID); ++j)
          text << "  " << role << " -> " << labels[GetLinkedObjectIdByIndex(objectID, linkTypeID, j)]
               << "\n";
    }
  }
  return text.str();
}
