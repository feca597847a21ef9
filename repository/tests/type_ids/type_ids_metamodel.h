#pragma once
// The small metamodel the type-identifier files are generated from, made through the
// interface of a connected project: a type in a package, a link type, two names that give the
// same variable, a quote and non-ASCII characters in names.
#include "repository/oxu_rep.h"

namespace type_ids_test {

inline void BuildTypeIdMetamodel() {
  const int32_t command = CreateObjectType(0, u"Command", u"");
  const int32_t form = CreateObjectType(0, u"Form", u"");
  SetPackage(form, CreatePackage(u"D", u"", 0));
  CreateObjectType(0, u"Pos-X", u"");
  CreateObjectType(0, u"Pos_X", u"");
  CreateObjectType(0, u"B\u016Bve\\", u"");
  const int32_t caption = CreatePropertyType1(u"Say \"hi\"", u"", 0, 1, u"");
  AddPropertyType(command, caption);
  CreateLinkType(u"next", u"", u"previous", command, 1, 0, 0, command, 1, 0, 0);
  CreateLinkType(u"form", u"", u"command", command, 1, 0, 0, form, 1, 0, 0);
}

}  // namespace type_ids_test
