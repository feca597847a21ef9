/*
 * Produces two pieces of C++ text from one class list: a header declaring a struct of int32_t
 * identifiers for each class, and a source defining those records and the table that
 * registryClasses() returns. Both functions take the record names from recordType() and record(),
 * so the declarations, the definitions and the field addresses in the table agree. They must be
 * given the same classes in the same order, since the table follows the order of the list.
 */
#include "emit_registry.h"

#include "banner.h"

#include <sstream>

namespace metamodel::gen {
namespace {

std::string recordType(const DialogClass& c) { return std::string(c.generatedName) + "IdRecord"; }
std::string record(const DialogClass& c) { return std::string(c.generatedName) + "Ids"; }

template <typename Member>
void emitFields(std::ostringstream& out, const std::vector<Member>& members) {
  for (const Member& m : members) out << "  int32_t " << m.name << ";\n";
}

// The slots of one member group, or an empty span where the group is empty.
template <typename Member>
std::string emitSlots(std::ostringstream& out, const DialogClass& c, const char* group,
                      const std::vector<Member>& members) {
  // C++ has no zero-length arrays, so an empty group emits nothing and its row gets the text {},
  // which initializes an empty span.
  if (members.empty()) return "{}";
  std::string array = "k" + std::string(c.generatedName) + group;
  out << "const RegistrySlot " << array << "[] = {\n";
  for (const Member& m : members)
    out << "    {u\"" << m.name << "\", &" << record(c) << "." << m.name << "},\n";
  out << "};\n";
  return array;
}

}  // namespace

std::string idsHeader(const std::vector<DialogClass>& classes) {
  std::ostringstream out;
  out << "#pragma once\n" << kBanner << "\n#include <cstdint>\n\nnamespace metamodel {\n";
  for (const DialogClass& c : classes) {
    out << "\nstruct " << recordType(c) << " {\n  int32_t classId;\n";
    emitFields(out, c.attributes);
    emitFields(out, c.roles);
    out << "};\nextern " << recordType(c) << " " << record(c) << ";\n";
  }
  out << "\n}  // namespace metamodel\n";
  return out.str();
}

std::string registrySource(const std::vector<DialogClass>& classes) {
  std::ostringstream out;
  out << kBanner << "\n#include \"metamodel/registry.h\"\n\nnamespace metamodel {\n\n";
  for (const DialogClass& c : classes) out << recordType(c) << " " << record(c) << "{};\n";
  out << "\nnamespace {\n\n";
  // The rows refer to the slot arrays by name, so the arrays must come first in the generated
  // source; the rows wait here while emitSlots() writes to out.
  std::ostringstream list;
  for (const DialogClass& c : classes) {
    std::string attributes = emitSlots(out, c, "Attributes", c.attributes);
    std::string roles = emitSlots(out, c, "Roles", c.roles);
    list << "    {u\"" << c.repositoryName << "\", u\"" << c.generatedName << "\", &" << record(c)
         << ".classId, " << attributes << ", " << roles << "},\n";
  }
  out << "\nconst RegistryClass kClasses[] = {\n" << list.str() << "};\n\n}  // namespace\n\n"
      << "std::span<const RegistryClass> registryClasses() { return kClasses; }\n\n"
      << "}  // namespace metamodel\n";
  return out.str();
}

}  // namespace metamodel::gen
