#pragma once
// The repository identifiers of the event and command classes the head library works with,
// found by name in the tool's metamodel at every project open, create and tool create.
#include <cstdint>
#include <string_view>

namespace head::detail {

// 0 stands for a name the metamodel lacks.
struct CommandClassIds {
  int32_t event = 0;
  int32_t execTransfEvent = 0;
  int32_t eventInfo = 0;
  int32_t openProjectEvent = 0;
  int32_t createProjectEvent = 0;
  int32_t command = 0;
  int32_t commandInfo = 0;
  int32_t graphDiagram = 0;
  int32_t next = 0;
  int32_t previous = 0;  // the inverse of next
  int32_t activeDgrCmd = 0;
  int32_t popUpCmd = 0;
  int32_t okCmd = 0;
  int32_t okElement = 0;
  int32_t pasteCmd = 0;
  int32_t pasteElement = 0;
  int32_t updateDgrCmd = 0;
  int32_t closeDgrCmd = 0;
  int32_t saveDgrCmd = 0;
  int32_t execTransfCmd = 0;
  int32_t activeElementCmd = 0;
  int32_t activeElementElement = 0;
  int32_t dialogCommand = 0;  // D#Command
  int32_t propertyDgrCmd = 0;
  int32_t afterConfigCmd = 0;
};

const CommandClassIds& commandClasses();

// Looks every name up in a fixed order and never stops early, so a metamodel that lacks
// several names shows one box per name.
void ResolveCommandTypeIds();
// Back to no names found, as before the first project.
void ForgetCommandTypeIds();

// Lookups that show a warning box naming what is missing; 0 when it is.
int32_t GetObjectTypeIdChecked(std::u16string_view className);
int32_t GetLinkTypeIdChecked(int32_t classId, std::u16string_view roleName);
int32_t GetPropertyTypeIdChecked(int32_t classId, std::u16string_view propertyName);

// True when the class is D#Command or one of its direct sub classes.
bool isDialogCommandClass(int32_t classId);

}  // namespace head::detail
