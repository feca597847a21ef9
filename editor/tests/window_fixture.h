#pragma once
// An editor window of a known client size, shown offscreen, with a scripted host connected.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "plano/editor_window.h"
#include "tests/scripted_sink.h"

namespace plano_test {

struct WindowFixture : ::testing::Test {
  WindowFixture() : window(new TGEWindow), session(window->Session()) {
    window->setFrameStyle(QFrame::NoFrame);
    window->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->resize(200, 100);
    window->show();
    session.ConnectSink(&host);
  }
  ~WindowFixture() override { delete window; }

  // A diagram with one box from (100, 100) to (200, 150): its contents are (0, 0)-(210, 160).
  GEDiagram* ShowDiagram() {
    GEDiagram* diagram = session.CreateDiagram(nullptr);
    box = PlaceBox(*diagram, 100, 100, 100, 50);
    session.SetActiveDiagram(diagram);
    return diagram;
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(window, Qt::Key(key), modifiers); }

  TGEWindow* window;
  GESession& session;
  ScriptedSink host;
  GEBox* box = nullptr;
};

}  // namespace plano_test
