/*
 * Goes through a table in four passes, packages, classes, attributes, then links, and gathers a
 * line of text for each broken rule instead of stopping at the first. The passes add to one shared
 * list, so the lines come out in that order. Super classes are followed with lineage(), which ends
 * even on a cycle, so the attribute and link passes can run on a table whose class pass found
 * faults.
 */
#include "tool_metamodel/check.h"

#include "tool_metamodel/query.h"

#include <algorithm>
#include <set>

namespace toolmm {
namespace {

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

class Checker {
 public:
  explicit Checker(const Table& table) : table_(table) {}

  std::vector<std::string> run() {
    checkPackages();
    checkClasses();
    checkAttributes();
    checkLinks();
    // The list is a member, so a plain return would copy it. Moving it out leaves the checker
    // without its results, so run() is meant for one call per Checker.
    return std::move(problems_);
  }

 private:
  void report(std::string problem) { problems_.push_back(std::move(problem)); }

  bool isPackage(std::string_view name) const {
    return std::any_of(table_.packages.begin(), table_.packages.end(),
                       [&](const PackageEntry& p) { return p.name == name; });
  }

  void checkPackages() {
    std::set<std::string_view> seen;
    for (const PackageEntry& p : table_.packages)
      if (!seen.insert(p.name).second) report("duplicate package " + quoted(p.name));
  }

  void checkClasses() {
    std::set<std::string_view> seen;
    for (const ClassEntry& c : table_.classes) {
      if (!seen.insert(c.name).second) report("duplicate class " + quoted(c.name));
      checkPackageOf("class", c.name);
      // Comes after the insert above, so the set already holds the class itself: a class that
      // extends itself passes the listing test and is reported as a cycle.
      checkSuperClass(c, seen);
    }
  }

  // Serves classes and attributes alike; `what` is the word that opens the message. A name without
  // "::" has an empty package and needs no declaration, while "Utility::name" needs a package
  // entry "Utility".
  void checkPackageOf(std::string_view what, std::string_view qualifiedName) {
    std::string_view package = packageOf(qualifiedName);
    if (!package.empty() && !isPackage(package))
      report(std::string(what) + " " + quoted(qualifiedName) + " lies in undeclared package " +
             quoted(package));
  }

  // `listedBefore` holds the classes up to and including `c`.
  void checkSuperClass(const ClassEntry& c, const std::set<std::string_view>& listedBefore) {
    if (c.superClass.empty()) return;
    if (findClass(table_, c.superClass) == nullptr) {
      report("class " + quoted(c.name) + " extends unknown class " + quoted(c.superClass));
      return;
    }
    if (!listedBefore.count(c.superClass))
      report("class " + quoted(c.name) + " is listed before its super class " +
             quoted(c.superClass));
    if (liesOnCycle(c)) report("generalisation cycle through " + quoted(c.name));
  }

  // The walk starts at the super class, because one starting at `c` would contain `c` in any case.
  // With A extending B and B extending A, the walk for A gives B, A and finds it. A class C that
  // merely extends A gets A, B and is not reported.
  bool liesOnCycle(const ClassEntry& c) const {
    auto chain = lineage(table_, c.superClass);
    return std::find(chain.begin(), chain.end(), c.name) != chain.end();
  }

  void checkAttributes() {
    for (const AttributeEntry& a : table_.attributes) {
      if (findClass(table_, a.owner) == nullptr) {
        report("attribute " + quoted(a.name) + " of unknown class " + quoted(a.owner));
        continue;
      }
      checkPackageOf("attribute", a.name);
      checkAttributeOnce(a);
      checkSharedPropertyType(a);
    }
  }

  // Compares `a` with the attributes declared before it on the same class and with every
  // attribute of the class's super classes, so that each clash shows once.
  void checkAttributeOnce(const AttributeEntry& a) {
    for (std::string_view owner : lineage(table_, a.owner)) {
      bool inherited = owner != a.owner;
      for (const AttributeEntry& other : table_.attributes) {
        // On the class itself the scan ends at the entry being checked, recognised by its address.
        // For super classes the whole table is scanned, since their entries may stand after this
        // one.
        if (!inherited && &other == &a) break;
        if (other.owner == owner && other.name == a.name)
          report("class " + quoted(a.owner) + " has attribute " + quoted(a.name) + " twice" +
                 (inherited ? " (also from " + quoted(owner) + ")" : std::string()));
      }
    }
  }

  void checkSharedPropertyType(const AttributeEntry& a) {
    // The search cannot fail, because `a` is itself in the table; at its first use a name is
    // compared with itself. propertyTypes() takes the type from the same first use.
    auto first = std::find_if(table_.attributes.begin(), table_.attributes.end(),
                              [&](const AttributeEntry& e) { return e.name == a.name; });
    if (first->baseType != a.baseType)
      report("attribute " + quoted(a.name) + " of " + quoted(a.owner) +
             " differs in base type from its first use on " + quoted(first->owner));
    if (first->cardinality != a.cardinality)
      report("attribute " + quoted(a.name) + " of " + quoted(a.owner) +
             " differs in cardinality from its first use on " + quoted(first->owner));
  }

  void checkLinks() {
    for (const LinkPair& pair : table_.links) {
      // Both ends are looked at, so that two unknown owners give two lines.
      bool known = checkEndOwner(pair.first) & checkEndOwner(pair.second);
      if (known) {
        checkRoleOnce(pair.first);
        checkRoleOnce(pair.second);
      }
      // The second end is the part, and its cardinality says how many wholes one part has: "0..1"
      // and "1" pass, "*" and "1..*" are reported. This needs no class lookup, so it runs for
      // unknown owners too.
      if (pair.kind == LinkKind::Composition && !isSingleValued(pair.second.cardinality))
        report("composition " + quoted(endName(pair.first)) +
               ": a part may have at most one whole, but " + quoted(endName(pair.second)) +
               " allows more");
    }
  }

  static std::string endName(const LinkEnd& end) {
    return std::string(end.owner) + "." + std::string(end.role);
  }

  bool checkEndOwner(const LinkEnd& end) {
    if (findClass(table_, end.owner) != nullptr) return true;
    report("role " + quoted(end.role) + " of unknown class " + quoted(end.owner));
    return false;
  }

  // Compares `end` with the roles declared before it on the same class and with every role of
  // the class's super classes.
  void checkRoleOnce(const LinkEnd& end) {
    bool hidesSomething = false;
    auto chain = lineage(table_, end.owner);
    for (std::string_view owner : chain) {
      bool inherited = owner != end.owner;
      for (const LinkEnd* other : endsOf(owner)) {
        if (other == &end) break;
        if (other->role != end.role) continue;
        // The mark excuses inherited roles alone; a second role of the same name on the class
        // itself is still reported. The scan goes on, so the same name further up the chain is
        // excused as well.
        if (inherited && end.hidesInherited) {
          hidesSomething = true;
          continue;
        }
        report("class " + quoted(end.owner) + " has role " + quoted(end.role) + " twice" +
               (inherited ? " (also from " + quoted(owner) + ")" : std::string()));
      }
    }
    if (end.hidesInherited && !hidesSomething)
      report("role " + quoted(endName(end)) + " hides no inherited role");
  }

  // Gives ends in table order, the first end of a pair before the second. A class that owns both
  // ends of a pair gets both, so equal role names within one pair are noticed.
  std::vector<const LinkEnd*> endsOf(std::string_view owner) const {
    std::vector<const LinkEnd*> ends;
    for (const LinkPair& pair : table_.links)
      for (const LinkEnd* end : {&pair.first, &pair.second})
        if (end->owner == owner) ends.push_back(end);
    return ends;
  }

  const Table& table_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> findProblems(const Table& table) { return Checker(table).run(); }

}  // namespace toolmm
