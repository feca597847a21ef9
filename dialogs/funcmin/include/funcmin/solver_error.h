#pragma once

#include <stdexcept>

namespace funcmin {

// A solve that cannot deliver a result; what() is one of the fixed texts "no solution",
// "Funcmin: there is no feasible starting position", "Funcmin: equalities cannot be
// satisfied" or "Funcmin: graph not acyclic".
class SolverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace funcmin
