/*
 * Writes the C++ text of the accessor classes: one header, and a source split into two halves.
 * Both take the classes that have an accessor, in the order given, so equal input yields equal
 * text. The header declares the common base and one reference class for each entry; a half holds
 * the chain constants and member definitions of its own classes. Declarations and definitions are
 * written by separate functions, so a change to a generated signature must be made in both.
 */
#include "emit_accessors.h"

#include "banner.h"

#include <sstream>

namespace metamodel::gen {
namespace {

using toolmm::format::ValueType;

// Names that sort before this one by character code go to the first half: "Button" is in the
// first, "Image" itself and "Label" are in the second.
constexpr std::string_view kSecondHalfStart = "Image";

// Raises ASCII letters only, whatever the locale: "minWidth" becomes "MinWidth". Two attributes of
// a class that differ only in the case of their first letter would get the same member names.
std::string capitalized(std::string_view name) {
  std::string text(name);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

const char* cppType(ValueType type) {
  switch (type) {
    case ValueType::Int: return "int32_t";
    case ValueType::Float: return "float";
    case ValueType::Bool: return "bool";
    case ValueType::Text: break;
  }
  return "WideString";
}

// The conversion of a value text into the value, around the expression of the text.
std::string fromText(ValueType type, const std::string& text) {
  switch (type) {
    case ValueType::Int: return "toInt(" + text + ")";
    case ValueType::Float: return "toFloat(" + text + ")";
    case ValueType::Bool: return "toBool(" + text + ")";
    case ValueType::Text: break;
  }
  return text;
}

// The word value in these texts is the parameter name of the setters that defineMembers writes, so
// the two must change together.
std::string toText(ValueType type) {
  switch (type) {
    case ValueType::Int: return "intToWide(value)";
    case ValueType::Float: return "floatToWide(value)";
    case ValueType::Bool: return "boolToWide(value)";
    case ValueType::Text: break;
  }
  return "value";
}

// The pointers lead into the given vector, which must stay unchanged while they are used.
std::vector<const DialogClass*> accessorClasses(const std::vector<DialogClass>& classes) {
  std::vector<const DialogClass*> result;
  for (const DialogClass& c : classes)
    if (c.hasAccessor) result.push_back(&c);
  return result;
}

bool hasAttribute(const DialogClass& c, std::string_view name) {
  for (const Attribute& a : c.attributes)
    if (a.name == name) return true;
  return false;
}

void declareClass(std::ostringstream& out, const DialogClass& c) {
  const std::string name(c.generatedName);
  // The operator== of each class hides the one of Class, so references of two different accessor
  // classes do not compare directly; asClass() gives a form that does.
  out << "\nclass " << name << " : public Class {\n public:\n"
      << "  static " << name << " none() { return {}; }\n"
      << "  static " << name << " fromNull(int32_t) { return {}; }\n"
      << "  " << name << "& assign(const Class& other) {\n    Class::setId(other.id());\n    return *this;\n  }\n"
      << "  bool operator==(const " << name << "& other) const { return id() == other.id(); }\n";
  // An attribute named id yields a setId that writes to the repository and would hide
  // Class::setId, which changes the identifier the reference holds. The using declaration keeps
  // both visible.
  if (hasAttribute(c, "id")) out << "  using Class::setId;\n";
  out << "\n  static int32_t instanceCount();\n"
      << "  static " << name << " instance(int32_t index);\n"
      << "  static " << name << " create();\n"
      << "  static void destroy(" << name << " reference);\n"
      << "  int32_t destroy() const;\n"
      << "  // Destroys instance(0) while objects are left and each deletion takes one away; answers\n"
      << "  // how many went.\n"
      << "  static int32_t destroyAll();\n";
  // The setters and deleters are const because they change the repository and leave the reference
  // as it is.
  for (const Attribute& a : c.attributes) {
    const std::string member = capitalized(a.name);
    out << "\n  " << cppType(a.type) << " get" << member << "() const;\n"
        << "  bool has" << member << "() const;\n"
        << "  void set" << member << "(" << cppType(a.type) << " value) const;\n"
        << "  void delete" << member << "() const;\n";
  }
  if (!c.roles.empty()) out << "\n";
  for (const Role& r : c.roles) out << "  LinkSet<" << r.memberClass << "> " << r.name << "() const;\n";
  out << "};\n";
}

// Class has an exact test, a kind test and a cast for each accessor class, whichever half that
// class is in. That is why this takes the whole list and is called for one half only; a second
// call would define the members twice.
void defineClassMembers(std::ostringstream& out, const std::vector<const DialogClass*>& accessors) {
  for (const DialogClass* c : accessors) {
    const std::string name(c->generatedName);
    out << "bool Class::is" << name << "() const { return access::isExactly(id(), " << name << "Ids.classId); }\n";
  }
  for (const DialogClass* c : accessors) {
    const std::string name(c->generatedName);
    out << "\nbool Class::isKindOf" << name << "() const {\n  return is" << name << "()";
    // For a class Control with the descendants Button and Label the body reads isControl() ||
    // isButton() || isLabel().
    for (std::string_view d : c->descendants) out << " ||\n         is" << d << "()";
    out << ";\n}\n";
  }
  out << "\n";
  for (const DialogClass* c : accessors) {
    const std::string name(c->generatedName);
    out << name << " Class::as" << name << "() const { return reference<" << name << ">(id()); }\n";
  }
}

// Chains and getters both take the name from here, so they cannot drift apart: attribute width of
// Button gives kButton_width.
std::string chainName(const DialogClass& c, const Attribute& a) {
  return "k" + std::string(c.generatedName) + "_" + std::string(a.name);
}

// The class's own slot first, then those of its descendants, in the order they are tested.
void emitChains(std::ostringstream& out, const DialogClass& c) {
  // valueText reads the first link before any other, so the class itself has to lead. Descendants
  // have the attribute too, as their lists include inherited ones, so each link can name the same
  // member of a different Ids object. A class with two descendants gets three links for each
  // attribute.
  std::vector<std::string_view> links{c.generatedName};
  links.insert(links.end(), c.descendants.begin(), c.descendants.end());
  for (const Attribute& a : c.attributes) {
    out << "constexpr ChainLink " << chainName(c, a) << "[] = {";
    for (size_t i = 0; i < links.size(); ++i)
      out << (i == 0 ? "" : ",\n    ") << "{&" << links[i] << "Ids.classId, &" << links[i] << "Ids." << a.name << "}";
    out << "};\n";
  }
}

void defineMembers(std::ostringstream& out, const DialogClass& c) {
  const std::string name(c.generatedName);
  const std::string ids = name + "Ids";
  out << "\nint32_t " << name << "::instanceCount() { return access::instanceCount(" << ids << ".classId); }\n"
      << name << " " << name << "::instance(int32_t index) {\n  return reference<" << name
      << ">(access::instance(" << ids << ".classId, index));\n}\n"
      << name << " " << name << "::create() { return reference<" << name << ">(access::create(" << ids
      << ".classId)); }\n"
      << "void " << name << "::destroy(" << name << " reference) { access::destroy(reference.id()); }\n"
      << "int32_t " << name << "::destroy() const { return access::destroy(id()); }\n"
      << "int32_t " << name << "::destroyAll() { return access::destroyAll(" << ids << ".classId); }\n";
  for (const Attribute& a : c.attributes) {
    const std::string member = capitalized(a.name);
    const std::string slot = ids + "." + std::string(a.name);
    // Quoted literals for the error messages, with the attribute spelled as in the table and not
    // capitalised.
    const std::string names = "\"" + name + "\", \"" + std::string(a.name) + "\"";
    // Only the getter goes through the chain. The has, set and delete members work on the class's
    // own slot, so a getter can answer with a descendant's value while has says false.
    out << cppType(a.type) << " " << name << "::get" << member << "() const {\n  return "
        << fromText(a.type, "access::valueText(id(), " + chainName(c, a) + ")") << ";\n}\n"
        << "bool " << name << "::has" << member << "() const { return access::hasValue(id(), " << slot << "); }\n"
        << "void " << name << "::set" << member << "(" << cppType(a.type) << " value) const {\n"
        << "  access::writeValue(id(), " << slot << ", " << toText(a.type) << ", " << names << ");\n}\n"
        << "void " << name << "::delete" << member << "() const { access::deleteValue(id(), " << slot << ", "
        << names << "); }\n";
  }
  // A role's method keeps the name from the table and pairs the object's identifier with that of
  // the link type; the repository is not asked until the set is used.
  for (const Role& r : c.roles)
    out << "LinkSet<" << r.memberClass << "> " << name << "::" << r.name << "() const { return {id(), " << ids
        << "." << r.name << "}; }\n";
}

// One comparison decides, so every class falls into exactly one half and no definition is missing
// or doubled.
bool inHalf(const DialogClass& c, Half half) {
  return (c.generatedName < kSecondHalfStart) == (half == Half::First);
}

}  // namespace

std::string accessorsHeader(const std::vector<DialogClass>& classes) {
  const auto accessors = accessorClasses(classes);
  std::ostringstream out;
  out << "#pragma once\n" << kBanner
      << "// References to the objects of the dialog metamodel. A reference holds one object identifier\n"
      << "// (0: no object) and asks the repository at every call, with the identifiers of the table in\n"
      << "// metamodel/ids.h. The classes do not inherit from one another: the metamodel's generalisation\n"
      << "// shows in the kind tests (a class and its descendants in name order), the casts and the\n"
      << "// getters, which, where the object's own value is empty, ask the getter of the descendant\n"
      << "// the object belongs to.\n"
      << "\n#include <cstdint>\n\n#include \"metamodel/link_set.h\"\n#include \"platform/wide_string.h\"\n"
      << "\nnamespace metamodel {\n\n";
  // Declared ahead because the casts of Class return these classes, and link sets name them,
  // before their definitions appear.
  for (const DialogClass* c : accessors) out << "class " << c->generatedName << ";\n";
  out << "\nclass Class {\n public:\n"
      << "  int32_t id() const { return id_; }\n"
      << "  void setId(int32_t id) { id_ = id; }\n"
      << "  bool isId(int32_t id) const { return id_ == id; }\n"
      << "  bool isNotId(int32_t id) const { return id_ != id; }\n"
      << "  bool operator==(const Class&) const = default;\n"
      << "  Class asClass() const { return *this; }\n\n"
      << "  // Exact tests: the object's own class is the class named. A class the repository lacks\n"
      << "  // has no objects.\n";
  for (const DialogClass* c : accessors) out << "  bool is" << c->generatedName << "() const;\n";
  out << "\n";
  for (const DialogClass* c : accessors) out << "  bool isKindOf" << c->generatedName << "() const;\n";
  out << "\n  // The same object through another class; nothing is tested.\n";
  for (const DialogClass* c : accessors)
    out << "  " << c->generatedName << " as" << c->generatedName << "() const;\n";
  // The setter is called as Class::setId because T may have a setId of its own that writes an
  // attribute. It is protected so that the static members of the derived classes can build
  // references too.
  out << "\n protected:\n  template <typename T>\n  static T reference(int32_t id) {\n    T result;\n"
      << "    result.Class::setId(id);\n    return result;\n  }\n\n private:\n  int32_t id_ = 0;\n};\n";
  for (const DialogClass* c : accessors) declareClass(out, *c);
  out << "\n}  // namespace metamodel\n";
  return out.str();
}

std::string accessorsSource(const std::vector<DialogClass>& classes, Half half) {
  const auto accessors = accessorClasses(classes);
  std::ostringstream out;
  out << kBanner << "\n#include \"metamodel/accessors.h\"\n#include \"metamodel/conversions.h\"\n"
      << "#include \"metamodel/ids.h\"\n#include \"accessors/value_access.h\"\n\nnamespace metamodel {\nnamespace {\n\n"
      << "using access::ChainLink;\n\n";
  // The chains come before the members because the getters name them. They stand in an unnamed
  // namespace, so each half keeps its constants to itself.
  for (const DialogClass* c : accessors)
    if (inHalf(*c, half)) emitChains(out, *c);
  out << "\n}  // namespace\n\n";
  if (half == Half::First) defineClassMembers(out, accessors);
  for (const DialogClass* c : accessors)
    if (inHalf(*c, half)) defineMembers(out, *c);
  out << "\n}  // namespace metamodel\n";
  return out.str();
}

}  // namespace metamodel::gen
