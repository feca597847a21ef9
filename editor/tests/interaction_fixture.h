#pragma once
// The editor window driven with mouse events on its viewport, at zoom 1000.
#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "darvik/diagram.h"
#include "plano/beep.h"
#include "tests/window_fixture.h"

namespace plano_test {

using Strings = std::vector<std::string>;

struct InteractionFixture : WindowFixture {
  InteractionFixture() {
    window->resize(500, 400);
    SetBeepHook([this] { ++beeps; });
    diagram = session.CreateDiagram(nullptr);
    diagram->LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
    session.SetActiveDiagram(diagram);
  }
  ~InteractionFixture() override { SetBeepHook(nullptr); }

  GEBox* Box(int32_t x, int32_t y, int32_t w, int32_t h) { return PlaceBox(*diagram, x, y, w, h); }
  GELine* Line(GEGraphicalSymbol* from, GEGraphicalSymbol* to, std::vector<int32_t> xy, int32_t type = kLineRectilinear) {
    GELine* line = diagram->CreateLineBetween(nullptr, from, to, type);
    line->SetPoints(int32_t(xy.size() / 2), xy.data());
    line->SetFlag(kChangedPosition);
    return line;
  }
  // Gives every symbol its layout object and forgets the callbacks so far.
  void Settle() {
    diagram->Refresh();
    session.SetActiveDiagram(diagram);
    Forget();
  }
  void Forget() {
    host.calls.clear();
    host.codes.clear();
  }

  // `at` in diagram units.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint pixel(window->DiagramToClientX(at.x()), window->DiagramToClientY(at.y()));
    QMouseEvent event(type, QPointF(pixel), QPointF(window->viewport()->mapToGlobal(pixel)), button, buttons, modifiers);
    QApplication::sendEvent(window->viewport(), &event);
  }
  void MouseDown(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(QEvent::MouseButtonPress, at, button, button, modifiers);
  }
  void MouseTo(QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) { Send(QEvent::MouseMove, at, Qt::NoButton, buttons); }
  void MouseUp(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MouseDown(at, button, modifiers);
    MouseUp(at, button);
  }
  // Press, one move on the way, the move to the end and the release there.
  void Drag(QPoint from, QPoint to) {
    MouseDown(from);
    MouseTo((from + to) / 2);
    MouseTo(to);
    MouseUp(to);
  }
  // The reports without those of the idle mouse and of the undo states.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (size_t i = 0; i < host.calls.size(); ++i) {
      const int32_t code = host.codes[i];
      if (code != cbt_MouseOverSymbol && code != cbt_UndoSaved && code != cbt_UndoStateDrop) calls.push_back(host.calls[i]);
    }
    return calls;
  }
  static std::string Call(int32_t code, int32_t x, int32_t y, int32_t id) {
    return std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(id);
  }

  GEDiagram* diagram = nullptr;
  int beeps = 0;
};

}  // namespace plano_test
