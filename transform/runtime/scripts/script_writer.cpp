/*
 * Writes the selected part of the repository as script text. ScriptWriter goes through the classes
 * with their objects and values, then through the link types with their links, and adds each line
 * to the section it belongs to. Joining the sections at the end puts declarations before their
 * uses, whatever the order of the walk. Objects are named by their repository ids throughout,
 * which ties together their declarations, values and links.
 */
#include "scripts/script_writer.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/bstr.h"
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"

namespace t7::scripts {

namespace rc = repository_calls;

namespace {

// The order here is the order in the script. The reader looks up classes and objects as it goes,
// so classes must come before whatever names them, and objects before values and links.
// SectionCount gives the size of the array and has to stay last.
enum Section { Classes, Generalizations, Attributes, Associations, Objects, Values, Links, SectionCount };

// The reader skips exactly three characters before the number, so the prefix must keep its length.
std::string varName(int32_t objectID) { return "pp_" + std::to_string(objectID); }

std::string baseTypeText(uint8_t baseType) {
  switch (baseType) {
    case rc::kStringBaseType: return "String";
    case rc::kIntegerBaseType: return "Integer";
    case rc::kFloatBaseType: return "Real";
    case rc::kBooleanBaseType: return "Boolean";
    default: return "";
  }
}

// An unknown code gives an empty text, which the reader's cardinalityOf takes as many.
std::string cardinalityText(uint8_t code) {
  switch (code) {
    case 1: return "0..1";
    case 2: return "*";
    case 3: return "1";
    case 4: return "1..n";
    default: return "";
  }
}

// Puts a backslash before each quote and backslash, so a"b\c becomes a\"b\\c.
std::string escapeForCompiling(const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

struct LinkEnd {
  int32_t classID = 0;
  uint8_t cardinality = 0;
  uint8_t kind = 0;
  uint8_t ordered = 0;
};

// The name leads from side 1 to side 2, and the inverse name leads back.
struct LinkTypeInfo {
  std::string name;
  std::string inverseName;
  int32_t inverseID = 0;
  LinkEnd side1;
  LinkEnd side2;
};

LinkTypeInfo readLinkType(int32_t linkTypeID) {
  LinkTypeInfo info;
  GetLinkTypeAttributes3(linkTypeID, &info.side1.classID, &info.side1.cardinality, &info.side1.kind,
                         &info.side1.ordered, &info.side2.classID, &info.side2.cardinality, &info.side2.kind,
                         &info.side2.ordered, &info.inverseID);
  info.name = rc::typeName(linkTypeID);
  info.inverseName = rc::typeName(info.inverseID);
  return info;
}

// One end as "<class>.<ordered>[<cardinality>]<role>" or, for the second end,
// "<role>[<cardinality>]<ordered>.<class>".
std::string firstEnd(const LinkEnd& end, const std::string& roleToIt) {
  return rc::typeName(end.classID) + "." + (end.ordered ? "{ordered}" : "") + "[" + cardinalityText(end.cardinality) +
         "]" + roleToIt;
}

std::string secondEnd(const LinkEnd& end, const std::string& roleToIt) {
  return roleToIt + "[" + cardinalityText(end.cardinality) + "]" + (end.ordered ? "{ordered}" : "") + "." +
         rc::typeName(end.classID);
}

// An association starts with side 2. For "cars" from Person (side 1, code 3) to Car (side 2, code
// 2) with the inverse "owner", the line is "addAssoc Car.[*]cars/owner[1].Person;". The reader
// then makes the type from Car under the name "owner" with "cars" as its inverse, which is the
// same pair seen from the other end.
std::string linkTypeLine(const LinkTypeInfo& l) {
  if (l.side1.kind == rc::kAssociationRole)
    return " addAssoc " + firstEnd(l.side2, l.name) + "/" + secondEnd(l.side1, l.inverseName) + ";\n";
  // A composition has to name the whole first, so the sides change places when side 1 is the part.
  if (l.side1.kind == rc::kPartRole && l.side2.kind == rc::kWholeRole)
    return " addCompos " + firstEnd(l.side2, l.name) + "/" + secondEnd(l.side1, l.inverseName) + ";\n";
  return " addCompos " + firstEnd(l.side1, l.inverseName) + "/" + secondEnd(l.side2, l.name) + ";\n";
}

class ScriptWriter {
 public:
  ScriptWriter(const ExportSelection& selection, bool forImport) : selection_(selection), forImport_(forImport) {}

  WrittenScript write() {
    for (int32_t classID : rc::takeIds(GetObjectTypeIdList())) {
      const std::string className = rc::typeName(classID);
      if (selection_.isClassSelected(className)) writeClass(classID, className);
    }
    // Writing a link type also marks its inverse, so the pair gives one line and its links are not
    // written a second time from the other direction.
    for (int32_t linkTypeID : rc::takeIds(GetLinkTypeIdList(0)))
      if (written_.count(linkTypeID) == 0) writeLinkType(linkTypeID);
    WrittenScript script;
    for (const std::string& section : sections_) script.statements += section;
    script.declarations = std::move(declarations_);
    return script;
  }

 private:
  void writeClass(int32_t classID, const std::string& className) {
    const int32_t superID = GetExtendsId(classID);
    const std::string superName = superID != 0 ? rc::typeName(superID) : std::string();
    // The super class is named only when it is selected too, since addRel looks it up by name.
    if (superID != 0 && selection_.isClassSelected(superName))
      sections_[Generalizations] += " addRel " + className + ".subClassOf." + superName + ";\n";
    sections_[Classes] += " addClass " + className + ";\n";
    // Gathered once, because the objects and the values of every attribute go through the same
    // list.
    const std::vector<int32_t> selected = selectedOwnObjects(classID, className);
    const std::vector<int32_t> attributes = rc::takeIds(GetPropertyTypeIdList(classID));
    for (int32_t objectID : selected) writeObject(objectID, className);
    for (int32_t attributeID : attributes) writeAttribute(attributeID, superID, className, selected);
    written_.insert(classID);
  }

  void writeObject(int32_t objectID, const std::string& className) {
    sections_[Objects] += " addObj " + varName(objectID) + ":" + className + ";\n";
    // The pointer declaration repeats name and class in a separate text, which the caller receives
    // apart from the statements.
    declarations_ += " pointer " + varName(objectID) + ":" + className + ";\n";
  }

  void writeAttribute(int32_t attributeID, int32_t superID, const std::string& className,
                      const std::vector<int32_t>& objects) {
    const std::string name = rc::typeName(attributeID);
    const uint8_t baseType = GetPropertyBaseType(attributeID);
    const bool inherited = superID != 0 && GetPropertyTypeIdByName(superID, rc::wide(name).c_str()) != 0;
    // An inherited attribute is not declared again, but its values are still written below: the
    // pass over the super class covers only that class's own instances.
    if (!inherited) sections_[Attributes] += " addAttr " + className + "." + name + ":" + baseTypeText(baseType) + ";\n";
    for (int32_t objectID : objects) {
      const std::string value = renderedValue(objectID, attributeID, baseType);
      // Empty text is still written, as its quotes make the rendered value non-empty. For other
      // base types an empty value gives no statement.
      if (!value.empty()) sections_[Values] += " setAttr " + varName(objectID) + "." + name + "=" + value + ";\n";
    }
  }

  std::string renderedValue(int32_t objectID, int32_t attributeID, uint8_t baseType) const {
    platform::BstrHolder held;
    GetPropertyValue(held.out(), objectID, attributeID);
    std::string value = rc::ansi(held);
    // The reader takes values literally, so a script for import must not be escaped; otherwise the
    // extra backslashes would end up in the values.
    if (!forImport_) value = escapeForCompiling(value);
    if (baseType == rc::kStringBaseType) value = "\"" + value + "\"";
    return value;
  }

  void writeLinkType(int32_t linkTypeID) {
    const LinkTypeInfo info = readLinkType(linkTypeID);
    // With either end missing from the selection, both the link type and its links are dropped.
    if (!isSelectedClass(info.side1.classID) || !isSelectedClass(info.side2.classID)) return;
    sections_[Associations] += linkTypeLine(info);
    written_.insert(linkTypeID);
    written_.insert(info.inverseID);
    const int32_t count = GetObjectNum(info.side1.classID);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t objectID = GetObjectIdByIndex(info.side1.classID, i);
      // The listing of side 1 can also hold instances of subclasses, so each object is judged by
      // its own class and not by the class of the side.
      if (isSelectedObject(objectID)) writeLinks(objectID, linkTypeID, info.name);
    }
  }

  void writeLinks(int32_t objectID, int32_t linkTypeID, const std::string& name) {
    const int32_t count = GetLinkedObjectNum(objectID, linkTypeID);
    for (int32_t j = 0; j < count; ++j) {
      const int32_t partnerID = GetLinkedObjectIdByIndex(objectID, linkTypeID, j);
      if (isSelectedObject(partnerID))
        sections_[Links] += " addLink " + varName(objectID) + "." + name + "." + varName(partnerID) + ";\n";
    }
  }

  bool isSelectedClass(int32_t classID) const {
    return classID != 0 && selection_.isClassSelected(rc::typeName(classID));
  }

  // The class's own instances (they come first in its listing) that the selection takes.
  std::vector<int32_t> selectedOwnObjects(int32_t classID, const std::string& className) const {
    std::vector<int32_t> objects;
    const int32_t count = GetObjectNum(classID);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t objectID = GetObjectIdByIndex(classID, i);
      // The selection goes by class name and position in the class's listing, not by object id, so
      // i has to count the skipped objects as well.
      if (GetObjectTypeId(objectID) == classID && selection_.isObjectSelected(className, i))
        objects.push_back(objectID);
    }
    return objects;
  }

  // Turns an object id back into the position that the selection asks for; an object not found
  // among its class's own instances counts as not selected.
  bool isSelectedObject(int32_t objectID) {
    const int32_t classID = GetObjectTypeId(objectID);
    const auto& positions = positionsOf(classID);
    const auto found = positions.find(objectID);
    return found != positions.end() && selection_.isObjectSelected(rc::typeName(classID), found->second);
  }

  // Positions of a class's own instances, gathered once per class.
  const std::unordered_map<int32_t, int32_t>& positionsOf(int32_t classID) {
    // An entry is made even for a class without instances, so its listing is not read again. The
    // returned reference stays valid while other classes are added, as an unordered_map does not
    // move its elements.
    auto [entry, isNew] = positions_.try_emplace(classID);
    if (isNew) {
      const int32_t count = GetObjectNum(classID);
      for (int32_t i = 0; i < count; ++i) {
        const int32_t objectID = GetObjectIdByIndex(classID, i);
        if (GetObjectTypeId(objectID) == classID) entry->second.emplace(objectID, i);
      }
    }
    return entry->second;
  }

  // Held by reference, so the selection must outlive the writer; writeScript uses the writer only
  // within its own call.
  const ExportSelection& selection_;
  const bool forImport_;
  std::array<std::string, SectionCount> sections_;
  std::string declarations_;
  // Ids of the classes and link types written so far, inverses included; only the link type loop
  // in write() asks for them.
  std::unordered_set<int32_t> written_;
  std::unordered_map<int32_t, std::unordered_map<int32_t, int32_t>> positions_;
};

}  // namespace

WrittenScript writeScript(const ExportSelection& selection, bool forImport) {
  return ScriptWriter(selection, forImport).write();
}

}  // namespace t7::scripts
