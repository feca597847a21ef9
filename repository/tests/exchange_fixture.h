#pragma once
// Tests of the import and export of project data: a connected project with the interface
// fixture's metamodel, helpers to read exported files and to drive the two dialogs.
#include <QDialog>
#include <functional>

#include "platform/qt_ui.h"
#include "repository/text_files.h"
#include "tests/interface_fixture.h"

namespace exchange_test {

using namespace interface_test;

class ExchangeFixture : public ConnectedFixture {
 protected:
  void TearDown() override {
    platform::setModalHook({});
    ConnectedFixture::TearDown();
  }

  // The dialog shown next gets the steps; the dialog's class is checked.
  template <typename Form>
  void OnDialog(std::function<void(Form&)> steps) {
    platform::setModalHook([steps](QDialog& dialog) {
      auto* form = dynamic_cast<Form*>(&dialog);
      ASSERT_NE(form, nullptr);
      steps(*form);
    });
  }

  int32_t NewBox(std::u16string_view label) {
    const int32_t object = CreateObject(box);
    AddProperty(object, name, WideString(label).c_str());
    return object;
  }

  // The scope's data (0: what the dialog chooses) exported into the file the save chooser is
  // answered with; answers what the export answers.
  int32_t ExportAs(const fs::path& file, int32_t scope = 0) {
    ui().answerSaveFile(PathText(file));
    return ExportXML(&scope);
  }

  fs::path ExportFolder(int n) const { return project_ / "Exports" / ("E" + std::to_string(n)); }

  static WideString FileText(const fs::path& file) { return ReadTextFile(PathText(file)).value_or(u""); }
  static bool Contains(const WideString& text, std::u16string_view part) {
    return text.find(part) != WideString::npos;
  }
};

}  // namespace exchange_test
