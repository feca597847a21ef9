/*
 * The text is stored first, and the handler is looked up before the lines are updated, because
 * that update builds the event the handler is then dispatched for.
 */
#include "text_box_change.h"

#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "multi_line_text_box.h"

namespace formara {

void multiLineTextBoxChange(DialogForm& window, MultiLineTextBox& box) {
  box.box().setText(box.storedText());
  const HandlerChoice choice = findEventHandler(window, box.box().asComponent(), u"MultiLineTextBoxChange");
  box.processTextChange(choice.raise);
  if (choice.raise) dispatchDialogEvent(choice.handler, metamodel::Button());
}

}  // namespace formara
