// The rename of a metamodel class: a class of the new name takes over the old one's attributes,
// link types and place among the generalizations, then the old class is deleted. A class that
// has objects keeps its name.
#include <string>
#include <vector>

#include "domain/attribute_holders.h"
#include "domain/attribute_table.h"
#include "domain/class_dialog.h"
#include "domain/domain_support.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "repository/oxu_rep.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"

using namespace t7main;
using t7::MMElemIter;
using t7::T7_Var_2;

namespace {

// One link type that the old class owns, as the repository keeps it.
struct OwnedLinkType {
  std::string role;
  std::string inverseRole;
  std::string partner;
};

constexpr uint8_t kWholeRole = 2;

std::vector<std::string> directAttributesOf(const std::string& className) {
  std::vector<std::string> names;
  std::string name;
  std::string typeName;
  auto& walk = MMElemIter::instance();
  for (bool more = walk.firstDirectAttr(className, name, typeName); more;
       more = walk.nextDirectAttr(className, name, typeName)) {
    names.push_back(name);
  }
  return names;
}

std::vector<OwnedLinkType> directLinkTypesOf(const std::string& className) {
  std::vector<OwnedLinkType> owned;
  OwnedLinkType linkType;
  auto& walk = MMElemIter::instance();
  for (bool more = walk.firstDirectAssoc(className, linkType.role, linkType.inverseRole, linkType.partner); more;
       more = walk.nextDirectAssoc(className, linkType.role, linkType.inverseRole, linkType.partner)) {
    owned.push_back(linkType);
  }
  return owned;
}

std::vector<std::string> directSubClassesOf(const std::string& className) {
  std::vector<std::string> names;
  std::string name;
  auto& walk = MMElemIter::instance();
  for (bool more = walk.firstSubClass(className, name); more; more = walk.nextSubClass(className, name)) {
    names.push_back(name);
  }
  return names;
}

void takeOverAttributes(const std::string& oldName, const std::string& newName) {
  for (const std::string& name : directAttributesOf(oldName)) {
    if (!t7::RepositoryUser::hasAttr(newName, name)) t7::MM_attachAttr(name, newName);
  }
}

// The pair is deleted before it is made again, because the partner keeps the inverse role's
// name; kind, cardinalities and order stay as they were. A link type from the class to itself
// comes back on the new class at both ends, once.
void takeOverLinkType(const std::string& oldName, const std::string& newName, const OwnedLinkType& owned) {
  const int32_t linkTypeID = t7::RepositoryUser::getLinkTypeID(t7::RepositoryUser::getClassID(oldName), owned.role);
  int32_t side1 = 0, side2 = 0, inverseID = 0;
  uint8_t cardinality1 = 0, cardinality2 = 0, role1 = 0, role2 = 0, ordered1 = 0, ordered2 = 0;
  if (linkTypeID == 0 || GetLinkTypeAttributes3(linkTypeID, &side1, &cardinality1, &role1, &ordered1, &side2,
                                                &cardinality2, &role2, &ordered2, &inverseID) == 0) {
    return;
  }
  const std::string partner = owned.partner == oldName ? newName : owned.partner;
  t7::MM_deleteAssoc(oldName, owned.role, owned.partner);
  if (role1 == kWholeRole) {
    t7::MM_addCompos(newName, owned.role, cardinality1, partner, owned.inverseRole, cardinality2, ordered1 != 0,
                     ordered2 != 0);
  } else if (role2 == kWholeRole) {
    t7::MM_addCompos(partner, owned.inverseRole, cardinality2, newName, owned.role, cardinality1, ordered2 != 0,
                     ordered1 != 0);
  } else {
    t7::MM_addAssoc(newName, owned.role, cardinality1, partner, owned.inverseRole, cardinality2, ordered1 != 0,
                    ordered2 != 0);
  }
}

void takeOverGeneralizations(const std::string& oldName, const std::string& newName) {
  for (const std::string& subClass : directSubClassesOf(oldName)) t7::MM_addRel(newName, subClass);
  const std::string superClass = superClassOf(oldName);
  if (!superClass.empty()) t7::MM_addRel(superClass, newName);
}

void takeOver(const std::string& oldName, const std::string& newName) {
  takeOverAttributes(oldName, newName);
  for (const OwnedLinkType& owned : directLinkTypesOf(oldName)) takeOverLinkType(oldName, newName, owned);
  takeOverGeneralizations(oldName, newName);
  t7::MM_deleteClass(oldName);
}

// The box shows the new name and the table's attributes; the name field remembers the name.
void showOnBox(T7_Var_2& nameField, const std::string& newName) {
  T7_Var_2 box(nm(cls::Element));
  box.assign(T7_Func_get_active_element());
  setCompartmentText(box, "Name", newName);
  if (!nameField.isNull()) nameField.setAttrString(nm(attr::D_Component_id), newName);
  const T7_Var_2 table = T7_Func_get_component_from_container_by_id(openForm(), "VTable");
  setCompartmentText(box, "Attributes", T7_Func_add_atributes_from_table(newName, T7_Var_2(table)));
}

// The class is made anew under the new name and the old one deleted, which the objects of the
// old one would outlive: a class that has objects keeps its name, and the message names one.
bool keptForItsObjects(const std::string& className) {
  const int32_t classID = className.empty() ? 0 : t7::RepositoryUser::getClassID(className);
  if (classID == 0 || t7::RepositoryUser::getObjectCount(classID) == 0) return false;
  T7_Func_showMsg("Class \"" + className + "\" keeps its name: " +
                  namedObject(t7::RepositoryUser::getObjectIDByIndex(classID, 0)) + " is one of its objects.");
  return true;
}

// A refused name leaves the field: it shows the class's name again, as the table shows the
// attribute a refused row kept.
void showKeptName(const T7_Var_2& nameField, const std::string& oldName) {
  T7_Var_2 field(nm(cls::D_TextBox));
  if (nameField.isNull()) return;
  field.assign(nameField);
  if (field.getAttrString(nm(attr::D_TextBox_text)) == oldName) return;
  field.setAttrString(nm(attr::D_TextBox_text), oldName);
  T7_Func_d_cmd(T7_Var_2(field), "Refresh");
}

}  // namespace

extern "C" {

void T7_Func_replace_class(std::string oldName, std::string newName) {
  const T7_Var_2 form = openForm();
  T7_Var_2 nameField(nm(cls::D_Component));
  if (form.isNull()) {
    T7_Func_showMsg("Error in add_new_class");
    T7_Func_delete_event();
    return;
  }
  nameField.assign(T7_Func_get_component_from_container_by_id(
      T7_Func_get_component_from_container_by_id(T7_Var_2(form), "HorizontalRow"), oldName));
  if (newName == oldName) goto End;
  if (!oldName.empty() && keptToolClass(oldName)) goto Refused;
  if (t7::MM_existsClass(newName)) {
    T7_Func_showMsg("Class " + newName + " already exists!");
    goto Refused;
  }
  if (keptForItsObjects(oldName)) goto Refused;
  t7::MM_addClass(newName);
  // The metamodel has said why it refused the name; the old class stays as it was.
  if (!t7::MM_existsClass(newName)) goto Refused;
  showOnBox(nameField, newName);
  if (!oldName.empty()) takeOver(oldName, newName);
  T7_Func_okCmd(T7_Func_get_active_element());
  goto End;
Refused:
  showKeptName(nameField, oldName);
End:
  T7_Func_delete_event();
}

}  // extern "C"
