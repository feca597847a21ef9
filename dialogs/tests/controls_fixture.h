#pragma once
// Dialogs built by the form factory: components added to containers, their controls and layout
// nodes looked up, texts measured as the factory measures them.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QWidget>

#include "engine_fixture.h"
#include "forms/dialog_form.h"
#include "platform/qt_ui.h"
#include "state/open_dialogs.h"

namespace formara::testing {

class ControlsTest : public EngineTest {
 protected:
  void TearDown() override {
    // Controls a refresh replaced are freed once the events in progress are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EngineTest::TearDown();
  }

  // The component, added as the container's last child.
  template <typename T>
  static T add(const metamodel::Class& container, T component) {
    container.asContainer().component().add(component.asComponent());
    return component;
  }
  template <typename Control>
  static Control* controlOf(const DialogForm& window, const metamodel::Class& component) {
    return qobject_cast<Control*>(window.controlOf(component.asComponent()));
  }
  static const ComponentTreeNodeClass& nodeOf(const DialogForm& window, const metamodel::Class& component) {
    return *window.nodeOfComponent.at(component.asComponent());
  }
  static int lineHeight(const QWidget& window) { return QFontMetrics(window.font()).height(); }
  static int widthOf(const QWidget& window, const QString& text) {
    return QFontMetrics(window.font()).horizontalAdvance(text);
  }
  static metamodel::Item item(const std::u16string& value) {
    const metamodel::Item made = metamodel::Item::create();
    made.setValue(value);
    return made;
  }
  // Opens the window as "Show" does, so that commands find it.
  static void registerWindow(DialogForm& window) { registerDialog(window.form(), &window); }
  // Runs the command from inside a handler's procedure, as the chain walk does.
  bool refresh(const metamodel::Class& component) { return execute(u"Refresh", component.asComponent()); }
};

}  // namespace formara::testing
