/*
 * Turns the table's entries into C++ identifiers paired with the repository names they stand for.
 * Each kind has its own ConstantList, which refuses a second use of an identifier, so a class and
 * an attribute may share one but two classes may not.
 */
#include "constant_names.h"

#include <map>
#include <stdexcept>

namespace toolmm::format {
namespace {

// Appends a constant unless its identifier is taken; `source` says what it was made from.
class ConstantList {
 public:
  explicit ConstantList(std::vector<Constant>& list) : list_(list) {}

  void add(std::string identifier, std::string_view text, std::string source) {
    // When the identifier is taken, emplace leaves the map alone and returns the earlier entry,
    // which lets the message name both sources.
    auto [it, inserted] = sources_.emplace(identifier, source);
    if (!inserted)
      throw std::runtime_error("'" + it->second + "' and '" + source +
                               "' both make the constant '" + identifier + "'");
    list_.push_back({std::move(identifier), text});
  }

 private:
  std::vector<Constant>& list_;
  std::map<std::string, std::string> sources_;
};

std::string memberSource(std::string_view owner, std::string_view member) {
  return std::string(owner) + "." + std::string(member);
}

}  // namespace

// The mapping is not reversible: "A::B", "A#B" and "A_B" all become "A_B". ConstantList is what
// catches such clashes.
std::string mangle(std::string_view name) {
  std::string result;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      result += '_';
      // Skips the second colon, so that "::" gives one underscore.
      ++i;
    } else {
      result += name[i] == '#' ? '_' : name[i];
    }
  }
  return result;
}

Constants constantsOf(const Table& table) {
  Constants constants;
  ConstantList packages(constants.packages), classes(constants.classes),
      attributes(constants.attributes), roles(constants.roles);
  for (const PackageEntry& p : table.packages) packages.add(mangle(p.name), p.name, std::string(p.name));
  for (const ClassEntry& c : table.classes) classes.add(mangle(c.name), c.name, std::string(c.name));
  for (const AttributeEntry& a : table.attributes)
    attributes.add(mangle(a.owner) + "_" + mangle(a.name), a.name, memberSource(a.owner, a.name));
  for (const LinkPair& pair : table.links)
    for (const LinkEnd* end : {&pair.first, &pair.second})
      roles.add(mangle(end->owner) + "_" + mangle(end->role), end->role,
                memberSource(end->owner, end->role));
  return constants;
}

}  // namespace toolmm::format
