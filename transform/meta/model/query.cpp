/*
 * Answers questions about a table by scanning its entries in order, with no index and no state
 * kept between calls. Role and attribute lookups walk the chain from lineage(), nearest class
 * first, and that order decides which of several equal names is found. Results are pointers and
 * views into the table's data, which must outlive them.
 */
#include "tool_metamodel/query.h"

#include <algorithm>

namespace toolmm {

// With duplicate names the first entry is found.
const ClassEntry* findClass(const Table& table, std::string_view name) {
  auto it = std::find_if(table.classes.begin(), table.classes.end(),
                         [&](const ClassEntry& c) { return c.name == name; });
  return it == table.classes.end() ? nullptr : &*it;
}

std::vector<std::string_view> lineage(const Table& table, std::string_view className) {
  std::vector<std::string_view> chain;
  for (const ClassEntry* c = findClass(table, className); c != nullptr;
       c = c->superClass.empty() ? nullptr : findClass(table, c->superClass)) {
    // With A extending B and B extending A, the chain from A is A, B. Without this test the loop
    // would not end.
    if (std::find(chain.begin(), chain.end(), c->name) != chain.end()) break;
    chain.push_back(c->name);
  }
  return chain;
}

// False for a class the table lacks, even when both names are equal, since its lineage is empty.
bool isKindOf(const Table& table, std::string_view className, std::string_view base) {
  auto chain = lineage(table, className);
  return std::find(chain.begin(), chain.end(), base) != chain.end();
}

namespace {

void appendOwnRoles(const Table& table, std::string_view owner, std::vector<Role>& roles) {
  // Looks in the list being filled, so it sees roles of nearer classes and those just added from
  // this one. Hiding goes by name alone; the hidesInherited mark plays no part here.
  auto known = [&](std::string_view name) {
    return std::any_of(roles.begin(), roles.end(), [&](const Role& r) { return r.name() == name; });
  };
  for (const LinkPair& pair : table.links) {
    if (pair.first.owner == owner && !known(pair.first.role))
      roles.push_back({&pair, &pair.first, &pair.second});
    // Not an alternative to the test above: a class linked to itself owns both ends and gets a
    // role for each.
    if (pair.second.owner == owner && !known(pair.second.role))
      roles.push_back({&pair, &pair.second, &pair.first});
  }
}

}  // namespace

std::vector<Role> rolesOf(const Table& table, std::string_view className) {
  std::vector<Role> roles;
  // Nearest class first is what lets a subclass's role hide an inherited one; the reverse order
  // would keep the inherited one.
  for (std::string_view owner : lineage(table, className)) appendOwnRoles(table, owner, roles);
  return roles;
}

std::optional<Role> findRole(const Table& table, std::string_view className,
                             std::string_view role) {
  for (const Role& r : rolesOf(table, className))
    if (r.name() == role) return r;
  return std::nullopt;
}

// Unlike rolesOf(), keeps repeated names; findAttribute() then returns the nearest one.
std::vector<const AttributeEntry*> attributesOf(const Table& table, std::string_view className) {
  std::vector<const AttributeEntry*> attributes;
  for (std::string_view owner : lineage(table, className))
    for (const AttributeEntry& a : table.attributes)
      if (a.owner == owner) attributes.push_back(&a);
  return attributes;
}

const AttributeEntry* findAttribute(const Table& table, std::string_view className,
                                    std::string_view attribute) {
  for (const AttributeEntry* a : attributesOf(table, className))
    if (a->name == attribute) return a;
  return nullptr;
}

std::vector<PropertyType> propertyTypes(const Table& table) {
  std::vector<PropertyType> types;
  for (const AttributeEntry& a : table.attributes) {
    // Later entries of a known name are skipped even if their type differs, a clash that
    // findProblems() reports.
    bool known = std::any_of(types.begin(), types.end(),
                             [&](const PropertyType& t) { return t.name == a.name; });
    if (!known) types.push_back({a.name, a.baseType, a.cardinality});
  }
  return types;
}

}  // namespace toolmm
