#pragma once
// What the engine asks of the program around it: the command chain, calls into transformation
// libraries and the main window. Formara.so talks to the head library; tests put their own
// host in its place.
#include <cstdint>

class QMdiArea;
class QWidget;

namespace formara {

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // The head of the command chain, 0 when it is empty.
  virtual int32_t firstCommand() = 0;
  // Links the newest command into the chain in front of the first "EOC" command.
  virtual void enqueueCommand() = 0;
  // Runs the entry of the library (none: its main entry) and the chain walk; true when found.
  virtual bool callTransform(const char* library, const char* entry) = 0;
  // Owner of the dialog windows; may be null.
  virtual QWidget* mainWindow() = 0;
  // Where non-modal dialogs open; null: they open as windows of their own.
  virtual QMdiArea* mdiArea() = 0;
};

DialogHost& host();
// Null puts the head library back.
void setHost(DialogHost* replacement);

}  // namespace formara
