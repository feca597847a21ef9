#pragma once
// The repository identifiers of the property dialog's classes, attributes and roles, found by
// name at the start of every call; nothing is kept from one project to the next.
#include <cstdint>

namespace property {

struct PropertyMetamodelIds {
  int32_t cancelPropertyEvent = 0;
  int32_t cancelPropertyEventPropertyDiagram = 0;
  int32_t checkBox = 0;
  int32_t checkBoxChecked = 0;
  int32_t checkBoxRow = 0;
  int32_t inputField = 0;
  int32_t inputFieldValue = 0;
  int32_t inputFieldRow = 0;
  int32_t menu = 0;
  int32_t menuMenuItem = 0;
  int32_t menuRow = 0;
  int32_t menuItem = 0;
  int32_t menuItemValue = 0;
  int32_t menuItemMenu = 0;
  int32_t nameField = 0;
  int32_t nameFieldName = 0;
  int32_t nameFieldRow = 0;
  int32_t okPropertyEvent = 0;
  int32_t okPropertyEventPropertyDiagram = 0;
  int32_t propertyDgrCmd = 0;
  int32_t propertyDgrCmdPropertyDiagram = 0;
  int32_t propertyDiagram = 0;
  int32_t propertyDiagramCaption = 0;
  int32_t propertyDiagramCancelPropertyEvent = 0;
  int32_t propertyDiagramOkPropertyEvent = 0;
  int32_t propertyDiagramPropertyDgrCmd = 0;
  int32_t propertyDiagramRow = 0;
  int32_t row = 0;
  int32_t rowSingle = 0;
  int32_t rowCheckBox = 0;
  int32_t rowInputField = 0;
  int32_t rowMenu = 0;
  int32_t rowNameField = 0;
  int32_t rowPropertyDiagram = 0;
};

// The table the accessors read.
const PropertyMetamodelIds& propertyIds();

// Fills the table in a fixed order; the first name the metamodel lacks raises a PropertyError
// naming it, leaving its entry 0 and the later entries as they were.
void BindPropertyMetamodelIds();

}  // namespace property
