/*
 * Looks up the tool's event and command classes, links and properties by name and keeps their
 * identifiers in one process-wide record that the chain code reads. A name that is not found is
 * reported in a warning box and stays 0, and the lookups carry on.
 */
#include "chain/command_classes.h"

#include "chain/warning_box.h"
#include "repository/oxu_rep.h"

namespace head::detail {
namespace {

CommandClassIds gIds;

int32_t reportedIfMissing(int32_t id, std::u16string_view caption, std::u16string_view name) {
  if (id == 0) showWarning(caption, name);
  return id;
}

}  // namespace

// The reference is to the one static record, so it stays valid across a new resolve or a forget,
// but the values behind it change.
const CommandClassIds& commandClasses() { return gIds; }

// Copies the name because the lookup takes a terminated string, which a view need not be.
int32_t GetObjectTypeIdChecked(std::u16string_view className) {
  const WideString name(className);
  return reportedIfMissing(GetObjectTypeIdByName(name.c_str()), u"MM Object type error", name);
}

int32_t GetLinkTypeIdChecked(int32_t classId, std::u16string_view roleName) {
  const WideString name(roleName);
  return reportedIfMissing(GetLinkTypeIdByName(classId, name.c_str()), u"MM Link type error", name);
}

int32_t GetPropertyTypeIdChecked(int32_t classId, std::u16string_view propertyName) {
  const WideString name(propertyName);
  return reportedIfMissing(GetPropertyTypeIdByName(classId, name.c_str()), u"MM Property type error", name);
}

// A class must be resolved before its links and properties, since its identifier is passed to
// their lookups; moving such a line up would search with the identifier of an earlier project, or
// 0.
void ResolveCommandTypeIds() {
  CommandClassIds& ids = gIds;
  ids.event = GetObjectTypeIdChecked(u"Event");
  ids.execTransfEvent = GetObjectTypeIdChecked(u"ExecTransfEvent");
  ids.eventInfo = GetPropertyTypeIdChecked(ids.event, u"info");
  ids.openProjectEvent = GetObjectTypeIdChecked(u"OpenProjectEvent");
  ids.createProjectEvent = GetObjectTypeIdChecked(u"CreateProjectEvent");
  ids.command = GetObjectTypeIdChecked(u"Command");
  ids.commandInfo = GetPropertyTypeIdChecked(ids.command, u"info");
  ids.graphDiagram = GetLinkTypeIdChecked(ids.command, u"graphDiagram");
  ids.next = GetLinkTypeIdChecked(ids.command, u"next");
  // Derived from next rather than found by name, so it must follow that line, and a missing
  // inverse shows no box.
  ids.previous = GetInverseLinkTypeId(ids.next);
  ids.activeDgrCmd = GetObjectTypeIdChecked(u"ActiveDgrCmd");
  ids.popUpCmd = GetObjectTypeIdChecked(u"PopUpCmd");
  ids.okCmd = GetObjectTypeIdChecked(u"OkCmd");
  // The role name "element" is looked up separately for three classes, and each result is kept in
  // its own field.
  ids.okElement = GetLinkTypeIdChecked(ids.okCmd, u"element");
  ids.pasteCmd = GetObjectTypeIdChecked(u"PasteCmd");
  ids.pasteElement = GetLinkTypeIdChecked(ids.pasteCmd, u"element");
  ids.updateDgrCmd = GetObjectTypeIdChecked(u"UpdateDgrCmd");
  ids.closeDgrCmd = GetObjectTypeIdChecked(u"CloseDgrCmd");
  ids.saveDgrCmd = GetObjectTypeIdChecked(u"SaveDgrCmd");
  ids.execTransfCmd = GetObjectTypeIdChecked(u"ExecTransfCmd");
  ids.activeElementCmd = GetObjectTypeIdChecked(u"ActiveElementCmd");
  ids.activeElementElement = GetLinkTypeIdChecked(ids.activeElementCmd, u"element");
  ids.dialogCommand = GetObjectTypeIdChecked(u"D#Command");
  ids.propertyDgrCmd = GetObjectTypeIdChecked(u"PropertyDgrCmd");
  ids.afterConfigCmd = GetObjectTypeIdChecked(u"AfterConfigCmd");
}

void ForgetCommandTypeIds() { gIds = {}; }

bool isDialogCommandClass(int32_t classId) {
  // Without a D#Command class nothing is a dialog command (a class without super class must
  // not match the missing identifier 0).
  return gIds.dialogCommand != 0 && (classId == gIds.dialogCommand || GetExtendsId(classId) == gIds.dialogCommand);
}

}  // namespace head::detail
