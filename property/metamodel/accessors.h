#pragma once
// Typed handles over the property dialog's repository objects. A handle holds one object
// identifier (0 when a lookup found nothing); reading a missing object or value gives empty
// text or false. Texts stay UTF-16 on their way to the controls and back.
#include <cstdint>
#include <string_view>

#include "metamodel/metamodel_ids.h"
#include "platform/wide_string.h"

namespace property {

// How a boolean attribute stored as text reads: false when empty, "0" or "false" in any mix
// of capital and small letters, true for any other text.
bool readsAsTrue(std::u16string_view text);

// One role of one object.
class LinkEnd {
 public:
  LinkEnd(int32_t object, int32_t linkType) : object_(object), linkType_(linkType) {}

  int32_t count() const;
  int32_t partnerIdAt(int32_t index) const;
  // Raises a PropertyError naming the role and both classes when the repository refuses.
  void link(int32_t partner) const;

 private:
  int32_t object_;
  int32_t linkType_;
};

// A role whose partners are handles of the class Target.
template <typename Target>
class Role : public LinkEnd {
 public:
  using LinkEnd::LinkEnd;
  Target at(int32_t index) const { return Target{partnerIdAt(index)}; }
};

struct CheckBox {
  int32_t id = 0;
  bool checked() const;
  void setChecked(bool value) const;
};

struct InputField {
  int32_t id = 0;
  WideString value() const;
  void setValue(std::u16string_view value) const;
};

struct MenuItem {
  int32_t id = 0;
  WideString value() const;
};

struct Menu {
  int32_t id = 0;
  Role<MenuItem> menuItem() const { return {id, propertyIds().menuMenuItem}; }
};

struct NameField {
  int32_t id = 0;
  WideString name() const;
};

struct Row {
  int32_t id = 0;
  bool single() const;
  Role<CheckBox> checkBox() const { return {id, propertyIds().rowCheckBox}; }
  Role<InputField> inputField() const { return {id, propertyIds().rowInputField}; }
  Role<Menu> menu() const { return {id, propertyIds().rowMenu}; }
  Role<NameField> nameField() const { return {id, propertyIds().rowNameField}; }
};

struct PropertyDiagram {
  int32_t id = 0;
  WideString caption() const;
  Role<Row> row() const { return {id, propertyIds().propertyDiagramRow}; }
};

struct OkPropertyEvent {
  int32_t id = 0;
  static OkPropertyEvent create();
  Role<PropertyDiagram> propertyDiagram() const { return {id, propertyIds().okPropertyEventPropertyDiagram}; }
};

struct CancelPropertyEvent {
  int32_t id = 0;
  static CancelPropertyEvent create();
  Role<PropertyDiagram> propertyDiagram() const { return {id, propertyIds().cancelPropertyEventPropertyDiagram}; }
};

struct PropertyDgrCmd {
  int32_t id = 0;
  static PropertyDgrCmd instance(int32_t index);
  // The repository's answer, 1 or 0.
  int32_t remove() const;
  Role<PropertyDiagram> propertyDiagram() const { return {id, propertyIds().propertyDgrCmdPropertyDiagram}; }
};

}  // namespace property
