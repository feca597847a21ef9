#pragma once
// The export dialog: the scope (an object type from the tree, and in the list either the whole
// type, item 0, or one of its objects), the purpose and the inclusion settings.
#include <QDialog>

#include "exchange/export_settings.h"
#include "repository/export.h"

class MyModel;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

class OXU_REP_API TFormExport : public QDialog {
 public:
  TFormExport(QWidget* owner, MyModel& model, exchange::ExportSettings& settings);

  QTabWidget* PageControl;
  QTreeWidget* TreeViewObjTypes;
  QListWidget* ListBoxObjs;
  QRadioButton* RadioGroupPurpose[5];
  QCheckBox* CheckBoxStandard;
  QCheckBox* CheckBoxIncludeMembers;
  QCheckBox* CheckBoxIncludeDepPartners;
  QCheckBox* CheckBoxIncludeGroups;
  QCheckBox* CheckBoxIncludeIndepPartners;
  QPushButton* ButtonNext;
  QPushButton* ButtonCancel;
  QPushButton* ButtonHelp;

  void CheckBoxStandardClick();
  void TreeViewObjTypesChange();
  void ButtonNextClick();
  void ButtonCancelClick();
  void ButtonHelpClick() {}

 private:
  QWidget* MakeSelectTab();
  QWidget* MakeAdvancedTab();
  void FormCreate();
  void FillTypeTree();
  void FillObjectList();

  MyModel& model_;
  exchange::ExportSettings& settings_;
};
