// The model operations that mappings are carried out with, and the writing of mappings.
#include <string>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "paths/kpath.h"
#include "paths/mappings.h"
#include "paths/objects.h"
#include "t7/repository_user.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A new object of the class, linked from the owner by the role; a refused link leaves it unlinked.
// The cursor is of the class where there is one: placed on the new object, it then holds the
// class's subtree instead of every class of the metamodel.
T7_Var_2 addLinkedObject(T7_Var_2& owner, const std::string& className, const std::string& role) {
  T7_Var_2 created = t7::RepositoryUser::existsClass(className) ? T7_Var_2(className) : T7_Var_2();
  created.addObj(className);
  // The object must exist before it can be linked, so the link comes last.
  owner.addLink(created, role);
  return created;
}

// Uses the same role that executeMapping walks, which is how a written item is later found and
// run.
T7_Var_2 addMappingItem(T7_Var_2& mapping, const toolmm::Name& itemClass) {
  return addLinkedObject(mapping, nm(itemClass), nm(role::Mapping_Mapping_mappingItem));
}

}  // namespace

extern "C" {

void T7_Func_add_object(T7_Var_2 object, std::string className, std::string role) {
  addLinkedObject(object, className, role);
}

void T7_Func_add_link(T7_Var_2 object, std::string startPath, std::string endPath, std::string role) {
  const std::string className = T7_Func_get_instance_type(T7_Var_2(object));
  // Both paths are checked on the class level before any partner is visited. An unknown role gives
  // an empty range name, and one failing path is enough to leave the model unchanged.
  if (!hasObjects(T7_Func_get_path_range(className, startPath)) ||
      !hasObjects(T7_Func_get_path_range(className, endPath))) {
    return;
  }
  // The paths are plain roles separated by slashes, resolved over the actual partners of the
  // object. The type constraints and predicates of a KPath do not belong in them.
  T7_Var_2 start = T7_Func_get_object_from_object_with_type_by_path(T7_Var_2(object), className, startPath);
  const T7_Var_2 end = T7_Func_get_object_from_object_with_type_by_path(T7_Var_2(object), className, endPath);
  start.addLink(end, role);
}

void T7_Func_set_attribute(T7_Var_2 object, std::string path, std::string attrName, std::string value) {
  const std::string className = T7_Func_get_instance_type(T7_Var_2(object));
  // The same class-level check as for links: a path that cannot lead to objects writes nothing.
  if (!hasObjects(T7_Func_get_path_range(className, path))) return;
  T7_Var_2 target = T7_Func_get_object_from_object_with_type_by_path(T7_Var_2(object), className, path);
  target.setAttrString(attrName, value);
}

void T7_Func_set_attribute_with_inheritance(T7_Var_2 object, std::string attrName, std::string value) {
  if (object.isNull()) return;
  // The attribute is set through a cursor of the object's actual class, since the one passed in
  // may be of a more general class that lacks the attribute.
  T7_Var_2 self = sameObject(object, T7_Func_get_instance_type(T7_Var_2(object)));
  self.setAttrString(attrName, value);
}

// A type may collect several mappings this way, but only the first in link order is carried out
// when an item is created.
void T7_Func_add_mapping(T7_Var_2 type) {
  addLinkedObject(type, nm(cls::Mapping_Mapping), nm(role::Mapping_TypeWithMapping_mapping));
}

// The class and role names are stored as text and not checked here; they are first used when the
// mapping runs.
void T7_Func_add_mapping_to_object(T7_Var_2 mapping, std::string objectType, std::string roleName) {
  T7_Var_2 item = addMappingItem(mapping, cls::Mapping_MappingToObject);
  item.setAttrString(nm(attr::Mapping_MappingToObject_objectType), objectType);
  item.setAttrString(nm(attr::Mapping_MappingToObject_roleName), roleName);
}

// The paths are kept relative to whatever object the mapping is later run on, so one item serves
// every element or compartment of the type.
void T7_Func_add_mapping_to_link(T7_Var_2 mapping, std::string pathToStartObject, std::string pathToEndObject,
                                 std::string endRoleName) {
  T7_Var_2 item = addMappingItem(mapping, cls::Mapping_MappingToLink);
  item.setAttrString(nm(attr::Mapping_MappingToLink_pathToStartObject), pathToStartObject);
  item.setAttrString(nm(attr::Mapping_MappingToLink_pathToEndObject), pathToEndObject);
  item.setAttrString(nm(attr::Mapping_MappingToLink_endRoleName), endRoleName);
}

// No value is stored with the item: at run time it comes from the input of the compartment being
// created. The item is therefore useful only in the mapping of a compartment type.
void T7_Func_add_mapping_to_attribute(T7_Var_2 mapping, std::string pathToObject, std::string attributeName) {
  T7_Var_2 item = addMappingItem(mapping, cls::Mapping_MappingToAttribute);
  item.setAttrString(nm(attr::Mapping_MappingToAttribute_pathToObject), pathToObject);
  item.setAttrString(nm(attr::Mapping_MappingToAttribute_attributeName), attributeName);
}

}  // extern "C"
