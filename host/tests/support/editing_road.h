#pragma once
// Edits done through the real control as a user does them, on a plan of the README's tool and on
// a tool's type diagram, with the checks that the window shows what the model holds after each
// edit, its Undo and its Redo.
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "plano/host_records.h"
#include "support/model_and_window.h"
#include "support/tasks_tool.h"

class QDialog;
class QTableWidget;

namespace host_testing {

struct AnsweredEvent {
  const char* name;
  std::function<void()> act;
  bool changesTheModel;
};

class EditingRoadTest : public TasksToolRoadTest {
 protected:
  // Where the boxes of the tables go; a place names the box drawn there.
  static constexpr QPoint kSecondTaskAt{150, 450};
  static constexpr QPoint kSecondGoalAt{700, 120};
  static constexpr QPoint kFreePlace{500, 600};
  static constexpr QPoint kFirstBoxAt{150, 120};
  static constexpr QPoint kSecondBoxAt{450, 120};
  static constexpr QPoint kThirdBoxAt{750, 120};
  static constexpr QPoint kFirstDomainAt{250, 600};
  static constexpr QPoint kSecondDomainAt{750, 600};
  static constexpr QPoint kClassAt{200, 550};

  // The window made large enough for the places of the tables, as the user drags its corner.
  static void enlarge(host::TMyMDIForm* window);
  // The window closed and its diagram's window opened again, enlarged, as the user does it: the
  // new window keeps no editor state of the steps made before. Null when none opened.
  static host::TMyMDIForm* reopened(host::TMyMDIForm* window);

  // Each event done, undone and redone in turn, the window and the model compared after each.
  static void doUndoAndRedo(host::TMyMDIForm* window, const std::vector<AnsweredEvent>& events);

  // The edge of the window's diagram from the one element to the other; 0 when there is none.
  static int32_t edgeBetween(host::TMyMDIForm* window, int32_t start, int32_t end);

  // The symbols within the rectangle selected by a rubber band and taken out (or copied) by the
  // pop-up item that a right click on one of them offers for the selection.
  static void cut(host::TMyMDIForm* window, QRect around, QPoint at, const char* item = "Cut");
  static void paste(host::TMyMDIForm* window, QPoint at);
  static void deleteBox(host::TMyMDIForm* window, int32_t element);

  // The point of the line's route at the fraction of its length from its start.
  static QPoint pointAlong(const std::vector<GPoint>& points, double fraction);
  // The line selected at a quarter of its length, clear of the ends that lines drawn onto its
  // middle or its last quarter have there, and deleted.
  static void deleteLine(host::TMyMDIForm* window, int32_t element);
  static void deleteSymbolOf(host::TMyMDIForm* window, int32_t element);

  // A tool's type diagram with two domains and a class in the first, each tool of a test in a
  // folder of its own; the diagram's window, null when it does not open.
  host::TMyMDIForm* startWithTwoDomainsAndAClass();

  // The class of the box at the place named in the "Class" form that a double click opens.
  static void nameClass(host::TMyMDIForm* window, QPoint at, const QString& name);
  // In the same form, a row added to the attribute table with the name and a type its list
  // offers (String, Integer or Boolean); or the table's first row, or the row whose name cell
  // shows the name, clicked and deleted.
  static void addClassAttribute(host::TMyMDIForm* window, QPoint at, const QString& name, const QString& type);
  static void deleteFirstClassAttribute(host::TMyMDIForm* window, QPoint at);
  static void deleteClassAttribute(host::TMyMDIForm* window, QPoint at, const QString& name);
  // In the same form, the row whose name cell shows the name given a new name, or another type
  // from its list; a failure when no row shows the name.
  static void renameClassAttribute(host::TMyMDIForm* window, QPoint at, const QString& name, const QString& newName);
  static void retypeClassAttribute(host::TMyMDIForm* window, QPoint at, const QString& name, const QString& type);
  // The roles "order" and "lines" typed into the form of an association or composition that a
  // double click on the line opens.
  static void typeRoles(host::TMyMDIForm* window, QPoint onLine);

  // The act deletes the element. Each class that goes with it, itself or a domain's classes,
  // says that classes are not deleted from the metamodel, and the user answers it.
  static void answeringClassDeletions(host::TMyMDIForm* window, int32_t element, const std::function<void()>& act);
  // The same for a selection of boxes: a class goes once, whether selected itself or with its
  // domain.
  static void answeringClassDeletions(const std::vector<int32_t>& boxElements, const std::function<void()>& act);

  static constexpr char16_t kClassesStay[] = u"Delete funkcija vel nav realizeta";

 private:
  // The act takes out the classes, each of which says that classes stay.
  static void answeringClassMessages(size_t classes, const std::function<void()>& act);
  // The steps done on the attribute table of the "Class" form that a double click at the place
  // opens, then the form closed.
  static void withAttributeTable(host::TMyMDIForm* window, QPoint at,
                                 const std::function<void(QDialog&, QTableWidget&)>& steps);

 private:
  int toolsStarted_ = 0;
};

}  // namespace host_testing
