/*
 * Sounds Qt's beep, or calls the hook set in its place; an empty hook brings Qt's beep back.
 */
#include "plano/beep.h"

#include <QApplication>

namespace {

std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void GEBeep() {
  if (Hook()) return Hook()();
  QApplication::beep();
}

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }
