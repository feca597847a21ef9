#pragma once
// The first tool a user builds, "Tasks", made through its forms as the README's walk makes it:
// a diagram type "Plan" whose "Task" boxes (compartments "Title" and "Owner") and "Goal" boxes
// (compartment "Name") are joined by "Leads to" lines; and in a project of it the plan "Monday"
// with one Task, one Goal and a line between them.
#include <QPoint>

#include <cstdint>
#include <filesystem>

#include "support/road_fixture.h"

namespace host_testing {

class TasksToolRoadTest : public RoadTest {
 protected:
  // The tool made in the folder, a tool-definition project that stays open with its project
  // diagram and the specification diagram; the window of the "Plan" type's diagram, null when
  // one of them does not open.
  host::TMyMDIForm* startTasksTool(const std::filesystem::path& folder);
  // The box and line types of the plan drawn and defined in the type's diagram.
  void defineTaskGoalAndLeadsTo(host::TMyMDIForm* typeDiagram);

  // The seed "Monday" drawn at the place of the project diagram and named in its form; its
  // diagram "Plan Monday" opened by a double click. Null when the diagram does not open.
  static host::TMyMDIForm* drawMonday(host::TMyMDIForm* project, QPoint at);
  // A Task with its Title and Owner, a Goal with its Name and a "Leads to" line from the Task to
  // the Goal drawn in the plan; false when one of them was not drawn.
  static bool drawTaskGoalAndLine(host::TMyMDIForm* plan);

  // A line drawn with the palette button from the box at one place to the box at the other; 0
  // when none was drawn.
  static int32_t drawLine(host::TMyMDIForm* window, const QString& button, QPoint from, QPoint to);

  static constexpr QPoint kTaskAt{150, 120};
  static constexpr QPoint kGoalAt{420, 300};
};

}  // namespace host_testing
