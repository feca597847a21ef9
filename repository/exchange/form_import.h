#pragma once
// The import dialog: how to import (add another project's data, load a copy for working
// offline, merge data returned from it) and, by mode, the format or the merge action.
#include <QDialog>
#include <cstdint>

#include "repository/export.h"

class QPushButton;
class TRadioGroup;

// The import modes the dialog answers.
enum ImportMode : uint8_t {
  kImportLoad = 0,
  kImportAdd = 1,
  kImportMerge = 2,
  kImportTextByNames = 3,
  kImportTextByLabels = 4,
};
// The merge actions.
constexpr uint8_t kMergeCheckConflicts = 0;
constexpr uint8_t kMergeData = 1;

class OXU_REP_API TFormImport : public QDialog {
 public:
  // Items of RadioGroupMode.
  static constexpr int kAddItem = 0, kLoadItem = 1, kMergeItem = 2;

  explicit TFormImport(QWidget* owner);

  uint8_t Mode() const { return mode_; }
  uint8_t MergeAction() const { return mergeAction_; }

  TRadioGroup* RadioGroupMode;
  TRadioGroup* RadioGroupFormat;
  TRadioGroup* RadioGroupIds;
  TRadioGroup* RadioGroupAction;
  QPushButton* ButtonNext;
  QPushButton* ButtonCancel;
  QPushButton* ButtonHelp;

  void RadioGroupModeClick();
  void RadioGroupFormatClick();
  void ButtonNextClick();
  void ButtonCancelClick();
  void ButtonHelpClick() {}

 private:
  void FormCreate();

  uint8_t mode_ = 0;
  uint8_t mergeAction_ = 0;
};
