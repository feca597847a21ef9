/*
 * Lets the user choose how to import and turns the radio choices into one mode value and one merge
 * action. The constructor builds the groups and buttons, connects the clicks and ends in
 * FormCreate, which selects the load item. Clicks on a mode or format then show or hide the groups
 * that depend on it. Next stores the answers and accepts the dialog; until then both hold zero,
 * which equals kImportLoad, so a caller must look at the dialog result first.
 */
#include "exchange/form_import.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "exchange/radio_group.h"

TFormImport::TFormImport(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Import Project Data"));
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  RadioGroupMode = new TRadioGroup(QStringLiteral(" Mode "),
                                   {"Add data from another project (assigning new object identifiers)",
                                    "Load project copy for working offline (retaining object identifiers)",
                                    "Merge data returned from working offline (retaining object identifiers)"},
                                   this);
  RadioGroupFormat = new TRadioGroup(QStringLiteral(" Format "), {"XML file", "TXT file"}, this);
  RadioGroupIds =
      new TRadioGroup(QStringLiteral(" Identification "), {"Identify objects by names", "Identify objects by labels"}, this);
  RadioGroupAction = new TRadioGroup(QStringLiteral(" Merge action "), {"Check conflicts", "Merge data"}, this);
  ButtonNext = new QPushButton(QStringLiteral("Next"), this);
  ButtonNext->setDefault(true);
  ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
  ButtonHelp = new QPushButton(QStringLiteral("Help"), this);
  // The merge action takes the place of the format, which merging does not ask.
  auto* layout = new QGridLayout(this);
  layout->addWidget(RadioGroupMode, 0, 0, 1, 2);
  layout->addWidget(RadioGroupFormat, 1, 0);
  layout->addWidget(RadioGroupAction, 1, 0);
  layout->addWidget(RadioGroupIds, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {ButtonNext, ButtonCancel, ButtonHelp}) buttons->addWidget(button);
  layout->addLayout(buttons, 2, 0, 1, 2);
  // These handlers run on user clicks only; SetItemIndex does not trigger them, which is why
  // FormCreate calls RadioGroupModeClick itself.
  RadioGroupMode->OnClick(this, [this] { RadioGroupModeClick(); });
  RadioGroupFormat->OnClick(this, [this] { RadioGroupFormatClick(); });
  connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
  FormCreate();
}

void TFormImport::FormCreate() {
  for (TRadioGroup* group : {RadioGroupMode, RadioGroupFormat, RadioGroupIds, RadioGroupAction}) {
    // Every group needs a checked item, because ItemIndex answers -1 while none is checked.
    group->SetItemIndex(0);
    group->setVisible(group == RadioGroupMode);
  }
  RadioGroupMode->SetItemIndex(kLoadItem);
  RadioGroupModeClick();
}

void TFormImport::RadioGroupModeClick() {
  const int item = RadioGroupMode->ItemIndex();
  // Identification reappears only through a click on the text format. Returning to the add mode
  // resets the format to XML, so the hidden group and the format agree.
  RadioGroupIds->setVisible(false);
  RadioGroupFormat->setVisible(item == kAddItem);
  RadioGroupAction->setVisible(item == kMergeItem);
  if (item == kAddItem) RadioGroupFormat->SetItemIndex(0);
  if (item == kMergeItem) RadioGroupAction->SetItemIndex(kMergeCheckConflicts);
}

void TFormImport::RadioGroupFormatClick() {
  const bool text = RadioGroupFormat->ItemIndex() == 1;
  if (text) RadioGroupIds->SetItemIndex(0);
  RadioGroupIds->setVisible(text);
}

void TFormImport::ButtonNextClick() {
  switch (RadioGroupMode->ItemIndex()) {
    case kAddItem:
      // Format item 1 with identification item 1, for example, gives kImportTextByLabels; with XML
      // the identification is ignored.
      mode_ = RadioGroupFormat->ItemIndex() == 0 ? kImportAdd
              : RadioGroupIds->ItemIndex() == 0  ? kImportTextByNames
                                                 : kImportTextByLabels;
      break;
    case kMergeItem: mode_ = kImportMerge; break;
    default: mode_ = kImportLoad; break;
  }
  // Stored in every mode but meaningful only for kImportMerge. The order of the group's items must
  // match kMergeCheckConflicts and kMergeData.
  mergeAction_ = static_cast<uint8_t>(RadioGroupAction->ItemIndex());
  accept();
}

void TFormImport::ButtonCancelClick() { reject(); }
