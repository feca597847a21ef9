/*
 * Translates the metamodel's names into repository identifiers and keeps them in one table for the
 * accessors. BindPropertyMetamodelIds overwrites that table in place through three helpers, for
 * classes, attributes and roles, each of which throws when a lookup gives 0. The accessors see the
 * result through propertyIds(), so a binding has to succeed before they are used.
 */
#include "metamodel/metamodel_ids.h"

#include <string>

#include "metamodel/property_error.h"
#include "repository/oxu_rep.h"

namespace property {
namespace {

// Starts with all entries 0 and lives as long as the library is loaded, so values from an earlier
// binding remain until they are overwritten.
PropertyMetamodelIds gIds;

// Writes straight into the table through the reference, so the result is stored even when the
// check then throws.
void bindClass(int32_t& id, std::u16string_view name) {
  id = GetObjectTypeIdByName(std::u16string(name).c_str());
  if (id == 0) throw PropertyError(u"Could not get '" + std::u16string(name) + u"' object type!");
}

// The class must be bound already, since classId is what the lookup searches in; className serves
// only the message.
void bindAttribute(int32_t& id, int32_t classId, std::u16string_view className, std::u16string_view name) {
  id = GetPropertyTypeIdByName(classId, std::u16string(name).c_str());
  if (id == 0) {
    throw PropertyError(u"Could not get " + std::u16string(className) + u" property type for '" +
                        std::u16string(name) + u"'!");
  }
}

// Role names are looked up from one class's side, so the same name, such as "row", can be bound
// separately for several classes.
void bindRole(int32_t& id, int32_t classId, std::u16string_view className, std::u16string_view name) {
  id = GetLinkTypeIdByName(classId, std::u16string(name).c_str());
  if (id == 0) {
    throw PropertyError(u"Could not get link type '" + std::u16string(name) + u"' from class " +
                        std::u16string(className) + u"!");
  }
}

}  // namespace

// Returned as a const reference: callers see each new binding without fetching the table again,
// but cannot change it.
const PropertyMetamodelIds& propertyIds() { return gIds; }

// The classes in alphabetical order, each with its attribute first and then its roles; the
// order decides which message a metamodel lacking several names gives.
void BindPropertyMetamodelIds() {
  PropertyMetamodelIds& t = gIds;
  // Each class comes before its own attribute and roles because its identifier is passed to their
  // lookups.
  bindClass(t.cancelPropertyEvent, u"CancelPropertyEvent");
  bindRole(t.cancelPropertyEventPropertyDiagram, t.cancelPropertyEvent, u"CancelPropertyEvent", u"propertyDiagram");
  bindClass(t.checkBox, u"CheckBox");
  bindAttribute(t.checkBoxChecked, t.checkBox, u"CheckBox", u"checked");
  // This link is bound from both ends, here and at rowCheckBox, and a metamodel lacking either
  // name stops the dialog.
  bindRole(t.checkBoxRow, t.checkBox, u"CheckBox", u"row");
  bindClass(t.inputField, u"InputField");
  bindAttribute(t.inputFieldValue, t.inputField, u"InputField", u"value");
  bindRole(t.inputFieldRow, t.inputField, u"InputField", u"row");
  // If Menu is missing, the entries above are already new, menu is 0, and menuMenuItem and
  // everything below keep their previous values.
  bindClass(t.menu, u"Menu");
  bindRole(t.menuMenuItem, t.menu, u"Menu", u"menuItem");
  bindRole(t.menuRow, t.menu, u"Menu", u"row");
  bindClass(t.menuItem, u"MenuItem");
  bindAttribute(t.menuItemValue, t.menuItem, u"MenuItem", u"value");
  bindRole(t.menuItemMenu, t.menuItem, u"MenuItem", u"menu");
  bindClass(t.nameField, u"NameField");
  bindAttribute(t.nameFieldName, t.nameField, u"NameField", u"name");
  bindRole(t.nameFieldRow, t.nameField, u"NameField", u"row");
  bindClass(t.okPropertyEvent, u"OkPropertyEvent");
  bindRole(t.okPropertyEventPropertyDiagram, t.okPropertyEvent, u"OkPropertyEvent", u"propertyDiagram");
  bindClass(t.propertyDgrCmd, u"PropertyDgrCmd");
  bindRole(t.propertyDgrCmdPropertyDiagram, t.propertyDgrCmd, u"PropertyDgrCmd", u"propertyDiagram");
  bindClass(t.propertyDiagram, u"PropertyDiagram");
  bindAttribute(t.propertyDiagramCaption, t.propertyDiagram, u"PropertyDiagram", u"caption");
  bindRole(t.propertyDiagramCancelPropertyEvent, t.propertyDiagram, u"PropertyDiagram", u"cancelPropertyEvent");
  bindRole(t.propertyDiagramOkPropertyEvent, t.propertyDiagram, u"PropertyDiagram", u"okPropertyEvent");
  bindRole(t.propertyDiagramPropertyDgrCmd, t.propertyDiagram, u"PropertyDiagram", u"propertyDgrCmd");
  bindRole(t.propertyDiagramRow, t.propertyDiagram, u"PropertyDiagram", u"row");
  // Row comes last in the alphabet, so a message about it means that all the other classes were
  // bound.
  bindClass(t.row, u"Row");
  bindAttribute(t.rowSingle, t.row, u"Row", u"single");
  bindRole(t.rowCheckBox, t.row, u"Row", u"checkBox");
  bindRole(t.rowInputField, t.row, u"Row", u"inputField");
  bindRole(t.rowMenu, t.row, u"Row", u"menu");
  bindRole(t.rowNameField, t.row, u"Row", u"nameField");
  bindRole(t.rowPropertyDiagram, t.row, u"Row", u"propertyDiagram");
}

}  // namespace property
