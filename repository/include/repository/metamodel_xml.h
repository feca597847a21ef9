#pragma once
// The metamodel in XML: the project's metamodel file (root RUV_Metamodel) and the package export
// file (root RUV_MetamodelExport) that the package import merges into another model.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

class MyModel;

// Mode 1 with package 0: the whole metamodel file. Mode 2 with a package: that package with
// everything inside it. The caller sorts the model first.
OXU_REP_API bool PutTypesAsXMLString(MyModel& model, uint8_t mode, int32_t packageId, WideString& target);

// Fills the model from a metamodel file. A refused file leaves no entity of it behind.
OXU_REP_API bool GetMetamodelFromXMLString(MyModel& model, std::u16string_view text);

// Merges a package export file under new identifiers: the number of entities created or
// updated, or -1 when the file is refused, in which case the model is left as it was.
OXU_REP_API int32_t ImportPackagesFromXMLString(MyModel& model, std::u16string_view text);
