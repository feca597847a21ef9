#include "emit.h"

#include "vocabulary.h"

#include <sstream>

namespace toolmm::format {
namespace {

constexpr const char* kBanner = "// Generated from tool_metamodel.table by tool_metamodel_gen. Do not edit.\n";

void emitNamespace(std::ostringstream& out, const char* name, const std::vector<Constant>& list) {
  out << "\nnamespace toolmm::" << name << " {\n";
  for (const Constant& c : list)
    out << "inline constexpr Name " << c.identifier << "{\"" << c.text << "\", u\"" << c.text
        << "\"};\n";
  out << "}  // namespace toolmm::" << name << "\n";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
const char* flag(bool value) { return value ? "true" : "false"; }

std::string entry(const PackageEntry& p) { return "{" + quoted(p.name) + "}"; }
std::string entry(const ClassEntry& c) {
  return "{" + quoted(c.name) + ", " + quoted(c.superClass) + "}";
}
std::string entry(const AttributeEntry& a) {
  return "{" + quoted(a.owner) + ", " + quoted(a.name) + ", " +
         std::string(enumeratorOf<BaseType>(kBaseTypes, a.baseType)) + ", " +
         std::string(enumeratorOf<Cardinality>(kCardinalities, a.cardinality)) + "}";
}
std::string entry(const LinkEnd& e) {
  return "{" + quoted(e.owner) + ", " + quoted(e.role) + ", " +
         std::string(enumeratorOf<Cardinality>(kCardinalities, e.cardinality)) + ", " +
         flag(e.ordered) + ", " + flag(e.hidesInherited) + "}";
}
std::string entry(const LinkPair& l) {
  return "{" + entry(l.first) + ", " + entry(l.second) + ", " +
         std::string(enumeratorOf<LinkKind>(kLinkKinds, l.kind)) + "}";
}

// An array of the entries, or nothing for an empty list (C++ has no empty arrays); returns
// the expression the table uses for the list.
template <typename Entry>
std::string emitArray(std::ostringstream& out, const char* type, const char* name,
                      std::span<const Entry> entries) {
  if (entries.empty()) return std::string("std::span<const ") + type + ">{}";
  out << "constexpr " << type << " " << name << "[] = {\n";
  for (const Entry& e : entries) out << "    " << entry(e) << ",\n";
  out << "};\n";
  return name;
}

}  // namespace

std::string namesHeader(const Constants& constants) {
  std::ostringstream out;
  out << "#pragma once\n" << kBanner << "\n#include \"tool_metamodel/table.h\"\n";
  emitNamespace(out, "pkg", constants.packages);
  emitNamespace(out, "cls", constants.classes);
  emitNamespace(out, "attr", constants.attributes);
  emitNamespace(out, "role", constants.roles);
  return out.str();
}

std::string tableSource(const Table& table) {
  std::ostringstream out;
  out << kBanner << "\n#include \"tool_metamodel/tool_metamodel.h\"\n\nnamespace toolmm {\nnamespace {\n\n";
  std::string packages = emitArray(out, "PackageEntry", "kPackages", table.packages);
  std::string classes = emitArray(out, "ClassEntry", "kClasses", table.classes);
  std::string attributes = emitArray(out, "AttributeEntry", "kAttributes", table.attributes);
  std::string links = emitArray(out, "LinkPair", "kLinks", table.links);
  out << "\nconstexpr Table kTable{" << packages << ", " << classes << ", " << attributes << ", "
      << links << "};\n\n}  // namespace\n\nconst Table& toolMetamodel() { return kTable; }\n\n"
      << "}  // namespace toolmm\n";
  return out.str();
}

}  // namespace toolmm::format
