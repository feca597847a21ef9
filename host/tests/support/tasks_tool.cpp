/*
 * Plays a user who builds a small diagram tool through its forms and then draws with it in a
 * project. The two halves meet in drawnMonday: types are drawn and defined in the tool's diagrams,
 * the tool is saved and closed, and a project made from its folder offers those types as palette
 * buttons. Forms are answered by a hook set before the click that opens them, and most new windows
 * are recognised by the growth of the window list. Failures come back as null, 0 or false, or as a
 * fatal test assertion.
 */
#include "support/tasks_tool.h"

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt_ui.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {

namespace {

using host::TMyMDIForm;

// Right clicks go here to miss the boxes and the line: a straight line from kTaskAt to kGoalAt
// passes (300, 220), 30 above this place.
constexpr QPoint kFreePlace{300, 250};
constexpr QPoint kTypeBoxAt{200, 150};

// The forms that the action opens are filled in by the steps, each closed after.
void withForms(const std::function<void(QDialog&)>& steps, const std::function<void()>& action) {
  // The hook must be set before the action, since a modal form holds the action up until it
  // closes. The steps may close the form themselves, so "Close" is clicked only while it still
  // shows.
  platform::setModalHook([&steps](QDialog& form) {
    steps(form);
    if (form.isVisible()) clickButton(form, "Close");
  });
  action();
  // Without this a later form would run steps whose reference ended with this call.
  platform::setModalHook({});
}

// The window opened last; null when the count of windows did not grow by one.
TMyMDIForm* windowOpenedBy(const std::function<void()>& action) {
  const size_t before = host::EditorWindows().size();
  action();
  // Exactly one more is required, so an action that opens two windows or only brings an old one
  // forward gives null. The new window is taken to be the last in the list.
  return host::EditorWindows().size() == before + 1 ? host::EditorWindows().back() : nullptr;
}

void selectType(QDialog& form) { shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0)); }

// The type named, with its palette entry; its form is the "Box Properties" or "Line Properties".
void nameType(QDialog& form, const QString& name, const QString& nr) {
  selectType(form);
  typeBeside(form, "Name", name);
  typeBeside(form, "Palette Element Nr", nr);
  typeBeside(form, "Palette Element Name", name);
}

// A compartment type below the type, an input row.
void addInputRow(QDialog& form, const QString& name) {
  selectType(form);
  clickButton(form, "AddChild");
  // The tree is fetched again after the click, as a refresh builds a new one, and the added child
  // is taken to be the last. With no children the index is -1, which gives null and ends in the
  // assertion.
  QTreeWidgetItem* type = shownTree(form)->topLevelItem(0);
  QTreeWidgetItem* added = type->child(type->childCount() - 1);
  ASSERT_NE(added, nullptr);
  shownTree(form)->setCurrentItem(added);
  typeBeside(form, "Name", name);
  chooseRowType(form, "InputRow");
}

}  // namespace

TMyMDIForm* TasksToolRoadTest::startTasksTool(const std::filesystem::path& folder) {
  createToolInto(folder);
  TMyMDIForm* project = onlyWindow();
  return project == nullptr ? nullptr : drawPlanType(project);
}

TMyMDIForm* TasksToolRoadTest::drawPlanType(TMyMDIForm* toolProject) {
  TMyMDIForm* specification = openSpecification(toolProject);
  if (specification == nullptr) return nullptr;
  if (drawBox(specification, paletteButton(specification, "Diagram Type"), kTypeBoxAt) == 0) return nullptr;
  click(specification, kTypeBoxAt, Qt::RightButton);
  // The pop-up menu is the way to this form, because a double click on the same box opens the
  // type's diagram.
  withForms([](QDialog& form) { nameType(form, "Plan", "1"); },
            [&] { choosePopUpItem(specification, "Properties"); });
  TMyMDIForm* plan = windowOpenedBy([&] { doubleClick(specification, kTypeBoxAt); });
  if (plan == nullptr) return nullptr;
  click(plan, kFreePlace, Qt::RightButton);
  withForms([](QDialog& form) { typeBeside(form, "Name", "Plan"); }, [&] { choosePopUpItem(plan, "Diagram Style"); });
  return plan;
}

TMyMDIForm* TasksToolRoadTest::openPlanType(TMyMDIForm* toolProject) {
  TMyMDIForm* specification = openSpecification(toolProject);
  if (specification == nullptr) return nullptr;
  return windowOpenedBy([&] { doubleClick(specification, kTypeBoxAt); });
}

TMyMDIForm* TasksToolRoadTest::closeAndReopenPlanType(TMyMDIForm* typeDiagram) {
  const std::vector<TMyMDIForm*>& windows = host::EditorWindows();
  const auto shown = std::find(windows.begin(), windows.end(), typeDiagram);
  if (shown == windows.end() || shown == windows.begin()) return nullptr;
  // With the project, the specification and the type's diagram open in that order, this picks the
  // specification. It is read before the close, which may change the list and invalidate the
  // iterator.
  TMyMDIForm* diagramOfTypes = *(shown - 1);
  typeDiagram->close();
  // Carries out the pending deletion now, so that windowOpenedBy takes its count after the close
  // is complete.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return windowOpenedBy([&] { doubleClick(diagramOfTypes, kTypeBoxAt); });
}

TMyMDIForm* TasksToolRoadTest::openSpecification(TMyMDIForm* toolProject) {
  click(toolProject, kFreePlace, Qt::RightButton);
  return windowOpenedBy([&] { choosePopUpItem(toolProject, "Specification Diagram"); });
}

void TasksToolRoadTest::defineTaskGoalAndLeadsTo(TMyMDIForm* typeDiagram) {
  ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), kTaskAt), 0);
  withForms(
      [](QDialog& form) {
        nameType(form, "Task", "1");
        addInputRow(form, "Title");
        addInputRow(form, "Owner");
      },
      [&] { doubleClick(typeDiagram, kTaskAt); });
  ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), kGoalAt), 0);
  withForms(
      [](QDialog& form) {
        nameType(form, "Goal", "2");
        addInputRow(form, "Name");
      },
      [&] { doubleClick(typeDiagram, kGoalAt); });
  // Both boxes must stand before a line can join them. The line is then found by its middle, (285,
  // 210) between (150, 120) and (420, 300), so the double click relies on a straight route between
  // the centres.
  ASSERT_NE(drawLine(typeDiagram, "Line", kTaskAt, kGoalAt), 0);
  withForms([](QDialog& form) { nameType(form, "Leads to", "3"); }, [&] { doubleClick(typeDiagram, kLeadsToAt); });
}

void TasksToolRoadTest::defineBoxType(TMyMDIForm* typeDiagram, QPoint at, const QString& name, const QString& nr) {
  ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), at), 0);
  withForms([&](QDialog& form) { nameType(form, name, nr); }, [&] { doubleClick(typeDiagram, at); });
}

void TasksToolRoadTest::addCutAndPaste(TMyMDIForm* typeDiagram) {
  click(typeDiagram, kFreePlace, Qt::RightButton);
  withForms(
      [](QDialog& form) {
        chooseTab(form, "Diagram");
        addFirstRow(form, {"Paste", "paste", "1"});
        chooseTab(form, "Collection");
        addFirstRow(form, {"Cut", "cut", "1"});
      },
      [&] { choosePopUpItem(typeDiagram, "Add PopUp"); });
}

TMyMDIForm* TasksToolRoadTest::drawMonday(TMyMDIForm* project, QPoint at) {
  QToolButton* seed = paletteButton(project, "Plan");
  if (seed == nullptr) return nullptr;
  int32_t drawn = 0;
  // The naming form comes up while the seed is being drawn, so the drawing itself is the action
  // and its result leaves through the captured variable.
  withForms([](QDialog& form) { typeBeside(form, "Name", "Monday"); }, [&] { drawn = drawBox(project, seed, at); });
  if (drawn == 0) return nullptr;
  return windowOpenedBy([&] { doubleClick(project, at); });
}

bool TasksToolRoadTest::drawTaskGoalAndLine(TMyMDIForm* plan) {
  if (drawBox(plan, paletteButton(plan, "Task"), kTaskAt) == 0) return false;
  withForms(
      [](QDialog& form) {
        typeBeside(form, "Title", "Write the report");
        typeBeside(form, "Owner", "Ann");
      },
      [&] { doubleClick(plan, kTaskAt); });
  if (drawBox(plan, paletteButton(plan, "Goal"), kGoalAt) == 0) return false;
  withForms([](QDialog& form) { typeBeside(form, "Name", "Report sent"); }, [&] { doubleClick(plan, kGoalAt); });
  return drawLine(plan, "Leads to", kTaskAt, kGoalAt) != 0;
}

TMyMDIForm* TasksToolRoadTest::drawnMonday(const std::function<void(TMyMDIForm*)>& onPlanType) {
  const std::filesystem::path tool = std::filesystem::current_path() / "Tools" / "Tasks";
  TMyMDIForm* typeDiagram = startTasksTool(tool);
  if (typeDiagram == nullptr) return nullptr;
  defineTaskGoalAndLeadsTo(typeDiagram);
  // Further work has to come before saveAndClose to reach the saved tool. That call also ends the
  // tool's windows, so typeDiagram must not be used after it.
  if (onPlanType) onPlanType(typeDiagram);
  saveAndClose();
  createProjectFrom(tool);
  TMyMDIForm* project = onlyWindow();
  TMyMDIForm* plan = project == nullptr ? nullptr : drawMonday(project, kMondayAt);
  return plan != nullptr && drawTaskGoalAndLine(plan) ? plan : nullptr;
}

TMyMDIForm* TasksToolRoadTest::openMonday(TMyMDIForm* project) {
  if (project == nullptr) return nullptr;
  doubleClick(project, kMondayAt);
  // Tests the total, not the growth: the project and the plan make 2, so a third open window gives
  // null.
  return host::EditorWindows().size() == 2 ? host::EditorWindows().back() : nullptr;
}

std::string TasksToolRoadTest::openAndCloseForm(TMyMDIForm* window, QPoint at) {
  std::string caption;
  withForms([&caption](QDialog& form) { caption = form.windowTitle().toStdString(); }, [&] { doubleClick(window, at); });
  return caption;
}

int32_t TasksToolRoadTest::drawLine(TMyMDIForm* window, const QString& button, QPoint from, QPoint to) {
  host::EditorControl& control = window->Control();
  const int32_t before = control.GEDiagramGetLineCount(window->EditorDiagram);
  QToolButton* palette = paletteButton(window, button);
  if (palette == nullptr) return 0;
  palette->click();
  drag(window, from, to);
  if (control.GEDiagramGetLineCount(window->EditorDiagram) != before + 1) return 0;
  // Indexes start at 0, so with 2 lines before the drag the new one is read at index 2, the old
  // count.
  return control.GEDiagramGetLine(window->EditorDiagram, before);
}

}  // namespace host_testing
