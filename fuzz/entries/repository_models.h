#pragma once
// The models the repository's entries read into. Models are costly to make (their tables are
// sized for millions of entities), so each lives for the whole process and is emptied after
// every input.
#include "repository/my_model.h"

namespace fuzzentry {

// A project whose metamodel has teams and persons; the seeds use its identifiers.
MyModel& ProjectOfTeams();
// Removes every class, property type, link type, package and view.
void EmptyMetamodel(MyModel& model);
// Removes every object; the metamodel stays.
void EmptyData(MyModel& model);
// The message log goes to a folder that does not exist, so its lines are dropped.
void DropMessageLog();

}  // namespace fuzzentry
