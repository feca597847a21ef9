#pragma once
// A project of the default tool whose model has the classes Person, its subclass Employee and
// that one's subclass Manager, and Car, with a person's cars; the dialogs of the export shown
// offscreen by the dialog engine and worked by a script of the test, as the user would.
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagram_types/default_tool_project.h"

namespace main_export_testing {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// What the repository holds: its classes and, per class, its own objects.
struct RepositoryState {
  std::set<std::string> classes;
  std::map<std::string, Ids> objects;
  friend bool operator==(const RepositoryState&, const RepositoryState&) = default;
};

class ExportProject : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override;

  // Persons "say "hi"", "C:\dir\" and a name over two lines, an employee, two cars.
  void makeModelObjects();
  // The script text in the frame of a whole transformation, each statement on a line of its own.
  static std::string scriptOf(const Texts& statements);
  static void writeExportResult(const std::string& text);
  static std::string fileText(const std::string& name);
  // Runs the script text through the runtime's reader.
  void runScript(const std::string& text);

  // The pop-up item of the default tool that runs the procedure, picked; the chain is walked
  // and the dialog it shows, if any, is handed to the script.
  void pickPopUpItem(const std::string& procedure, const std::function<void(QDialog&)>& script = {});
  // A procedure of main run as the chain would run it by name, and the chain walked after it.
  void runByName(const std::string& procedure, const std::function<void(QDialog&)>& script = {});

  static RepositoryState repositoryState();
  // The model's own objects in their classes' order.
  static Ids modelObjects();
  static void deleteModelObjects();

  Ids persons;
  int32_t employee = 0;
  Ids cars;
};

// The controls of a shown dialog, found again after every refresh.
namespace dialog {
// The visible lists from left to right.
std::vector<QListWidget*> lists(QDialog& window);
QListWidgetItem* item(QListWidget* list, const QString& text);
void tick(QListWidget* list, const QString& text, bool ticked);
void tickRow(QListWidget* list, int row, bool ticked);
void choose(QListWidget* list, const QString& text);
void click(QDialog& window, const QString& caption);
QCheckBox* checkBox(QDialog& window, const QString& caption);
QStringList texts(QListWidget* list);
}  // namespace dialog

}  // namespace main_export_testing
