/*
 * Turns the parsed table and its dialog annotations into the sorted class list from which the
 * accessors are generated. Annotations are checked first, then the D# classes and the annotated
 * platform classes are collected and sorted. Descendants and role targets come last, because both
 * need the complete list. Names in the result are views, so the text behind them must outlive it.
 */
#include "dialog_model.h"

#include "tool_metamodel/query.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace metamodel::gen {
namespace {

using toolmm::format::DialogAnnotations;
using toolmm::format::ParsedTable;

constexpr std::string_view kDialogPrefix = "D#";

std::string qualified(std::string_view owner, std::string_view member) {
  return std::string(owner) + "." + std::string(member);
}

class ModelBuilder {
 public:
  explicit ModelBuilder(const ParsedTable& parsed)
      : table_(parsed.view()), notes_(parsed.dialog) {}

  std::vector<DialogClass> build() {
    checkAnnotationsNameSomething();
    std::vector<DialogClass> classes;
    // The prefix is cut for the generated name: "D#Button" becomes "Button".
    for (const toolmm::ClassEntry& c : table_.classes)
      if (c.name.starts_with(kDialogPrefix)) classes.push_back(dialogClass(c.name, c.name.substr(2), true));
    for (const auto& p : notes_.platformClasses) {
      if (!toolmm::findClass(table_, p.className))
        throw std::runtime_error("dialog platform class '" + std::string(p.className) + "' is not a class");
      classes.push_back(dialogClass(p.className, p.generatedName, false));
    }
    std::sort(classes.begin(), classes.end(),
              [](const DialogClass& a, const DialogClass& b) { return a.generatedName < b.generatedName; });
    // Has to follow the sort: descendantsOf recognises the class itself by its address in this
    // vector, and takes the name order of its answer from the order of the list.
    for (DialogClass& c : classes) c.descendants = descendantsOf(c, classes);
    for (const DialogClass& c : classes) checkRoleTargets(c, classes);
    return classes;
  }

 private:
  DialogClass dialogClass(std::string_view name, std::string_view generatedName, bool hasAccessor) {
    DialogClass c{name, generatedName, hasAccessor, {}, {}, {}};
    // The test uses the owner that declares the member, not the class being built, so one
    // annotation on a base class drops the member from every class that inherits it.
    for (const toolmm::AttributeEntry* a : toolmm::attributesOf(table_, name))
      if (!isOutside(a->owner, a->name)) c.attributes.push_back({a->name, valueTypeOf(name, a->name)});
    for (const toolmm::Role& r : toolmm::rolesOf(table_, name))
      if (!isOutside(r.end->owner, r.name())) c.roles.push_back({r.name(), memberClassOf(r)});
    std::sort(c.attributes.begin(), c.attributes.end(),
              [](const Attribute& a, const Attribute& b) { return a.name < b.name; });
    std::sort(c.roles.begin(), c.roles.end(), [](const Role& a, const Role& b) { return a.name < b.name; });
    return c;
  }

  bool isOutside(std::string_view owner, std::string_view member) const {
    return std::any_of(notes_.outside.begin(), notes_.outside.end(),
                       [&](const auto& o) { return o.owner == owner && o.member == member; });
  }

  // Types are looked up by attribute name alone, so an attribute has the same type in every class
  // that has it, and the first annotation of that name decides. The class name serves the message
  // only.
  toolmm::format::ValueType valueTypeOf(std::string_view className, std::string_view attribute) const {
    for (const auto& v : notes_.valueTypes)
      if (v.attribute == attribute) return v.type;
    throw std::runtime_error("dialog attribute " + qualified(className, attribute) + " has no value type");
  }

  // The generated name of the accessor class of the role's link set; checked once all classes
  // are known.
  std::string_view memberClassOf(const toolmm::Role& role) const {
    // An annotation for the declaring owner and role overrides the role's target, which is the
    // default.
    for (const auto& l : notes_.linkSets)
      if (l.owner == role.end->owner && l.role == role.name()) return generatedNameOf(l.memberClass);
    return generatedNameOf(role.target());
  }

  // Only the prefix is handled here; a platform class keeps its repository name and not the
  // generated name its annotation gives.
  static std::string_view generatedNameOf(std::string_view className) {
    return className.starts_with(kDialogPrefix) ? className.substr(2) : className;
  }

  std::vector<std::string_view> descendantsOf(const DialogClass& base, const std::vector<DialogClass>& classes) const {
    std::vector<std::string_view> names;
    // Platform classes are left out because the generated kind tests and chains can name accessor
    // classes only.
    for (const DialogClass& c : classes)
      if (c.hasAccessor && &c != &base && toolmm::isKindOf(table_, c.repositoryName, base.repositoryName))
        names.push_back(c.generatedName);
    return names;
  }

  // Without this check the generated header would name a LinkSet of a class it never declares, and
  // the gap would show only when that header is compiled.
  static void checkRoleTargets(const DialogClass& c, const std::vector<DialogClass>& classes) {
    for (const Role& r : c.roles) {
      bool known = std::any_of(classes.begin(), classes.end(), [&](const DialogClass& d) {
        return d.hasAccessor && d.generatedName == r.memberClass;
      });
      if (!known)
        throw std::runtime_error("role " + qualified(c.repositoryName, r.name) + " leads to '" +
                                 std::string(r.memberClass) + "', which has no accessor class");
    }
  }

  // An annotation with a misspelt name would otherwise match nothing and be passed over in
  // silence. An outside entry may name an attribute or a role, a linkset entry only a role.
  void checkAnnotationsNameSomething() const {
    for (const auto& o : notes_.outside)
      if (!toolmm::findAttribute(table_, o.owner, o.member) && !toolmm::findRole(table_, o.owner, o.member))
        throw std::runtime_error("dialog outside " + qualified(o.owner, o.member) + " names no member");
    for (const auto& l : notes_.linkSets)
      if (!toolmm::findRole(table_, l.owner, l.role))
        throw std::runtime_error("dialog linkset " + qualified(l.owner, l.role) + " names no role");
  }

  toolmm::Table table_;
  // A reference into the parsed table, which must therefore outlive the builder.
  const DialogAnnotations& notes_;
};

}  // namespace

std::vector<DialogClass> dialogModel(const ParsedTable& table) { return ModelBuilder(table).build(); }

}  // namespace metamodel::gen
