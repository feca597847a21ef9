#pragma once
// Reading the children of one metamodel element into its entity.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"

class MyImportProcess;
class MyModel;
class MyNamedEntity;
struct MyTextUnit;

namespace repxml {

struct MetamodelReading {
  MyModel& model;
  MyImportProcess& process;
};

// The category of an entity element of the metamodel files; 0 for any other element.
int8_t MetamodelCategoryOf(std::u16string_view elementName);

// The entity of that category with that identifier, else a new one under it named with the
// last part of the name; none when nothing can be made or registered.
MyNamedEntity* FindOrCreateEntity(MyModel& model, int8_t category, const WideString& idText, const WideString& name);

// Reads the element's children up to its end tag, after its start tag was taken. False after an
// error, which has been reported.
bool GetFromXMLString(MetamodelReading& reading, MyNamedEntity& entity);

// Takes the children every entity has (description, visible name, owning package): 1 taken,
// 0 not one of them, -1 a package reference that does not resolve.
int ProcessUnitFromXMLString(MetamodelReading& reading, MyNamedEntity& entity, const MyTextUnit& unit);

}  // namespace repxml
