#include "dialog_project.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "commands/form_windows.h"
#include "form_factory.h"
#include "forms/dialog_form.h"
#include "metamodel/registry.h"
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "repository_models.h"
#include "offscreen_application.h"
#include "scratch_folder.h"
#include "solve/kept_solutions.h"
#include "state/dialog_host.h"
#include "state/open_dialogs.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tree/tab_order.h"

namespace fuzzentry {

namespace {

// A tool whose procedures are found and do nothing, with no command chain, no main window and
// no MDI area.
class QuietHost final : public formara::DialogHost {
 public:
  int32_t firstCommand() override { return 0; }
  void enqueueCommand() override {}
  bool callTransform(const char*, const char*) override { return true; }
  QWidget* mainWindow() override { return nullptr; }
  QMdiArea* mdiArea() override { return nullptr; }
};

QuietHost& quietHost() {
  static QuietHost host;
  return host;
}

const std::filesystem::path& ProjectFolder() {
  static const std::filesystem::path folder = QuietSubfolder("DialogProject", "my_debug.txt");
  return folder;
}

// A project of the scratch folder with the tool metamodel, without undo; the reader's warnings
// go to no file, which would otherwise be opened for every line and grow input after input.
bool ConnectOnce() {
  MakeOffscreenApplication();
  const std::filesystem::path& project = ProjectFolder();
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  SetSoftwareRootForTesting(platform::fromUtf8(ScratchFolder().string()));
  if (ConnectRepository4(platform::fromUtf8(project.string()).c_str()) != 1) return false;
  DropMessageLog();
  DisableUndo();
  if (!toolmm::buildInRepository(toolmm::toolMetamodel()).refused.empty()) return false;
  metamodel::initialize(false);
  return true;
}

// Deleting a window may delete other top-level widgets with it.
void CloseEveryWindow() {
  formara::openDialogs().clear();
  formara::currentDialogForm() = metamodel::Form();
  std::vector<QPointer<formara::DialogForm>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<formara::DialogForm*>(widget)) windows.emplace_back(window);
  }
  for (const QPointer<formara::DialogForm>& window : windows) delete window.data();
  // There is no event loop: what the input left for it (the trace's idle write, the controls a
  // refresh retired, the platform's expose events of the windows shown and hidden) is delivered
  // here. Left queued, the platform's events would pile up input after input, and libFuzzer,
  // seeing more allocations than frees, would run every input twice and scan for leaks.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

DialogInput::DialogInput() {
  static const bool connected = ConnectOnce();
  ready_ = connected;
  if (!ready_) return;
  formara::setHost(&quietHost());
  previousFolder_ = std::filesystem::current_path();
  std::filesystem::current_path(ProjectFolder());
}

DialogInput::~DialogInput() {
  if (!ready_) return;
  CloseEveryWindow();
  EmptyData(*GetModel());
  // A form laid out like one of the last input would take the solutions kept from it and skip
  // the solver: the same input would not cover the same code on its next run.
  formara::layout::keptSolutions().forgetAll();
  formara::setHost(nullptr);
  std::filesystem::current_path(previousFolder_);
}

void DialogInput::readDataFile(const uint8_t* data, size_t size) const {
  GetDataFromXMLString1(*GetModel(), WideString(data, data + size));
}

void DialogInput::build(const metamodel::Form& form) const { delete formara::createDialogWindow(form); }

formara::DialogForm& DialogInput::show(const metamodel::Form& form) const {
  formara::DialogForm* window = formara::createDialogWindow(form);
  formara::registerDialog(form, window);
  window->showWithFocus();
  return *window;
}

void DialogInput::refresh(formara::DialogForm& window) const {
  formara::refreshFormControls(window.form().asComponent(), window);
  formara::assignTabOrder(window);
}

}  // namespace fuzzentry
