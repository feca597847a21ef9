#pragma once
// Whether the data changes of a check point leave a trace once those of event objects (class
// Event and its subclasses, with their links) are set aside. Every click creates a check point
// and an event object that the next event deletes; a click that only selects so leaves none,
// nor does one whose transformations make a command and carry it out. Data that end as they
// began leave none, whatever order they went and came back in: links count by their partners,
// and by their places only among the links of an ordered link type.
#include <deque>

#include "repository/my_change_log.h"

class MyModel;

namespace repif {

bool LeavesTrace(const MyModel& model, const std::deque<MyChange>& changes);

// A change of the metamodel: a class, its attributes, its super type or a pair of link types.
bool IsMetamodelChange(const MyChange& change);

}  // namespace repif
