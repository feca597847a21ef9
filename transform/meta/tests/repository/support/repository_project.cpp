/*
 * Gives the repository tests a project folder with an empty metamodel, connects and disconnects
 * it, and looks up identifiers and values by UTF-8 names. The fixtures build on this: the first
 * connects an empty project for each test, the second also builds the tool metamodel into it. For
 * comparisons, the metamodel is read back as a map of texts, one for each class, attribute and
 * role.
 */
#include "support/repository_project.h"

#include <fstream>
#include <iterator>

#include "empty_metamodel.h"
#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"


namespace toolmm::testing {
namespace {

WideString wide(std::string_view name) { return platform::fromUtf8(name); }

// The identifiers are part of the text, so two snapshots are equal only if the entries kept their
// identifiers as well as their properties.
std::string classText(int32_t id) {
  return "id " + std::to_string(id) + " super " + std::to_string(GetExtendsId(id)) + " package " +
         std::to_string(GetEntityPackageId(id));
}

std::string attributeText(int32_t id) {
  uint8_t baseType = 0;
  uint8_t cardinality = 0;
  GetPropertyTypeAttributesMain(id, &baseType, &cardinality);
  return "id " + std::to_string(id) + " base " + std::to_string(baseType) + " cardinality " +
         std::to_string(cardinality) + " package " + std::to_string(GetEntityPackageId(id));
}

std::string roleText(int32_t id) {
  int32_t side1 = 0, side2 = 0, inverse = 0;
  uint8_t cardinality1 = 0, role1 = 0, ordered1 = 0, cardinality2 = 0, role2 = 0, ordered2 = 0;
  GetLinkTypeAttributes3(id, &side1, &cardinality1, &role1, &ordered1, &side2, &cardinality2, &role2, &ordered2,
                         &inverse);
  std::string text = "id " + std::to_string(id) + " inverse " + std::to_string(inverse);
  // The casts give the braced list a single element type, without which the loop could not deduce
  // it.
  for (int value : {side1, int(cardinality1), int(role1), int(ordered1), side2, int(cardinality2), int(role2),
                    int(ordered2)}) {
    text += " " + std::to_string(value);
  }
  return text;
}

}  // namespace

std::filesystem::path makeEmptyToolFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::current_path() / name;
  std::filesystem::create_directories(folder);
  // The stream is a temporary that closes at the end of this statement, so the file is written out
  // before anyone connects the folder. Binary mode keeps the line ends as they are in the
  // constant.
  std::ofstream(folder / "metamodel.xml", std::ios::binary) << kEmptyMetamodel;
  return folder;
}

bool connectFolder(const std::filesystem::path& folder) {
  // The root is set before the connection is made, and disconnectProject() resets it after the
  // connection has ended.
  SetSoftwareRootForTesting(platform::fromUtf8(std::filesystem::current_path().string()));
  return ConnectRepository4(platform::fromUtf8(folder.string()).c_str()) == 1;
}

void disconnectProject() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

// A file that can't be opened gives an empty string, just like an empty file, so a caller who must
// tell them apart has to check for existence.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int32_t classId(std::string_view name) { return GetObjectTypeIdByName(wide(name).c_str()); }

int32_t roleId(std::string_view className, std::string_view role) {
  return GetLinkTypeIdByName(classId(className), wide(role).c_str());
}

int32_t attributeId(std::string_view className, std::string_view attribute) {
  return GetPropertyTypeIdByName(classId(className), wide(attribute).c_str());
}

// The attribute is looked up on the object's own type, so the caller needs no class name.
std::u16string textOf(int32_t objectId, std::string_view attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), objectId,
                   GetPropertyTypeIdByName(GetObjectTypeId(objectId), wide(attribute).c_str()));
  return value.text();
}

// Inherited attributes and roles are entered again under each subclass: an attribute x of A also
// appears as "attribute B.x" if B extends A. The leading word keeps a role and an attribute of the
// same name on one class apart.
std::map<std::string, std::string> metamodelAsHeld(const Table& table) {
  std::map<std::string, std::string> held;
  for (const ClassEntry& entry : table.classes) {
    const std::string name(entry.name);
    held["class " + name] = classText(classId(name));
    for (const AttributeEntry* attribute : attributesOf(table, name)) {
      held["attribute " + name + "." + std::string(attribute->name)] =
          attributeText(attributeId(name, attribute->name));
    }
    for (const Role& role : rolesOf(table, name)) {
      held["role " + name + "." + std::string(role.name())] = roleText(roleId(name, role.name()));
    }
  }
  return held;
}

void EmptyToolTest::SetUp() {
  project = makeEmptyToolFolder("Project");
  // When this fails, the test body is skipped but TearDown still runs.
  ASSERT_TRUE(connectFolder(project));
}

void EmptyToolTest::TearDown() { disconnectProject(); }

void ToolMetamodelTest::SetUp() {
  EmptyToolTest::SetUp();
  const BuildResult result = buildInRepository(toolMetamodel());
  // The first refusal is read only when the assertion fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(result.refused.empty()) << result.refused.front();
}

}  // namespace toolmm::testing
