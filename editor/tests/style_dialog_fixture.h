#pragma once
// An editor window with a diagram whose symbols the style dialogs restyle, and pictures to
// choose for them.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "platform/testing/recording_ui.h"
#include "plano/lines.h"
#include "tests/window_fixture.h"

namespace plano_test {

struct StyleDialogFixture : WindowFixture {
  StyleDialogFixture() { diagram = ShowDiagram(); }

  // Compartments named as given (an empty name for an unnamed one), with texts "t1", "t2", ...
  void AddCompartments(GEGraphicalSymbol& symbol, const std::vector<WideString>& names) {
    for (const WideString& name : names) {
      GECompartment* c = symbol.CreateCompartment(nullptr);
      c->SetName(name);
      c->SetText(u"t" + WideString(1, char16_t(u'0' + symbol.GetCompartmentCount())));
    }
  }
  GELine* NewLine(const std::vector<WideString>& names = {}) {
    GEBox* other = PlaceBox(*diagram, 400, 100, 50, 50);
    GELine* line = diagram->CreateLineBetween(nullptr, box, other, 1);
    AddCompartments(*line, names);
    return line;
  }
  // A picture of that size in the test's folder; its full name.
  static WideString Picture(const char* name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(name);
    return QDir::current().absoluteFilePath(name).toStdU16String();
  }
  template <typename T>
  static T& Control(QWidget& dialog, const char* name) {
    T* control = dialog.findChild<T*>(name);
    if (!control) ADD_FAILURE() << "no control " << name;
    return *control;
  }

  platform::testing::RecordingUi& ui = platform::testing::testUi();
  GEDiagram* diagram = nullptr;
};

}  // namespace plano_test
