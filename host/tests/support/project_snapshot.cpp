/*
 * Turns the state of the repository, its files and a type diagram into sorted texts that a test
 * can compare or expect to be empty. The metamodel and the styles are listed as facts, to be
 * compared before and after a step; the other checks on files and diagrams return differences, and
 * an empty list means agreement, while the event objects are listed from the files themselves. The
 * class checks rest on two shared steps: a class box is tied to its class by the name it shows,
 * and inherited members are cut off the repository's lists. The live project must be connected,
 * since the current model is used without a check.
 */
#include "support/project_snapshot.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "main_test_kit/tool_fixture.h"
#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/data_xml.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/oxu_rep.h"
#include "repository/text_files.h"
#include "window/diagram_window.h"

namespace host_testing {

namespace {

using main_test_kit::attrOf;
using main_test_kit::partnersOf;

// Takes over the list: the ids are copied out before it is destroyed, so the caller must not use
// it again. A null list counts as empty.
std::vector<int32_t> idsTakenFrom(OxuIdList* list) {
  if (list == nullptr) return {};
  std::vector<int32_t> ids = list->items();
  list->Destroy();
  return ids;
}

// Type 0 reads "-", so a class without a superclass is listed as "extends -".
std::string nameOf(int32_t type) {
  if (type == 0) return "-";
  platform::BstrHolder name;
  GetTypeName(name.out(), type);
  return platform::toUtf8(name.text());
}

// The members the class declares itself, also those its superclass declares too: the lists hold
// the class's own first, then those of each superclass, nearest first.
std::vector<int32_t> ownMembers(int32_t type, OxuIdList* (*listOf)(int32_t)) {
  std::vector<int32_t> members = idsTakenFrom(listOf(type));
  const int32_t super = GetExtendsId(type);
  if (super == 0) return members;
  // The superclass's list is the inherited tail of this one, so its length is cut from the end: of
  // 5 members with 3 in the superclass's list, the first 2 stay. The minimum keeps the unsigned
  // subtraction from wrapping when the superclass's list is the longer one. Comparing names
  // instead would lose a member that both classes declare.
  members.resize(members.size() - std::min(members.size(), idsTakenFrom(listOf(super)).size()));
  return members;
}

std::string attributeText(const std::string& cls, int32_t attribute) {
  uint8_t base = 0;
  GetPropertyTypeAttributes1(attribute, &base, nullptr, nullptr);
  return "class " + cls + " attribute " + nameOf(attribute) + ":" + std::to_string(base);
}

// The far side's cardinality stands by its class and the near side's by the inverse role, both as
// the numbers the repository stores.
std::string linkText(const std::string& cls, int32_t link) {
  int32_t side1 = 0, side2 = 0, inverse = 0;
  uint8_t cardinality1 = 0, cardinality2 = 0;
  GetLinkTypeAttributes1(link, &side1, &cardinality1, &side2, &cardinality2, &inverse);
  return "class " + cls + " role " + nameOf(link) + " to " + nameOf(side2) + " (" + std::to_string(cardinality2) +
         ") inverse " + nameOf(inverse) + " (" + std::to_string(cardinality1) + ")";
}

DiagramTexts sortedTexts(DiagramTexts texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Goes through the whole attribute list of the object's class, inherited ones included. An empty
// value is left out, so it reads the same as one never set. Each entry brings its own leading
// space.
std::string valuesOf(int32_t object) {
  std::string text;
  for (const int32_t attribute : idsTakenFrom(GetPropertyTypeIdList(GetObjectTypeId(object)))) {
    platform::BstrHolder value;
    GetPropertyValue(value.out(), object, attribute);
    if (value.text().empty()) continue;
    text += " " + nameOf(attribute) + "=" + platform::toUtf8(value.text());
  }
  return text;
}

// The text as it is, the root's time stamp aside: it tells when the file was written.
WideString withoutTimeStamp(WideString text) {
  constexpr std::u16string_view kTime = u" Time=\"";
  // The end of the root's opening tag bounds the search, so that a Time attribute further down,
  // which belongs to the data, stays in the comparison.
  const size_t rootEnd = text.find(u'>', text.find(u"<RUV_"));
  const size_t at = text.find(kTime);
  if (at == WideString::npos || at > rootEnd) return text;
  // The search starts behind the opening quote and so finds the closing one. The leading space
  // goes too: <RUV_x Time="5" a="1"> becomes <RUV_x a="1">.
  const size_t end = text.find(u'"', at + kTime.size());
  if (end != WideString::npos) text.erase(at, end + 1 - at);
  return text;
}

// No value means that the file matches. A file that cannot be read is reported as a difference, so
// it cannot pass for a match.
std::optional<std::string> differenceFromFile(const char* what, const WideString& path, const WideString& written) {
  const std::optional<WideString> held = ReadTextFile(path);
  if (!held) return std::string(what) + " cannot be read";
  if (withoutTimeStamp(*held) == withoutTimeStamp(written)) return std::nullopt;
  return std::string(what) + " holds other than the project";
}

// The element the diagram shows at the edge's end along the role.
int32_t endOf(int32_t edge, const char* role) {
  const std::vector<int32_t> ends = partnersOf(edge, role);
  return ends.empty() ? 0 : ends.front();
}

// An element without a type gives an empty id, which matches no box or line type in the checks
// below.
std::string typeIdOf(int32_t element) {
  const std::vector<int32_t> types = partnersOf(element, "elemType");
  return types.empty() ? std::string() : attrOf(types.front(), "id");
}

// The first compartment of the type decides. A missing compartment and an empty one both give an
// empty text, and callers treat them alike.
std::string compartmentInput(int32_t element, const std::string& compartType) {
  for (const int32_t compartment : partnersOf(element, "compartment")) {
    const std::vector<int32_t> types = partnersOf(compartment, "compartType");
    if (!types.empty() && attrOf(types.front(), "id") == compartType) return attrOf(compartment, "input");
  }
  return {};
}

// The metamodel links between the types two boxes define, and the lines drawn for them.
struct TypeLinkKind {
  // The ids of the element types of the boxes and of the line, as typeIdOf gives them.
  const char* boxType;
  const char* lineType;
  // The link's name in the breach texts.
  const char* what;
  // The type the box defines, 0 for none.
  int32_t (*definedType)(int32_t box);
  // Asked in the line's direction, from the type at its start to the type at its end, and just
  // when both types are there.
  bool (*linked)(int32_t from, int32_t to);
};

int32_t targetTypeOf(int32_t box) {
  const std::vector<int32_t> targets = partnersOf(box, "target_type");
  return targets.empty() ? 0 : targets.front();
}

// Looks at direct supertypes alone: a supertype of a supertype needs no line, and a line drawn to
// it counts as a breach.
bool hasSupertype(int32_t type, int32_t supertype) {
  const std::vector<int32_t> supertypes = partnersOf(type, "supertype");
  return std::find(supertypes.begin(), supertypes.end(), supertype) != supertypes.end();
}


bool extendsDirectly(int32_t cls, int32_t superclass) { return GetExtendsId(cls) == superclass; }

// Each row is checked in both directions by addBreachesOf, so another kind of link needs just
// another row.
constexpr TypeLinkKind kTypeLinkKinds[] = {
    {"box", "stereotype", "supertype", targetTypeOf, hasSupertype},
    {"class", "generalization", "superclass", metamodelClassOf, extendsDirectly},
};

// Works in two passes: first each line is checked for its link, then each pair of boxes for its
// line. The ends of the lines gathered in the first pass are what the second one searches.
void addBreachesOf(const TypeLinkKind& kind, const std::vector<int32_t>& elements, DiagramTexts& breaches) {
  std::vector<std::pair<int32_t, int32_t>> lines;
  for (const int32_t element : elements) {
    if (typeIdOf(element) != kind.lineType) continue;
    const int32_t from = endOf(element, "start"), to = endOf(element, "end");
    // Kept before the link is checked, so the list holds the ends of each line of this kind, valid
    // or not.
    lines.emplace_back(from, to);
    const int32_t fromType = kind.definedType(from), toType = kind.definedType(to);
    if (fromType == 0 || toType == 0 || !kind.linked(fromType, toType)) {
      breaches.push_back(std::string(kind.lineType) + " line " + std::to_string(element) + " from " +
                         std::to_string(from) + " to " + std::to_string(to) + " stands for no " + kind.what);
    }
  }
  std::vector<int32_t> boxes;
  for (const int32_t element : elements) {
    // A box that defines no type yet can have no link, so it is left out and no line is asked of
    // it.
    if (typeIdOf(element) == kind.boxType && kind.definedType(element) != 0) boxes.push_back(element);
  }
  // Goes through ordered pairs, because the links have a direction. Boxes that share a class each
  // need a line: when boxes 5 and 6 both show a class that extends the class of box 7, lines from
  // 5 to 7 and from 6 to 7 are expected.
  for (const int32_t from : boxes) {
    for (const int32_t to : boxes) {
      if (from == to || !kind.linked(kind.definedType(from), kind.definedType(to))) continue;
      if (std::find(lines.begin(), lines.end(), std::make_pair(from, to)) != lines.end()) continue;
      breaches.push_back(std::string(kind.what) + " of " + std::to_string(from) + " to " + std::to_string(to) +
                         " has no " + kind.lineType + " line");
    }
  }
}

// An attribute as a class box shows it: "<name>:<base type>" and a line feed.
std::string shownAttributeLine(int32_t attribute) {
  // The position in the table is the repository's base type number, so the order must not change.
  // An attribute "count" with number 1 gives "count:Integer"; a number of 4 or more reads "Enum".
  static const char* const kBaseTypes[] = {"String", "Integer", "Real", "Boolean"};
  const uint8_t base = GetPropertyBaseType(attribute);
  return nameOf(attribute) + ":" + (base < std::size(kBaseTypes) ? kBaseTypes[base] : "Enum") + "\n";
}

}  // namespace

std::vector<std::string> declaredAttributeNames(int32_t cls) {
  std::vector<std::string> names;
  for (const int32_t attribute : ownMembers(cls, GetPropertyTypeIdList)) names.push_back(nameOf(attribute));
  return names;
}

// The tie is the name the box shows now, looked up afresh at each call, so a result must not be
// kept across a renaming.
int32_t metamodelClassOf(int32_t classBox) {
  const std::string name = compartmentInput(classBox, "Name");
  return name.empty() ? 0 : GetObjectTypeIdByName(platform::fromUtf8(name).c_str());
}

// Each text starts with "class" and the class's name, so sorting keeps the facts of one class
// together.
DiagramTexts metamodelHeld() {
  DiagramTexts texts;
  for (const int32_t type : idsTakenFrom(GetObjectTypeIdList())) {
    const std::string cls = nameOf(type);
    texts.push_back("class " + cls + " extends " + nameOf(GetExtendsId(type)));
    for (const int32_t attribute : ownMembers(type, GetPropertyTypeIdList)) texts.push_back(attributeText(cls, attribute));
    for (const int32_t link : ownMembers(type, GetLinkTypeIdList)) texts.push_back(linkText(cls, link));
  }
  return sortedTexts(std::move(texts));
}

// The object's id is part of the text, so a style replaced by another with equal values still
// shows as a change.
DiagramTexts stylesHeld() {
  DiagramTexts texts;
  for (const char* cls : {"ElemStyle", "CompartStyle"}) {
    for (const int32_t style : main_test_kit::objectsOf(cls)) {
      texts.push_back(main_test_kit::classNameOf(style) + " " + std::to_string(style) + ":" + valuesOf(style));
    }
  }
  return sortedTexts(std::move(texts));
}

// Writes the live model into strings and compares those with the files, which stay untouched. The
// model itself does not: its entities are left in the sorted order.
DiagramTexts filesBehindTheProject() {
  MyModel& model = *GetModel();
  // The order saving writes in.
  model.SortEntitiesByRef();
  DiagramTexts differences;
  WideString metamodel, data;
  PutTypesAsXMLString(model, 1, 0, metamodel);
  PutProjectDataFile(model, data);
  if (auto difference = differenceFromFile("the metamodel file", model.metamodelPath, metamodel)) {
    differences.push_back(*difference);
  }
  if (auto difference = differenceFromFile("the data file", model.dataPath, data)) differences.push_back(*difference);
  return differences;
}

// Reads the files into a second model, apart from the live one, so that an object held just in
// memory is not counted. The metamodel is read first, as the data needs its classes. A failure
// comes back as a text, so a test that expects an empty list fails on unreadable files instead of
// passing.
DiagramTexts eventObjectsInTheFiles() {
  const MyModel& project = *GetModel();
  const std::optional<WideString> metamodel = ReadTextFile(project.metamodelPath);
  const std::optional<WideString> data = ReadTextFile(project.dataPath);
  MyModel files(u"RUV");
  if (!metamodel || !data || !GetMetamodelFromXMLString(files, *metamodel)) return {"the files cannot be read"};
  files.dataLoaded = true;
  if (!GetDataFromXMLString1(files, *data)) return {"the data file cannot be read"};
  const auto event = std::find_if(files.objTypes().begin(), files.objTypes().end(),
                                  [](const MyObjType* type) { return type->Name() == u"Event"; });
  if (event == files.objTypes().end()) return {"the metamodel file has no class Event"};
  DiagramTexts texts;
  for (const MyObjType* type : files.objTypes()) {
    // Event itself is let in by comparing pointers, the classes below it by their chain of
    // superclasses.
    if (type != *event && !type->ExtendsExtends(*event)) continue;
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) {
      texts.push_back(platform::toUtf8(type->Name()) + " " + std::to_string(type->GetInstanceByIndex(i)->id()));
    }
  }
  return sortedTexts(std::move(texts));
}

// Both kinds of link are checked against one reading of the diagram's elements, and an empty
// result means that lines and links agree.
DiagramTexts typeLinkRuleBreaches(host::TMyMDIForm* window) {
  const std::vector<int32_t> elements = partnersOf(window->DiagramId, "element");
  DiagramTexts breaches;
  for (const TypeLinkKind& kind : kTypeLinkKinds) addBreachesOf(kind, elements, breaches);
  return sortedTexts(std::move(breaches));
}

DiagramTexts classBoxAttributeBreaches(host::TMyMDIForm* window) {
  std::vector<int32_t> classBoxes;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    if (typeIdOf(element) == "class" && metamodelClassOf(element) != 0) classBoxes.push_back(element);
  }
  DiagramTexts breaches;
  for (const int32_t box : classBoxes) {
    const int32_t cls = metamodelClassOf(box);
    const auto ofTheClass = [cls](int32_t other) { return metamodelClassOf(other) == cls; };
    // The count includes the box itself, so 1 means that it is the only one. With two boxes of one
    // class the count is 2 and neither is compared.
    if (std::count_if(classBoxes.begin(), classBoxes.end(), ofTheClass) != 1) continue;
    // The expected text is built in the order of declaration and compared as a whole, so a changed
    // order or a missing last line feed is a breach too. A class that declares no attribute must
    // show an empty text.
    std::string declared;
    for (const int32_t attribute : ownMembers(cls, GetPropertyTypeIdList)) declared += shownAttributeLine(attribute);
    const std::string shown = compartmentInput(box, "Attributes");
    if (shown != declared) {
      breaches.push_back("the box " + std::to_string(box) + " of class " + nameOf(cls) + " shows \"" + shown +
                         "\", the class declares \"" + declared + "\"");
    }
  }
  return sortedTexts(std::move(breaches));
}

}  // namespace host_testing
