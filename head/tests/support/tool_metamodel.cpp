/*
 * Builds the classes, properties and links the head library looks up by name, then offers
 * shorthands that create commands and events from them. Nothing is cached: each helper asks the
 * repository for the ids by name, so the metamodel must be built in the connected project before
 * the other helpers are used. The queueing helpers create a command, fill it in and then have the
 * head library put it in the chain.
 */
#include "support/tool_metamodel.h"

#include <string>

#include "head/command_chain.h"
#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace head::testing {
namespace {

constexpr uint8_t kText = 0;
constexpr uint8_t kZeroOrOne = 1;
constexpr uint8_t kZeroOrMore = 2;

// A superClass of 0 makes a class without a superclass. The view is copied into a string because
// the repository entry needs a terminating zero.
int32_t createClass(std::u16string_view name, int32_t superClass = 0) {
  return CreateObjectType(superClass, std::u16string(name).c_str(), u"");
}

void createClasses(int32_t superClass, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view name : names) createClass(name, superClass);
}

// The role leads to at most one partner; the caller chooses just the inverse side. So a command
// has at most one diagram, while a diagram may have many commands.
void createLink(const char16_t* role, const char16_t* inverseRole, int32_t from, uint8_t inverseCardinality, int32_t to) {
  CreateLinkType(role, u"", inverseRole, from, inverseCardinality, 0, 0, to, kZeroOrOne, 0, 0);
}

}  // namespace

void buildToolMetamodel() {
  const int32_t info = CreatePropertyType1(u"info", u"", kText, kZeroOrOne, u"");
  const int32_t diagram = createClass(u"Diagram");
  const int32_t element = createClass(u"Element");

  const int32_t event = createClass(u"Event");
  // The info property is added to the base class alone; setInfo and infoOf look it up through the
  // object's own class and rely on inheritance.
  AddPropertyType(event, info);
  createClasses(event, {u"ExecTransfEvent", u"OpenProjectEvent", u"CreateProjectEvent"});

  const int32_t command = createClass(u"Command");
  AddPropertyType(command, info);
  createLink(u"next", u"previous", command, kZeroOrOne, command);
  createLink(u"graphDiagram", u"diagramCommand", command, kZeroOrMore, diagram);
  createLink(u"element", u"elementCommand", command, kZeroOrMore, element);
  createClasses(command, {u"ActiveDgrCmd", u"PopUpCmd", u"OkCmd", u"PasteCmd", u"UpdateDgrCmd", u"CloseDgrCmd",
                          u"SaveDgrCmd", u"ExecTransfCmd", u"ActiveElementCmd", u"PropertyDgrCmd",
                          u"AfterConfigCmd"});
  // Three levels below Command: D#FormPartCmd is a D#FormCmd, which is a D#Command.
  const int32_t dialogCommand = createClass(u"D#Command", command);
  const int32_t formCommand = createClass(u"D#FormCmd", dialogCommand);
  createClass(u"D#FormPartCmd", formCommand);
}

int32_t classId(std::u16string_view className) { return GetObjectTypeIdByName(std::u16string(className).c_str()); }

int32_t createCommand(std::u16string_view className, std::u16string_view info) {
  const int32_t command = CreateObject(classId(className));
  // Empty info leaves the property unset instead of storing an empty text.
  if (!info.empty()) setInfo(command, info);
  return command;
}

void setInfo(int32_t objectId, std::u16string_view info) {
  AddProperty(objectId, GetPropertyTypeIdByName(GetObjectTypeId(objectId), u"info"), std::u16string(info).c_str());
}

std::u16string infoOf(int32_t objectId) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), objectId, GetPropertyTypeIdByName(GetObjectTypeId(objectId), u"info"));
  return value.text();
}

int32_t nextOf(int32_t commandId) {
  // The link type is looked up on Command, where it is defined, whatever subclass the command
  // belongs to.
  return GetLinkedObjectId(commandId, GetLinkTypeIdByName(classId(u"Command"), u"next"));
}

int32_t queueCommand(std::u16string_view className, std::u16string_view info) {
  const int32_t command = createCommand(className, info);
  // The entry takes no argument, so the command must already exist, with its info set, when it is
  // called.
  VL_Mavo_EnqueueCmd();
  return command;
}

int32_t queueDiagramCommand(std::u16string_view className, int32_t diagramId) {
  const int32_t command = createCommand(className);
  // The diagram is linked before queueing, so the command is complete when it enters the chain.
  CreateLink(GetLinkTypeIdByName(classId(u"Command"), u"graphDiagram"), command, diagramId);
  VL_Mavo_EnqueueCmd();
  return command;
}

int32_t createDiagram() { return CreateObject(classId(u"Diagram")); }

int32_t currentEvent() { return GetObjectIdByIndex(classId(u"Event"), 0); }

}  // namespace head::testing
