#pragma once
// Adding the objects of another project's exchange file under new identifiers.
#include <string_view>

#include "repository/export.h"

class MyModel;

namespace exchange {

// 1 when every object of the RUV_Data_Exchange text was added; otherwise 0 and the model's
// objects are as they were before.
OXU_REP_API int AddData(MyModel& model, std::u16string_view text);

}  // namespace exchange
