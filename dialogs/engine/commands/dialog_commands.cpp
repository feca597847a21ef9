/*
 * Runs the command at the head of the host's chain and closes or releases the open windows.
 * executeDialogCommand packs the command, its receiver and its info text into a Request, then
 * picks a handler by command word, or by the command's class for trees. The handlers share the
 * registry of open dialogs and the current form, which also serves as receiver when a command
 * names none. They return false when the command was not carried out.
 */
#include "commands/dialog_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <string>
#include <vector>

#include "commands/form_windows.h"
#include "forms/dialog_form.h"
#include "form_factory.h"
#include "metamodel/conversions.h"
#include "metamodel/registry.h"
#include "platform/qt_ui.h"
#include "state/debug_log.h"
#include "state/dialog_host.h"
#include "state/engine_messages.h"
#include "state/open_dialogs.h"
#include "tree/tab_order.h"
#include "tree_commands.h"

namespace formara {
namespace {

using metamodel::Command;
using metamodel::Component;
using metamodel::Form;

Command currentCommand() {
  Command command;
  command.setId(host().firstCommand());
  return command;
}

// The info text is copied here because several handlers overwrite the command's own info with EOC
// before they may have to report a refusal.
struct Request {
  Command command;
  Component receiver;
  std::string info;  // as it arrived, for the messages
};

bool refuse(const std::string& text) {
  showFormaraMessage(text);
  return false;
}

// The receiver of the commands that act on a whole form; none after the refusal was shown.
Form formReceiver(const Request& request) {
  if (request.receiver.isKindOfForm()) return request.receiver.asForm();
  refuse("Formara: Could not execute command " + request.info + " since it must be linked to a form.");
  return Form();
}

bool closeForm(const Request& request) {
  const Form form = formReceiver(request);
  if (form.isId(0)) return false;
  // Looked up before unregisterForm, which takes away the entry the search needs.
  DialogForm* window = findOpenDialogForm(form);
  if (!unregisterForm(form)) return false;
  currentDialogForm() = Form();
  if (window != nullptr) closeWindow(*window);
  return true;
}

// Restores what a modal run changed, on every way out of it.
class ModalRunScope {
 public:
  // previous_ is read before the body sets the new form. With A current and B shown from it, B is
  // current during the run and A again afterwards.
  ModalRunScope(const Form& form, DialogForm* window) : previous_(currentDialogForm()), window_(window) {
    currentDialogForm() = form;
    registerDialog(form, window);
  }
  // The scope owns the window, so whoever closes a modal window only ends its run. If the window
  // is gone already, the pointer is null and the delete does nothing.
  ~ModalRunScope() {
    currentDialogForm() = previous_;
    unregisterWindow(window_);
    delete window_.data();
  }
  // A copy would restore the previous form and unregister the window a second time.
  ModalRunScope(const ModalRunScope&) = delete;
  ModalRunScope& operator=(const ModalRunScope&) = delete;

  DialogForm* window() const { return window_.data(); }

 private:
  Form previous_;
  QPointer<DialogForm> window_;
};

bool showFormModal(const Request& request) {
  const Form form = formReceiver(request);
  if (form.isId(0)) return false;
  // Set before the run, so the command no longer reads ShowModal while the dialog is up.
  request.command.setInfo(u"EOC");
  ModalRunScope run(form, createDialogWindow(form));
  try {
    if (DialogForm* window = run.window()) window->runModal();
  } catch (...) {
    // An exception ends the modal run; the scope takes the window away.
    debugLine("Formara: the modal run of a dialog ended by an error");
  }
  // A run that ended by an exception still counts as carried out.
  return true;
}

bool showForm(const Request& request) {
  const Form form = formReceiver(request);
  if (form.isId(0)) return false;
  DialogForm* window = createDialogWindow(form);
  if (QMdiArea* area = host().mdiArea()) {
    QMdiSubWindow* frame = area->addSubWindow(window);
    // Qt marks a frame made by addSubWindow to be deleted on close, and the dialog inside would go
    // with it; releaseWindow frees the two instead.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->show();
  }
  registerDialog(form, window);
  window->showWithFocus();
  return true;
}

bool deleteForm(const Request& request) {
  const Form form = formReceiver(request);
  if (form.isId(0)) return false;
  if (findOpenDialogForm(form) != nullptr) {
    return refuse("Formara: Could not delete the form  since it must be closed first.");
  }
  form.destroy();
  return true;
}

bool refreshForm(const Request& request) {
  // Unlike the whole-form commands, this one also takes a component inside the form as its
  // receiver.
  DialogForm* window = findDialogFormOfComponent(request.receiver);
  // EOC is written even when no window is found, so the refusal below quotes request.info.
  request.command.setInfo(u"EOC");
  if (window == nullptr) {
    return refuse("Formara: Could not execute command " + request.info + " since the form could not be identified.");
  }
  const bool modal = window->inModalRun();
  if (modal) debugLine("Begin refresh modal");
  refreshFormControls(request.receiver, *window);
  assignTabOrder(*window);
  if (modal) debugLine("End refresh modal");
  return true;
}

bool isTreeCommand(const Command& command) {
  return command.isAddTreeNodeCmd() || command.isDeleteTreeNodeCmd() || command.isSelectTreeNodeCmd() ||
         command.isExpandTreeNodeCmd() || command.isCollapseTreeNodeCmd();
}

void logTreeCommandKind(const Command& command) {
  if (command.isAddTreeNodeCmd()) debugLine("Formara: AddTreeNodeCmd");
  else if (command.isDeleteTreeNodeCmd()) debugLine("Formara: DeleteTreeNodeCmd");
  else if (command.isSelectTreeNodeCmd()) debugLine("Formara: SelectTreeNodeCmd");
  else if (command.isExpandTreeNodeCmd()) debugLine("Formara: ExpandTreeNodeCmd");
  else if (command.isCollapseTreeNodeCmd()) debugLine("Formara: CollapseTreeNodeCmd");
}

bool runTreeCommand(const Request& request) {
  if (!request.receiver.isTree()) {
    return refuse("Formara: Could not execute command of kind D#TreeCommand   since it is not linked to a D#Tree instance.");
  }
  DialogForm* window = findDialogFormOfComponent(request.receiver);
  if (window == nullptr) {
    return refuse(
        "Formara: Could not execute command of kind D#TreeCommand   since the form where the tree lies could not be "
        "found.");
  }
  QWidget* tree = window->controlOf(request.receiver);
  request.command.setInfo(u"EOC");
  return executeTreeCommand(request.command, tree);
}

using CommandRun = bool (*)(const Request&);

struct CommandWord {
  std::u16string_view word;
  CommandRun run;
};

// Words are compared whole, so the order of the entries does not matter: Show does not match
// ShowModal.
constexpr CommandWord kCommandWords[] = {
    {u"Close", closeForm}, {u"ShowModal", showFormModal}, {u"Show", showForm},
    {u"Delete", deleteForm}, {u"Refresh", refreshForm}};

}  // namespace

namespace {

// Upper case as the system code page holds the text: a character it lacks compares as "?".
QString upperInCodePage(std::u16string_view text) {
  return platform::toQString(metamodel::toWideString(metamodel::toAnsiString(text))).toUpper();
}

}  // namespace

bool sameInfoText(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  return upperInCodePage(a) == upperInCodePage(b);
}

bool executeDialogCommand() {
  // Whoever looks at the log after a command finds all it traced.
  struct LinesWrittenAtEnd {
    // Runs on every return and on an exception, after the locals declared below it are gone.
    ~LinesWrittenAtEnd() { writeDebugLines(); }
  } linesWritten;
  metamodel::initialize(false);
  Request request{currentCommand(), Component(), ""};
  // Only the chain walk calls this, with a command at the head; an empty chain has no work.
  if (request.command.isId(0)) return false;
  request.receiver = request.command.receiver().at(0);
  // A command without a receiver acts on the current form: a bare Close closes the dialog that is
  // current.
  if (request.receiver.isId(0)) request.receiver = currentDialogForm().asComponent();
  const WideString info = request.command.getInfo();
  request.info = metamodel::toAnsiString(info);
  debugLine("Formara: command.info=" + request.info);
  debugLine(std::string("              rComponent.isKindOfForm()=") +
            (request.receiver.isKindOfForm() ? "true" : "false"));
  logTreeCommandKind(request.command);
  if (request.receiver.isId(0)) {
    return refuse("Formara: Could not execute command " + request.info +
                  " since there is no component specified to operate with.");
  }
  // The word decides before the class: a tree command whose info is Refresh refreshes its form.
  // Without a matching word, a command that is no tree command returns false with no message.
  for (const CommandWord& word : kCommandWords) {
    if (sameInfoText(info, word.word)) return word.run(request);
  }
  return isTreeCommand(request.command) && runTreeCommand(request);
}

void closeAllDialogWindows() {
  metamodel::initialize(false);
  const Command command = currentCommand();
  WideString info;
  if (command.isNotId(0)) {
    info = command.getInfo();
    // The head command reads EOC while the windows close and gets its own text back at the end.
    command.setInfo(u"EOC");
  }
  std::vector<QPointer<DialogForm>> windows;
  // Closing a window can change the registry, so the loop below runs over a copy of guarded
  // pointers.
  for (const OpenDialog& entry : openDialogs()) windows.push_back(entry.window);
  for (const QPointer<DialogForm>& window : windows) {
    // A window a transformation closed meanwhile may be gone, or in its modal run.
    if (window && !window->inModalRun()) window->closeRequest(0);
  }
  if (command.isNotId(0)) command.setInfo(info);
}

void finalizeFormara() {
  metamodel::initialize(false);
  const std::vector<OpenDialog> entries = openDialogs();
  // Emptied first, so the registry lists none of these windows while they are released one by one
  // from the copy.
  openDialogs().clear();
  for (const OpenDialog& entry : entries) {
    if (!entry.window) continue;
    // A transformation may have deleted the form while its window was open: there is no place
    // to keep, and the window goes all the same.
    if (entry.form.isKindOfForm()) {
      const QRect place = entry.window->geometry();
      entry.form.setLeft(place.left());
      entry.form.setTop(place.top());
      entry.form.setWidth(place.width());
      entry.form.setHeight(place.height());
    }
    releaseWindow(*entry.window);
  }
}

}  // namespace formara
