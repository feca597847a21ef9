/*
 * Builds the model that the export tests share and drives the tool's procedures and dialogs as a
 * user would. SetUp declares the classes by importing a script, and only then can makeModelObjects
 * fill them. To run a procedure, a modal hook is installed, an event is put in the repository and
 * callMain handles it; the hook gets the dialog while it is open and is replaced by an empty one
 * afterwards. Inside the hook, the functions of the dialog namespace find controls by their
 * visible text and operate them. Scripts and results share "ExportResult.txt" in the current
 * directory.
 */
#include "import_export/export_project.h"

#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "main_test_kit/tool_fixture.h"
#include "platform/bstr.h"
#include "platform/qt_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace main_export_testing {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::setAttr;

namespace {

// The model's classes, attributes and link types, as a script declares them.
const char* const kModelDeclarations =
    " addClass Person;\n"
    " addClass Employee;\n"
    " addClass Manager;\n"
    " addClass Car;\n"
    " addRel Employee.subClassOf.Person;\n"
    " addRel Manager.subClassOf.Employee;\n"
    " addAttr Person.name:String;\n"
    " addAttr Person.age:Integer;\n"
    " addAttr Car.plate:String;\n"
    " addAssoc Person.[*]owner/car[*]{ordered}.Car;\n";

// The order decides the order of modelObjects, and so the order in which the objects are deleted.
const char* const kModelClasses[] = {"Person", "Employee", "Manager", "Car"};

std::string typeName(int32_t typeID) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeID);
  return platform::toUtf8(name.text());
}

}  // namespace

void ExportProject::SetUp() {
  DefaultToolTest::SetUp();
  std::string declarations = scriptOf({});
  // The 7 is the length of "begin;\n", so the declarations land just after that line. They already
  // carry their own spaces and line ends, which is why they are not passed to scriptOf as
  // statements.
  declarations.insert(declarations.find("begin;\n") + 7, kModelDeclarations);
  runScript(declarations);
}

void ExportProject::makeModelObjects() {
  // The names hold what is hard to write between quotes: quotes themselves, a backslash right
  // before the closing quote, and a line break.
  for (const char* name : {"say \"hi\"", "C:\\dir\\", "two\nlines"}) {
    const int32_t person = createObject("Person");
    setAttr(person, "name", name);
    persons.push_back(person);
  }
  setAttr(persons[0], "age", "42");
  employee = createObject("Employee");
  setAttr(employee, "name", "Eve");
  for (const char* plate : {"X-1", "Y-2"}) {
    const int32_t car = createObject("Car");
    setAttr(car, "plate", plate);
    cars.push_back(car);
  }
  // The second car is linked before the first, so the link order differs from the order of
  // creation and a loss of it can be noticed. The first car also gets the employee as a second
  // owner.
  link("Person", "car", persons[0], cars[1]);
  link("Person", "car", persons[0], cars[0]);
  link("Person", "car", employee, cars[0]);
}

std::string ExportProject::scriptOf(const Texts& statements) {
  std::string text = "transformation ADD_METAMODEL_AND_DATA;\n\nmain procedure metamodel_and_data();\nbegin;\n";
  for (const std::string& statement : statements) text += " " + statement + "\n";
  return text + "end;\n\nendTransformation;\n";
}

void ExportProject::writeExportResult(const std::string& text) {
  // Binary mode keeps line feeds as given, and the temporary stream closes at the end of the
  // statement, so the text is on disk before anything reads it.
  std::ofstream("ExportResult.txt", std::ios::binary) << text;
}

std::string ExportProject::fileText(const std::string& name) {
  // A file that cannot be opened reads as an empty string and not as a failure. Binary mode keeps
  // carriage returns visible to the comparisons.
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void ExportProject::runScript(const std::string& text) {
  writeExportResult(text);
  procedure<int32_t (*)(const std::string&)>("import_metamodel_and_data")("ExportResult.txt");
  // Removed so that a later look for the file finds only what an export has written.
  std::filesystem::remove("ExportResult.txt");
}

void ExportProject::pickPopUpItem(const std::string& procedureName, const std::function<void(QDialog&)>& script) {
  int32_t item = 0;
  for (int32_t candidate : objectsOf("PopUpElement")) {
    // If several items run the same procedure, the last one is picked.
    if (main_test_kit::attrOf(candidate, "procedure_name") == procedureName) item = candidate;
  }
  ASSERT_NE(item, 0) << procedureName;
  // Without a script the hook is left alone, since calling an empty function would throw.
  if (script) platform::setModalHook([script](QDialog& window) { script(window); });
  eventOf("PopUpElemSelectEvent", {{"popUpElement", item}});
  callMain();
  // The script often refers to local variables of the test, so it must not stay installed after
  // the call.
  platform::setModalHook([](QDialog&) {});
}

void ExportProject::runByName(const std::string& procedureName, const std::function<void(QDialog&)>& script) {
  if (script) platform::setModalHook([script](QDialog& window) { script(window); });
  // Earlier events are cleared away so that this call handles just the one made here.
  removeEvents();
  const int32_t event = createObject("ExecTransfEvent");
  setAttr(event, "info", procedureName);
  callMain();
  platform::setModalHook([](QDialog&) {});
}

RepositoryState ExportProject::repositoryState() {
  RepositoryState state;
  OxuIdList* classes = GetObjectTypeIdList();
  for (int32_t classID : classes->items()) {
    // The id is part of the key, so a class deleted and made again under the same name but another
    // id counts as a change.
    const std::string name = typeName(classID) + "#" + std::to_string(classID);
    state.classes.insert(name);
    // The entry is made even when the class has no objects, so empty classes take part in the
    // comparison.
    Ids& own = state.objects[name];
    for (int32_t i = 0; i < GetObjectNum(classID); ++i) {
      const int32_t object = GetObjectIdByIndex(classID, i);
      // Objects of subclasses are filtered out, so each object is recorded once, under its own
      // class.
      if (GetObjectTypeId(object) == classID) own.push_back(object);
    }
  }
  // The caller has to release the list, and only after the last use of its items.
  classes->Destroy();
  return state;
}

Ids ExportProject::modelObjects() {
  Ids objects;
  for (const char* className : kModelClasses) {
    for (int32_t object : objectsOf(className)) {
      // An employee is also met among the persons, so without this check it would be collected
      // twice.
      if (main_test_kit::classNameOf(object) == className) objects.push_back(object);
    }
  }
  return objects;
}

void ExportProject::deleteModelObjects() {
  for (int32_t object : modelObjects()) DeleteObjectHard(object);
}

namespace dialog {

std::vector<QListWidget*> lists(QDialog& window) {
  std::vector<QListWidget*> found;
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    // Visibility is asked relative to the window, so lists inside a hidden container are skipped.
    if (list->isVisibleTo(&window)) found.push_back(list);
  }
  // The lists have different parents, so their own positions cannot be compared; mapping them to
  // the window gives one common scale.
  std::sort(found.begin(), found.end(), [&window](QListWidget* a, QListWidget* b) {
    return a->mapTo(&window, QPoint(0, 0)).x() < b->mapTo(&window, QPoint(0, 0)).x();
  });
  return found;
}

QListWidgetItem* item(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  return items.isEmpty() ? nullptr : items.front();
}

void tick(QListWidget* list, const QString& text, bool ticked) {
  QListWidgetItem* row = item(list, text);
  ASSERT_NE(row, nullptr) << text.toStdString();
  row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void tickRow(QListWidget* list, int row, bool ticked) {
  // Rows count from 0, so the caller must pass 0 up to count() - 1; only the upper end is checked
  // here.
  ASSERT_LT(row, list->count());
  list->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void choose(QListWidget* list, const QString& text) {
  QListWidgetItem* row = item(list, text);
  ASSERT_NE(row, nullptr) << text.toStdString();
  // This changes the current row, not its check mark. Choosing the row that is already current
  // raises no change signal.
  list->setCurrentRow(list->row(row));
}

void click(QDialog& window, const QString& caption) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == caption && button->isVisibleTo(&window)) {
      button->click();
      // Leaves at once, because the handler may have rebuilt the dialog and the remaining pointers
      // could be stale.
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

QCheckBox* checkBox(QDialog& window, const QString& caption) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
    if (box->text() == caption && box->isVisibleTo(&window)) return box;
  }
  // Callers use the result directly, so a caption must match the box's text exactly.
  return nullptr;
}

QStringList texts(QListWidget* list) {
  QStringList result;
  for (int i = 0; i < list->count(); ++i) result.push_back(list->item(i)->text());
  return result;
}

}  // namespace dialog

}  // namespace main_export_testing
