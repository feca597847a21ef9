#pragma once
// Reads the tool definition back through the runtime's cursors: objects by class and id,
// their partners over a role in link order, and attribute values as stored. The repository
// keeps no empty value, so an empty text and an absent value read alike.
#include <string>
#include <vector>

#include "support/repository_project.h"
#include "t7/var.h"

namespace const_test {

using t7::T7_Var_2;

// The tool metamodel connected, a new runtime session begun.
class DefinitionTest : public toolmm::testing::ToolMetamodelTest {
 protected:
  void SetUp() override;
};

// Every object of the class (subclasses included) whose id is the text, in repository order.
std::vector<int32_t> objectsWithId(const std::string& className, const std::string& id);
// The single one; fails the test when there is not exactly one.
T7_Var_2 onlyObject(const std::string& className, const std::string& id);
int32_t countOf(const std::string& className);

std::vector<T7_Var_2> partners(const T7_Var_2& owner, const std::string& role, const std::string& partnerClass);
T7_Var_2 firstPartner(const T7_Var_2& owner, const std::string& role, const std::string& partnerClass);

// The stored text of the attribute; empty when there is none.
std::string value(const T7_Var_2& object, const std::string& attribute);
// The values of the attributes joined by "|".
std::string values(const T7_Var_2& object, const std::vector<std::string>& attributes);
// A pop-up menu's items as "caption:procedure:nr" joined by ", ", in link order.
std::string popUpItems(const T7_Var_2& popUpDiagram);

}  // namespace const_test
