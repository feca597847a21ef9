/*
 * Turns the stored definition into plain ids, cursors and joined texts that tests can compare.
 * Searches by class walk all objects from the root, searches by role walk the partners of one
 * owner, and both use runtime cursors, so a session must have begun first, which the fixture's
 * SetUp does. Attribute text is read from the model by object id instead.
 */
#include "support/definition_reader.h"

#include "platform/wide_string.h"
#include "repository/my_model.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace const_test {

void DefinitionTest::SetUp() {
  ToolMetamodelTest::SetUp();
  T7_Var_2::beginSession();
}

std::vector<int32_t> objectsWithId(const std::string& className, const std::string& id) {
  std::vector<int32_t> found;
  T7_Var_2 object(className);
  // A successful call already stands on the first object, so the loop tests it before moving on;
  // an empty class gives an empty list.
  if (!object.setFirstToRoot(className)) return found;
  do {
    if (object.getAttrString("id") == id) found.push_back(object.getCurrentObjID());
  } while (object.next());
  return found;
}

T7_Var_2 onlyObject(const std::string& className, const std::string& id) {
  T7_Var_2 object(className);
  const std::vector<int32_t> found = objectsWithId(className, id);
  EXPECT_EQ(found.size(), 1u) << className << " " << id;
  // With no match the cursor is returned without being placed, and the failed EXPECT above has
  // already marked the test.
  if (found.empty() || !object.setFirstToRoot(className)) return object;
  // The search gave an id, not a position, so a fresh cursor walks until it stands on that object.
  // With several matches it stops at the first.
  while (object.getCurrentObjID() != found.front() && object.next()) {
  }
  return object;
}

int32_t countOf(const std::string& className) {
  T7_Var_2 object(className);
  int32_t count = 0;
  if (!object.setFirstToRoot(className)) return count;
  do {
    ++count;
  } while (object.next());
  return count;
}

std::vector<T7_Var_2> partners(const T7_Var_2& owner, const std::string& role, const std::string& partnerClass) {
  std::vector<T7_Var_2> found;
  T7_Var_2 partner(partnerClass);
  if (!partner.setFirstByRelation(owner, role)) return found;
  do {
    // Stores a separate cursor for each partner, because the walking one moves on with next().
    found.emplace_back(partner);
  } while (partner.next());
  return found;
}

T7_Var_2 firstPartner(const T7_Var_2& owner, const std::string& role, const std::string& partnerClass) {
  T7_Var_2 partner(partnerClass);
  partner.setFirstByRelation(owner, role);
  return partner;
}

std::string value(const T7_Var_2& object, const std::string& attribute) {
  const int32_t objectId = object.getCurrentObjID();
  const int32_t attributeId =
      GetPropertyTypeIdByName(GetObjectTypeId(objectId), platform::fromUtf8(attribute).c_str());
  const MyObject* held = GetModel()->GetObjectById(0, objectId);
  // An unknown attribute has type id 0 and reads as empty text, so a misspelt name looks the same
  // as a value that was never set.
  if (held == nullptr || attributeId == 0) return "";
  return platform::toUtf8(held->PropertyValue(attributeId));
}

std::string values(const T7_Var_2& object, const std::vector<std::string>& attributes) {
  std::string joined;
  for (const std::string& attribute : attributes) {
    joined += (joined.empty() ? "" : "|") + value(object, attribute);
  }
  return joined;
}

std::string popUpItems(const T7_Var_2& popUpDiagram) {
  std::string joined;
  for (const T7_Var_2& item : partners(popUpDiagram, "popUpElement", "PopUpElement")) {
    joined += (joined.empty() ? "" : ", ") + value(item, "caption") + ":" + value(item, "procedure_name") + ":" +
              value(item, "nr");
  }
  return joined;
}

}  // namespace const_test
