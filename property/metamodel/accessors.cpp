/*
 * Implements the typed handles on top of the repository's calls, which work with plain integer
 * identifiers. Each attribute accessor pairs the handle's id with an attribute id from
 * propertyIds() and goes through textOf or writeText, since booleans are stored as text too. Roles
 * go through LinkEnd, which asks the repository afresh on each call. BindPropertyMetamodelIds must
 * therefore have filled the table before a handle is used.
 */
#include "metamodel/accessors.h"

#include <string>

#include "metamodel/property_error.h"
#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace property {
namespace {

WideString textOf(int32_t object, int32_t attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attribute);
  return value.text();
}

// Every write replaces the value, changed or not; an empty text leaves no value.
void writeText(int32_t object, int32_t attribute, std::u16string_view value) {
  // DeleteProperty is given only the attribute, not a particular value, so it has to run before
  // the new text is added.
  DeleteProperty(object, attribute);
  // A string_view need not end in a null character, so the text is copied; the temporary lives
  // until the call returns.
  AddProperty(object, attribute, std::u16string(value).c_str());
}

void writeBoolean(int32_t object, int32_t attribute, bool value) {
  writeText(object, attribute, value ? u"true" : u"false");
}

WideString typeName(int32_t id) {
  platform::BstrHolder name;
  GetTypeName(name.out(), id);
  return name.text();
}

// Folds A to Z only, independent of the locale, which is enough to compare with "false".
char16_t asciiSmall(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

// "FALSE" and "0" read as false, but "no" or " false" with a leading blank reads as true, because
// nothing is trimmed.
bool readsAsTrue(std::u16string_view text) {
  if (text.empty()) return false;
  std::u16string small(text);
  for (char16_t& c : small) c = asciiSmall(c);
  return small != u"0" && small != u"false";
}

int32_t LinkEnd::count() const { return GetLinkedObjectNum(object_, linkType_); }

int32_t LinkEnd::partnerIdAt(int32_t index) const { return GetLinkedObjectIdByIndex(object_, linkType_, index); }

void LinkEnd::link(int32_t partner) const {
  if (CreateLink(linkType_, object_, partner) != 0) return;
  // typeName is given the link type for the role's name and the two object identifiers for their
  // class names.
  throw PropertyError(u"Couldn't create link " + typeName(linkType_) + u" from " + typeName(object_) +
                      u" instance to " + typeName(partner) + u" instance.");
}

bool CheckBox::checked() const { return readsAsTrue(textOf(id, propertyIds().checkBoxChecked)); }
void CheckBox::setChecked(bool value) const { writeBoolean(id, propertyIds().checkBoxChecked, value); }

WideString InputField::value() const { return textOf(id, propertyIds().inputFieldValue); }
void InputField::setValue(std::u16string_view value) const { writeText(id, propertyIds().inputFieldValue, value); }

WideString MenuItem::value() const { return textOf(id, propertyIds().menuItemValue); }

WideString NameField::name() const { return textOf(id, propertyIds().nameFieldName); }

bool Row::single() const { return readsAsTrue(textOf(id, propertyIds().rowSingle)); }

WideString PropertyDiagram::caption() const { return textOf(id, propertyIds().propertyDiagramCaption); }

OkPropertyEvent OkPropertyEvent::create() { return {CreateObject(propertyIds().okPropertyEvent)}; }

CancelPropertyEvent CancelPropertyEvent::create() { return {CreateObject(propertyIds().cancelPropertyEvent)}; }

PropertyDgrCmd PropertyDgrCmd::instance(int32_t index) {
  // The index counts within the instances of this class; index 0 is the first command.
  return {GetObjectIdByIndex(propertyIds().propertyDgrCmd, index)};
}

int32_t PropertyDgrCmd::remove() const { return DeleteObjectHard(id); }

}  // namespace property
