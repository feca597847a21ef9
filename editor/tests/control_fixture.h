#pragma once
// A control made directly, as its class factory makes it, shown offscreen.
#include <gtest/gtest.h>

#include "control/ge_window_impl.h"
#include "platform/com/unknown.h"
#include "tests/control_sinks.h"

namespace plano_test {

struct ControlFixture : ::testing::Test {
  ControlFixture() : control(platform::com::ComPtr<IGEWindow>::adopt(TGEWindowImpl::Create())) {}

  // Connects the fixture's sink `index` to the control's events.
  HRESULT ConnectSink(int index, uint32_t* cookie = nullptr) {
    return Connect(*control.get(), DIID_IGEWindowEvents, sinks[index], cookie);
  }

  QWidget* Widget() {
    platform::com::ComPtr<IGEWidget> widget;
    control->QueryInterface(IID_IGEWidget, widget.outVoid());
    return widget->Widget();
  }
  int32_t NewDiagram() {
    int32_t id = 0;
    control->GECreateDiagram(0, &id);
    return id;
  }
  int32_t NewBox(int32_t diagram) {
    int32_t id = 0;
    control->GEDiagramCreateBox(diagram, 0, &id);
    return id;
  }
  int32_t NewLine(int32_t diagram, int32_t start, int32_t end, int32_t type = 0) {
    int32_t id = 0;
    control->GEDiagramCreateLine(diagram, 0, start, end, type, &id);
    return id;
  }
  int32_t Active() {
    int32_t id = 0;
    control->GEGetActiveDiagram(&id);
    return id;
  }

  // Declared before the control, so that they outlive its connections.
  EventSink sinks[6];
  PropertySink notify;
  platform::com::ComPtr<IGEWindow> control;
};

}  // namespace plano_test
