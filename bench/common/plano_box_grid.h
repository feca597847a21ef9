#pragma once
// A diagram of 1,000 named boxes, 40 to a row, in a session of its own, for the editor's
// picture and printing benchmarks; and the offscreen application they need.
#include <string>

#include "common/offscreen_app.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/session.h"

namespace bench_support {

// Boxes 60 by 25 units, 70 apart along a row and `rowStep` apart down the columns.
struct BoxGrid {
  static constexpr int kBoxes = 1000;
  static constexpr int kColumns = 40;

  explicit BoxGrid(int rowStep) : engine(measurer, session.Settings()) {
    session.SetTextLayout(&engine);
    diagram = session.CreateDiagram(nullptr);
    for (int i = 0; i < kBoxes; ++i) {
      GEBox* box = diagram->CreateBoxFrom(nullptr);
      box->SetSize(60, 25);
      box->SetPosition(10 + (i % kColumns) * 70, 10 + (i / kColumns) * rowStep);
      GECompartment* name = box->CreateCompartment(nullptr);
      name->SetText(u"Class " + platform::fromUtf8(std::to_string(i)));
      name->X = 4;
      name->Y = 4;
      engine.LayOut(*name, 52);
    }
  }
  GESession session;
  QtTextMeasurer measurer;
  CompartmentTextEngine engine;
  GEDiagram* diagram = nullptr;
};

}  // namespace bench_support
