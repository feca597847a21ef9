#pragma once
// The bytes of a file the tests had written.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plano_test {

inline std::vector<uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace plano_test
