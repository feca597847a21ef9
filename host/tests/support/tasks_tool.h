#pragma once
// The first tool a user builds, "Tasks", made through its forms as the README's walk makes it:
// a diagram type "Plan" whose "Task" boxes (compartments "Title" and "Owner") and "Goal" boxes
// (compartment "Name") are joined by "Leads to" lines; and in a project of it the plan "Monday"
// with one Task, one Goal and a line between them.
#include <QPoint>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "support/road_fixture.h"

namespace host_testing {

class TasksToolRoadTest : public RoadTest {
 protected:
  // The tool made in the folder, a tool-definition project that stays open, with the type
  // "Plan" drawn; the window of the type's diagram, null when one of them does not open.
  host::TMyMDIForm* startTasksTool(const std::filesystem::path& folder);
  // On the specification diagram of the new tool's project diagram, the diagram type "Plan"
  // drawn and named, its diagram opened and its style named; that diagram's window or null.
  static host::TMyMDIForm* drawPlanType(host::TMyMDIForm* toolProject);
  // The diagram of the type "Plan" opened from the tool's project diagram; null when it does
  // not open.
  static host::TMyMDIForm* openPlanType(host::TMyMDIForm* toolProject);
  // The window of the type's diagram closed as the user closes it and opened again by a double
  // click on the type's box in the window opened before it; null when it does not open.
  static host::TMyMDIForm* closeAndReopenPlanType(host::TMyMDIForm* typeDiagram);
  // The box and line types of the plan drawn and defined in the type's diagram.
  static void defineTaskGoalAndLeadsTo(host::TMyMDIForm* typeDiagram);
  // A box drawn at the place of the type's diagram, whose type is named, with its palette entry
  // of the number, in its "Box Properties".
  static void defineBoxType(host::TMyMDIForm* typeDiagram, QPoint at, const QString& name, const QString& nr);

  // The seed "Monday" drawn at the place of the project diagram and named in its form; its
  // diagram "Plan Monday" opened by a double click. Null when the diagram does not open.
  static host::TMyMDIForm* drawMonday(host::TMyMDIForm* project, QPoint at);
  // The plan "Monday" opened from the project diagram as the second window; null when it is not.
  static host::TMyMDIForm* openMonday(host::TMyMDIForm* project);
  // A Task with its Title and Owner, a Goal with its Name and a "Leads to" line from the Task to
  // the Goal drawn in the plan; false when one of them was not drawn.
  static bool drawTaskGoalAndLine(host::TMyMDIForm* plan);

  // A project of the tool "Tasks", made in the test's folder, with the plan "Monday" drawn as the
  // README's walk draws it; the plan's window, null when it is not drawn. The further work is
  // done on the plan's type diagram before the tool is saved.
  host::TMyMDIForm* drawnMonday(const std::function<void(host::TMyMDIForm*)>& onPlanType = {});
  // The pop-up item "Cut" added to the menu of a selection on the type's diagrams, and "Paste" to
  // that of their empty place, in the "Add PopUp" form of the type's diagram.
  static void addCutAndPaste(host::TMyMDIForm* typeDiagram);

  // The form that a double click at the place opens, closed at once as it shows; its caption,
  // empty when none opened.
  static std::string openAndCloseForm(host::TMyMDIForm* window, QPoint at);
  // A line drawn with the palette button from the box at one place to the box at the other; 0
  // when none was drawn.
  static int32_t drawLine(host::TMyMDIForm* window, const QString& button, QPoint from, QPoint to);

  // Where the seed "Monday" is drawn on the project diagram.
  static constexpr QPoint kMondayAt{200, 150};
  static constexpr QPoint kTaskAt{150, 120};
  static constexpr QPoint kGoalAt{420, 300};
  // Where a third box type, or a box of it, goes.
  static constexpr QPoint kReviewAt{420, 120};
  static constexpr QPoint kLeadsToAt{(kTaskAt.x() + kGoalAt.x()) / 2, (kTaskAt.y() + kGoalAt.y()) / 2};

  // The specification diagram opened from the tool's project diagram; null when it does not.
  static host::TMyMDIForm* openSpecification(host::TMyMDIForm* toolProject);
};

}  // namespace host_testing
