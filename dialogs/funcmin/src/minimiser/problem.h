#pragma once

#include <cstdint>

#include "containers/index.h"

namespace funcmin {

// The caller's arrays of one minimisation, borrowed for its duration.
struct MinimisationProblem {
  int32_t n;
  const double* q;
  const double* r;
  int32_t c;
  const int32_t* cFirst;
  const int32_t* cSecond;
  const double* cWeight;
  int32_t m;
  const int32_t* iFirst;
  const int32_t* iSecond;
  const double* iBound;
  double tolV;
  double tolM;
};

}  // namespace funcmin
