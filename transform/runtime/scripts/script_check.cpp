/*
 * Checks a script statement by statement and returns the first fault with its line, or nothing if
 * none is found. ScriptLines supplies the statements, checked() splits off the keyword, and
 * check() picks the handler for it. Handlers record what a statement declares in the maps at the
 * end of ScriptCheck, and later statements are resolved against those maps and the repository. A
 * class or object must therefore be declared before the statement that uses it, unless the
 * repository already has the class. Handlers report trouble by throwing Broken or Fault, which
 * checked() turns into the message.
 */
#include "scripts/script_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "platform/bstr.h"
#include "platform/codepage.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "repository/value_check.h"
#include "scripts/script_lines.h"

namespace t7::scripts {

namespace rc = repository_calls;

namespace {

// Bounds the walks up the super classes. A script can declare A under B and B under A, and without
// a limit such a walk would not end.
constexpr int kClassChainLimit = 1000;
// baseTypeNamed never gives this code, so only attributes found in the repository can have it.
constexpr uint8_t kDateTimeBaseType = 5;
constexpr size_t kObjectPrefixLength = 3;  // "pp_"

// A statement that does not read as its keyword requires.
struct Broken {};
// A statement that reads well but names something unknown or gives a value that does not fit;
// unlike Broken it brings its own message.
struct Fault {
  std::string reason;
};

// Cuts a statement's text, which must outlive it, at separators searched forward one after the
// other.
class Cutter {
 public:
  explicit Cutter(std::string_view text) : text_(text) {}
  // Returns the text before the next separator and moves past it. With "5.name=a=b", upTo(".")
  // gives "5", upTo("=") gives "name" and rest() gives "a=b", so later separators stay in the
  // value.
  std::string upTo(std::string_view separator) {
    const size_t found = text_.find(separator, position_);
    if (found == std::string_view::npos) throw Broken{};
    std::string part(text_.substr(position_, found - position_));
    position_ = found + separator.size();
    return part;
  }
  // Does not move the position, so it can be asked repeatedly, as addRel and addObj do.
  std::string rest() const { return std::string(text_.substr(position_)); }
  void expect(std::string_view prefix) {
    if (!text_.substr(position_).starts_with(prefix)) throw Broken{};
    position_ += prefix.size();
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A statement as a message shows it: its first line, cut short when long.
std::string shown(const std::string& statement) {
  constexpr size_t kShownLength = 80;
  // Without a line break find gives npos, the largest size_t, and the limit of 80 applies. A
  // statement of 80 characters is shown whole; one of 81 loses its last character and gets "...".
  const size_t end = std::min(statement.find('\n'), kShownLength);
  return end < statement.size() ? statement.substr(0, end) + "..." : statement;
}

// Only the first text is lowered, so b must be given in lower case.
bool sameTextIgnoringCase(const std::string& a, const char* b) {
  const std::string lower = platform::wideToAnsi(platform::LowerCase(rc::wide(a)));
  return lower == b;
}

// The base types of the script: String, Integer, Real, Boolean, and the empty type written for
// the types it cannot name, read as text.
std::optional<uint8_t> baseTypeNamed(const std::string& name) {
  if (name == "String" || name.empty()) return rc::kStringBaseType;
  if (name == "Integer") return rc::kIntegerBaseType;
  if (name == "Real") return rc::kFloatBaseType;
  if (name == "Boolean") return rc::kBooleanBaseType;
  return std::nullopt;
}

// The numbers themselves are dropped; only whether the conversion throws counts. Base types other
// than Integer and Real accept any text here.
bool convertsTo(uint8_t baseType, const std::string& value) {
  try {
    if (baseType == rc::kIntegerBaseType) platform::StrToInt(rc::wide(value));
    if (baseType == rc::kFloatBaseType) platform::StrToFloat(rc::wide(value));
  } catch (const platform::EConvertError&) {
    return false;
  }
  return true;
}

// A date the repository takes: it reads in the user's formats and reads back the same.
bool isDateTime(const std::string& value) {
  try {
    const platform::DateTime date = StrToLocaleDateTime(rc::wide(value));
    return StrToLocaleDateTime(LocaleDateTimeToStr(date)) == date;
  } catch (const platform::EConvertError&) {
    return false;
  }
}

// Names are compared exactly, case included, unlike the Boolean words in accepts().
bool isEnumName(int32_t attributeID, const std::string& value) {
  const int32_t count = GetEnumNameNum(attributeID);
  for (int32_t i = 0; i < count; ++i) {
    platform::BstrHolder name;
    GetEnumNameByIndex(name.out(), attributeID, i);
    if (rc::ansi(name) == value) return true;
  }
  return false;
}

class ScriptCheck {
 public:
  std::optional<ScriptFault> run(const std::string& contents) {
    ScriptLines lines(contents);
    bool begun = lines.skipHeader();
    for (;;) {
      // Taken before next() reads on, because a statement can run over several lines and the fault
      // should point to its start.
      const int line = lines.lineNumber() + 1;
      const std::optional<std::string> statement = lines.next();
      // Nothing after "end" is checked.
      if (!statement || *statement == "end") break;
      // Past the fifth line "begin;" follows the declarations, and the reader takes its first
      // character for the leading blank of a statement line.
      if (!begun && (*statement == "begin;" || *statement == "egin;")) begun = true;
      // The reader passes over a line without a blank: the frame's lines, whose first
      // character it takes for a statement's leading blank, among them.
      if (statement->find(' ') == std::string::npos) continue;
      if (!begun) {
        // Before "begin;" a line containing a blank must be a pointer declaration; its content is
        // not checked further.
        if (statement->rfind("pointer ", 0) != 0) return ScriptFault{line, "no \"begin;\" before the statements"};
        continue;
      }
      // Asked before checked(), so that the open quote is reported and not whatever else the
      // statement lacks because of it.
      if (lines.valueLeftOpen()) return ScriptFault{line, "quote never closed in " + quoted(shown(*statement))};
      if (std::optional<std::string> reason = checked(*statement)) return ScriptFault{line, *reason};
    }
    if (!begun) return ScriptFault{lines.lineNumber(), "no \"begin;\""};
    return std::nullopt;
  }

 private:
  std::optional<std::string> checked(const std::string& statement) {
    try {
      // run() passes only statements that contain a blank, so the position is valid here and
      // back() has a character to read.
      const size_t blank = statement.find(' ');
      if (statement.back() != ';') throw Broken{};
      const std::string_view whole(statement);
      // Leaves out the blank and the closing semicolon. "addClass Foo;" has 13 characters with the
      // blank at 8, so the text starts at 9 and is 13 - 8 - 2 = 3 long: "Foo". Both views point
      // into the statement, so handlers copy what they keep.
      check(whole.substr(0, blank), whole.substr(blank + 1, statement.size() - blank - 2));
      return std::nullopt;
    } catch (const Broken&) {
      return "broken statement " + quoted(shown(statement));
    } catch (const Fault& fault) {
      return fault.reason;
    }
  }

  void check(std::string_view keyword, std::string_view text) {
    if (keyword == "addClass") return addClass(text);
    if (keyword == "addAttr") return addAttr(text);
    if (keyword == "addRel") return addRel(text);
    if (keyword == "addAssoc" || keyword == "addCompos") return addLinkType(text);
    if (keyword == "addObj") return addObj(text);
    if (keyword == "setAttr") return setAttr(text);
    if (keyword == "addLink") return addLink(text);
    if (keyword == "setPointerF") return setPointerF(text);
    throw Broken{};
  }

  void addClass(std::string_view name) {
    if (name.empty()) throw Broken{};
    classes_.insert(std::string(name));
  }

  void addAttr(std::string_view text) {
    Cutter cut(text);
    const std::string className = cut.upTo(".");
    const std::string attribute = cut.upTo(":");
    const std::optional<uint8_t> baseType = baseTypeNamed(cut.rest());
    if (attribute.empty() || !baseType) throw Broken{};
    requireClass(className);
    // An attribute already known to the class or a super class keeps its first type. An
    // enumeration in the repository, which a script writes with an empty type, is thus still
    // checked against its names and not taken as text.
    if (!attributeOf(className, attribute)) attributes_[className][attribute] = *baseType;
  }

  void addRel(std::string_view text) {
    Cutter cut(text);
    const std::string className = cut.upTo(".");
    cut.expect("subClassOf.");
    requireClass(className);
    requireClass(cut.rest());
    // Replaces any super class declared earlier, and superOf() prefers it to the repository's.
    supers_[className] = cut.rest();
  }

  // "<class X>.<ordered>[<cardinality>]<role from Y>/<role from X>[<cardinality>]<ordered>.<class Y>"
  void addLinkType(std::string_view text) {
    // "A.x[1]r1/r2[1]y.B" is cut into class "A", roles "r1" and "r2", and the rest "y.B", whose
    // part after the dot is class "B". The ordered marks and cardinalities must be present in
    // form, but their content is not looked at.
    Cutter cut(text);
    const std::string classX = cut.upTo(".");
    cut.upTo("[");
    cut.upTo("]");
    const std::string roleFromY = cut.upTo("/");
    const std::string roleFromX = cut.upTo("[");
    cut.upTo("]");
    const std::string rest = cut.rest();
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || roleFromX.empty() || roleFromY.empty()) throw Broken{};
    const std::string classY = rest.substr(dot + 1);
    requireClass(classX);
    requireClass(classY);
    // The roles go in crosswise: in the example A gets "r2" and B gets "r1", since hasRole() looks
    // a role up under the class a link starts from.
    roles_[classX].insert(roleFromX);
    roles_[classY].insert(roleFromY);
  }

  void addObj(std::string_view text) {
    Cutter cut(text);
    cut.expect("pp_");
    const int32_t number = objectNumber(cut.upTo(":"));
    requireClass(cut.rest());
    // A number used again takes the new class, and statements after it are checked against that
    // one.
    objects_[number] = cut.rest();
  }

  void setAttr(std::string_view text) {
    Cutter cut(text);
    cut.expect("pp_");
    const std::string& className = objectClass(cut.upTo("."));
    const std::string attribute = cut.upTo("=");
    const std::optional<Attribute> found = attributeOf(className, attribute);
    if (!found) throw Fault{"unknown attribute " + quoted(attribute) + " of class " + quoted(className)};
    std::string value = cut.rest();
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    // Only text attributes lose their quotes; a quoted "5" for an Integer attribute keeps them and
    // fails the conversion.
    if (found->baseType == rc::kStringBaseType && isQuoted) {
      value.pop_back();
      value.erase(0, 1);
    }
    if (!accepts(*found, value)) throw Fault{"value " + quoted(value) + " not valid for " + quoted(attribute)};
  }

  void addLink(std::string_view text) {
    Cutter cut(text);
    cut.expect("pp_");
    const std::string& className = objectClass(cut.upTo("."));
    const std::string role = cut.upTo(".");
    cut.expect("pp_");
    // Called for the Fault it throws on an unknown target; the target's class is not compared with
    // the role.
    objectClass(cut.rest());
    if (!hasRole(className, role)) throw Fault{"unknown role " + quoted(role) + " of class " + quoted(className)};
  }

  // "pp_<n> = getCompartType(<element type id>,<id>)" or the same with getCompartStyle.
  void setPointerF(std::string_view text) {
    Cutter cut(text);
    cut.expect("pp_");
    const int32_t number = objectNumber(cut.upTo(" = "));
    const std::string function = cut.upTo("(");
    cut.upTo(",");
    cut.upTo(")");
    if (function != "getCompartType" && function != "getCompartStyle") throw Broken{};
    // The pointer is recorded like an object made by addObj, so later setAttr and addLink
    // statements can use its number.
    objects_[number] = function == "getCompartType" ? "CompartType" : "CompartStyle";
  }

  struct Attribute {
    uint8_t baseType = rc::kStringBaseType;
    int32_t id = 0;  // 0 while only the script declares it
  };

  static bool accepts(const Attribute& attribute, const std::string& value) {
    if (attribute.baseType == rc::kBooleanBaseType) {
      for (const char* text : {"true", "false", "yes", "no"})
        if (sameTextIgnoringCase(value, text)) return true;
      return false;
    }
    if (attribute.baseType == rc::kEnumerationBaseType) return attribute.id == 0 || isEnumName(attribute.id, value);
    if (attribute.baseType == kDateTimeBaseType) return isDateTime(value);
    return convertsTo(attribute.baseType, value);
  }

  // A conversion error is turned into a Fault because checked() catches only Broken and Fault.
  static int32_t objectNumber(const std::string& text) {
    try {
      return platform::StrToInt(rc::wide(text));
    } catch (const platform::EConvertError&) {
      throw Fault{"object number " + quoted(text) + " is not a number"};
    }
  }

  // The result refers into objects_, so it must not be kept across a statement that changes that
  // entry.
  const std::string& objectClass(const std::string& numberText) const {
    const auto found = objects_.find(objectNumber(numberText));
    if (found == objects_.end()) throw Fault{"unknown object " + quoted("pp_" + numberText)};
    return found->second;
  }

  static int32_t repositoryClass(const std::string& name) { return GetObjectTypeIdByName(rc::wide(name).c_str()); }

  void requireClass(const std::string& name) const {
    // The script's own classes are tried first, which spares the repository call for them.
    if (classes_.count(name) == 0 && repositoryClass(name) == 0) throw Fault{"unknown class " + quoted(name)};
  }

  // The class's super class as the statements so far leave it.
  std::string superOf(const std::string& name) const {
    // A declaration in the script wins over the repository. An empty result means there is no
    // super class and ends the walks below.
    const auto declared = supers_.find(name);
    if (declared != supers_.end()) return declared->second;
    const int32_t classID = repositoryClass(name);
    const int32_t superID = classID != 0 ? GetExtendsId(classID) : 0;
    return superID != 0 ? rc::typeName(superID) : std::string();
  }

  std::optional<Attribute> attributeOf(const std::string& className, const std::string& attribute) const {
    std::string name = className;
    // Goes from the class upwards, and the nearest class that knows the attribute wins, with the
    // script's declarations tried before the repository at each step. For a new class B under a
    // repository class A, B yields nothing, and A then supplies the attribute with its repository
    // id.
    for (int steps = 0; !name.empty() && steps < kClassChainLimit; name = superOf(name), ++steps) {
      const auto declared = attributes_.find(name);
      if (declared != attributes_.end() && declared->second.count(attribute) != 0) {
        return Attribute{declared->second.at(attribute), 0};
      }
      const int32_t classID = repositoryClass(name);
      // Class id 0 must not reach this look-up, because it stands for attributes that belong to no
      // class and could match one of those.
      const int32_t attributeID = classID != 0 ? GetPropertyTypeIdByName(classID, rc::wide(attribute).c_str()) : 0;
      if (attributeID != 0) return Attribute{GetPropertyBaseType(attributeID), attributeID};
    }
    return std::nullopt;
  }

  // The same upward walk as attributeOf(), so a role declared for a super class also serves its
  // subclasses.
  bool hasRole(const std::string& className, const std::string& role) const {
    std::string name = className;
    for (int steps = 0; !name.empty() && steps < kClassChainLimit; name = superOf(name), ++steps) {
      const auto declared = roles_.find(name);
      if (declared != roles_.end() && declared->second.count(role) != 0) return true;
      const int32_t classID = repositoryClass(name);
      if (classID != 0 && GetLinkTypeIdByName(classID, rc::wide(role).c_str()) != 0) return true;
    }
    return false;
  }

  std::set<std::string> classes_;
  // From a class to its super class, only as declared by addRel.
  std::map<std::string, std::string> supers_;
  // From class to attribute to base type; an attribute is held only under the class that declared
  // it, and inheritance is left to the walk.
  std::map<std::string, std::map<std::string, uint8_t>> attributes_;
  std::map<std::string, std::set<std::string>> roles_;
  // From the number after "pp_" to the object's class name.
  std::map<int32_t, std::string> objects_;
};

}  // namespace

// Each call starts with empty maps, so nothing declared in one script is known to the next.
std::optional<ScriptFault> checkScript(const std::string& fileContents) { return ScriptCheck().run(fileContents); }

}  // namespace t7::scripts
