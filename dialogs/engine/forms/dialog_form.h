#pragma once
// The window that shows one D#Form: built by the form factory, laid out, given its tab order,
// run modally or shown as an MDI child. A close request of the user never closes it by itself:
// it becomes a click of the cancel (or default) button or a "CancelButtonClick" or "Close"
// event, and the window closes only when what runs for it ends the dialog.
#include <QPointer>
#include <map>

#include "forms/component_tree_form.h"
#include "metamodel/accessors.h"
#include "metamodel/orderings.h"

class QAbstractButton;

namespace formara {

// The toolkit's modal results the engine uses.
enum ModalResult : int { NoResult = 0, CancelResult = 2, AbortResult = 3 };

class DialogForm final : public ComponentTreeForm {
  Q_OBJECT

 public:
  // Builds, lays out and orders the window; it is not shown.
  DialogForm(QWidget* owner, const metamodel::Form& form);
  ~DialogForm() override;

  const metamodel::Form& form() const { return form_; }
  bool hasEventHandlers() const { return hasEventHandlers_; }

  metamodel::Button defaultButton;
  metamodel::Button cancelButton;
  std::map<QWidget*, metamodel::Component> componentOfControl;
  std::map<metamodel::Component, QWidget*, metamodel::ComponentLess> controlOfComponent;
  std::map<metamodel::Component, ComponentTreeNodeClass*, metamodel::ComponentLess> nodeOfComponent;
  // The layout box around a table's grid and its buttons; valid only while it is the parent of
  // the table's node.
  std::map<metamodel::Component, ComponentTreeNodeClass*, metamodel::ComponentLess> frameOfTable;
  // The picture file each picture button shows.
  std::map<QWidget*, WideString> imageFileOfButton;
  // How many components the build is inside of, and whether the form was told to nest too deep.
  int32_t buildDepth = 0;
  bool toldNestedTooDeep = false;

  // Runs the window modally and answers its modal result.
  int runModal();
  bool inModalRun() const { return inModalRun_; }
  // Ends the modal run with that result; the window is destroyed by whoever runs it.
  void endModalRun(int result) { done(result); }
  void showWithFocus();
  // Lays the window out again and lets it grow or shrink to its content.
  void relayoutToContent();
  // The close handler: routes the request to the transformations. True when the window may
  // close; `action` is only traced.
  bool closeRequest(int action);
  // The control of the component, or null.
  QWidget* controlOf(const metamodel::Component& component) const;
  // The barrier of every control handler: an error is shown and a modal run ended.
  template <typename Body>
  void runHandler(const char* where, Body body) noexcept {
    try {
      body();
    } catch (...) {
      reportAndEndRun(where);
    }
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void layoutOnResize() override;
  // Qt's own reject (Esc, the close box of some window managers) never closes a dialog.
  void reject() override {}

 private:
  void buildFromForm();
  void takeOverStoredGeometry();
  QWidget* focusedControl() const;
  // Clicks the control of the button when it is a push button; false otherwise.
  bool clickButton(const metamodel::Button& button);
  // The push button Esc or Enter clicks: the cancel or default D#Button's, else one the form
  // made itself (the OK and Cancel of a table diagram).
  QAbstractButton* keyButton(bool escape) const;
  // The barrier of every Qt handler of the window: shown, and a modal run is ended.
  void reportAndEndRun(const char* where) noexcept;

  metamodel::Form form_;
  bool hasEventHandlers_ = false;
  bool inModalRun_ = false;
};

}  // namespace formara
