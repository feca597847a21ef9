#pragma once
// Questions about a table that the checks, the builder and the tests ask alike: which class a
// name is, what it inherits, which roles and attributes it has, and the shared property types.

#include "tool_metamodel/table.h"

#include <optional>
#include <string_view>
#include <vector>

namespace toolmm {

const ClassEntry* findClass(const Table& table, std::string_view name);

// The class and its super classes, nearest first. Stops before an unknown name and before a
// class met a second time, so a faulty table cannot make it loop.
std::vector<std::string_view> lineage(const Table& table, std::string_view className);

// True when `className` is `base` or one of its subclasses.
bool isKindOf(const Table& table, std::string_view className, std::string_view base);

// A role as seen from one class: the end that owns it, the partner end (whose owner is the
// target class) and the pair.
struct Role {
  const LinkPair* pair;
  const LinkEnd* end;
  const LinkEnd* partner;

  std::string_view name() const { return end->role; }
  std::string_view target() const { return partner->owner; }
  // Deleting the owner deletes the partners over this role.
  bool cascades() const { return pair->kind == LinkKind::Composition && end == &pair->first; }
};

// Own roles first, then those of each super class, nearest first; a role hidden by one of the
// same name nearer to the class is left out.
std::vector<Role> rolesOf(const Table& table, std::string_view className);
std::optional<Role> findRole(const Table& table, std::string_view className, std::string_view role);

// Own attributes first, then those of each super class, nearest first.
std::vector<const AttributeEntry*> attributesOf(const Table& table, std::string_view className);
const AttributeEntry* findAttribute(const Table& table, std::string_view className,
                                    std::string_view attribute);

// One property type per attribute name, in the order of the names' first use; base type and
// cardinality are those of that first use.
struct PropertyType {
  std::string_view name;
  BaseType baseType;
  Cardinality cardinality;
};
std::vector<PropertyType> propertyTypes(const Table& table);

}  // namespace toolmm
