/*
 * Carries out a script against the repository, one statement at a time. ScriptLines cuts the text
 * into statements, ScriptReader picks a handler by the word before the first blank, and the
 * handler takes the rest apart with a Splitter. Object numbers mean something only within one
 * script: addObj and setPointerF record which repository object a number stands for, and setAttr
 * and addLink look it up, so the recording statements have to come first. Changes are made as the
 * statements are read, and nothing here takes them back when a later statement throws.
 */
#include "scripts/script_reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/bstr.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "scripts/script_lines.h"
#include "t7/repository_user.h"

namespace t7::scripts {

namespace rc = repository_calls;
namespace RU = RepositoryUser;

namespace {

constexpr uint8_t kManyCardinality = 2;
// Skipped by length and not compared, so a number is taken to start at the fourth character.
constexpr size_t kObjectPrefixLength = 3;  // "pp_"

// Splits a statement text, which must outlive it, at separators searched forward one after the
// other; a missing separator makes the whole statement do nothing.
class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  // Puts the text before the separator into part and moves past it: "Person.name:String" split at
  // "." and ":" gives "Person" and "name" and leaves "String" as the rest. After one miss every
  // later call fails too, so callers can chain the calls and test them together; part is left
  // unchanged by a failed call.
  bool upTo(std::string_view separator, std::string& part) {
    if (failed_) return false;
    const size_t found = text_.find(separator, position_);
    if (found == std::string_view::npos) return !(failed_ = true);
    part = text_.substr(position_, found - position_);
    position_ = found + separator.size();
    return true;
  }
  std::string_view rest() const { return failed_ ? std::string_view() : text_.substr(position_); }
  // Stops at the end of the text, because substr throws for a start beyond it.
  void skip(size_t count) { position_ = std::min(text_.size(), position_ + count); }
  bool ok() const { return !failed_; }

 private:
  std::string_view text_;
  size_t position_ = 0;
  bool failed_ = false;
};

uint8_t baseTypeOf(std::string_view typeText) {
  if (typeText == "Integer") return rc::kIntegerBaseType;
  if (typeText == "Real") return rc::kFloatBaseType;
  if (typeText == "Boolean") return rc::kBooleanBaseType;
  // "String", and the empty type written for enumerations and dates: kept as text.
  return rc::kStringBaseType;
}

// The codes are those the writer's cardinalityText turns into text. Whatever is not recognised,
// "*" and an empty text included, counts as many.
uint8_t cardinalityOf(const std::string& text) {
  if (text == "0..1") return 1;
  if (text == "1") return 3;
  if (text == "1..*" || text == "1..n") return 4;
  return kManyCardinality;
}

std::string attributeText(int32_t objectID, const char16_t* attribute) {
  const int32_t attributeID = GetPropertyTypeIdByName(GetObjectTypeId(objectID), attribute);
  platform::BstrHolder held;
  GetPropertyValue(held.out(), objectID, attributeID);
  return rc::ansi(held);
}

// The first partner over role, among the objects of ownerClass whose "id" is ownerKey, whose
// own "id" is partnerKey.
int32_t findByIds(const char16_t* ownerClass, const char16_t* role, const std::string& ownerKey,
                  const std::string& partnerKey) {
  const int32_t classID = GetObjectTypeIdByName(ownerClass);
  // An unknown class counts as one without objects, so the search ends with 0.
  const int32_t count = classID != 0 ? GetObjectNum(classID) : 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t ownerID = GetObjectIdByIndex(classID, i);
    // A matching owner without the wanted partner does not end the search; further owners with the
    // same id are tried as well.
    if (attributeText(ownerID, u"id") != ownerKey) continue;
    const int32_t linkTypeID = GetLinkTypeIdByName(GetObjectTypeId(ownerID), role);
    const int32_t partners = GetLinkedObjectNum(ownerID, linkTypeID);
    for (int32_t j = 0; j < partners; ++j) {
      const int32_t partnerID = GetLinkedObjectIdByIndex(ownerID, linkTypeID, j);
      if (attributeText(partnerID, u"id") == partnerKey) return partnerID;
    }
  }
  return 0;
}

// The link type of that name on the class or, nearest first, on its super classes.
int32_t linkTypeOnClassChain(int32_t classID, const std::string& name) {
  const WideString role = rc::wide(name);
  // The step limit ends the walk even if the super classes should form a cycle.
  for (int32_t c = classID, steps = 0; c != 0 && steps < 1000; c = GetExtendsId(c), ++steps)
    if (const int32_t linkTypeID = GetLinkTypeIdByName(c, role.c_str())) return linkTypeID;
  return 0;
}

class ScriptReader {
 public:
  // The names become class ids before the script runs. A name that no class has at that moment is
  // dropped, so a class first declared by the script itself cannot be left out by its own name.
  explicit ScriptReader(const std::vector<std::string>& leftOutClasses) {
    for (const std::string& name : leftOutClasses)
      if (const int32_t classID = GetObjectTypeIdByName(rc::wide(name).c_str())) leftOut_.push_back(classID);
  }

  int32_t leftOutCount() const { return leftOutCount_; }
  int32_t madeCount() const { return madeCount_; }

  void execute(ScriptLines& lines) {
    // The result is not needed: without "begin;" among the first five lines, reading goes on after
    // the fifth.
    lines.skipHeader();
    while (const std::optional<std::string> line = lines.next()) {
      if (*line == "end") return;
      const size_t blank = line->find(' ');
      if (blank == std::string::npos) continue;
      try {
        const std::string_view statement(*line);
        // The count leaves out the last character, the ";". For "addClass Person;" the blank is at
        // 8 and the size is 16, so 6 characters from position 9 give "Person". When the blank is
        // the last character the count wraps round to a huge value, and substr then gives an empty
        // text.
        run(statement.substr(0, blank), statement.substr(blank + 1, line->size() - blank - 2));
      } catch (const platform::EConvertError& error) {
        // The number tells how far reading has come, so a value over several lines is not reported
        // at its first line.
        throw platform::EConvertError(std::string(error.what()) + " (script line " +
                                      std::to_string(lines.lineNumber()) + ": " + *line + ")");
      }
    }
  }

 private:
  // A statement name missing from the table, such as "pointer", is passed over without a message.
  // The transparent std::less<> lets the name be looked up without copying it into a string.
  void run(std::string_view name, std::string_view text) {
    static const std::map<std::string, void (ScriptReader::*)(std::string_view), std::less<>> statements = {
        {"addClass", &ScriptReader::addClass}, {"addAttr", &ScriptReader::addAttr},
        {"addRel", &ScriptReader::addRel},     {"addAssoc", &ScriptReader::addAssoc},
        {"addCompos", &ScriptReader::addCompos}, {"addObj", &ScriptReader::addObj},
        {"setAttr", &ScriptReader::setAttr},   {"addLink", &ScriptReader::addLink},
        {"setPointerF", &ScriptReader::setPointerF}};
    const auto found = statements.find(name);
    if (found != statements.end()) (this->*found->second)(text);
  }

  void addClass(std::string_view className) {
    const WideString name = rc::wide(std::string(className));
    if (GetObjectTypeIdByName(name.c_str()) == 0) CreateObjectType(0, name.c_str(), u"");
  }

  void addAttr(std::string_view text) {
    Splitter split(text);
    std::string className, attribute;
    if (!split.upTo(".", className) || !split.upTo(":", attribute)) return;
    const int32_t classID = GetObjectTypeIdByName(rc::wide(className).c_str());
    const WideString name = rc::wide(attribute);
    // An attribute found under this name is kept as it is, even when the script gives another base
    // type.
    if (GetPropertyTypeIdByName(classID, name.c_str()) != 0) return;
    const int32_t attributeID = CreatePropertyType1(name.c_str(), u"", baseTypeOf(split.rest()), kManyCardinality, u"");
    AddPropertyType(classID, attributeID);
  }

  // The class keeps its name and its description; only its super class changes.
  void addRel(std::string_view text) {
    Splitter split(text);
    std::string className, ignored;
    // For "Student.subClassOf.Person" the middle word is split off but not compared.
    if (!split.upTo(".", className) || !split.upTo(".", ignored)) return;
    const int32_t classID = GetObjectTypeIdByName(rc::wide(className).c_str());
    const int32_t superID = GetObjectTypeIdByName(rc::wide(std::string(split.rest())).c_str());
    platform::BstrHolder fullName, description;
    int32_t extendsID = 0;
    GetObjectTypeAttributes1(classID, fullName.out(), description.out(), &extendsID);
    // The update is given name and description together with the super class, so the present
    // description is read first and handed back; a null one becomes empty.
    const WideString kept = description.get() != nullptr ? WideString(description.get()) : WideString();
    UpdateObjectType1(superID, classID, rc::wide(className).c_str(), kept.c_str());
  }

  void addAssoc(std::string_view text) { addLinkType(text, false); }
  void addCompos(std::string_view text) { addLinkType(text, true); }

  // Takes "Person.[1]owner/cars[*]{ordered}.Car" apart into class X "Person", role X "owner" with
  // cardinality "1", role Y "cars" with "*", and class Y "Car". The ordered marks may be missing
  // on either end. Role Y becomes the name of the link type from X to Y, and role X the name of
  // its inverse.
  static void addLinkType(std::string_view text, bool composition) {
    Splitter split(text);
    std::string classX, orderedX, cardinalityX, roleX, roleY, cardinalityY;
    if (!split.upTo(".", classX) || !split.upTo("[", orderedX) || !split.upTo("]", cardinalityX) ||
        !split.upTo("/", roleX) || !split.upTo("[", roleY))
      return;
    const int32_t classXID = GetObjectTypeIdByName(rc::wide(classX).c_str());
    // A link type counts as present when class X already has role Y; the other parts of the
    // statement are then not compared.
    if (GetLinkTypeIdByName(classXID, rc::wide(roleY).c_str()) != 0) return;
    if (!split.upTo("]", cardinalityY)) return;
    std::string rest(split.rest()), orderedY;
    const size_t brace = rest.find('}');
    if (brace != std::string::npos) orderedY = rest.substr(0, brace + 1);
    // Steps over the "." before the class name. In "{ordered}.Car" the brace is at 8, so the name
    // starts at 10; in ".Car" it starts at 1.
    const size_t classStart = (brace != std::string::npos ? brace + 1 : 0) + 1;
    const std::string classY = classStart <= rest.size() ? rest.substr(classStart) : std::string();
    const int32_t classYID = GetObjectTypeIdByName(rc::wide(classY).c_str());
    // In addCompos the class named first is the whole, which is why the writer puts that end
    // first.
    const uint8_t kindX = composition ? rc::kWholeRole : rc::kAssociationRole;
    const uint8_t kindY = composition ? rc::kPartRole : rc::kAssociationRole;
    CreateLinkType(rc::wide(roleY).c_str(), u"", rc::wide(roleX).c_str(), classXID, cardinalityOf(cardinalityX), kindX,
                   orderedX.empty() ? 0 : 1, classYID, cardinalityOf(cardinalityY), kindY, orderedY.empty() ? 0 : 1);
  }

  // For "pp_17:Person" the number is 17 and the class "Person". The number only serves as a key in
  // map_; the new object gets an id of its own.
  void addObj(std::string_view text) {
    Splitter split(text);
    std::string identifier;
    split.skip(kObjectPrefixLength);
    if (!split.upTo(":", identifier)) return;
    const int32_t oldID = toNumber(identifier);
    const int32_t classID = GetObjectTypeIdByName(rc::wide(std::string(split.rest())).c_str());
    if (isLeftOut(classID)) {
      // No entry is made in map_, so later setAttr and addLink statements for this number find 0
      // and do nothing.
      ++leftOutCount_;
      return;
    }
    // A 0 from a failed creation is stored too and later reads like an unknown number. A number
    // used twice stands for the newer object from then on.
    map_[oldID] = RU::createObject(classID);
    if (map_[oldID] != 0) ++madeCount_;
  }

  bool isLeftOut(int32_t classID) const {
    for (int32_t c = classID, steps = 0; c != 0 && steps < 1000; c = GetExtendsId(c), ++steps)
      if (std::find(leftOut_.begin(), leftOut_.end(), c) != leftOut_.end()) return true;
    return false;
  }

  void setAttr(std::string_view text) {
    Splitter split(text);
    std::string identifier, attribute;
    split.skip(kObjectPrefixLength);
    // The name ends at the first "=", so the value may itself contain "." and "=".
    if (!split.upTo(".", identifier) || !split.upTo("=", attribute)) return;
    const int32_t objectID = mapped(toNumber(identifier));
    if (objectID == 0) return;
    const int32_t attributeID = GetPropertyTypeIdByName(GetObjectTypeId(objectID), rc::wide(attribute).c_str());
    std::string_view value = split.rest();
    // Only the outer pair of quotes is taken off, and only for text attributes; quotes and
    // backslashes inside stay as written. The size test keeps a single quote from counting as both
    // ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (GetPropertyBaseType(attributeID) == rc::kStringBaseType && quoted) value = value.substr(1, value.size() - 2);
    RU::setAttrValue(objectID, attributeID, std::string(value));
  }

  // "pp_3.cars.pp_8" links the object made for 3 to the one made for 8 over the role "cars". The
  // partner has to be known by now, since links are not kept back for later.
  void addLink(std::string_view text) {
    Splitter split(text);
    std::string identifier, role;
    split.skip(kObjectPrefixLength);
    if (!split.upTo(".", identifier)) return;
    const int32_t fromID = mapped(toNumber(identifier));
    if (fromID == 0 || !split.upTo(".", role)) return;
    split.skip(kObjectPrefixLength);
    const int32_t toID = mapped(toNumber(split.rest()));
    const int32_t linkTypeID = linkTypeOnClassChain(GetObjectTypeId(fromID), role);
    // A role the class does not have is skipped like a partner the script did not make.
    if (toID != 0 && linkTypeID != 0) RU::createLink(linkTypeID, fromID, toID);
  }

  // "pp_5 = getCompartType(a,b)" lets 5 stand for an existing object, so that later statements can
  // refer to what the script does not create. The keys are compared as written, blanks included.
  void setPointerF(std::string_view text) {
    Splitter split(text);
    std::string identifier, function, ownerKey, partnerKey;
    split.skip(kObjectPrefixLength);
    if (!split.upTo(" = ", identifier) || !split.upTo("(", function) || !split.upTo(",", ownerKey) ||
        !split.upTo(")", partnerKey))
      return;
    const int32_t oldID = toNumber(identifier);
    // Every function name other than getCompartType searches the styles.
    const int32_t found = function == "getCompartType"
                              ? findByIds(u"ElemType", u"compartType", ownerKey, partnerKey)
                              : findByIds(u"ElemStyle", u"compartStyle", ownerKey, partnerKey);
    // When nothing is found, an earlier entry for the number stays in force.
    if (found != 0) map_[oldID] = found;
  }

  // Text that is not a number throws EConvertError, to which execute adds the script line before
  // the import ends.
  static int32_t toNumber(std::string_view text) { return platform::StrToInt(rc::wide(std::string(text))); }
  int32_t mapped(int32_t oldID) const {
    const auto found = map_.find(oldID);
    return found != map_.end() ? found->second : 0;
  }

  // From the number in the script to the object id in the repository.
  std::unordered_map<int32_t, int32_t> map_;
  std::vector<int32_t> leftOut_;
  int32_t leftOutCount_ = 0;
  int32_t madeCount_ = 0;
};

}  // namespace

// Each run has a reader of its own, so object numbers do not carry over from one script to the
// next.
ScriptRun executeScript(const std::string& fileContents, const std::vector<std::string>& leftOutClasses) {
  ScriptLines lines(fileContents);
  ScriptReader reader(leftOutClasses);
  reader.execute(lines);
  return {reader.madeCount(), reader.leftOutCount()};
}

}  // namespace t7::scripts
