#pragma once

#include <cstdint>

namespace funcmin {

// Folds every represented variable k (rep[k] >= 0) into rep[k]: its q and r are added there
// and cleared, cross ends and inequality ends are redirected, and inequalities whose ends
// coincide are dropped, the rest compacted in order. Answers the remaining inequality count.
int32_t foldRepresented(int32_t n, const int32_t* rep, int32_t c, int32_t* cFirst,
                        int32_t* cSecond, double* q, double* r, int32_t m, int32_t* iFirst,
                        int32_t* iSecond, double* iBound);

// Gives every represented variable the value of its representative.
void spreadRepresented(int32_t n, const int32_t* rep, double* x);

}  // namespace funcmin
