#include "tool_metamodel/builder.h"

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/query.h"

namespace toolmm {
namespace {

// Table names are ASCII.
WideString wide(std::string_view name) { return platform::fromUtf8(name); }

int32_t classId(std::string_view qualifiedName) { return GetObjectTypeIdByName(wide(qualifiedName).c_str()); }

class Builder {
 public:
  explicit Builder(const Table& table) : table_(table) {}

  BuildResult run() {
    for (const PackageEntry& package : table_.packages) buildPackage(package);
    for (const ClassEntry& entry : table_.classes) buildClass(entry);
    for (const PropertyType& type : propertyTypes(table_)) buildPropertyType(type);
    for (const AttributeEntry& attribute : table_.attributes) attach(attribute);
    for (const LinkPair& pair : table_.links) buildLinkPair(pair);
    return std::move(result_);
  }

 private:
  // Counts a made entity, or records the refusal; answers the identifier.
  int32_t made(int32_t id, const std::string& what) {
    if (id != 0) {
      ++result_.created;
    } else {
      result_.refused.push_back(what + ": refused by the repository");
    }
    return id;
  }

  bool missing(int32_t id, std::string_view className, const std::string& what) {
    if (id != 0) return false;
    result_.refused.push_back(what + ": class " + std::string(className) + " is missing");
    return true;
  }

  // A qualified name's entity goes into its package; the package was made first.
  void putIntoPackage(int32_t typeId, std::string_view qualifiedName) {
    const std::string_view package = packageOf(qualifiedName);
    if (package.empty() || typeId == 0) return;
    if (SetPackage(typeId, GetPackageIdByName(wide(package).c_str())) == 0) {
      result_.refused.push_back(std::string(qualifiedName) + ": package " + std::string(package) + " refused");
    }
  }

  void buildPackage(const PackageEntry& package) {
    if (GetPackageIdByName(wide(package.name).c_str()) != 0) return;
    made(CreatePackage(wide(package.name).c_str(), u"", 0), "package " + std::string(package.name));
  }

  void buildClass(const ClassEntry& entry) {
    if (classId(entry.name) != 0) return;
    int32_t superId = 0;
    if (!entry.superClass.empty()) {
      superId = classId(entry.superClass);
      if (missing(superId, entry.superClass, "class " + std::string(entry.name))) return;
    }
    const int32_t id =
        made(CreateObjectType(superId, wide(shortName(entry.name)).c_str(), u""), "class " + std::string(entry.name));
    putIntoPackage(id, entry.name);
  }

  void buildPropertyType(const PropertyType& type) {
    if (GetPropertyTypeIdByName(0, wide(type.name).c_str()) != 0) return;
    const int32_t id = made(CreatePropertyType1(wide(shortName(type.name)).c_str(), u"",
                                                static_cast<uint8_t>(type.baseType),
                                                static_cast<uint8_t>(type.cardinality), u""),
                            "attribute " + std::string(type.name));
    putIntoPackage(id, type.name);
  }

  void attach(const AttributeEntry& attribute) {
    const std::string what = "attribute " + std::string(attribute.owner) + "." + std::string(attribute.name);
    const int32_t owner = classId(attribute.owner);
    if (missing(owner, attribute.owner, what)) return;
    const WideString name = wide(attribute.name);
    const int32_t type = GetPropertyTypeIdByName(0, name.c_str());
    if (type == 0 || GetPropertyTypeIdByName(owner, name.c_str()) == type) return;
    made(AddPropertyType(owner, type), what);
  }

  // Only a role of the class itself counts: a role that hides an inherited one of the same
  // name is still to be made.
  static bool ownsRole(int32_t owner, const WideString& role) {
    const int32_t id = GetLinkTypeIdByName(owner, role.c_str());
    if (id == 0) return false;
    int32_t sideType1 = 0;
    int32_t sideType2 = 0;
    int32_t inverse = 0;
    uint8_t cardinality1 = 0;
    uint8_t cardinality2 = 0;
    GetLinkTypeAttributes1(id, &sideType1, &cardinality1, &sideType2, &cardinality2, &inverse);
    return sideType1 == owner;
  }

  // The link type leads from the first end's class (side 1) to the second end's (side 2). A
  // side's cardinality says how many partners of that side one object of the other side has,
  // and a side's ordered flag orders the partners seen from the other side; both roles are set
  // so that the repository derives none of them.
  void buildLinkPair(const LinkPair& pair) {
    const std::string what = "role " + std::string(pair.first.owner) + "." + std::string(pair.first.role);
    const int32_t side1 = classId(pair.first.owner);
    const int32_t side2 = classId(pair.second.owner);
    if (missing(side1, pair.first.owner, what) || missing(side2, pair.second.owner, what)) return;
    const WideString role = wide(pair.first.role);
    if (ownsRole(side1, role)) return;
    const RoleCodes codes = roleCodes(pair.kind);
    made(CreateLinkType(role.c_str(), u"", wide(pair.second.role).c_str(), side1,
                        static_cast<uint8_t>(pair.second.cardinality), codes.first, pair.second.ordered ? 1 : 0, side2,
                        static_cast<uint8_t>(pair.first.cardinality), codes.second, pair.first.ordered ? 1 : 0),
         what);
  }

  const Table& table_;
  BuildResult result_;
};

}  // namespace

BuildResult buildInRepository(const Table& table) { return Builder(table).run(); }

}  // namespace toolmm
