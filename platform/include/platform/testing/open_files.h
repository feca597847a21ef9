#pragma once
// Files a library that stays loaded keeps open across tests. Such a library opens its trace in
// the current folder of the test that first used it; later tests run in folders of their own,
// so they reach the file through the descriptor the library holds.
#include <string>
#include <string_view>

namespace platform::testing {

// The text of every file of this name the process holds open (each file once, in descriptor
// order); empty when none is open.
std::string openFileText(std::string_view fileName);

// Empties every file of this name the process holds open. Writers that append go on at its start.
void emptyOpenFiles(std::string_view fileName);

}  // namespace platform::testing
