// The metamodel window as the user reads it: each class box holds its name and its instance
// count one below the other.
#include <QApplication>
#include <gtest/gtest.h>

#include "host/trovi.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using MetamodelWindowRoadTest = RoadTest;

TEST_F(MetamodelWindowRoadTest, AClassBoxHoldsItsNameAboveItsInstanceCount) {
  createProjectFrom(roadTool());
  ASSERT_TRUE(VL_Trovi_OpenMetaModel());
  QApplication::sendPostedEvents();
  host::TMyMDIForm* metamodel = nullptr;
  for (host::TMyMDIForm* window : host::EditorWindows()) {
    if (!window->IsOrdinary()) metamodel = window;
  }
  ASSERT_NE(metamodel, nullptr);
  host::EditorControl& control = metamodel->Control();
  int classBoxes = 0;
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(metamodel->EditorDiagram); ++index) {
    const int32_t box = control.GEDiagramGetBox(metamodel->EditorDiagram, index);
    if (control.GESymbolGetCompartmentCount(box) != 2) continue;
    ++classBoxes;
    // Two lines of text do not fit the 20 units a class box starts with.
    EXPECT_GT(control.GEBoxGetSizeY(box), 20) << "box " << box;
  }
  EXPECT_GT(classBoxes, 0);
}

}  // namespace
}  // namespace host_testing
