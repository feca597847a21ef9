#pragma once
// Tests of the import and export of project data: a connected project with the interface
// fixture's metamodel, helpers to read exported files and to drive the two dialogs.
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "exchange/form_import.h"
#include "exchange/radio_group.h"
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

  // The dialog answers the mode item and, for Add the format item, for Merge the action item.
  void ChooseMode(int modeItem, int subItem = 0) {
    OnDialog<TFormImport>([=](TFormImport& form) {
      form.RadioGroupMode->Item(modeItem)->click();
      if (modeItem == TFormImport::kAddItem) form.RadioGroupFormat->Item(subItem)->click();
      if (modeItem == TFormImport::kMergeItem) form.RadioGroupAction->Item(subItem)->click();
      form.ButtonNext->click();
    });
  }

  // The project in the folder, connected with the metamodel of the first.
  void SwitchTo(const fs::path& folder) {
    ASSERT_EQ(SaveRequest(11), 1);
    ASSERT_EQ(DisconnectRepository4(), 1);
    const fs::path metamodel = project_ / "metamodel.xml";
    project_ = folder;
    if (!fs::exists(project_ / "metamodel.xml")) {
      fs::create_directories(project_);
      fs::copy_file(metamodel, project_ / "metamodel.xml");
    }
    ASSERT_EQ(Connect(), 1);
  }

  fs::path ExportFolder(int n) const { return project_ / "Exports" / ("E" + std::to_string(n)); }

  static WideString FileText(const fs::path& file) { return ReadTextFile(PathText(file)).value_or(u""); }
  static bool Contains(const WideString& text, std::u16string_view part) {
    return text.find(part) != WideString::npos;
  }
};

}  // namespace exchange_test
