#pragma once
// The tool metamodel as data: packages, classes, attributes and link-type pairs in creation
// order. The data itself is generated from data/tool_metamodel.table (toolMetamodel() in
// tool_metamodel.h); these types also describe hand-made tables, which is how the checks are
// exercised.
//
// Name constants (tool_metamodel/names.h) are generated from the same table. Their identifiers
// are the names with "#" and "::" each replaced by one "_": class D#Form is toolmm::cls::D_Form,
// Utility::Operation is toolmm::cls::Utility_Operation, package Utility is toolmm::pkg::Utility.
// Attributes and roles are named after the class that declares them, the two parts joined by
// "_": toolmm::attr::GraphDiagramType_caption, toolmm::role::Element_graphDiagram,
// toolmm::attr::Utility_Operation_Utility_name. Two names that mangle alike stop the build.

#include <cstdint>
#include <span>
#include <string_view>

namespace toolmm {

// Repository codes of a property type's base type.
enum class BaseType : uint8_t { String = 0, Integer = 1, Float = 2, Boolean = 3, DateTime = 5 };

// Repository cardinality codes: how many values (attributes) or partners (link ends) one object
// may have.
enum class Cardinality : uint8_t { ZeroOrOne = 1, Many = 2, One = 3, OneOrMore = 4 };

enum class LinkKind : uint8_t {
  Association,           // both ends indifferent
  Composition,           // the first end is the whole, the second end the part
  DependentAssociation,  // the second end is not indifferent to losing the link
};

// Role codes of the first and the second end of a link pair, as the repository stores them
// (2 whole, 12 part, 3 not indifferent, 4 indifferent).
struct RoleCodes {
  uint8_t first;
  uint8_t second;
};
constexpr RoleCodes roleCodes(LinkKind kind) {
  switch (kind) {
    case LinkKind::Composition: return {2, 12};
    case LinkKind::DependentAssociation: return {4, 3};
    case LinkKind::Association: break;
  }
  return {4, 4};
}

constexpr bool isSingleValued(Cardinality c) {
  return c == Cardinality::ZeroOrOne || c == Cardinality::One;
}

struct PackageEntry {
  std::string_view name;
};

// `name` is qualified: "Utility::Operation" lies in package Utility, every other class in none.
struct ClassEntry {
  std::string_view name;
  std::string_view superClass;  // empty: none
};

// One attachment of an attribute to a class. Attributes are global by name: all entries of one
// name share one property type.
struct AttributeEntry {
  std::string_view owner;
  std::string_view name;
  BaseType baseType;
  Cardinality cardinality;
};

// One end of a link pair: `role` leads from objects of `owner` to objects of the other end's
// owner; `cardinality` is how many partners one `owner` object has over `role`.
struct LinkEnd {
  std::string_view owner;
  std::string_view role;
  Cardinality cardinality;
  bool ordered;
  bool hidesInherited;  // deliberately takes the place of an inherited role of the same name
};

struct LinkPair {
  LinkEnd first;
  LinkEnd second;
  LinkKind kind;
};

struct Table {
  std::span<const PackageEntry> packages;
  std::span<const ClassEntry> classes;
  std::span<const AttributeEntry> attributes;
  std::span<const LinkPair> links;
};

// A generated name constant: the repository name, 8-bit and wide (names are ASCII).
struct Name {
  std::string_view text;
  std::u16string_view wide;
};

// "Utility::Operation" -> "Utility"; "D#Form" -> "".
constexpr std::string_view packageOf(std::string_view qualifiedName) {
  auto pos = qualifiedName.rfind("::");
  return pos == std::string_view::npos ? std::string_view{} : qualifiedName.substr(0, pos);
}

// "Utility::Operation" -> "Operation"; "D#Form" -> "D#Form".
constexpr std::string_view shortName(std::string_view qualifiedName) {
  auto pos = qualifiedName.rfind("::");
  return pos == std::string_view::npos ? qualifiedName : qualifiedName.substr(pos + 2);
}

}  // namespace toolmm
