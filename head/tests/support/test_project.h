#pragma once
// A project with an empty metamodel in the test's current folder, connected to the repository;
// the repository's log folder goes there too.
namespace head::testing {

// True when the project was connected.
bool connectEmptyProject();
// Drops the project's changes and disconnects it without a question.
void disconnectProject();

}  // namespace head::testing
